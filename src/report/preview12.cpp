/*
 * Runs the preview of pages 1 to 6: one table ties each page to its button and title caption, two
 * more say which option controls it offers. openForm12 creates the window and runs FORM12_START,
 * which sets captions and defaults and draws page 1. After that each page button leads to
 * showForm12Page, which resets the controls, records PAGE_NO and draws. The page number reaches
 * the drawing code through the session as well as the call.
 */
#include "report/preview12.h"

#include <array>

#include "platform/captions.h"
#include "report/page_dispatch.h"
#include "report/report_defaults.h"
#include "plot/palette.h"

namespace report {

namespace {


const plat::Caption kButtonCaptions[] = {
    {"BUTTON53", plot::kMinchoFace, 20, "RETURN"},       {"BUTTON54", plot::kMinchoFace, 20, "印 刷"},
    {"BUTTON55", plot::kMinchoFace, 16, "画面全体の印刷"}, {"BUTTON59", plot::kMinchoFace, 16, "精密さの評価"},
    {"BUTTON56", plot::kMinchoFace, 16, "差のプロット"},   {"BUTTON57", plot::kMinchoFace, 16, "残差プロット"},
    {"BUTTON58", plot::kMinchoFace, 16, "散 布 図"},       {"BUTTON61", plot::kMinchoFace, 16, "全てのグラフ"},
    {"BUTTON62", plot::kMinchoFace, 16, "ＣＯＰＹ"},       {"BUTTON60", plot::kMinchoFace, 14, "備考入力"},
};

const plat::Caption kOptionCaptions[] = {
    {"RADIO12", plot::kMinchoFace, 10, "  ●"},
    {"RADIO13", plot::kMinchoFace, 10, "  ■"},
    {"RADIO14", plot::kMinchoFace, 10, "  ◆"},
    {"RADIO15", plot::kMinchoFace, 10, "  〇"},
    {"CHECK6", plot::kMinchoFace, 12, " グリッドを印刷する"},
    {"CHECK7", plot::kMinchoFace, 12, " 直線の説明を印刷する"},
    {"CHECK8", plot::kMinchoFace, 12, " 直線関係式を印刷する"},
    {"CHECK9", plot::kMinchoFace, 12, " 外れ値を識別する"},
    {"CHECK10", plot::kMinchoFace, 12, " タイトルのみ印刷する"},
    {"CHECK11", plot::kMinchoFace, 12, " ファイル名を印刷する"},
    {"CHECK19", plot::kMinchoFace, 12, " ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円を印刷する"},
    {"CHECK20", plot::kMinchoFace, 12, " 信頼楕円の説明を印刷する"},
    {"RADIO16", plot::kMinchoFace, 12, " 右下に印刷"},
    {"RADIO17", plot::kMinchoFace, 12, " 左上に印刷"},
    {"RADIO18", plot::kMinchoFace, 12, " 印刷しない"},
    {"RADIO19", plot::kMinchoFace, 12, " 回帰式のみ印刷"},
    {"RADIO20", plot::kMinchoFace, 12, " 関係式のみ印刷"},
    {"RADIO21", plot::kMinchoFace, 12, " 両方を印刷"},
    {"RADIO25", plot::kMinchoFace, 14, " ×1/1"},
    {"RADIO26", plot::kMinchoFace, 14, " ×1/2"},
    {"RADIO27", plot::kMinchoFace, 12, " 縦"},
    {"RADIO28", plot::kMinchoFace, 12, " 横"},
};

// The pages of the window: page button and the title button's caption.
struct Page12 {
    int page;
    const char* button;
    const char* titleCaption;
};
// Kept in page order without gaps, because showForm12Page takes row page - 1: page 4 reads the
// fourth row.
const Page12 kPages[] = {
    {1, "BUTTON55", "備考入力"},     {2, "BUTTON59", "備考入力"},     {3, "BUTTON56", "タイトル入力"},
    {4, "BUTTON57", "タイトル入力"}, {5, "BUTTON58", "タイトル入力"}, {6, "BUTTON61", "タイトル入力"},
};

// Which option controls each page offers (pages 1 to 6). The marker radios
// and the grid and file-name boxes are offered everywhere and not listed;
// CHECK9 follows the outlier rule.
struct Offer {
    // Controls that are switched together, so a radio group needs a single row.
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

// Takes pages 1 to 6 only, as page - 1 indexes the flags. For page 5 that is index 4, so CHECK7 is
// enabled and CHECK8 disabled. The outlier rule runs between the two tables and again on each page
// change.
void offerControls(Form12& w, int page)
{
    for (const Offer& o : kBeforeOutliers) setEnabled(w, o.controls, o.onPage[std::size_t(page - 1)]);
    applyOutlierRule(w);
    for (const Offer& o : kAfterOutliers) setEnabled(w, o.controls, o.onPage[std::size_t(page - 1)]);
}

bool precisionMode(const korvel::Session& s) { return s.graphWindow.PRECISION_MODE != 0; }

}  // namespace

Form12::Form12(korvel::Session& session, QWidget* owner) : PreviewForm(session, previewRow(PreviewWindow::Form12), owner)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE ( 印刷プレビュー )"));
    installPreviewHandlers(*this);
    Form12* w = this;
    on("FORM12_START", [w] { FORM12_START(*w); });
    // The reference to the row stays valid after the loop, since kPages lives as long as the
    // program.
    for (const Page12& p : kPages) on(std::string(p.button) + "_ON", [w, &p] { showForm12Page(*w, p.page); });
}

Form12& openForm12(korvel::Session& s)
{
    // An open preview comes back as it stands, without a second start. The slot is a QPointer and
    // turns null when its window is destroyed, so the next call builds a new one.
    if (auto* open = dynamic_cast<Form12*>(s.windows.FORM12_OBJECT.data())) return *open;
    auto* w = new Form12(s, s.windows.MAINFORM_OBJECT.data());
    // Filled before the start runs, so that code looking the preview up in the session while page
    // 1 is drawn finds it.
    s.windows.FORM12_OBJECT = w;
    w->runNow("FORM12_START");
    return *w;
}

void FORM12_START(Form12& w)
{
    korvel::Session& s = w.s;
    startPreview(w);
    plat::setCaptions(w, kButtonCaptions);
    // Page 2, behind this button, can be reached only while PRECISION_MODE is not 0.
    w.control("BUTTON59").setEnabled(precisionMode(s));
    // Page 1 is the one about to be shown, so its own button is off.
    w.control("BUTTON55").setEnabled(false);
    paintGroupLabels(w);
    plat::setCaptions(w, kOptionCaptions);
    applyStartDefaults(w, StartColumn::Form12);
    offerControls(w, 1);  // with the outlier rule
    s.report.PAGE_NO = 1;
    previewPage(s, 1);
}

void showForm12Page(Form12& w, int page)
{
    korvel::Session& s = w.s;
    offerControls(w, page);
    // The button of the page being shown is left out here and switched off after the drawing.
    // Going from page 3 to page 5 enables BUTTON56 here and disables BUTTON58 at the end.
    for (const Page12& p : kPages)
        if (p.page != page) w.control(p.button).setEnabled(p.page != 2 || precisionMode(s));
    plat::Control& title = w.control("BUTTON60");
    title.setEnabled(true);
    title.setText(kPages[page - 1].titleCaption);
    s.report.PAGE_NO = page;
    previewPage(s, page);
    w.control(kPages[page - 1].button).setEnabled(false);
}

}  // namespace report
