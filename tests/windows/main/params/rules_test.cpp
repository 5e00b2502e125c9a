// The pure rules of the parameter area: the per-box judgements of the scale
// check, the Enter commit, the lambda and interval rules and the record each
// settings writer builds.
#include <gtest/gtest.h>

#include "core/numeric/lambda_text.h"
#include "platform/commit.h"
#include "windows/main/params/main_params.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"

using platform::CommitBlanks;
using platform::splitCommit;
using windows::main::params::VscInputs;
using windows::main::params::VscWriter;
using windows::main::params::titleForRecord;
using windows::main::params::vscFields;
using present::scale::Side;

TEST(ScaleRules, BoundsRefuseOnlyOnOrBeyondFiveTimesTheSizeOfTheAxis)
{
    struct Case {
        const char* value;
        const char* max;
        Side side;
        bool refused;
        double dataSize = 0;  // the largest |value| of the axis's data
    };
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {"500", "100", Side::Upper, true},     {"499.99", "100", Side::Upper, false},
        {"-500", "100", Side::Lower, true},    {"-499.99", "100", Side::Lower, false},
        {"500", "100", Side::Both, true},      {"499", "100", Side::Both, false},
        {"100", "20", Side::Both, true},       {"99.99", "20", Side::Both, false},
        {"-100", "20", Side::Lower, true},     {"-99.99", "20", Side::Lower, false},
        // clang-format on
        // Without data, a blank maximum or one of 0 sets no bounds.
        {"1E30", "", Side::Both, false},
        {"1E30", " 0 ", Side::Both, false},
        // Negative maxima bound by their magnitude instead of refusing everything.
        {"50", "-20", Side::Both, false},
        {"-100", "-20", Side::Lower, true},
        {"100", "-20", Side::Upper, true},
        // Beyond the range of a double: refused on its side, bounded or not.
        {"1E400", "", Side::Upper, true},
        {"1E400", "", Side::Lower, false},
        {"-1E400", "", Side::Lower, true},
        {"1E400", "100", Side::Both, true},
        // Data reaching beyond the maximum's bounds widen them to five times
        // their size, whatever their sign, so a scale that takes them in passes.
        // clang-format off
        {"-9", "0.5", Side::Both, false, 8.1},    {"-40", "0.5", Side::Both, false, 8.1},
        {"-40.5", "0.5", Side::Both, true, 8.1},  {"40", "0.5", Side::Both, false, 8.1},
        {"40.5", "0.5", Side::Both, true, 8.1},   {"-2.5", "0.5", Side::Both, false, 3},
        {"-2", "0.5", Side::Both, false, 0.1},    {"-2.5", "0.5", Side::Both, true, 0.1},
        {"499", "100", Side::Both, false, 3},     {"500", "100", Side::Both, true, 3},
        // An axis whose maximum is 0 (data below zero end at 0.0), or blank,
        // takes its bounds from its data: a slip far outside is refused.
        {"89.5", "0.0", Side::Upper, true, 8.4},  {"3042", "0.0", Side::Both, true, 8.4},
        {"41.9", "0.0", Side::Both, false, 8.4},  {"42", "0.0", Side::Upper, true, 8.4},
        {"-41.9", "0.0", Side::Both, false, 8.4}, {"-42", "0.0", Side::Lower, true, 8.4},
        {"-1E30", "", Side::Both, true, 8.1},     {"-40", "", Side::Both, false, 8.1},
        {"-1E30", "0", Side::Both, true, 8.1},
        // A maximum of 0 over data at zero and above (a typed scale that
        // ends at 0): the data bound it as well.
        {"50", "0", Side::Upper, true, 10},       {"49.99", "0", Side::Both, false, 10},
        {"-50", "0", Side::Lower, true, 10},
        // Data and maximum all 0: no size to bound by, nothing is refused.
        {"1E30", "0", Side::Both, false, 0},
        // clang-format on
    };
    for (const Case& c : cases)
        EXPECT_EQ(present::scale::rangeRefused(
                      c.value, present::scale::holdingData(present::scale::referenceOf(c.max), c.dataSize), c.side),
                  c.refused)
            << c.value << " against " << c.max << " with data of size " << c.dataSize;
}

