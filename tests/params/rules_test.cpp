// The pure rules of the parameter area: the per-box judgements of the scale
// check, the Enter commit, the lambda and interval rules and the record each
// settings writer builds.
#include <gtest/gtest.h>

#include "platform/commit.h"
#include "params/main_params.h"
#include "params/scale_check.h"
#include "params/settings_writers.h"

using namespace korvel;
using scale::Side;

// The bound is five times the magnitude of the maximum, and the bound itself is refused: for 20,
// 100 is refused and 99.99 passes. The side picks the end that is checked, so 1E400 is refused as
// an upper value but not as a lower one.
TEST(ScaleRules, BoundsRefuseOnlyOnOrBeyondFiveTimesTheMaximum)
{
    struct Case {
        const char* value;
        const char* max;
        Side side;
        bool refused;
    };
    const Case cases[] = {
        {"500", "100", Side::Upper, true},     {"499.99", "100", Side::Upper, false},
        {"-500", "100", Side::Lower, true},    {"-499.99", "100", Side::Lower, false},
        {"500", "100", Side::Both, true},      {"499", "100", Side::Both, false},
        {"100", "20", Side::Both, true},       {"99.99", "20", Side::Both, false},
        {"-100", "20", Side::Lower, true},     {"-99.99", "20", Side::Lower, false},
        // A blank maximum, or one of 0, sets no bounds.
        {"1E30", "", Side::Both, false},       {"1E30", " 0 ", Side::Both, false},
        // Negative maxima bound by their magnitude instead of refusing everything.
        {"50", "-20", Side::Both, false},      {"-100", "-20", Side::Lower, true},
        {"100", "-20", Side::Upper, true},
        // Beyond the range of a double: refused on its side, bounded or not.
        {"1E400", "", Side::Upper, true},      {"1E400", "", Side::Lower, false},
        {"-1E400", "", Side::Lower, true},     {"1E400", "100", Side::Both, true},
    };
    // The maximum goes through referenceOf() first, as text, so the blank and zero maxima test
    // that step too.
    for (const Case& c : cases)
        EXPECT_EQ(scale::rangeRefused(c.value, scale::referenceOf(c.max), c.side), c.refused)
            << c.value << " against " << c.max;
}

TEST(ScaleRules, ZeroIntervalAndSignStep)
{
    // Text that can't be read as a number counts as zero. That includes a 5 behind a full-width
    // blank, although the full-width blank alone counts as an empty box below.
    for (const char* t : {"0", "0.000", "-0", "abc", "　5"}) EXPECT_TRUE(scale::zeroRefused(t)) << t;
    // An empty or blank box is not a zero interval and has to pass.
    for (const char* t : {"", "  ", "　", "0.5", "2"}) EXPECT_FALSE(scale::zeroRefused(t)) << t;

    // An empty result means there is no sign to remove, which covers "-0" as well as positive
    // numbers. The rewritten text has no zero before the point, hence ".5".
    EXPECT_EQ(scale::absoluteText("-2.5"), "2.5");
    EXPECT_EQ(scale::absoluteText("-0.5"), ".5");
    EXPECT_EQ(scale::absoluteText("-500"), "500");
    EXPECT_EQ(scale::absoluteText("-0"), std::nullopt);
    EXPECT_EQ(scale::absoluteText("20"), std::nullopt);
}

TEST(ScaleRules, RewriteInTheMaskOfTheDecimalsInUse)
{
    // Indexed by the number of decimals. A blank or unreadable interval becomes 1 without decimals
    // and 0.5 with them, since 0.5 can't be shown in whole numbers.
    const char* blankInterval[] = {"1", "0.5", "0.50", "0.500", "0.5000"};
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(scale::reformatted("", d, true), blankInterval[d]) << d;
        EXPECT_EQ(scale::reformatted("abc", d, true), blankInterval[d]) << d;
    }
    // With false as the last argument the box is not an interval, and a blank becomes zero.
    EXPECT_EQ(scale::reformatted("", 2, false), "0.00");
    EXPECT_EQ(scale::reformatted("20", 2, true), "20.00");
    EXPECT_EQ(scale::reformatted("3.14159", 2, false), "3.14");
    // The sign survives even when the value rounds to zero.
    EXPECT_EQ(scale::reformatted("-0.4", 0, false), "-0");
    // Decimals without a mask leave the box as it is.
    EXPECT_EQ(scale::reformatted("2.5", 5, true), std::nullopt);
    EXPECT_EQ(scale::reformatted("2.5", -1, false), std::nullopt);
}

