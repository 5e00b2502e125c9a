/*
 * Builds the fixed texts, figures and frames of the accuracy evaluation pages as lists of rows,
 * and paints such lists on a canvas. The builders only fill in positions, colours and formatted
 * numbers; paintRows alone draws. Order within a list matters, because later rows cover earlier
 * ones and a font face or size set by one row stays in force until another row changes it. The
 * regression and structural relationship forms share most coordinates and differ mainly in their
 * wording and statistics.
 */
#include "present/plot/accuracy_layout.h"

#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace present::plot {

namespace {

using Row = LayoutRow;
using Kind = LayoutRow::Kind;

using present::plot::rgb::black;
using present::plot::rgb::gray;
using present::plot::rgb::blue;
using present::plot::rgb::white;

// A null face keeps whatever face the canvas already has, so a row without one depends on the rows
// painted before it. Moving or removing a row that names a face therefore changes the look of
// those that follow.
Row text(double x, double y, double size, platform::Colour colour, std::string s, bool engraved = false,
         const char* face = nullptr)
{
    Row r;
    r.x = x;
    r.y = y;
    r.size = size;
    r.face = face;
    r.colour = colour;
    r.engraved = engraved;
    r.text = std::move(s);
    return r;
}

// The colour field carries the shadow here, which paintRows hands to sunkenBox.
Row frame(double x1, double y1, double x2, double y2, platform::Colour shadow = gray())
{
    Row r;
    r.kind = Kind::Frame;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.colour = shadow;
    return r;
}

// Borrows frame for the corners and colour, then changes the kind so that paintRows draws a plain
// outline.
Row box(double x1, double y1, double x2, double y2, platform::Colour outline)
{
    Row r = frame(x1, y1, x2, y2, outline);
    r.kind = Kind::Box;
    return r;
}

std::string pic(double v, std::string_view picture) { return numeric::formatPicture(v, picture); }

// "* 相関係数 r  ：       0.9820  " and the significance label as stored.
Row correlationRow(double y, double r, std::string_view signif)
{
    // The label is joined on after formatting, so none of its characters can be taken as part of
    // the picture.
    return text(20, y, 16, blue(), pic(r, "* 相関係数 r  ：  ######.####  ") + std::string(signif), false,
                present::plot::kMinchoFace);
}

// Takes the constant term first and the slope second. The plus sign in the second picture stands
// where the operator between the two terms belongs, so head and tail must not supply one.
std::string equation(std::string_view head, double a, double b, std::string_view tail)
{
    return std::string(head) + pic(a, "#######.####") + pic(b, "+#######.####") + std::string(tail);
}

std::string countText(int n) { return "( N = " + numeric::numberText(n) + " )"; }

// The label of a prediction row; the input box sits in its first gap and the
// display box after the arrow.
std::string predictionRowLabel()
{
    // The blanks are the gaps themselves, a mix of half-width and full-width ones; changing their
    // number or width moves the arrow and the caption after it.
    return std::string(6, ' ') + "X ? :" + std::string(9, ' ') + "　　" + " " + "　" + " " + "　" + "  " + "⇒" +
           "   " + "予測値 ：";
}

}  // namespace

void paintRows(platform::Canvas& c, std::span<const LayoutRow> rows)
{
    for (const Row& r : rows) {
        switch (r.kind) {
        case Kind::Frame: sunkenBox(c, r.x, r.y, r.x2, r.y2, r.colour); break;
        case Kind::Box: c.box(r.x, r.y, r.x2, r.y2, r.colour); break;
        case Kind::Text: {
            // Face and size are applied before the test for empty text, so that a row without text
            // can still change the font for later rows.
            if (r.face) c.setFontFace(QString::fromUtf8(r.face));
            if (r.size > 0) c.setFontSize(r.size);
            if (r.text.empty()) break;  // a font change alone
            const QString face = QString::fromStdString(r.text);
            // The white copy goes down first, one unit right and below, and the coloured text then
            // covers most of it, which gives the engraved edge. Text at (50, 10) has its white
            // copy at (51, 11). In the reverse order the white would hide the face.
            if (r.engraved) {
                c.setTextColour(white());
                c.text(r.x + 1, r.y + 1, r.whiteText.empty() ? face : QString::fromStdString(r.whiteText));
            }
            c.setTextColour(r.colour);
            c.text(r.x, r.y, face);
            break;
        }
        }
    }
}