TEST(ScaleRules, ZeroIntervalAndSignStep)
{
    // An emptied interval is no interval either; a number behind a
    // full-width blank is the number it is.
    for (const char* t : {"0", "0.000", "-0", "abc", "", "  ", "　"})
        EXPECT_TRUE(present::scale::zeroRefused(t)) << t;
    for (const char* t : {"0.5", "2", "-0.01", "　5"}) EXPECT_FALSE(present::scale::zeroRefused(t)) << t;

    EXPECT_EQ(present::scale::absoluteText("-2.5"), "2.5");
    EXPECT_EQ(present::scale::absoluteText("-0.5"), ".5");
    EXPECT_EQ(present::scale::absoluteText("-500"), "500");
    EXPECT_EQ(present::scale::absoluteText("-0"), std::nullopt);
    EXPECT_EQ(present::scale::absoluteText("20"), std::nullopt);
}

TEST(ScaleRules, RewriteInTheMaskOfTheDecimalsInUse)
{
    const char* blankInterval[] = {"1", "0.5", "0.50", "0.500", "0.5000"};
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(present::scale::reformatted("", d, true), blankInterval[d]) << d;
        EXPECT_EQ(present::scale::reformatted("abc", d, true), blankInterval[d]) << d;
    }
    EXPECT_EQ(present::scale::reformatted("", 2, false), "0.00");
    EXPECT_EQ(present::scale::reformatted("20", 2, true), "20.00");
    EXPECT_EQ(present::scale::reformatted("3.14159", 2, false), "3.14");
    EXPECT_EQ(present::scale::reformatted("-0.4", 0, false), "-0");
    // Decimals without a mask leave the box as it is.
    EXPECT_EQ(present::scale::reformatted("2.5", 5, true), std::nullopt);
    EXPECT_EQ(present::scale::reformatted("2.5", -1, false), std::nullopt);
}

TEST(EnterCommit, FirstLineBreakRemovedHalvesJoinedAndTrimmed)
{
    struct Case {
        const char* text;
        std::optional<std::string> committed;
    };
    const Case cases[] = {
        {"12", std::nullopt},       {"12\n", std::nullopt}, {"12\r", std::nullopt}, {"12\r\n", "12"},
        {"1\r\n2", "12"},           {"\r\n1.5", "1.5"},     {"\r\n", ""},           {"  x　\r\n", "x"},
        {"a\r\nb\r\nc", "ab\r\nc"}, {"a\nb\r\n", "a\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(splitCommit(c.text), c.committed) << c.text;
    // Boxes that store what was typed keep the blanks around it.
    EXPECT_EQ(splitCommit("  x　\r\n ", CommitBlanks::Keep), std::optional<std::string>("  x　 "));
    EXPECT_EQ(splitCommit(" 12", CommitBlanks::Keep), std::nullopt);
}

TEST(LambdaRule, ExamplesOfTheLambdaBox)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool refused;
    };
    const Case cases[] = {
        {"abc", "1.00", true},     {"0", "1.00", true},
        {"-1", "1.00", true},      {"-3", "1.00", true},
        {"1000.5", "1.00", true},  {"", "1.00", true},
        {"５", "1.00", true},      {"12.3456789", "1.00", true},
        {"1E400", "1.00", true},   {"1000", "1000.00", false},
        {"2", "2.00", false},      {"1000.0", "1000.0", false},
        {".5", ".5", false},       {"0.001", "0.001", false},
        {" 5 ", "5.00", false},    {"12.345678", "12.345678", false},
        {"1.250", "1.250", false},
        // One number, or refused: no exponent, no based number; blanks of
        // both widths around it trimmed.
        {"2z", "1.00", true},      {"2,5", "1.00", true},
        {"1.5.", "1.00", true},    {"1E2", "1.00", true},
        {"&H1F", "1.00", true},    {"1.5E1", "1.00", true},
        {"1e2", "1.00", true},     {"&H10", "1.00", true},
        {"1d2", "1.00", true},     {"\xE3\x80\x80" "1.5", "1.5", false},
    };
    for (const Case& c : cases) {
        const numeric::LambdaCheck l = numeric::checkLambda(c.typed);
        EXPECT_EQ(l.text, c.kept) << c.typed;
        EXPECT_EQ(l.refused, c.refused) << c.typed;
    }
}

TEST(SettingsWriters, TitlesAreStoredWithoutQuotesOrLineBreaks)
{
    EXPECT_EQ(titleForRecord("  a\"b\"  "), "a＂b＂");
    EXPECT_EQ(titleForRecord("line1\r\nline2"), "line1line2");
    EXPECT_EQ(titleForRecord("　Glucose mg/dL　"), "Glucose mg/dL");
}

