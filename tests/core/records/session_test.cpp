// The Session's records: views that stay its own through copies, and the
// option flags held as the numbers their files' texts read as.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/records/session.h"
#include "support/record_writer.h"

using records::SessionRecords;

namespace {

using records::Session;

// Nothing but their producers (and the tests' writer) write these records.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Session&>().calc)>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Session&>().boot)>>);

TEST(SessionRecords, ACopyReadsItsOwnRecords)
{
    Session a;
    korvel::testing::bootRun(a).REPLICATIONS = 7;
    a.data.PAIR_COUNT = 3;

    Session copied(a);
    Session assigned;
    assigned = a;
    Session temporary(a);
    Session moved(std::move(temporary));
    for (const Session* s : {&copied, &assigned, &moved}) {
        EXPECT_EQ(s->boot.REPLICATIONS, 7);
        EXPECT_EQ(s->data.PAIR_COUNT, 3);
    }

    // Later writes to the original reach none of them, and theirs not it.
    korvel::testing::bootRun(a).REPLICATIONS = 9;
    korvel::testing::bootRun(copied).REPLICATIONS = 11;
    EXPECT_EQ(a.boot.REPLICATIONS, 9);
    EXPECT_EQ(copied.boot.REPLICATIONS, 11);
    EXPECT_EQ(assigned.boot.REPLICATIONS, 7);
    EXPECT_EQ(moved.boot.REPLICATIONS, 7);
    EXPECT_EQ(&copied.boot, &korvel::testing::bootRun(copied));
    EXPECT_EQ(&copied.calc, &korvel::testing::calcRun(copied));
}

// New data void the correlation of the last calculation and leave it no
// longer whole for them; its other figures stay.
TEST(SessionRecords, ForgettingTheCalculationVoidsTheCorrelationAndKeepsTheLines)
{
    Session s;
    records::CalcResult& calc = korvel::testing::calcRun(s);
    calc.PEARSON_R = 0.9, calc.SPEARMAN_RS = 0.8;
    calc.PEARSON_SIGNIF = calc.SPEARMAN_SIGNIF = "( p<0.001 )";
    calc.LS_SLOPE = 1.1;
    calc.complete = true;
    s.forgetCalculation();
    EXPECT_FALSE(s.calc.complete);
    EXPECT_EQ(s.calc.PEARSON_R, 0);
    EXPECT_EQ(s.calc.SPEARMAN_RS, 0);
    EXPECT_EQ(s.calc.PEARSON_SIGNIF, "");
    EXPECT_EQ(s.calc.SPEARMAN_SIGNIF, "");
    EXPECT_EQ(s.calc.LS_SLOPE, 1.1);
}

// A number too large to hold counts by its sign.
TEST(SessionRecords, OptionFlagsReadAsNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
        bool skipped, shown;  // the rank correlation's switch
    } cases[] = {
        {"0", 0, false, true},       {"", 0, false, true},           {"abc", 0, false, true},
        {"1", 1, true, false},       {" 0.5 ", 0.5, true, false},    {"-1", -1, false, false},
        {"1E400", inf, true, false}, {"-1E400", -inf, false, false}, {"-1D309", -inf, false, false},
    };
    for (const Case& c : cases) {
        Session s;
        s.app.SKIP_SPEARMAN = records::optionFlag(c.text);
        EXPECT_EQ(s.app.SKIP_SPEARMAN, c.value) << c.text;
        EXPECT_EQ(records::spearmanSwitchedOff(s), c.skipped) << c.text;
        EXPECT_EQ(records::rsValueShown(s), c.shown) << c.text;
    }
}

}  // namespace
