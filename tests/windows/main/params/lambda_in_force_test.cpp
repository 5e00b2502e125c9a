// The λ in force is the one the results on screen were calculated with: a
// text left in its box is printed beside no line, and a λ whose calculation
// is not made, for whatever reason, leaves the box, the settings and the
// side file as they were. Every act goes in as a user's does.
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "core/files/side_files.h"
#include "core/numeric/lambda_text.h"
#include "core/stats/line_fits.h"
#include "core/numeric/numeric.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/user_input.h"

namespace {

using korvel::testing::AppFixture;
using platform::Answer;
using F = files::VscField;

class LambdaInForce : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        inFront();
    }

    void activate()
    {
        w->activateWindow();
        w->raise();
        settle();
    }
    void press(const char* button, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        korvel::testing::userClick(widget(button));
        settle();
        platform::dialogScript().answers.clear();
        activate();
    }
    void openData(const std::string& lines)
    {
        const std::string file = path("DATA_F/L.CSV");
        std::ofstream(file, std::ios::binary) << lines;
        platform::dialogScript().files = {file};
        press("BUTTON2", {Answer::Yes, Answer::Yes});
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }
    // A click into the box, its text selected, then `keys` where the focus is.
    void typeInto(const char* box, const std::string& keys)
    {
        korvel::testing::userClick(widget(box), QPoint(5, 5));
        ASSERT_EQ(QApplication::focusWidget(), widget(box)) << box;
        w->control(box).selectAll();
        ASSERT_TRUE(typeAtFocus(keys));
        activate();
    }
    // Rows deleted from the top, each with a double-click and はい, until
    // `left` are listed.
    void deleteRowsTo(int left)
    {
        for (int n = w->control("LIST1").count(); n > left; --n) {
            platform::dialogScript().answers = {Answer::Yes};
            clickRow(0, true);
            activate();
        }
        ASSERT_EQ(w->control("LIST1").count(), left);
    }
    // Row i's X typed over.
    void correctX(int i, const std::string& value)
    {
        clickRow(i);
        korvel::testing::userClick(widget("EDIT1"), QPoint(5, 5));
        w->control("EDIT1").selectAll();
        ASSERT_TRUE(typeAtFocus(value + "\n"));
        activate();
    }
    std::string sideBytes() const
    {
        std::ifstream in(s.vscPath(), std::ios::binary);
        if (!in) return "<none>";
        std::ostringstream b;
        b << in.rdbuf();
        return b.str();
    }
    std::string storedLambda() const
    {
        const files::SettingsRead f = files::readSettingsFile(s.vscPath());
        return f.found ? f.fields[F::LAMBDA_TEXT] : "<none>";
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.title + "|" + numeric::trim(b.text));
        return t;
    }
    // 計算結果の印刷 to PDF, read back.
    QString printedSheet()
    {
        const std::string pdf = out.filePath("sheet.pdf").toStdString();
        harness.printToPdf(pdf);
        press("BUTTON52", {Answer::No});
        harness.printToPdf({});
        return korvel::testing::pdfText(pdf);
    }

    QTemporaryDir out;
};

constexpr const char* kFive = "1.0010,1.0351\r\n1.0100,1.0280\r\n1.0190,1.0190\r\n1.0280,1.0100\r\n1.0351,1.0010\r\n";

// The five pairs of kFive, for the structural line a λ gives them.
constexpr double kFiveX[] = {1.0010, 1.0100, 1.0190, 1.0280, 1.0351};
constexpr double kFiveY[] = {1.0351, 1.0280, 1.0190, 1.0100, 1.0010};

// What takes a λ left in its box: each command of the main window, and the
// Enter of another box, whose own text stays its Enter's to judge.
enum class Taker {
    Calculate,
    Update,
    Save,
    PrintResults,
    Graph,
    TitleEnter,
    IntervalEnter,
    DecimalsButton,
    DivisionsPick,
    SpearmanSwitch
};
struct LambdaLeftCase {
    const char* name;
    Taker taker;
    const char* left;
    const char* inForce;  // nullptr: refused, the λ before stays
};
void PrintTo(const LambdaLeftCase& c, std::ostream* os) { *os << c.name; }

const LambdaLeftCase kLambdaLeft[] = {
    {"CalculateTaken", Taker::Calculate, "1.5", "1.5"},
    {"CalculateRefused", Taker::Calculate, "2z", nullptr},
    {"UpdateTaken", Taker::Update, "3", "3.00"},
    {"UpdateRefused", Taker::Update, "2z", nullptr},
    {"SaveTaken", Taker::Save, "1.5", "1.5"},
    {"SaveRefused", Taker::Save, "0", nullptr},
    {"PrintResultsTaken", Taker::PrintResults, "2", "2.00"},
    {"PrintResultsRefused", Taker::PrintResults, "1,5", nullptr},
    {"GraphTaken", Taker::Graph, "1.5", "1.5"},
    {"GraphRefused", Taker::Graph, "2z", nullptr},
    {"TitleEnterTaken", Taker::TitleEnter, "1.5", "1.5"},
    {"TitleEnterRefused", Taker::TitleEnter, "2z", nullptr},
    {"IntervalEnterTaken", Taker::IntervalEnter, "1.5", "1.5"},
    {"IntervalEnterRefused", Taker::IntervalEnter, "abc", nullptr},
    {"DecimalsButtonTaken", Taker::DecimalsButton, "1.5", "1.5"},
    {"DecimalsButtonRefused", Taker::DecimalsButton, "2z", nullptr},
    {"DivisionsPickTaken", Taker::DivisionsPick, "1.5", "1.5"},
    {"DivisionsPickRefused", Taker::DivisionsPick, "2z", nullptr},
    {"SpearmanSwitchTaken", Taker::SpearmanSwitch, "1.5", "1.5"},
};

