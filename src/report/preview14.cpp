/*
 * Runs the preview of pages 7 to 11, with a table that says which groups of options each page
 * offers. FORM14_START reads the accuracy switch from its file, and that switch decides both the
 * opening page and whether pages 7 and 8 can be chosen. Later page changes go through
 * showForm14Page, which turns the radio buttons into PAGE_SCALE and ORIENTATION before it draws.
 * Those two values and PAGE_NO live in the session.
 */
#include "report/preview14.h"

#include "files/fixed_record_file.h"
#include "numeric/text.h"
#include "params/scale_check.h"
#include "platform/captions.h"
#include "plot/bevel.h"
#include "report/page_dispatch.h"
#include "report/report_defaults.h"
#include "plot/palette.h"

namespace report {

namespace {


const plat::Caption kCaptions[] = {
    {"BUTTON64", plot::kMinchoFace, 14, "直線関係式による正確さの評価"},
    {"BUTTON71", plot::kMinchoFace, 14, "直線回帰式による正確さの評価"},
    {"BUTTON65", plot::kMinchoFace, 14, "差のプロット"},
    {"BUTTON66", plot::kMinchoFace, 14, "残差プロット"},
    {"BUTTON67", plot::kMinchoFace, 14, "散布図"},
    {"RADIO29", plot::kMinchoFace, 10, "  ●"},
    {"RADIO30", plot::kMinchoFace, 10, "  ■"},
    {"RADIO31", plot::kMinchoFace, 10, "  ◆"},
    {"RADIO32", plot::kMinchoFace, 10, "  〇"},
    {"RADIO33", plot::kMinchoFace, 12, " 右下に印刷"},
    {"RADIO34", plot::kMinchoFace, 12, " 左上に印刷"},
    {"RADIO35", plot::kMinchoFace, 12, " 印刷しない"},
    {"RADIO36", plot::kMinchoFace, 12, " 直線関係式のみ印刷"},
    {"RADIO37", plot::kMinchoFace, 12, " ブートストラップ・サンプルも印刷"},
    {"RADIO38", plot::kMinchoFace, 14, " ×1/1"},
    {"RADIO39", plot::kMinchoFace, 14, " ×1/2"},
    {"RADIO40", plot::kMinchoFace, 12, " 縦"},
    {"RADIO41", plot::kMinchoFace, 12, " 横"},
    {"CHECK12", plot::kMinchoFace, 12, " グリッドを印刷する"},
    {"CHECK13", plot::kMinchoFace, 12, " 外れ値を識別する"},
    {"CHECK14", plot::kMinchoFace, 12, " ファイル名を印刷する"},
    {"CHECK15", plot::kMinchoFace, 12, " タイトルのみ印刷する"},
    {"CHECK17", plot::kMinchoFace, 12, " 直線の説明を印刷する"},
    {"CHECK16", plot::kMinchoFace, 12, " ブートストラップ・サンプルの説明"},
    {"BUTTON68", plot::kMinchoFace, 20, "印 刷"},
    {"BUTTON69", plot::kMinchoFace, 14, "タイトル入力"},
    {"BUTTON70", plot::kMinchoFace, 16, "ＣＯＰＹ"},
    {"BUTTON63", plot::kMinchoFace, 20, "RETURN"},
};

const std::initializer_list<const char*> kStatsRadios = {"RADIO33", "RADIO34", "RADIO35"};
const std::initializer_list<const char*> kScaleRadios = {"RADIO38", "RADIO39"};
const std::initializer_list<const char*> kLineRadios = {"RADIO36", "RADIO37"};
const std::initializer_list<const char*> kOrientationRadios = {"RADIO40", "RADIO41"};

// The pages and what each offers: statistics position, scale and
// orientation (pages 7 and 8 are always full size and landscape), the
// bootstrap lines with their legend, and the line legend.
struct Page14 {
    int page;
    const char* button;
    bool stats, scaleAndOrientation, bootLines, lineLegend;
};
const Page14 kPages[] = {
    {7, "BUTTON64", false, false, true, true},   {8, "BUTTON71", false, false, false, true},
    {9, "BUTTON65", false, true, false, false},  {10, "BUTTON66", false, true, false, false},
    {11, "BUTTON67", true, true, true, true},
};
// Valid for pages 7 to 11 only, with kPages in page order: page 9 is row 2, counted from 0.
const Page14& pageRow(int page) { return kPages[page - 7]; }

bool accuracyOn(const korvel::Session& s) { return korvel::scale::valueOf(s.evalWindow.ACCURACY_SWITCH) > 0; }

// The page buttons usable on `page`: all but its own, and pages 7 and 8
// only while the accuracy switch is on.
void setPageButtons(Form14& w, int page)
{
    // The loop enables first and the switch takes away afterwards; in the other order the loop
    // would turn BUTTON64 and BUTTON71 on again. On page 9 with the switch off, only BUTTON66 and
    // BUTTON67 stay usable.
    for (const Page14& p : kPages) w.control(p.button).setEnabled(p.page != page);
    if (!accuracyOn(w.s)) setEnabled(w, {"BUTTON64", "BUTTON71"}, false);
}

}  // namespace

Form14::Form14(korvel::Session& session, QWidget* owner) : PreviewForm(session, previewRow(PreviewWindow::Form14), owner)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE ( 印刷プレビュー )"));
    installPreviewHandlers(*this);
    Form14* w = this;
    // Registered here but run by openForm14, once the window is in its slot.
    on("FORM14_START", [w] { FORM14_START(*w); });
    for (const Page14& p : kPages) on(std::string(p.button) + "_ON", [w, &p] { showForm14Page(*w, p.page); });
}

