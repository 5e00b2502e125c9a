// What sets each print preview window apart: its form, its captions, its
// page buttons, and the steps its start and its page buttons take around the
// page they show. The window class and the steps both share are in
// preview_window.cpp.
#include <array>

#include "core/files/fixed_record_file.h"
#include "core/numeric/text.h"
#include "present/scale_rules.h"
#include "platform/captions.h"
#include "present/plot/bevel.h"
#include "present/pages/page_slots.h"
#include "windows/preview/preview_window.h"
#include "windows/preview/report_defaults.h"
#include "ui_FORM12.h"
#include "ui_FORM14.h"
#include "present/plot/palette.h"

namespace windows::preview {

using present::pages::PageSpec;
using present::pages::pageSlot;
using present::pages::pageSlots;

namespace {

// ---- FORM12: the graph window's pages 1 to 6 ----

const platform::Caption kGraphCaptions[] = {
    // A table laid out by hand.
    // clang-format off
    {"BUTTON53", present::plot::kMinchoFace, 20, "RETURN"},       {"BUTTON54", present::plot::kMinchoFace, 20, "印 刷"},
    {"BUTTON55", present::plot::kMinchoFace, 16, "画面全体の印刷"}, {"BUTTON59", present::plot::kMinchoFace, 16, "精密さの評価"},
    {"BUTTON56", present::plot::kMinchoFace, 16, "差のプロット"},   {"BUTTON57", present::plot::kMinchoFace, 16, "残差プロット"},
    {"BUTTON58", present::plot::kMinchoFace, 16, "散 布 図"},       {"BUTTON61", present::plot::kMinchoFace, 16, "全てのグラフ"},
    {"BUTTON62", present::plot::kMinchoFace, 16, "ＣＯＰＹ"},       {"BUTTON60", present::plot::kMinchoFace, 14, "備考入力"},
    // clang-format on
    {"RADIO12", present::plot::kMinchoFace, 10, "  ●"},
    {"RADIO13", present::plot::kMinchoFace, 10, "  ■"},
    {"RADIO14", present::plot::kMinchoFace, 10, "  ◆"},
    {"RADIO15", present::plot::kMinchoFace, 10, "  〇"},
    {"CHECK6", present::plot::kMinchoFace, 12, " グリッドを印刷する"},
    {"CHECK7", present::plot::kMinchoFace, 12, " 直線の説明を印刷する"},
    {"CHECK8", present::plot::kMinchoFace, 12, " 直線関係式を印刷する"},
    {"CHECK9", present::plot::kMinchoFace, 12, " 外れ値を識別する"},
    {"CHECK10", present::plot::kMinchoFace, 12, " タイトルのみ印刷する"},
    {"CHECK11", present::plot::kMinchoFace, 12, " ファイル名を印刷する"},
    {"CHECK19", present::plot::kMinchoFace, 12, " ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円を印刷する"},
    {"CHECK20", present::plot::kMinchoFace, 12, " 信頼楕円の説明を印刷する"},
    {"RADIO16", present::plot::kMinchoFace, 12, " 右下に印刷"},
    {"RADIO17", present::plot::kMinchoFace, 12, " 左上に印刷"},
    {"RADIO18", present::plot::kMinchoFace, 12, " 印刷しない"},
    {"RADIO19", present::plot::kMinchoFace, 12, " 回帰式のみ印刷"},
    {"RADIO20", present::plot::kMinchoFace, 12, " 関係式のみ印刷"},
    {"RADIO21", present::plot::kMinchoFace, 12, " 両方を印刷"},
    {"RADIO25", present::plot::kMinchoFace, 14, " ×1/1"},
    {"RADIO26", present::plot::kMinchoFace, 14, " ×1/2"},
    {"RADIO27", present::plot::kMinchoFace, 12, " 縦"},
    {"RADIO28", present::plot::kMinchoFace, 12, " 横"},
};

// Which option controls each page offers (pages 1 to 6). The marker radios
// and the grid and file-name boxes are offered everywhere and not listed;
// CHECK9 follows the outlier rule.
struct Offer {
    std::initializer_list<const char*> controls;
    std::array<bool, 6> onPage;
};
const Offer kBeforeOutliers[] = {
    {{"CHECK7"}, {0, 0, 0, 0, 1, 1}},
    {{"CHECK8"}, {1, 0, 0, 0, 0, 1}},
};
const Offer kAfterOutliers[] = {
    {{"CHECK10"}, {0, 0, 1, 1, 1, 1}},
    {{"CHECK19"}, {1, 0, 0, 0, 1, 1}},
    {{"CHECK20"}, {1, 0, 0, 0, 1, 0}},
    {{"RADIO16", "RADIO17", "RADIO18"}, {0, 0, 0, 0, 1, 0}},
    {{"RADIO19", "RADIO20", "RADIO21"}, {0, 0, 0, 0, 1, 0}},
    {{"RADIO25", "RADIO26"}, {0, 0, 1, 1, 1, 1}},
    {{"RADIO27", "RADIO28"}, {0, 0, 1, 1, 1, 1}},
};

void offerControls(PreviewForm& w, int page)
{
    for (const Offer& o : kBeforeOutliers) setEnabled(w, o.controls, o.onPage[std::size_t(page - 1)]);
    applyOutlierRule(w);
    for (const Offer& o : kAfterOutliers) setEnabled(w, o.controls, o.onPage[std::size_t(page - 1)]);
}

bool precisionMode(const records::Session& s) { return s.graphWindow.PRECISION_MODE != 0; }

int startGraphPreview(PreviewForm& w)
{
    w.control("BUTTON59").setEnabled(precisionMode(w.s));
    w.control("BUTTON55").setEnabled(false);
    applyStartDefaults(w, StartColumn::Form12);
    offerControls(w, 1);  // with the outlier rule
    return 1;
}

// The option controls the page offers, the other page buttons, the title
// button's caption.
void beforeGraphPage(PreviewForm& w, int page)
{
    offerControls(w, page);
    for (const PageSpec& p : pageSlots())
        if (p.window == w.row.which && p.page != page)
            w.control(p.pageButton).setEnabled(p.page != 2 || precisionMode(w.s));
    platform::Control& title = w.control("BUTTON60");
    title.setEnabled(true);
    title.setText(pageSlot(page)->remarks ? "備考入力" : "タイトル入力");
}

void afterGraphPage(PreviewForm& w, int page) { w.control(pageSlot(page)->pageButton).setEnabled(false); }

// ---- FORM14: the evaluation window's pages 7 to 11 ----

const platform::Caption kEvaluationCaptions[] = {
    {"BUTTON64", present::plot::kMinchoFace, 14, "直線関係式による正確さの評価"},
    {"BUTTON71", present::plot::kMinchoFace, 14, "直線回帰式による正確さの評価"},
    {"BUTTON65", present::plot::kMinchoFace, 14, "差のプロット"},
    {"BUTTON66", present::plot::kMinchoFace, 14, "残差プロット"},
    {"BUTTON67", present::plot::kMinchoFace, 14, "散布図"},
    {"RADIO29", present::plot::kMinchoFace, 10, "  ●"},
    {"RADIO30", present::plot::kMinchoFace, 10, "  ■"},
    {"RADIO31", present::plot::kMinchoFace, 10, "  ◆"},
    {"RADIO32", present::plot::kMinchoFace, 10, "  〇"},
    {"RADIO33", present::plot::kMinchoFace, 12, " 右下に印刷"},
    {"RADIO34", present::plot::kMinchoFace, 12, " 左上に印刷"},
    {"RADIO35", present::plot::kMinchoFace, 12, " 印刷しない"},
    {"RADIO36", present::plot::kMinchoFace, 12, " 直線関係式のみ印刷"},
    {"RADIO37", present::plot::kMinchoFace, 12, " ブートストラップ・サンプルも印刷"},
    {"RADIO38", present::plot::kMinchoFace, 14, " ×1/1"},
    {"RADIO39", present::plot::kMinchoFace, 14, " ×1/2"},
    {"RADIO40", present::plot::kMinchoFace, 12, " 縦"},
    {"RADIO41", present::plot::kMinchoFace, 12, " 横"},
    {"CHECK12", present::plot::kMinchoFace, 12, " グリッドを印刷する"},
    {"CHECK13", present::plot::kMinchoFace, 12, " 外れ値を識別する"},
    {"CHECK14", present::plot::kMinchoFace, 12, " ファイル名を印刷する"},
    {"CHECK15", present::plot::kMinchoFace, 12, " タイトルのみ印刷する"},
    {"CHECK17", present::plot::kMinchoFace, 12, " 直線の説明を印刷する"},
    {"CHECK16", present::plot::kMinchoFace, 12, " ブートストラップ・サンプルの説明"},
    {"BUTTON68", present::plot::kMinchoFace, 20, "印 刷"},
    {"BUTTON69", present::plot::kMinchoFace, 14, "タイトル入力"},
    {"BUTTON70", present::plot::kMinchoFace, 16, "ＣＯＰＹ"},
    {"BUTTON63", present::plot::kMinchoFace, 20, "RETURN"},
};

const std::initializer_list<const char*> kStatsRadios = {"RADIO33", "RADIO34", "RADIO35"};
const std::initializer_list<const char*> kScaleRadios = {"RADIO38", "RADIO39"};
const std::initializer_list<const char*> kLineRadios = {"RADIO36", "RADIO37"};
const std::initializer_list<const char*> kOrientationRadios = {"RADIO40", "RADIO41"};

// The pages and what each offers: statistics position, scale and
// orientation (pages 7 and 8 are always full size and landscape), the
// bootstrap lines with their legend, and the line legend.
struct EvaluationPageOffer {
    int page;
    bool stats, scaleAndOrientation, bootLines, lineLegend;
};
const EvaluationPageOffer kEvaluationOffers[] = {
    {7, false, false, true, true},   {8, false, false, false, true}, {9, false, true, false, false},
    {10, false, true, false, false}, {11, true, true, true, true},
};
const EvaluationPageOffer& offerOf(int page) { return kEvaluationOffers[page - 7]; }

bool accuracyOn(const records::Session& s) { return s.evalWindow.ACCURACY_SWITCH; }

// The page buttons usable on `page`: all but its own, and pages 7 and 8
// only while the accuracy switch is on.
void setPageButtons(PreviewForm& w, int page)
{
    for (const PageSpec& p : pageSlots())
        if (p.window == w.row.which) w.control(p.pageButton).setEnabled(p.page != page);
    if (!accuracyOn(w.s)) setEnabled(w, {"BUTTON64", "BUTTON71"}, false);
}

// CHECK16 enabled or not, with its second caption line "を印刷する"
// repainted to match: black while enabled, gray while disabled.
void setBootLegendEnabled(PreviewForm& w, bool on)
{
    w.control("CHECK16").setEnabled(on);
    platform::SurfaceCanvas& c = w.canvas();
    c.setFont(QString::fromUtf8(present::plot::kMinchoFace), 12);
    const QString text = QStringLiteral("を印刷する");
    c.clearArea(539, 712, 539 + c.textWidth(text), 712 + c.textHeight(text), present::plot::windowColour());
    c.setTextColour(on ? present::plot::rgb::black() : present::plot::rgb::gray());
    c.text(539, 712, text);
    c.flush();
    w.markDirty();
}

int startEvaluationPreview(PreviewForm& w)
{
    records::Session& s = w.s;
    // An empty switch file reads as off.
    s.evalWindow.ACCURACY_SWITCH = present::scale::accuracyOn(s.option(files::ACCURACY_OPTION));
    applyOutlierRule(w);

    const bool onPage7 = accuracyOn(s);
    const int page = onPage7 ? 7 : 9;
    applyStartDefaults(w, onPage7 ? StartColumn::Form14Page7 : StartColumn::Form14Page9);
    setPageButtons(w, page);
    if (!onPage7) w.control("BUTTON65").setEnabled(false);
    setEnabled(w, kStatsRadios, false);
    setEnabled(w, kLineRadios, true);
    setBootLegendEnabled(w, true);
    w.control("CHECK17").setEnabled(onPage7);
    setEnabled(w, kScaleRadios, !onPage7);
    setEnabled(w, kOrientationRadios, !onPage7);
    return page;
}

// The option rows the page offers; the scale and orientation of pages 7 and
// 8 are forced, the others keep the window's choice.
void beforeEvaluationPage(PreviewForm& w, int page)
{
    records::Session& s = w.s;
    const EvaluationPageOffer& p = offerOf(page);
    setEnabled(w, kStatsRadios, p.stats);
    setEnabled(w, kScaleRadios, p.scaleAndOrientation);
    s.report.PAGE_SCALE = p.scaleAndOrientation && !w.control("RADIO38").checked() ? 2 : 1;
    setEnabled(w, kLineRadios, p.bootLines);
    setBootLegendEnabled(w, p.bootLines);
    w.control("CHECK17").setEnabled(p.lineLegend);
    setEnabled(w, kOrientationRadios, p.scaleAndOrientation);
    s.report.ORIENTATION = p.scaleAndOrientation && w.control("RADIO40").checked() ? 1 : 2;
}

}  // namespace

const PreviewPages GRAPH_PREVIEW_PAGES = {
    [](platform::FormWindow& w) {
        Ui::FORM12 ui;
        w.setupForm(ui);
    },
    kGraphCaptions,
    startGraphPreview,
    beforeGraphPage,
    afterGraphPage,
};

const PreviewPages EVALUATION_PREVIEW_PAGES = {
    [](platform::FormWindow& w) {
        Ui::FORM14 ui;
        w.setupForm(ui);
    },
    kEvaluationCaptions,
    startEvaluationPreview,
    beforeEvaluationPage,
    setPageButtons,
};

}  // namespace windows::preview