TEST(EnterCommit, FirstLineBreakRemovedHalvesJoinedAndTrimmed)
{
    struct Case {
        const char* text;
        // No value means that nothing was committed; an empty string is a commit of an empty box.
        std::optional<std::string> committed;
    };
    // Only CR LF together counts as Enter; a lone CR or LF doesn't commit. The first pair is taken
    // out wherever it stands, later ones stay in the text, and the ends are trimmed of full-width
    // blanks too.
    const Case cases[] = {
        {"12", std::nullopt},
        {"12\n", std::nullopt},
        {"12\r", std::nullopt},
        {"12\r\n", "12"},
        {"1\r\n2", "12"},
        {"\r\n1.5", "1.5"},
        {"\r\n", ""},
        {"  x　\r\n", "x"},
        {"a\r\nb\r\nc", "ab\r\nc"},
        {"a\nb\r\n", "a\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(splitCommit(c.text), c.committed) << c.text;
}

TEST(LambdaRule, ExamplesOfTheLambdaBox)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool refused;
    };
    // Refused input falls back to "1.00". The limit of 1000 is itself allowed, while zero and
    // negative values are not. An accepted whole number gains ".00", but a text with a decimal
    // point is kept as typed, so "1000.0" stays.
    const Case cases[] = {
        {"abc", "1.00", true},       {"0", "1.00", true},          {"-1", "1.00", true},
        {"-3", "1.00", true},        {"1000.5", "1.00", true},     {"", "1.00", true},
        {"５", "1.00", true},        {"12.3456789", "1.00", true}, {"1E400", "1.00", true},
        {"1000", "1000.00", false},  {"2", "2.00", false},         {"1000.0", "1000.0", false},
        {".5", ".5", false},         {"0.001", "0.001", false},    {" 5 ", "5.00", false},
        {"12.345678", "12.345678", false},                         {"1.250", "1.250", false},
    };
    for (const Case& c : cases) {
        const LambdaCommit l = lambdaCommit(c.typed);
        EXPECT_EQ(l.text, c.kept) << c.typed;
        EXPECT_EQ(l.refused, c.refused) << c.typed;
    }
}

// The value is made absolute and rounded to d decimals first. It is too small when interval times
// n is below largest / 15, and INT(largest / n) then replaces it. With 300 and 5 divisions, 4 x 5
// = 20 just passes, while 3.9 gives 19.5 and becomes 60.
TEST(IntervalRule, LowerLimitAndItsReplacement)
{
    struct Case {
        double value;
        int d, n;
        double largest, interval;
        bool tooSmall;
    };
    // The last two rows pin the point where rounding to whole numbers goes up: 2.499 gives 2 but
    // 2.4991 already gives 3, so this is not plain rounding at one half.
    const Case cases[] = {
        {0.9, 0, 10, 150, 1, false},   // 1 x 10 is not below 150 / 15
        {0.4, 0, 10, 150, 15, true},   // rounds to 0, replaced by INT(150 / 10)
        {3.9, 1, 5, 300, 60, true},    // 19.5 below 20
        {4, 1, 5, 300, 4, false},
        {-2.5, 1, 5, 0, 2.5, false},   // made absolute; no data yet: no limit
        {0.3, 0, 5, 0, 0, false},      // no limit before the first calculation
        {0.4, 0, 0, 150, 0, false},    // no divisions chosen: no limit, no division by 0
        {0.01, 0, 10, 5, 1, true},     // INT(5 / 10) is 0: one unit instead
        {0.01, 2, 10, 5, 0.01, true},
        {2.499, 0, 5, 0, 2, false},
        {2.4991, 0, 5, 0, 3, false},
    };
    for (const Case& c : cases) {
        const IntervalLimit r = limitInterval(c.value, c.d, c.n, c.largest);
        EXPECT_DOUBLE_EQ(r.interval, c.interval) << c.value << " d=" << c.d << " n=" << c.n;
        EXPECT_EQ(r.tooSmall, c.tooSmall) << c.value;
    }
}