Form14& openForm14(korvel::Session& s)
{
    if (auto* open = dynamic_cast<Form14*>(s.windows.FORM14_OBJECT.data())) return *open;
    auto* w = new Form14(s, s.windows.MAINFORM_OBJECT.data());
    // Set ahead of the start, which already draws a page, so a lookup through the session finds
    // this window.
    s.windows.FORM14_OBJECT = w;
    w->runNow("FORM14_START");
    return *w;
}

void setBootLegendEnabled(Form14& w, bool on)
{
    // The second caption line is painted on the canvas and is not part of the control, so
    // disabling the box does not gray it; the steps below do.
    w.control("CHECK16").setEnabled(on);
    plat::SurfaceCanvas& c = w.canvas();
    // The font must be set before the text is measured, since the size of the cleared area depends
    // on it.
    c.setFont(QString::fromUtf8(plot::kMinchoFace), 12);
    const QString text = QStringLiteral("を印刷する");
    c.clearArea(539, 712, 539 + c.textWidth(text), 712 + c.textHeight(text), plot::windowColour());
    c.setTextColour(on ? plat::Colour::rgb(0, 0, 0) : plat::Colour::rgb(128, 128, 128));
    c.text(539, 712, text);
    c.flush();
    w.markDirty();
}

void FORM14_START(Form14& w)
{
    korvel::Session& s = w.s;
    startPreview(w);
    plat::setCaptions(w, kCaptions);
    paintGroupLabels(w);
    // An empty switch file reads as off.
    s.evalWindow.ACCURACY_SWITCH = num::trim(files::OptionFile::read(s.sysFile("SEIKA"), "0"));
    if (s.evalWindow.ACCURACY_SWITCH.empty()) s.evalWindow.ACCURACY_SWITCH = "0";
    // Page changes in this window do not run the rule again, unlike those of FORM12.
    applyOutlierRule(w);

    // Needs the switch read above. On opens page 7; off opens page 9, the first page that does not
    // depend on the switch. The choice also selects the column of start defaults.
    const bool onPage7 = accuracyOn(s);
    const int page = onPage7 ? 7 : 9;
    applyStartDefaults(w, onPage7 ? StartColumn::Form14Page7 : StartColumn::Form14Page9);
    setPageButtons(w, page);
    if (!onPage7) w.control("BUTTON65").setEnabled(false);
    setEnabled(w, kStatsRadios, false);
    setEnabled(w, kLineRadios, true);
    setBootLegendEnabled(w, true);
    w.control("CHECK17").setEnabled(onPage7);
    // Page 7 has a fixed size and orientation, so these two groups are usable only when the window
    // opens on page 9.
    setEnabled(w, kScaleRadios, !onPage7);
    setEnabled(w, kOrientationRadios, !onPage7);
    s.report.PAGE_NO = page;
    previewPage(s, page);
}

void showForm14Page(Form14& w, int page)
{
    korvel::Session& s = w.s;
    const Page14& p = pageRow(page);
    setEnabled(w, kStatsRadios, p.stats);
    setEnabled(w, kScaleRadios, p.scaleAndOrientation);
    // 2 stands for ×1/2 and 1 for ×1/1. With RADIO39 chosen, page 11 gets 2 but page 7 gets 1. The
    // radios are read anew on each page change, so a fixed page does not lose the choice for later
    // ones.
    s.report.PAGE_SCALE = p.scaleAndOrientation && !w.control("RADIO38").checked() ? 2 : 1;
    setEnabled(w, kLineRadios, p.bootLines);
    setBootLegendEnabled(w, p.bootLines);
    w.control("CHECK17").setEnabled(p.lineLegend);
    setEnabled(w, kOrientationRadios, p.scaleAndOrientation);
    // 1 is portrait (RADIO40) and 2 landscape. Page 8 gets 2 even while RADIO40 is checked. Like
    // the scale, this has to be stored before previewPage, which is handed only the session and
    // the page number.
    s.report.ORIENTATION = p.scaleAndOrientation && w.control("RADIO40").checked() ? 1 : 2;
    s.report.PAGE_NO = page;
    previewPage(s, page);
    setPageButtons(w, page);
}

}  // namespace report
