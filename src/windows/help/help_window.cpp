#include "windows/help/help_window.h"

#include <QListView>
#include <QMenuBar>

#include <stdexcept>
#include <string>
#include <vector>

#include "windows/help/help_print.h"
#include "present/help_topics.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "present/program_error.h"
#include "present/window_chrome.h"
#include "present/write_failure.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "present/plot/bevel.h"

namespace windows::help {

using present::Check;
using present::Command;
using present::MAINFORM_MOUSEMOVE;
using present::MAINFORM_RESIZE;
using present::MainWindow;
using present::finishPrintJob;
using present::printerFault;
using present::unloadHoverPopup;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

platform::Colour rgb(HelpRgb c) { return platform::Colour::rgb(c.r, c.g, c.b); }

// Where the help window stands on the screen (its outer corner).
constexpr QPoint kHelpWindowCorner{152, 19};

platform::FormWindow* mainWindow(MainWindow& m) { return &m; }
platform::FormWindow* graphWindow(MainWindow& m) { return m.s.windows.FORM2_OBJECT.data(); }
platform::FormWindow* evalWindow(MainWindow& m) { return m.s.windows.FORM3_OBJECT.data(); }

bool graphScaleCheck(MainWindow& m) { return m.nav().check(Check::graphHelp, m); }
void graphTidy(MainWindow& m) { m.nav().run(Command::graphHelpTidy, m); }
bool evalScaleCheck(MainWindow& m) { return m.nav().check(Check::evalHelp, m); }
void evalTidy(MainWindow& m) { m.nav().run(Command::evalHelpTidy, m); }

bool mainScaleCheck(MainWindow& m)
{
    // A refused value is put back by the check; the help opens all the same.
    m.nav().run(Command::mainScaleCheckIfDivided, m);
    return true;
}

void mainTidy(MainWindow& m) { m.nav().run(Command::FOC, m); }

const HelpOpener kOpeners[] = {
    {"BUTTON16", 1, mainWindow, mainScaleCheck, mainTidy},
    {"BUTTON45", 2, mainWindow, mainScaleCheck, mainTidy},
    {"BUTTON39", 3, graphWindow, graphScaleCheck, graphTidy},
    {"BUTTON44", 4, evalWindow, evalScaleCheck, evalTidy},
};

}  // namespace

// ---------------------------------------------------------------- openers

const HelpOpener* findHelpOpener(const std::string& button)
{
    for (const HelpOpener& o : kOpeners)
        if (button == o.button) return &o;
    return nullptr;
}

const HelpOpener& helpOpenerOfTopic(int topic)
{
    for (const HelpOpener& o : kOpeners)
        if (o.topic == topic) return o;
    return kOpeners[0];  // topics below 3 (and any stray number) go back to the main window
}

void HELP_BUTTON_ON(MainWindow& m, const HelpOpener& o)
{
    unloadHoverPopup(m);
    if (o.scaleCheck && !o.scaleCheck(m)) return;
    if (o.tidy) o.tidy(m);
    platform::FormWindow* w = o.window(m);
    if (!w) return;
    openHelp(m, *w, o.topic);
}

void installHelpOpener(MainWindow& m, platform::FormWindow& window, const std::string& button)
{
    const HelpOpener* o = findHelpOpener(button);
    if (!o) throw std::invalid_argument("no help opener " + button);
    window.on(button + "_ON", [&m, o] { HELP_BUTTON_ON(m, *o); });
}

void openHelp(MainWindow& m, platform::FormWindow& owner, int topic)
{
    // The opener's window is disabled while the help is open, so a second
    // opening means the program lost track of the first.
    if (m.s.windows.FORM9_OBJECT) throw std::logic_error("FORM9 is already open");
    m.s.app.HELP_TOPIC = topic;
    // Switching the owner's top-most flag makes its window anew, above every
    // other where no window manager keeps the help over it: switch it first,
    // then show the help on top.
    owner.setTopMost(false);
    auto* help = new HelpWindow(m);
    m.s.windows.FORM9_OBJECT = help;
    help->open();
    help->raise();
    // The window itself, not the list, takes the focus when it comes up: the
    // list would only hand it back (LIST4_SETFOCUS).
    help->takeFocus();
    owner.setWindowEnabled(false);
}

// ---------------------------------------------------------------- the window

HelpWindow::HelpWindow(MainWindow& main) : platform::FormWindow(&main), m(main)
{
    setupForm(ui);
    // The form's menu belongs above the client area: rebuild it on the
    // window's own menu bar and drop the copy inside the client.
    const QString menuStyle = ui.FORMMENU->styleSheet();
    delete ui.FORMMENU;
    ui.FORMMENU = nullptr;
    addMenuCommand("MODORU", ui.MODORU->text().toStdString());
    addMenuCommand("INSATU_1", ui.INSATU_1->text().toStdString());
    menuBar()->setStyleSheet(menuStyle);
    // Read-only text: nothing in it can be selected, not even by a click.
    ui.LIST4->setSelectionMode(QAbstractItemView::NoSelection);
    ui.LIST4->setAttribute(Qt::WA_Hover, false);
    ui.LIST4->viewport()->setAttribute(Qt::WA_Hover, false);
    // The widest lines fill the list to its edge: cut them there, as a list
    // box does, rather than end them in an ellipsis.
    ui.LIST4->setTextElideMode(Qt::ElideNone);
    move(kHelpWindowCorner);
    // The window it was opened from waits, disabled, until it is closed: it
    // is never minimised out of sight.
    setFrameBoxes(FrameBoxes::CloseOnly);

    on("FORM9_START", [this] { FORM9_START(*this); });
    on("FORM9_QUERYCLOSE", [this](platform::Event& e) { FORM9_QUERYCLOSE(*this, e); });
    on("LIST4_SETFOCUS", [this] { LIST4_SETFOCUS(*this); });
    on("MODORU_ON", [this] { MODORU_ON(*this); });
    on("INSATU_1_ON", [this] { INSATU_1_ON(*this); });
}