TEST(SettingsWriters, TitlesAreStoredWithoutQuotesOrLineBreaks)
{
    // Quotes are not dropped but become their full-width form. A line break vanishes without
    // leaving a blank, and full-width blanks are trimmed at the ends.
    EXPECT_EQ(titleForRecord("  a\"b\"  "), "a＂b＂");
    EXPECT_EQ(titleForRecord("line1\r\nline2"), "line1line2");
    EXPECT_EQ(titleForRecord("　Glucose mg/dL　"), "Glucose mg/dL");
}

namespace {

// Each entry set in the loop carries its own number between blanks, so an expected value shows
// both which entry a field came from and whether it was trimmed.
files::SettingsRecord filledRecord()
{
    files::SettingsRecord r;
    for (int e = 1; e <= 45; ++e) r.SETTINGS[static_cast<size_t>(e)] = " e" + std::to_string(e) + " ";
    r.SETTINGS[16] = " 2";
    r.MAIN_DIVISIONS = "6";
    return r;
}

// The box texts differ from the record's entries, so a field filled from the wrong source is
// noticed.
VscInputs inputs()
{
    return {" Glucose ", "Y \"new\"", " 2.00 ", " 3 ", " 0.5 "};
}

}  // namespace

TEST(SettingsWriters, FieldPolicyOfEachWriter)
{
    const files::SettingsRecord r = filledRecord();
    // Index k - 1 holds field k. This writer takes the title from the record, not from the box,
    // and from field 17 on the entry number runs 14 ahead: field 17 holds entry 31 and field 26
    // entry 40.
    auto f = vscFields(VscWriter::Kioku1, r, inputs());
    EXPECT_EQ(f[0], "e1");
    EXPECT_EQ(f[6], "6");
    EXPECT_EQ(f[14], "e15");
    EXPECT_EQ(f[15], " 2");  // decimals keep their sign blank
    EXPECT_EQ(f[16], "e31");
    EXPECT_EQ(f[25], "e40");
    EXPECT_EQ(f[26], "2.00");
    EXPECT_EQ(f[27], "0.5");

    // Field 15 is blanked here; its neighbour is checked to show that the blanking stops there.
    f = vscFields(VscWriter::MidaKesu, r, inputs());
    EXPECT_EQ(f[14], "");
    EXPECT_EQ(f[13], "e14");

    f = vscFields(VscWriter::Syokika, r, inputs());
    EXPECT_EQ(f[26], "3");  // lambda from the box

    f = vscFields(VscWriter::KesuVsc, r, inputs());
    // Walks all 28 fields, so a field that should be empty but is filled fails with its number.
    for (int k = 1; k <= 28; ++k) {
        const std::string& v = f[static_cast<size_t>(k - 1)];
        switch (k) {
        case 1: EXPECT_EQ(v, "Glucose"); break;
        case 2: EXPECT_EQ(v, "Y ＂new＂"); break;
        case 15: EXPECT_EQ(v, "e15"); break;
        case 27: EXPECT_EQ(v, "2.00"); break;
        default: EXPECT_EQ(v, "") << "field " << k;
        }
    }

    // The title comes from the box again, while fields 3 to 10 and field 16 stay empty.
    f = vscFields(VscWriter::ScaleRecord, r, inputs());
    EXPECT_EQ(f[0], "Glucose");
    for (int k = 3; k <= 10; ++k) EXPECT_EQ(f[static_cast<size_t>(k - 1)], "") << k;
    EXPECT_EQ(f[15], "");
    EXPECT_EQ(f[10], " e11 ");  // as it stands; the shared writer that follows trims it
    EXPECT_EQ(f[14], "e15");
    EXPECT_EQ(f[21], "e36");
}