namespace {

using F = files::VscField;
using E = files::VscEntry;

// Every entry holds " e<n> " so a field shows where it came from and whether
// it was trimmed.
files::SettingsRecord filledRecord()
{
    files::SettingsRecord r;
    for (E::Id e : E::all()) r.SETTINGS[e] = " e" + std::to_string(e) + " ";
    r.SETTINGS[E::DECIMAL_PLACES_SETTING] = " 2";
    r.MAIN_DIVISIONS = "6";
    return r;
}

VscInputs inputs()
{
    VscInputs in;
    in.xTitle = " Glucose ";
    in.yTitle = "Y \"new\"";
    in.lambdaText = " 2.00 ";
    in.precisionLimit = " 0.5 ";
    in.typedXTitle = " typed X ";
    in.typedYTitle = "typed Y";
    in.decimals = 2;
    return in;
}

}  // namespace

TEST(SettingsWriters, FieldPolicyOfEachWriter)
{
    const files::SettingsRecord r = filledRecord();
    auto f = vscFields(VscWriter::Kioku1, r, inputs());
    EXPECT_EQ(f[F::AXIS_X_TITLE], "e1");
    EXPECT_EQ(f[F::MAIN_DIVISIONS], "6");
    EXPECT_EQ(f[F::GRAPH_TITLE], "e15");
    EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], " 2");  // decimals keep their sign blank
    EXPECT_EQ(f[F::EVAL_DIFF_X_MIN], "e31");
    EXPECT_EQ(f[F::EVAL_RESID_Y_DIVISIONS], "e40");
    EXPECT_EQ(f[F::LAMBDA_TEXT], "2.00");
    EXPECT_EQ(f[F::PRECISION_LIMIT], "0.5");

    f = vscFields(VscWriter::MidaKesu, r, inputs());
    EXPECT_EQ(f[F::GRAPH_TITLE], "");
    EXPECT_EQ(f[F::GRAPH_RESID_Y_DIVISIONS], "e14");

    // No writer stores a λ other than the one in force.
    for (VscWriter w : {VscWriter::Syokika, VscWriter::Save}) EXPECT_EQ(vscFields(w, r, inputs())[F::LAMBDA_TEXT], "2.00");

    // Writers that keep only a few fields: every other one is written empty.
    struct Kept {
        VscWriter writer;
        std::vector<std::pair<F::Id, std::string>> fields;
    };
    const Kept keeping[] = {
        {VscWriter::KesuVsc,
         {{F::AXIS_X_TITLE, "Glucose"},
          {F::AXIS_Y_TITLE, "Y ＂new＂"},
          {F::GRAPH_TITLE, "e15"},
          {F::LAMBDA_TEXT, "2.00"}}},
        {VscWriter::CalcStart,
         {{F::AXIS_X_TITLE, "Glucose"},
          {F::AXIS_Y_TITLE, "Y ＂new＂"},
          {F::LAMBDA_TEXT, "2.00"},
          {F::PRECISION_LIMIT, "0.5"}}},
    };
    for (const Kept& w : keeping) {
        f = vscFields(w.writer, r, inputs());
        for (F::Id k : F::all()) {
            std::string expected;
            for (const auto& [field, v] : w.fields)
                if (field == k) expected = v;
            EXPECT_EQ(f[k], expected) << "writer " << static_cast<int>(w.writer) << " field " << F::number(k);
        }
    }

    f = vscFields(VscWriter::ScaleRecord, r, inputs());
    EXPECT_EQ(f[F::AXIS_X_TITLE], "Glucose");
    for (F::Id k : F::range(F::MAIN_X_MIN, F::GRAPH_DIFF_X_DIVISIONS)) EXPECT_EQ(f[k], "") << F::number(k);
    EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], "");
    EXPECT_EQ(f[F::GRAPH_DIFF_Y_INTERVAL], " e11 ");  // as it stands; the shared writer that follows trims it
    EXPECT_EQ(f[F::GRAPH_TITLE], "e15");
    EXPECT_EQ(f[F::EVAL_RESID_X_MIN], "e36");
}

TEST(SettingsWriters, WritersOfWholeRecordsTrimEveryFieldAndTakeTheirTitles)
{
    const files::SettingsRecord r = filledRecord();
    struct Case {
        VscWriter writer;
        const char *xTitle, *yTitle, *lambda;
    };
    const Case cases[] = {
        {VscWriter::ResultWindow, "e1", "e2", "2.00"},
        {VscWriter::Save, "Glucose", "Y ＂new＂", "2.00"},  // the λ in force, not a text left
        {VscWriter::ReducedSave, " typed X ", "typed Y", "2.00"},  // the titles as typed, blanks kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.writer));
        const files::SettingsFields f = vscFields(c.writer, r, inputs());
        EXPECT_EQ(f[F::AXIS_X_TITLE], c.xTitle);
        EXPECT_EQ(f[F::AXIS_Y_TITLE], c.yTitle);
        EXPECT_EQ(f[F::LAMBDA_TEXT], c.lambda);
        EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], "2");  // trimmed too
        EXPECT_EQ(f[F::GRAPH_DIFF_Y_INTERVAL], "e11");
        EXPECT_EQ(f[F::EVAL_RESID_Y_DIVISIONS], "e40");
        EXPECT_EQ(f[F::PRECISION_LIMIT], "0.5");
    }
}

