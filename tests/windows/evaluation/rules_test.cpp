// The rules of the scale boxes, the replication count and the fixed drawing.
#include "eval_fixture.h"

#include "windows/evaluation/eval_layout.h"
#include "windows/evaluation/replications.h"
#include "platform/canvas.h"
#include "support/recorded_canvas.h"
#include "core/numeric/numeric.h"

using korvel::testing::EvalFixture;

namespace korvel {

using windows::evaluation::EvalBox;
using windows::evaluation::EvalForm;
using windows::evaluation::replicationCount;
using windows::evaluation::drawEvalLayout;
using windows::evaluation::drawEvalVerdicts;
using windows::evaluation::kEvalBoxes;
namespace {

using F = files::VscField;

struct BoxCase {
    const char* box;
    double guide;  // of the box's guide
    int d;
    const char* typed;
    const char* shown;  // left in the box, once the next command has judged it
    bool refused;       // one "BAD DATA" message and the start-up text back
    const char* entry;  // the box's settings entry afterwards where an interval was put in place (nullptr: the value in force)
};

class BoxRules : public EvalFixture {};

TEST_F(BoxRules, CheckOfOneBoxAgainstItsGuideAndTheDecimals)
{
    // Start-up texts (the restore copies): "7" for every box.
    writeSide({{F::GRAPH_DIFF_X_MIN, "7"},
               {F::GRAPH_DIFF_X_INTERVAL, "7"},
               {F::GRAPH_DIFF_Y_INTERVAL, "7"},
               {F::MAIN_X_INTERVAL, "7"},
               {F::GRAPH_RESID_Y_INTERVAL, "7"}});
    EvalForm& f = openEval();
    const BoxCase cases[] = {
        {"EDIT28", 10, 2, "50", "7.00", true, nullptr},
        {"EDIT28", 10, 2, "-50", "7.00", true, nullptr},
        {"EDIT28", 10, 2, "49.99", "49.99", false, nullptr},
        {"EDIT28", -10, 2, "-49.99", "-49.99", false, nullptr},
        {"EDIT28", 0, 2, "123456", "123456.00", false, nullptr},
        {"EDIT28", 10, 2, "1E39", "7.00", true, nullptr},
        {"EDIT29", 10, 2, "50", "7.00", true, nullptr},
        {"EDIT29", 10, 2, "-49", "49.00", false, nullptr},
        {"EDIT29", -10, 2, "-49", "49.00", false, nullptr},
        {"EDIT29", 0, 2, "123456", "123456.00", false, nullptr},
        {"EDIT29", 0, 2, "0", "7.00", true, nullptr},
        {"EDIT29", 0, 2, "", "7.00", true, nullptr},
        {"EDIT29", 0, 2, "abc", "7.00", true, nullptr},
        // An interval is too small only below one unit of the decimals, as
        // typed (half a unit would show as one): told, it becomes the least
        // whose four divisions reach the largest value of its axis (from 0
        // on a Y axis, from the minimum 7 on an X axis). One unit or more is
        // kept, however small against what its axis holds.
        {"EDIT30", 10, 3, "0.002", "0.002", false, nullptr},
        {"EDIT30", 10, 3, "0.003", "0.003", false, nullptr},
        {"EDIT30", 10, 3, "0.0035", "0.004", false, nullptr},
        {"EDIT30", 0.012, 3, "0.001", "0.001", false, nullptr},  // differences in thousandths
        {"EDIT30", 0.012, 3, "0.0004", "0.003", false, "0.003"},
        {"EDIT30", 30000, 0, "2", "2", false, nullptr},  // tens of thousands
        {"EDIT30", 30000, 0, "0.4", "7500", false, "7500"},
        // Data within one unit of the decimals in use: the bounds take that
        // unit, and the box the least interval it shows, which the next
        // check accepts too.
        {"EDIT30", 0.0001, 1, "0.01", "0.1", false, "0.1"},
        {"EDIT30", 0.0001, 1, "0.6", "7.0", true, nullptr},
        {"EDIT32", 10, 4, "0.0030", "0.0030", false, nullptr},
        {"EDIT32", 10, 4, "0.0009", "0.0009", false, nullptr},
        {"EDIT32", 10, 4, "0.00004", "0.7500", false, "0.7500"},
        {"EDIT32", 10, 4, "0.0031", "0.0031", false, nullptr},
        {"EDIT32", 10, 2, "0.00499", "0.75", false, "0.75"},
        {"EDIT32", 10, 2, "0.005", "0.75", false, "0.75"},
        {"EDIT32", 10, 2, "0.004995", "0.75", false, "0.75"},
        {"EDIT32", 10, 2, "0.01", "0.01", false, nullptr},
        {"EDIT33", 10, 0, "0.4", "3", false, "3"},
        {"EDIT33", 10, 0, "0.499", "3", false, "3"},
        {"EDIT33", 10, 0, "0.4995", "3", false, "3"},
        {"EDIT33", 10, 0, "0.5", "3", false, "3"},
        {"EDIT33", 10, 0, "1", "1", false, nullptr},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed + " d=" + std::to_string(c.d));
        s.data.DECIMAL_PLACES = c.d;
        // Every box last accepted with 7 (the program's write): a refusal
        // puts 7 back.
        for (const EvalBox& b : kEvalBoxes) {
            f.setText(b.name, "7");
            windows::evaluation::scaleOf(s, b).text = "7";
        }
        const EvalBox& box = *std::find_if(kEvalBoxes.begin(), kEvalBoxes.end(),
                                           [&](const EvalBox& b) { return b.name == std::string(c.box); });
        // The box's own guide; the others pass their boxes' 7.
        diffScale().xHigh = box.guide == windows::evaluation::EvalGuide::DiffX ? c.guide : 10;
        diffScale().yLargest = box.guide == windows::evaluation::EvalGuide::DiffY ? c.guide : 10;
        residScale().xHigh = box.guide == windows::evaluation::EvalGuide::ResidX ? c.guide : 10;
        residScale().yLargest = box.guide == windows::evaluation::EvalGuide::ResidY ? c.guide : 10;
        s.settings.SETTINGS[box.entry] = "before";
        leaveTyped(f, c.box, c.typed);
        platform::dialogScript().shown.clear();

        // The next command judges it: COPY, its question declined.
        platform::dialogScript().whileShown = [](const platform::ShownBox& b) {
            if (b.title == "COPY") platform::dialogScript().answers.push_front(platform::Answer::No);
        };
        click(f, "BUTTON49");
        platform::dialogScript().whileShown = nullptr;

        EXPECT_EQ(f.text(c.box), c.shown);
        // A refusal and an interval put in place of one too small are told.
        std::vector<std::string> told(c.refused || c.entry ? 1u : 0u, "BAD DATA");
        told.push_back("COPY");
        EXPECT_EQ(messageTitles(), told);
        // What the command took is stored at once: the value in force, the
        // interval put in place of one too small as it was written.
        if (c.entry) EXPECT_EQ(s.settings.SETTINGS[box.entry], c.entry);
        else
            EXPECT_EQ(numeric::readValue(s.settings.SETTINGS[box.entry], numeric::Overflow::SignedInfinity),
                      numeric::readValue(c.refused ? "7" : c.shown, numeric::Overflow::SignedInfinity));
    }
}

// A count is one whole number from 20 to 3000 in at most 9 bytes, blanks of
// both widths around it aside; nothing is taken at the number a text starts
// with.
TEST(Replications, CountRules)
{
    struct Case {
        const char* typed;
        std::optional<int> count;
    };
    const Case cases[] = {
        {"20", 20},          {"3000", 3000},        {" 250 ", 250},          {"\xE3\x80\x80" "250", 250},
        {"+250", 250},       {"000000100", 100},    {"19", std::nullopt},    {"3001", std::nullopt},
        {"-25", std::nullopt}, {"19.9", std::nullopt}, {"", std::nullopt},   {"0000000100", std::nullopt},
        {"100.0", std::nullopt}, {"600.", std::nullopt}, {"1000ＡＢ", std::nullopt}, {"250abc", std::nullopt},
        {"600x", std::nullopt}, {"600 7", std::nullopt}, {"6e2", std::nullopt}, {"1,000", std::nullopt},
        {"&H100", std::nullopt}, {"1E39", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(replicationCount(c.typed), c.count) << "[" << c.typed << "]";
}

// ---------------------------------------------------------------- drawing

using Kind = platform::DrawOp::Kind;

using korvel::testing::textEntryAt;

QRgb textRgb(const platform::RecordingCanvas::Entry* e) { return e->op.outlineRgb; }

TEST(EvalLayout, CaptionsPanelsLabelsAndLegend)
{
    testing::app();
    platform::RecordingCanvas c;
    std::string full = "a";
    for (int i = 0; i < 40; ++i) full += "あ";
    drawEvalLayout(c, "  Method X ", full);

    const auto* white = textEntryAt(c, "*** Scatter Diagram ***", 699, 41);
    const auto* black = textEntryAt(c, "*** Scatter Diagram ***", 698, 40);
    ASSERT_TRUE(white && black);
    EXPECT_LT(white, black) << "the white copy first";
    EXPECT_EQ(textRgb(white), qRgb(255, 255, 255));
    EXPECT_EQ(textRgb(black), qRgb(0, 0, 0));

    const auto* x = textEntryAt(c, "X : Method X", 994, 469);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->op.kind, Kind::TurnedText);
    // One half-width and thirty full-width characters: 61 of the 62 bytes.
    std::string cut = "a";
    for (int i = 0; i < 30; ++i) cut += "あ";
    EXPECT_TRUE(textEntryAt(c, QString::fromStdString("Y : " + cut), 591, 55));

    for (double shift : {0.0, 376.0}) {
        const auto* minX = textEntryAt(c, "最小値(X)：", 430, 66 + shift);
        const auto* stepY = textEntryAt(c, "目盛間隔(Y)：", 430, 210 + shift);
        ASSERT_TRUE(minX && stepY);
        EXPECT_EQ(textRgb(minX), qRgb(0, 0, 255));
        EXPECT_EQ(textRgb(stepY), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(textEntryAt(c, "残差(標準化残差)", 3, 545));

    const auto* fileLight = textEntryAt(c, "File：", 646, 13);
    const auto* fileFace = textEntryAt(c, "File：", 645, 12);
    ASSERT_TRUE(fileLight && fileFace);
    EXPECT_EQ(textRgb(fileLight), qRgb(192, 192, 192));
    EXPECT_EQ(textRgb(fileFace), qRgb(128, 128, 128));
    EXPECT_TRUE(fileFace->state.font.bold && fileFace->state.font.italic);

    // Both panels: the inside filled, two gray rectangles, white right and bottom edges.
    const auto boxes = c.of(Kind::Box);
    for (QRectF p : {QRectF(QPointF(23, 624), QPointF(421, 685)), QRectF(QPointF(519, 555), QPointF(991, 685))}) {
        for (int in : {0, 1}) {
            const QPointF a = p.topLeft() + QPointF(in, in), b = p.bottomRight() - QPointF(in, in);
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const auto& e) {
                                        return e.op.p1 == a && e.op.p2 == b && e.op.outlineRgb == qRgb(128, 128, 128);
                                    }))
                << "panel at " << a.x() << "," << a.y();
        }
    }
    auto hasLine = [&](QPointF a, QPointF b, QRgb rgb, platform::PenStyle style) {
        return korvel::testing::hasExactLine(
            c, a, b, [&](const auto& e) { return e.op.outlineRgb == rgb && e.op.style == style; });
    };
    EXPECT_TRUE(hasLine({991, 555}, {991, 685}, qRgb(255, 255, 255), platform::PenStyle::Solid));
    EXPECT_TRUE(hasLine({24, 684}, {420, 684}, qRgb(255, 255, 255), platform::PenStyle::Solid));

    for (double ly : {565, 586, 602, 618, 634, 650, 666})
        EXPECT_TRUE(korvel::testing::lastTextAt(c, 535, ly)) << "result label at y " << ly;
    EXPECT_TRUE(hasLine({660, 544}, {710, 544}, qRgb(0, 128, 0), platform::PenStyle::Solid));
    EXPECT_TRUE(hasLine({820, 544}, {870, 544}, qRgb(128, 128, 128), platform::PenStyle::Dotted));
    EXPECT_TRUE(textEntryAt(c, "直線関係式", 720, 539));
    EXPECT_EQ(c.state().font.face, "ＭＳ 明朝");
    EXPECT_EQ(c.state().font.size, 16);
}

TEST(EvalLayout, VerdictsEtchedOrBlanked)
{
    testing::app();
    platform::RecordingCanvas on;
    drawEvalVerdicts(on, "( 比例系統誤差：誤差あり )", "( 一定系統誤差：誤差なし )", true);
    const auto* slope = textEntryAt(on, "( 比例系統誤差：誤差あり )", 780, 619);
    const auto* slopeLight = textEntryAt(on, "( 比例系統誤差：誤差あり )", 781, 620);
    const auto* icpt = textEntryAt(on, "( 一定系統誤差：誤差なし )", 780, 667);
    ASSERT_TRUE(slope && slopeLight && icpt && textEntryAt(on, "( 一定系統誤差：誤差なし )", 781, 668));
    EXPECT_EQ(textRgb(slopeLight), qRgb(255, 255, 255));
    EXPECT_EQ(textRgb(slope), qRgb(0, 0, 255));
    EXPECT_EQ(textRgb(icpt), qRgb(128, 128, 128));
    EXPECT_EQ(slope->state.font.size, 14);
    EXPECT_EQ(on.state().font.size, 16);

    platform::RecordingCanvas off;
    drawEvalVerdicts(off, "x", "y", false);
    const auto fills = off.of(Kind::FillBox);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].op.p1, QPointF(769, 618));
    EXPECT_EQ(fills[0].op.p2, QPointF(979, 634));
    EXPECT_EQ(fills[1].op.p1, QPointF(769, 666));
    EXPECT_EQ(fills[1].op.p2, QPointF(979, 682));
    EXPECT_EQ(fills[0].op.fillRgb, qRgb(236, 233, 216));
    EXPECT_TRUE(off.texts().empty());
}

}  // namespace
}  // namespace korvel