// Lays out both equations one above the other, least squares first and Deming second, each
// followed by the same prediction label. The hint's outline is a white box with a gray one drawn
// one unit up and left over it, so those two rows must keep their order.
std::vector<LayoutRow> predictionRows(const stats::LineFit& fit, std::string_view signif)
{
    const std::string label = predictionRowLabel();
    return {
        frame(10, 4, 209, 32, black()),
        text(50, 10, 20, black(), "予測値の計算", true, present::plot::kMinchoFace),
        correlationRow(62, fit.PEARSON_R, signif),
        text(20, 94, 16, black(), "* 直線回帰式( linear regression ) ："),
        frame(40, 121, 350, 146),
        text(20, 126, 16, black(), equation("     y  = ", fit.LS_INTERCEPT, fit.LS_SLOPE, " x ")),
        text(20, 158, 16, black(), label),
        text(20, 206, 16, black(), "* 直線関係式( linear structural relationship ) :"),
        frame(40, 233, 350, 258),
        text(20, 238, 16, black(), equation("     y' = ", fit.DEMING_INTERCEPT, fit.DEMING_SLOPE, " x' ")),
        text(20, 270, 16, black(), label),
        box(21, 311, 531, 341, white()),
        box(20, 310, 530, 340, gray()),
        text(30, 318, 16, black(), "Ｘ？のボックスに入力し、エンター・keyをどうぞ。"),
    };
}

std::vector<LayoutRow> headerRows(AccuracyForm form)
{
    // This row comes first because it names the face; the title after it names none and is painted
    // in the same one.
    std::vector<Row> rows{text(290, 703, 18, black(), "基準値： ", true, present::plot::kMinchoFace)};
    if (form == AccuracyForm::Regression) {
        rows.push_back(text(10, 5, 18, black(), "     定量検査の正確さ評価( 直線回帰式による評価 ) ", true));
    } else {
        // The white copy is spaced differently from the black title over it.
        Row title = text(10, 5, 18, black(), "       定量検査の正確さ評価( 直線関係式による評価 ) ", true);
        title.whiteText = "     　定量検査の正確さ評価( 直線関係式による評価 ) ";
        rows.push_back(title);
    }
    return rows;
}

// Kept out of headerRows, so the mark shows only when a caller paints this list as well.
std::vector<LayoutRow> keptPairsMarkRows()
{
    return {text(370, 44, 14, gray(), "* 外れ値棄却データ", true, present::plot::kMinchoFace)};
}

// Gives the fitted line, then the two tests of slope 1 and intercept 0 inside the lower frame.
std::vector<LayoutRow> regressionStatRows(const stats::LineFit& fit, const stats::LineTests& tests,
                                          std::string_view signif)
{
    std::vector<Row> rows{
        correlationRow(41, fit.PEARSON_R, signif),
        text(20, 62, 16, black(), "* 直線回帰式( linear regression ) ："),
        text(320, 62, 16, black(), countText(fit.COUNT)),
        frame(40, 84, 350, 109),
        text(20, 89, 16, black(), equation("     y  = ", fit.LS_INTERCEPT, fit.LS_SLOPE, " x ")),
        text(20, 116, 16, black(), "* 残渣標準偏差 Syx ：" + pic(fit.LS_SYX, "#######.####")),
        frame(20, 150, 508, 305),
        text(30, 158, 16, black(), "* 比例系統誤差の評価 ( 傾き ｂ＝1 の仮説検定 ) ："),
        text(30, 233, 16, black(), "* 一定系統誤差の評価 ( 切片 ａ＝０ の仮説検定 ) ："),
    };
    // Without test results the frame and both headings remain, with the space under each heading
    // left blank.
    if (!tests.available) return rows;
    // One test: its statistic against t, then the verdict under it.
    struct Test {
        const char* name;
        double value;
        bool noError;
        double y;
        const char* noErrorText;
        const char* errorText;
    };
    // Each y is the statistic's line, and the verdict goes 21 below it: 185 leads to 206 and 259
    // to 280, both inside the frame that ends at 305.
    const Test both[] = {
        {"     ｔb = ", tests.tb, tests.slopeNoError, 185, "     ⇒ 有意水準5%で比例系統誤差なし ",
         "      ⇒ 比例系統誤差あり( 有意なかたよりがあります )"},
        {"     ｔa = ", tests.ta, tests.interceptNoError, 259, "     ⇒ 有意水準5%で一定系統誤差なし",
         "      ⇒ 一定系統誤差あり( 有意なかたよりがあります )"},
    };
    for (const Test& t : both) {
        // The sign printed between the statistic and the critical value follows noError and isn't
        // worked out from the two numbers, so the flag has to agree with them. Both tests are set
        // against the same tests.t.
        rows.push_back(text(30, t.y, 16, black(),
                            t.name + pic(t.value, "###.####") +
                                (t.noError ? " ≦ t0.05(n-2) = " : " ＞ t0.05(n-2) = ") + pic(tests.t, "###.####")));
        // An error found is blue and starts further left; no error is gray.
        rows.push_back(t.noError ? text(170, t.y + 21, 16, gray(), t.noErrorText, true)
                                 : text(60, t.y + 21, 16, blue(), t.errorText, true));
    }
    return rows;
}