class LambdaLeft : public LambdaInForce, public ::testing::WithParamInterface<LambdaLeftCase> {};

// A λ typed and left without Enter is taken by the next command or Enter as
// its own Enter would take it: a λ in range is in force, the results are
// calculated with it and the side file keeps it before the command goes on,
// and the sheet prints it; any other text is told once, and the λ in force
// comes back in the box, where GRAPH calls nothing changed.
TEST_P(LambdaLeft, IsTakenAsItsEnterWouldBeforeTheCommandGoesOn)
{
    const LambdaLeftCase& c = GetParam();
    openData(kFive);
    press("BUTTON1", {Answer::Yes});
    ASSERT_EQ(w->text("EDIT34"), "1.00");
    const double slopeBefore = s.stats.DEMING_LINE_SLOPE;
    typeInto("EDIT34", c.left);
    ASSERT_EQ(w->text("EDIT34"), c.left);
    platform::dialogScript().shown.clear();
    QString sheet;
    std::string interval;
    switch (c.taker) {
    case Taker::Calculate: press("BUTTON1", {Answer::Yes}); break;
    case Taker::Update: press("BUTTON6"); break;
    case Taker::Save:
        platform::dialogScript().files = {path("DATA_F/S.CSV")};
        press("BUTTON3");
        ASSERT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/S.CSV"));
        break;
    case Taker::PrintResults: sheet = printedSheet(); break;
    case Taker::Graph: press("BUTTON4"); break;
    case Taker::TitleEnter: typeInto("EDIT6", "Method X\n"); break;
    case Taker::DecimalsButton:
        ASSERT_FALSE(w->control("RADIO2").checked());
        press("RADIO2");  // one decimal
        break;
    case Taker::DivisionsPick: {
        auto* combo = static_cast<QComboBox*>(widget("COMBO1"));
        ASSERT_NE(combo->currentIndex(), 4);
        korvel::testing::userPick(combo, 4);
        settle();
        activate();
        break;
    }
    case Taker::SpearmanSwitch:
        ASSERT_FALSE(w->control("CHECK2").checked());
        press("CHECK2");
        break;
    case Taker::IntervalEnter: {
        const double step = numeric::readValue(w->text("EDIT12"), numeric::Overflow::SignedInfinity);
        ASSERT_GT(step, 0) << w->text("EDIT12");
        interval = numeric::numberText(2 * step);
        typeInto("EDIT12", interval + "\n");
        break;
    }
    }

    const std::string inForce = c.inForce ? c.inForce : "1.00";
    const std::vector<std::string> bad = {"BAD DATA|指定した値が不適正な値です。"};
    if (c.inForce) {
        for (const std::string& m : messages())
            EXPECT_FALSE(m.starts_with("BAD DATA|") || m.starts_with("CAUTION|")) << m;
    } else {
        // Told once, before the command, which goes on with the λ in force
        // (計算 asks its question after it).
        const std::vector<std::string> told = messages();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), bad.front());
        EXPECT_EQ(std::count(told.begin(), told.end(), bad.front()), 1) << ::testing::PrintToString(told);
        for (const std::string& m : told) EXPECT_FALSE(m.starts_with("CAUTION|")) << m;
    }
    EXPECT_EQ(s.stats.LAMBDA_TEXT, inForce);
    EXPECT_FALSE(s.stats.lambdaLeft);
    EXPECT_EQ(storedLambda(), inForce);
    if (c.taker == Taker::Graph) {
        ASSERT_TRUE(s.windows.FORM2_OBJECT) << "GRAPH goes on with the λ in force";
        EXPECT_TRUE(s.windows.FORM2_OBJECT->isVisible());
    } else {
        EXPECT_EQ(w->text("EDIT34"), inForce);
    }
    // The results on screen are those of the λ in force.
    const stats::LineFit fit = stats::fitLines(kFiveX, kFiveY, numeric::lambdaValue(inForce));
    EXPECT_NEAR(s.stats.DEMING_LINE_SLOPE, fit.DEMING_SLOPE, 1e-9);
    if (c.inForce) {
        EXPECT_GT(std::fabs(s.stats.DEMING_LINE_SLOPE - slopeBefore), 1e-6);
    }
    if (c.taker == Taker::PrintResults) {
        EXPECT_TRUE(sheet.contains(QString::fromStdString("(λ= " + inForce + " )"))) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains(QString::fromStdString(std::string("λ= ") + c.left + " ")))
            << sheet.toStdString();
    }
    // The choice the user made is made, after the λ's recalculation.
    if (c.taker == Taker::DecimalsButton) {
        EXPECT_TRUE(w->control("RADIO2").checked());
        EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 1);
    }
    if (c.taker == Taker::DivisionsPick) {
        EXPECT_EQ(w->control("COMBO1").index(), 4);
        EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, 8);
    }
    if (c.taker == Taker::SpearmanSwitch) {
        EXPECT_TRUE(w->control("CHECK2").checked());
    }
    // The box being Entered judged its own text after the λ's recalculation.
    if (c.taker == Taker::TitleEnter) {
        EXPECT_EQ(w->text("EDIT6"), "Method X");
    }
    if (c.taker == Taker::IntervalEnter) {
        EXPECT_EQ(numeric::readValue(w->text("EDIT12"), numeric::Overflow::SignedInfinity),
                  numeric::readValue(interval, numeric::Overflow::SignedInfinity))
            << w->text("EDIT12");
    }
}

