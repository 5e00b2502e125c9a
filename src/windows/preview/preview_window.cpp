// The parts both print preview windows share.
#include "windows/preview/preview_window.h"

#include "present/copy/copy_command.h"
#include "present/window_chrome.h"
#include "present/scale_rules.h"
#include "platform/system.h"
#include "platform/captions.h"
#include "present/plot/bevel.h"
#include "windows/preview/page_dispatch.h"
#include "windows/preview/title_window.h"
#include "present/plot/palette.h"

namespace windows::preview {

using present::pages::PageSpec;
using present::pages::PreviewWindow;
using present::pages::pageSlot;
using present::pages::pageSlots;

namespace {

using records::ReportOptions;
using records::Session;
using records::WindowRegistry;

bool precisionMode(const Session& s) { return s.graphWindow.PRECISION_MODE != 0; }
bool graphOutliersRemoved(const Session& s) { return s.outliers.GRAPH_OUTLIERS_REMOVED; }
bool accuracySwitchOn(const Session& s) { return s.evalWindow.ACCURACY_SWITCH; }
bool evalOutliersRemoved(const Session& s) { return s.outliers.EVAL_OUTLIERS_REMOVED; }

// The name the window's caption gives it, painted in the strip above the
// page, which the page's drawing leaves alone.
constexpr const char* kName = "印刷プレビュー";
constexpr double kNameX = 22, kNameY = 0;
constexpr int kNameSize = 12;

const PreviewRow kRows[] = {
    {PreviewWindow::Form12,
     "FORM12",
     &WindowRegistry::FORM12_OBJECT,
     &WindowRegistry::FORM2_OBJECT,
     "BUTTON54",
     "BUTTON60",
     "BUTTON53",
     7,
     qRgb(0, 0, 0),
     {"CHECK9", precisionMode, graphOutliersRemoved},
     &GRAPH_PREVIEW_PAGES},
    {PreviewWindow::Form14,
     "FORM14",
     &WindowRegistry::FORM14_OBJECT,
     &WindowRegistry::FORM3_OBJECT,
     "BUTTON68",
     "BUTTON69",
     "BUTTON63",
     8,
     qRgb(128, 128, 128),
     {"CHECK13", accuracySwitchOn, evalOutliersRemoved},
     &EVALUATION_PREVIEW_PAGES},
};

// ---- the 41 option controls ----

constexpr int TICK = 0;  // a check box: 1 ticked, 0 not

struct OptionRow {
    PreviewWindow window;
    const char* control;
    int ReportOptions::*field;
    int value;  // a radio's value, or TICK
};

using W = PreviewWindow;
using R = ReportOptions;

const OptionRow kOptions[] = {
    {W::Form12, "RADIO12", &R::POINT_MARKER, 1},         {W::Form12, "RADIO13", &R::POINT_MARKER, 2},
    {W::Form12, "RADIO14", &R::POINT_MARKER, 3},         {W::Form12, "RADIO15", &R::POINT_MARKER, 4},
    {W::Form12, "CHECK6", &R::PRINT_GRID, TICK},         {W::Form12, "CHECK7", &R::PRINT_LINE_LEGEND, TICK},
    {W::Form12, "CHECK8", &R::PRINT_EQUATION, TICK},     {W::Form12, "CHECK9", &R::MARK_OUTLIERS, TICK},
    {W::Form12, "CHECK10", &R::TITLE_ONLY, TICK},        {W::Form12, "CHECK11", &R::PRINT_FILE_NAME, TICK},
    {W::Form12, "CHECK19", &R::PRINT_ELLIPSE, TICK},     {W::Form12, "CHECK20", &R::PRINT_ELLIPSE_LEGEND, TICK},
    {W::Form12, "RADIO16", &R::STATS_POSITION, 1},       {W::Form12, "RADIO17", &R::STATS_POSITION, 2},
    {W::Form12, "RADIO18", &R::STATS_POSITION, 3},       {W::Form12, "RADIO19", &R::SCATTER_LINES_OPTION, 1},
    {W::Form12, "RADIO20", &R::SCATTER_LINES_OPTION, 2}, {W::Form12, "RADIO21", &R::SCATTER_LINES_OPTION, 3},
    {W::Form12, "RADIO25", &R::PAGE_SCALE, 1},           {W::Form12, "RADIO26", &R::PAGE_SCALE, 2},
    {W::Form12, "RADIO27", &R::ORIENTATION, 1},          {W::Form12, "RADIO28", &R::ORIENTATION, 2},
    {W::Form14, "RADIO29", &R::POINT_MARKER, 1},         {W::Form14, "RADIO30", &R::POINT_MARKER, 2},
    {W::Form14, "RADIO31", &R::POINT_MARKER, 3},         {W::Form14, "RADIO32", &R::POINT_MARKER, 4},
    {W::Form14, "RADIO33", &R::STATS_POSITION, 1},       {W::Form14, "RADIO34", &R::STATS_POSITION, 2},
    {W::Form14, "RADIO35", &R::STATS_POSITION, 3},       {W::Form14, "RADIO36", &R::BOOT_LINES_OPTION, 1},
    {W::Form14, "RADIO37", &R::BOOT_LINES_OPTION, 2},    {W::Form14, "RADIO38", &R::PAGE_SCALE, 1},
    {W::Form14, "RADIO39", &R::PAGE_SCALE, 2},           {W::Form14, "RADIO40", &R::ORIENTATION, 1},
    {W::Form14, "RADIO41", &R::ORIENTATION, 2},          {W::Form14, "CHECK12", &R::PRINT_GRID, TICK},
    {W::Form14, "CHECK13", &R::MARK_OUTLIERS, TICK},     {W::Form14, "CHECK14", &R::PRINT_FILE_NAME, TICK},
    {W::Form14, "CHECK15", &R::TITLE_ONLY, TICK},        {W::Form14, "CHECK16", &R::BOOT_LEGEND, TICK},
    {W::Form14, "CHECK17", &R::PRINT_LINE_LEGEND, TICK},
};

// The page on show, redrawn when it is a page of this window.
void redrawCurrentPage(PreviewForm& w)
{
    const PageSpec* slot = pageSlot(w.s.report.PAGE_NO);
    if (slot && slot->window == w.row.which) previewPage(w.s, w.s.report.PAGE_NO);
}

// The ellipse legend can be chosen only while the ellipse is drawn; page 6
// never offers it, so its state stays as the page button left it.
void ellipseLegendStep(PreviewForm& w, bool ellipseOn)
{
    if (w.s.report.PAGE_NO == 6) return;
    w.control("CHECK20").setEnabled(ellipseOn);
}

void optionClicked(PreviewForm& w, const OptionRow& r)
{
    const bool on = w.control(r.control).checked();
    int& field = w.s.report.*r.field;
    if (r.value == TICK) field = on ? 1 : 0;
    else if (on) field = r.value;
    if (r.field == &R::PRINT_ELLIPSE) ellipseLegendStep(w, on);
    redrawCurrentPage(w);
}

// ---- the buttons both windows have ----

void printClicked(PreviewForm& w)
{
    // printPage sets the window aside and brings it back, whatever happens.
    printPage(w.s, w.s.report.PAGE_NO);
}

void titleClicked(PreviewForm& w)
{
    platform::FormWindow* title = openTitleWindow(w.s);
    w.setTopMost(false);
    w.setWindowEnabled(false);
    title->setTopMost(true);
    title->show();
}

void returnClicked(PreviewForm& w)
{
    Session& s = w.s;
    QPointer<platform::FormWindow>& slot = s.windows.*w.row.slot;
    w.unload();
    w.deleteLater();
    if (slot == &w) slot = nullptr;
    platform::pause(20);
    // Back to the result window that opened the preview; should it be gone,
    // the main window rather than nothing.
    platform::FormWindow* back = (s.windows.*w.row.opener).data();
    if (!back) back = s.windows.MAINFORM_OBJECT.data();
    if (!back) return;
    back->show();
    if (!back->windowEnabled()) back->setWindowEnabled(true);
    back->setTopMost(true);
}

// The steps every start begins with: window colour, cleared surface,
// top-most, the close box off (a close request is refused: RETURN is the way
// out).
void startPreview(PreviewForm& w)
{
    w.canvas().clear(present::plot::windowColour());
    w.setTopMost(true);
    w.show();
    present::SETID(w, false);
}

// The five group labels beside the option rows, engraved in the row's
// colour, and the window's name above the page: no caption bar shows it (the
// frame has none under a window manager, and nothing draws one without), so
// the window paints it as the accuracy windows paint theirs.
void paintGroupLabels(PreviewForm& w)
{
    static const char* const kLabels[] = {" Plot ：", "統計値：", "直  線：", "倍  率：", "方  向："};
    platform::SurfaceCanvas& c = w.canvas();
    c.setFont(present::plot::mincho(), kNameSize);
    present::plot::etchedText(c, kNameX, kNameY, QString::fromUtf8(kName), present::plot::palette::black());
    c.setFont(present::plot::mincho(), 14);
    double y = 625;
    for (const char* label : kLabels) {
        present::plot::etchedText(c, 305, y, QString::fromUtf8(label), platform::Colour::fromRgb(w.row.labelColour));
        y += 18;
    }
    c.flush();
    w.markDirty();
}

// FORM12_START / FORM14_START.
void startPreviewWindow(PreviewForm& w)
{
    startPreview(w);
    platform::setCaptions(w, w.row.pages->captions);
    paintGroupLabels(w);
    const int page = w.row.pages->start(w);
    w.s.report.PAGE_NO = page;
    previewPage(w.s, page);
}

// Registers the option handlers of the window and its print, title, COPY
// and RETURN buttons.
void installPreviewHandlers(PreviewForm& w)
{
    PreviewForm* p = &w;
    for (const OptionRow& r : kOptions)
        if (r.window == w.row.which) w.on(std::string(r.control) + "_ON", [p, &r] { optionClicked(*p, r); });
    w.on(std::string(w.row.printButton) + "_ON", [p] { printClicked(*p); });
    w.on(std::string(w.row.titleButton) + "_ON", [p] { titleClicked(*p); });
    present::copy::installCopyButton(w, w.s, w.row.copySource, {},
                                     [p]() -> platform::Canvas* { return &p->canvas(); });
    w.on(std::string(w.row.returnButton) + "_ON", [p] { returnClicked(*p); });
    // RETURN is the only way out.
    present::leaveOnlyByOwnButtons(w);
}

}  // namespace

const PreviewRow& previewRow(PreviewWindow w) { return kRows[w == PreviewWindow::Form12 ? 0 : 1]; }

PreviewForm::PreviewForm(Session& session, const PreviewRow& r, QWidget* owner)
    : platform::FormWindow(owner), s(session), row(r)
{
    row.pages->build(*this);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE ( 印刷プレビュー )"));
    installPreviewHandlers(*this);
    PreviewForm* w = this;
    on(std::string(row.form) + "_START", [w] { startPreviewWindow(*w); });
    for (const PageSpec& p : pageSlots())
        if (p.window == row.which) on(std::string(p.pageButton) + "_ON", [w, &p] { showPreviewPage(*w, p.page); });
}

PreviewForm& openPreview(Session& s, PreviewWindow which)
{
    if (PreviewForm* open = previewForm(s, which)) return *open;
    const PreviewRow& row = previewRow(which);
    auto* w = new PreviewForm(s, row, s.windows.MAINFORM_OBJECT.data());
    s.windows.*row.slot = w;
    w->runNow(std::string(row.form) + "_START");
    return *w;
}

void showPreviewPage(PreviewForm& w, int page)
{
    w.row.pages->beforePage(w, page);
    w.s.report.PAGE_NO = page;
    previewPage(w.s, page);
    w.row.pages->afterPage(w, page);
}

PreviewForm::~PreviewForm() = default;

platform::SurfaceCanvas& PreviewForm::canvas()
{
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

PreviewForm* previewForm(Session& s, PreviewWindow w)
{
    return dynamic_cast<PreviewForm*>((s.windows.*previewRow(w).slot).data());
}

void showPreviewOver(PreviewForm& preview, platform::FormWindow& opener)
{
    preview.setTopMost(true);
    preview.show();
    opener.setTopMost(false);
    opener.setWindowEnabled(false);
    opener.hide();
}

void applyOutlierRule(PreviewForm& w)
{
    const OutlierRule& rule = w.row.outliers;
    platform::Control& box = w.control(rule.check);
    const bool mode = rule.modeOn(w.s);
    box.setChecked(mode);
    box.setEnabled(mode);
    w.s.report.MARK_OUTLIERS = mode ? 1 : 0;
    if (rule.removed(w.s)) {
        box.setEnabled(false);
        w.s.report.MARK_OUTLIERS = 0;
    }
}

void setEnabled(PreviewForm& w, std::initializer_list<const char*> controls, bool on)
{
    for (const char* c : controls) w.control(c).setEnabled(on);
}

}  // namespace windows::preview