// Uses the regression form's positions for the equation and residual lines, but the Deming
// figures. The last frame is left empty here; the rows of bootstrapRows, from y 157 to 283, fall
// inside it.
std::vector<LayoutRow> relationStatRows(const stats::LineFit& fit, std::string_view signif,
                                        std::string_view lambdaText)
{
    return {
        correlationRow(41, fit.PEARSON_R, signif),
        text(20, 62, 16, black(), "* 直線関係式(linear structural relationship)："),
        text(390, 62, 16, black(), countText(fit.COUNT)),
        frame(40, 84, 350, 109),
        text(20, 89, 16, black(), equation("     y'  = ", fit.DEMING_INTERCEPT, fit.DEMING_SLOPE, " x' ")),
        text(20, 116, 16, black(),
             "* 残渣標準偏差 Syx' ：" + pic(fit.DEMING_SYX, "#######.####") + "  ( λ = " + numeric::trim(lambdaText) +
                 " )"),
        frame(20, 150, 508, 305),
    };
}

std::vector<LayoutRow> bootstrapRows(const BootFigures& b)
{
    struct Estimate {
        double lower, upper, se;
        bool includes;  // the limits hold the value of no error
        // Refers to the caller's string for the length of this call only; the finished rows hold
        // their own text.
        const std::string& verdict;
        double y;  // the interval line; S.E. and verdict 21 below
    };
    const Estimate both[] = {
        {b.slopeLower, b.slopeUpper, b.slopeSe, b.slopeIncludesOne, b.slopeVerdict, 199},
        {b.interceptLower, b.interceptUpper, b.interceptSe, b.interceptIncludesZero, b.interceptVerdict, 262},
    };
    // The replication count is a row of its own at x 235, level with its caption at y 157, so a
    // longer caption would run into it.
    std::vector<Row> rows{
        text(35, 157, 16, gray(), "BOOTSTRAP Replications ： ", true, present::plot::kMinchoFace),
        text(35, 178, 16, gray(), "BOOTSTRAP estimates for slope (傾き：b')", true),
        text(35, 241, 16, gray(), "BOOTSTRAP estimates for intercept (切片：ａ')", true),
        text(235, 157, 16, gray(), pic(b.replications, "#####"), true),
    };
    for (const Estimate& e : both) {
        const auto ends = numeric::formatApart(e.lower, e.upper, "+######.###");
        // Trimming removes the padding of the picture, so the two limits close up around the wave
        // dash whatever their length.
        rows.push_back(
            text(35, e.y, 16, gray(),
                 "  95% Confidence interval ： " + numeric::trim(ends[0]) + " ～ " + numeric::trim(ends[1]), true));
        rows.push_back(text(35, e.y + 21, 16, gray(),
                            "  S.E. ： " + numeric::trim(numeric::formatShowing(e.se, "######.###")), true));
        // The colour comes from the flag while the wording comes ready made from the caller, so
        // the two must agree: gray when the limits hold the value of no error, blue when they
        // don't.
        rows.push_back(text(255, e.y + 21, 16, e.includes ? gray() : blue(), numeric::trim(e.verdict), true));
    }
    return rows;
}