INSTANTIATE_TEST_SUITE_P(Takers, LambdaLeft, ::testing::ValuesIn(kLambdaLeft),
                         [](const ::testing::TestParamInfo<LambdaLeftCase>& i) { return std::string(i.param.name); });

enum class NotMade { EmptiedList, TooFewPairs, NoSpread, Stopped };
struct NotMadeCase {
    const char* name;
    NotMade why;
    bool scaleLeft;  // an interval typed and left in 目盛間隔 (Y) first
};
void PrintTo(const NotMadeCase& c, std::ostream* os) { *os << c.name; }

const NotMadeCase kNotMade[] = {
    {"EmptiedList", NotMade::EmptiedList, false},   {"EmptiedListScaleLeft", NotMade::EmptiedList, true},
    {"TooFewPairs", NotMade::TooFewPairs, false},   {"TooFewPairsScaleLeft", NotMade::TooFewPairs, true},
    {"NoSpread", NotMade::NoSpread, false},         {"NoSpreadScaleLeft", NotMade::NoSpread, true},
    {"Stopped", NotMade::Stopped, false},           {"StoppedScaleLeft", NotMade::Stopped, true},
};

class LambdaNotMade : public LambdaInForce, public ::testing::WithParamInterface<NotMadeCase> {};

// λ 2 entered when its calculation is not made: the box shows the λ in
// force again, and the settings and the side file keep it (without a text
// left, the side file is the very bytes it was). A scale text left is taken
// by the Enter as any command takes it, with the λ in force.
TEST_P(LambdaNotMade, LeavesTheLambdaInForceEverywhere)
{
    const NotMadeCase& c = GetParam();
    openData(kFive);
    press("BUTTON1", {Answer::Yes});
    switch (c.why) {
    case NotMade::EmptiedList: ASSERT_NO_FATAL_FAILURE(deleteRowsTo(0)); break;
    case NotMade::TooFewPairs: ASSERT_NO_FATAL_FAILURE(deleteRowsTo(1)); break;
    case NotMade::NoSpread:
        // The two left, 1.0280 and 1.0351, both at X 1.0280.
        ASSERT_NO_FATAL_FAILURE(deleteRowsTo(2));
        ASSERT_NO_FATAL_FAILURE(correctX(1, "1.0280"));
        break;
    case NotMade::Stopped: break;
    }
    const std::string lambda = w->text("EDIT34"), inForce = s.stats.LAMBDA_TEXT;
    if (c.scaleLeft) {
        const double step = numeric::readValue(w->text("EDIT12"), numeric::Overflow::SignedInfinity);
        ASSERT_GT(step, 0) << w->text("EDIT12");
        typeInto("EDIT12", numeric::numberText(2 * step));
    }
    const std::string bytes = sideBytes(), storedBefore = storedLambda();
    platform::dialogScript().shown.clear();
    int polls = 0;
    if (c.why == NotMade::Stopped) harness.cancelWhen([&] { return ++polls > 1; });
    typeInto("EDIT34", "2\n");
    harness.cancelWhen({});
    ASSERT_FALSE(messages().empty()) << "the user is told why no calculation is made";

    EXPECT_EQ(w->text("EDIT34"), lambda);
    EXPECT_EQ(s.stats.LAMBDA_TEXT, inForce);
    EXPECT_NE(storedLambda(), "2.00");
    if (c.scaleLeft) {
        EXPECT_EQ(storedLambda(), storedBefore);
    } else {
        EXPECT_EQ(sideBytes(), bytes);
    }
    {
        const QString sheet = printedSheet();
        EXPECT_TRUE(sheet.contains(QString::fromStdString("(λ= " + numeric::trim(inForce) + " )")))
            << sheet.toStdString();
        EXPECT_FALSE(sheet.contains(QStringLiteral("λ= 2.00"))) << sheet.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Why, LambdaNotMade, ::testing::ValuesIn(kNotMade),
                         [](const ::testing::TestParamInfo<NotMadeCase>& i) { return std::string(i.param.name); });

}  // namespace