// The decimals field as OPEN read it from a hand-edited file, which no
// decimals button takes: every writer that stores the decimals stores those
// in force, and one that stores none still writes it empty.
TEST(SettingsWriters, TheDecimalsStoredAreThoseInForce)
{
    for (const char* read : {"-1", "abc", "9", " 3 "}) {
        files::SettingsRecord r = filledRecord();
        r.SETTINGS[E::DECIMAL_PLACES_SETTING] = read;
        for (VscWriter w : {VscWriter::Kioku1, VscWriter::Syokika, VscWriter::MidaKesu})
            EXPECT_EQ(vscFields(w, r, inputs())[F::DECIMAL_PLACES_SETTING], " 2")
                << read << " " << static_cast<int>(w);
        for (VscWriter w : {VscWriter::ResultWindow, VscWriter::Save, VscWriter::ReducedSave})
            EXPECT_EQ(vscFields(w, r, inputs())[F::DECIMAL_PLACES_SETTING], "2")
                << read << " " << static_cast<int>(w);
        for (VscWriter w : {VscWriter::ScaleRecord, VscWriter::CalcStart, VscWriter::KesuVsc})
            EXPECT_EQ(vscFields(w, r, inputs())[F::DECIMAL_PLACES_SETTING], "") << read << " " << static_cast<int>(w);
    }
    files::SettingsRecord none = filledRecord();
    none.SETTINGS[E::DECIMAL_PLACES_SETTING].clear();
    EXPECT_EQ(vscFields(VscWriter::Save, none, inputs())[F::DECIMAL_PLACES_SETTING], "");
}

// Scales held for other data than the list shows: every writer writes what
// it writes for the data's own scales, but no minimum or interval of any
// window. Titles, divisions, decimals, lambda and the precision limit stay.
TEST(SettingsWriters, NoWriterStoresScalesMadeForOtherData)
{
    const files::SettingsRecord r = filledRecord();
    // clang-format off
    const std::vector<F::Id> scales{
        F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL,
        F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_RESID_Y_INTERVAL,
        F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_X_INTERVAL, F::EVAL_DIFF_Y_INTERVAL,
        F::EVAL_RESID_X_MIN, F::EVAL_RESID_X_INTERVAL, F::EVAL_RESID_Y_INTERVAL};
    // clang-format on
    VscInputs other = inputs();
    other.scalesForData = false;
    for (VscWriter writer :
         {VscWriter::Kioku1, VscWriter::MidaKesu, VscWriter::KesuVsc, VscWriter::Syokika, VscWriter::ScaleRecord,
          VscWriter::CalcStart, VscWriter::ResultWindow, VscWriter::Save, VscWriter::ReducedSave}) {
        SCOPED_TRACE(static_cast<int>(writer));
        files::SettingsFields expected = vscFields(writer, r, inputs());
        for (F::Id k : scales) expected[k].clear();
        const files::SettingsFields f = vscFields(writer, r, other);
        for (F::Id k : F::all()) EXPECT_EQ(f[k], expected[k]) << "field " << F::number(k);
    }
}

TEST(SettingsWriters, FieldsAndEntriesByNameMirrorEachOther)
{
    EXPECT_EQ(F::number(F::AXIS_X_TITLE), 1);
    EXPECT_EQ(F::number(F::PRECISION_LIMIT), files::SETTINGS_FIELD_COUNT);
    EXPECT_EQ(files::settingsEntryOf(F::DECIMAL_PLACES_SETTING), E::DECIMAL_PLACES_SETTING);
    EXPECT_EQ(files::settingsEntryOf(F::EVAL_DIFF_X_MIN), E::EVAL_DIFF_X_MIN);
    EXPECT_EQ(files::settingsEntryOf(F::EVAL_RESID_Y_DIVISIONS), E::EVAL_RESID_Y_DIVISIONS);
    EXPECT_EQ(files::settingsEntryOf(F::LAMBDA_TEXT), E::NONE);
    EXPECT_EQ(files::settingsEntryOf(F::PRECISION_LIMIT), E::NONE);
    EXPECT_EQ(int(E::EVAL_DIFF_X_MIN), 31);
}