std::vector<LayoutRow> panelRows(AccuracyForm form)
{
    const bool reg = form == AccuracyForm::Regression;
    std::vector<Row> rows{
        frame(20, 310, 508, 545),
        text(30, 318, 16, black(),
             reg ? "* 医学的意思決定濃度における評価 ： " : "* 医学的意思決定濃度における評価 ：", false,
             present::plot::kMinchoFace),
        text(320, 321, 12, black(), " ( 電解質＝血清Na,Cl測定 )"),
    };
    // The first index is the form, 0 for regression and 1 for the structural relationship,
    // matching the choice made in the loop below.
    const char* const why[2][3] = {
        {"  a=0 あるいは b=1 から有意にかたよりが認められた場合、直線回帰式の医学的意思",
         "  決定濃度(X0)における予測値(Y0= a + bX0)のかたよりＢのX0に対する割合が5%以下",
         "  (電解質で２％以下)であるか確認します( |B|/X0 = |Y0 - X0|/X0 )。"},
        {"  Bootstrap法 によって、a'=0、b'=1 が否定された場合、直線関係式の医学的意思決",
         "  定濃度(X0)における予測値(Y0= a' + b'X0)のかたよりＢのX0に対する割合が5%以下",
         "  (電解質で２％以下)であるか確認します( |B|/X0 = |Y0 - X0|/X0 )。"},
    };
    // Lines of size 12 stand 14 apart; the last, at 365, leaves room for the prompt at 382.
    const double whyY[3] = {337, 351, 365};
    for (int i = 0; i < 3; ++i) rows.push_back(text(30, whyY[i], 12, gray(), why[reg ? 0 : 1][i], true));
    rows.push_back(text(30, 382, 14, black(), " ☆ 医学的意思決定濃度を各々入力し、[Enter]･keyをどうぞ "));
    rows.push_back(text(30, 406, 16, blue(), "        医学的意思決定濃度 "));
    rows.push_back(text(250, 401, 12, blue(), "         　    ＢのＸ0に対する割合(%) "));
    rows.push_back(text(250, 413, 12, blue(), "          　     ( Bias：かたより ) "));
    // The three concentration rows are 32 apart, and the blanks before and after the arrow keep
    // the places for the entered value and the resulting percentage.
    rows.push_back(text(30, 436, 16, black(), "   濃 度 (1) ：   　　       　　 ⇒　　　　　　　　(%)", true));
    rows.push_back(text(30, 468, 16, black(), "   濃 度 (2) ：     　　　　      ⇒　　　　　　　　(%)", true));
    rows.push_back(text(30, 500, 16, black(), "   濃 度 (3) ：     　　 　　     ⇒　　　　　　　　(%)", true));
    rows.push_back(text(30, 526, 14, gray(), "   * Bias ＜ 5% ( 電解質：Bias ＜ 2% ) かどうか確認して下さい", true));
    return rows;
}

// The first text row switches to the Gothic face and the following ones inherit it. Everything
// fits the frame from 550 to 685, with the last line at 665.
std::vector<LayoutRow> explanationRows(AccuracyForm form)
{
    const bool reg = form == AccuracyForm::Regression;
    std::vector<Row> rows{
        frame(20, 550, 508, 685),
        text(30, 559, 12, black(), "               ( 比較対照法との比較実験による「正確さ」の評価 )", false,
             present::plot::kGothicFace),
        text(30, 579, 12, black(), "* 測定：用意した50例以上の測定試料の全部を１日で測定せず、比較対照法と被検法"),
        text(30, 593, 12, black(), "　　　　の両方で毎日5～10例ずつ５日以上測定する。"),
    };
    const char* const analysis[2][5] = {
        {"* 解析：傾きが、b=1 (比例系統誤差なし)から有意なかたよりをもつかどうかを表す",
         "        tbが、自由度(n-2)のt分布(有意水準5%)で比較し、tb≦t0.05(n-2)の場合、",
         "        誤差はないと判断する。切片が、a=0 (一定系統誤差なし)についても、統計",
         "        量taで同様に判断する。どちらかにかたよりが認められた場合は、医学的意",
         "        思決定濃度におけるかたより(Bias)によって正確さを評価する。"},
        {"* 解析：直線関係式の傾きb'の標準誤差と95％信頼区間をノンパラメトリック・ブー",
         "        トストラップ法によって求め、信頼区間の中にb'=1が入っていれば比例系統",
         "        誤差はないと判断する。切片a'=0についても同様の手順で一定系統誤差の評",
         "        価を行い、どちらかが否定された場合は、医学的意思決定濃度におけるかた",
         "        より(Bias)によって正確さを評価する。"},
    };
    const double y[5] = {609, 623, 637, 651, 665};
    for (int i = 0; i < 5; ++i) rows.push_back(text(30, y[i], 12, black(), analysis[reg ? 0 : 1][i]));
    // The window's own face again for whatever is printed after.
    Row back;
    // The text stays empty, so paintRows sets the face and draws nothing. The kind must be Text,
    // since frames and boxes ignore the face, and the row must stay last or the rows after it
    // would lose the Gothic face.
    back.kind = Kind::Text;
    back.face = present::plot::kMinchoFace;
    rows.push_back(back);
    return rows;
}

}  // namespace present::plot