void drawHelpNote(platform::Canvas& c)
{
    c.setFont(q(kHelpFontFace), kHelpFontPixelSize);
    // etchedText puts its light copy one pixel right and below the face.
    static_assert(kHelpNoteShadowX == kHelpNoteX + 1 && kHelpNoteShadowY == kHelpNoteY + 1);
    present::plot::etchedText(c, kHelpNoteX, kHelpNoteY, q(kHelpNoteText), rgb(kHelpNoteColour),
                              rgb(kHelpNoteShadowColour));
}

void FORM9_START(HelpWindow& w)
{
    platform::SurfaceCanvas c(w.surface());
    c.clear(rgb(kHelpBackColour));
    w.setTopMost(true);

    QWidget* list = w.control("LIST4").widget();
    list->setFont(platform::programFont(kHelpFontFace, kHelpFontPixelSize));
    list->resize(kHelpListWidth, kHelpListHeight);
    w.setFont(platform::programFont(kHelpFontFace, kHelpFontPixelSize));

    drawHelpNote(c);
    c.flush();
    w.markDirty();

    const int topic = helpTopicNumber(w.m.s.app.HELP_TOPIC);
    w.setWindowTitle(QString::fromStdString(helpTopicCaption(topic)));
    platform::Control& lines = w.control("LIST4");
    // The topic's lines arrive at once: the list takes them in one step,
    // after any it holds.
    std::vector<std::string> rows = lines.items();
    const std::vector<std::string>& topicLines = helpTopicLines(topic);
    rows.insert(rows.end(), topicLines.begin(), topicLines.end());
    lines.setItems(std::move(rows));
}

void MODORU_ON(HelpWindow& w)
{
    MainWindow& m = w.m;
    w.unload();
    w.deleteLater();
    if (m.s.windows.FORM9_OBJECT == &w) m.s.windows.FORM9_OBJECT = nullptr;
    // The opener's window cannot close while it is disabled, but the graph
    // and evaluation windows are reached through pointers: skip a gone one.
    platform::FormWindow* owner = helpOpenerOfTopic(m.s.app.HELP_TOPIC).window(m);
    if (!owner) return;
    if (!owner->windowEnabled()) owner->setWindowEnabled(true);
    owner->setTopMost(true);
}

void FORM9_QUERYCLOSE(HelpWindow& w, platform::Event& e)
{
    // The close box never closes the window by itself: the back command does.
    e.cancel = true;
    MODORU_ON(w);
}

void LIST4_SETFOCUS(HelpWindow& w)
{
    w.control("LIST4").clearSelection();
    w.takeFocus();
}

void drawHelpPrint(platform::Canvas& c, const std::vector<std::string>& items, const std::function<void()>& nextPage)
{
    c.setFont(q(kHelpPrintFontFace), kHelpPrintFontPoints);
    const std::vector<HelpPrintPage> pages = layoutHelpPrint(items);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) nextPage();
        for (const HelpPrintStep& step : pages[p].steps) {
            if (step.placed) c.moveTo(step.x, step.y);
            c.print(QString::fromStdString(step.text), true);
        }
    }
}

void INSATU_1_ON(HelpWindow& w)
{
    w.setWindowEnabled(false);
    w.setTopMost(false);
    // Enabled and top-most again however the printing ends.
    struct Restore {
        HelpWindow& w;
        ~Restore()
        {
            w.setTopMost(true);
            w.setWindowEnabled(true);
        }
    } restore{w};

    platform::PrinterJob job(&w);
    if (!job.choose(platform::Orientation::Portrait, kHelpPrintDocumentName, platform::pdfFileName("KORVEL", "help")))
        return;
    if (!job.begin()) printerFault("The printer cannot be opened.");

    platform::Control& list = w.control("LIST4");
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i));

    platform::PageCanvas page(job.painter(), platform::Unit::TenthMm);
    drawHelpPrint(page, items, [&page] {
        if (!page.newPage()) printerFault("The printer refused a new page.");
    });
    finishPrintJob(job, &w);
}

void installHelpHandlers(MainWindow& m)
{
    installHelpOpener(m, m, "BUTTON16");
    installHelpOpener(m, m, "BUTTON45");
    m.on("MAINFORM_MOUSEMOVE", [&m](platform::Event& e) { MAINFORM_MOUSEMOVE(m, e.x, e.y); });
    m.on("MAINFORM_RESIZE", [&m] { MAINFORM_RESIZE(m); });
}

}  // namespace windows::help
