// The print previews, the accuracy windows and the predicted values' window
// are left only by their own buttons: on a real X server, with a window manager and without one, their
// frames offer no close, minimise or maximise box, a request to close one
// changes nothing, one minimised all the same comes back at once, and RETURN
// gives the window beneath back, usable.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "core/files/fixed_record_file.h"
#include "support/keys_on_x.h"
#include "support/look.h"
#include "support/on_x.h"
#include "windows/graph/main_path_fixture.h"

namespace {

namespace onx = korvel::testing::onx;
namespace x11 = onx::x11;
using onx::exposed;
using onx::waitUntil;
using records::WindowRegistry;

struct OwnButtonsCase {
    const char* name;
    enum Beneath { Main, Graph, Evaluation } beneath;  // the window it is opened from
    const char* opener;                                // the button of that window that opens it
    QPointer<platform::FormWindow> WindowRegistry::*slot;
    const char* returnButton;
};

void PrintTo(const OwnButtonsCase& c, std::ostream* os) { *os << c.name; }

const OwnButtonsCase kCases[] = {
    {"GraphPreview", OwnButtonsCase::Graph, "BUTTON19", &WindowRegistry::FORM12_OBJECT, "BUTTON53"},
    {"EvaluationPreview", OwnButtonsCase::Evaluation, "BUTTON22", &WindowRegistry::FORM14_OBJECT, "BUTTON63"},
    {"DecisionLevels", OwnButtonsCase::Evaluation, "BUTTON36", &WindowRegistry::FORM8_OBJECT, "BUTTON37"},
    {"Regression", OwnButtonsCase::Evaluation, "BUTTON72", &WindowRegistry::FORM7_OBJECT, "BUTTON34"},
    {"Prediction", OwnButtonsCase::Main, "BUTTON31", &WindowRegistry::FORM6_OBJECT, "BUTTON32"},
};

// ---- what the X server holds of a window

std::vector<uint32_t> property(xcb_window_t w, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = x11::programConnection();
    const x11::Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, x11::atom(c, name), type, 0, 64), nullptr), &std::free);
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

std::vector<uint32_t> property(QWindow* w, const char* name, xcb_atom_t type)
{
    return property(static_cast<xcb_window_t>(w->winId()), name, type);
}

// The window the manager has given the keyboard, as it tells every client.
bool activeUnderManager(QWindow* w)
{
    const std::vector<uint32_t> active =
        property(x11::rootOf(x11::programConnection()), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.size() == 1 && active[0] == static_cast<xcb_window_t>(w->winId());
}

std::vector<std::string> atomNames(QWindow* w, const char* name)
{
    xcb_connection_t* c = x11::programConnection();
    std::vector<std::string> names;
    for (const uint32_t a : property(w, name, XCB_ATOM_ATOM)) {
        const x11::Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr),
                                                      &std::free);
        if (r)
            names.emplace_back(xcb_get_atom_name_name(r.get()), std::size_t(xcb_get_atom_name_name_length(r.get())));
    }
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& n)
{
    return std::find(names.begin(), names.end(), n) != names.end();
}

// The hints of the Motif window manager, every manager's word on what a
// frame offers: which functions, and which parts of the frame drawn.
struct MotifHints {
    bool read = false;
    uint32_t flags = 0, functions = 0, decorations = 0;
    static constexpr uint32_t kFunctionsGiven = 1, kDecorationsGiven = 2;
    static constexpr uint32_t kAll = 1;
    static constexpr uint32_t kCloseFunction = 32, kMinimiseFunction = 8, kMaximiseFunction = 16;
    static constexpr uint32_t kTitle = 8, kMenu = 16, kMinimiseBox = 32, kMaximiseBox = 64;
};

MotifHints motifHints(QWindow* w)
{
    xcb_connection_t* c = x11::programConnection();
    const std::vector<uint32_t> v = property(w, "_MOTIF_WM_HINTS", x11::atom(c, "_MOTIF_WM_HINTS"));
    if (v.size() < 3) return {};
    return {true, v[0], v[1], v[2]};
}

// The requests by which other programs (a task bar, xdotool's
// windowminimize, a pager) ask a window manager to minimise a window: sent
// to the root window, which only the manager listens to.
struct HideRequest {
    const char* name;
    const char* type;
    std::array<const char*, 2> atoms;  // the request's atoms, after its first word
    uint32_t first;
};
const HideRequest kHideRequests[] = {
    {"WM_CHANGE_STATE Iconic", "WM_CHANGE_STATE", {nullptr, nullptr}, 3},
    {"_NET_WM_STATE add _NET_WM_STATE_HIDDEN", "_NET_WM_STATE", {"_NET_WM_STATE_HIDDEN", nullptr}, 1},
};

void askToHide(QWindow* w, const HideRequest& r)
{
    xcb_connection_t* c = x11::programConnection();
    const auto atomOf = [c](const char* name) { return name ? x11::atom(c, name) : xcb_atom_t(XCB_ATOM_NONE); };
    constexpr uint32_t kFromAnApplication = 1;
    x11::sendMessage(c, x11::rootOf(c), static_cast<xcb_window_t>(w->winId()), x11::atom(c, r.type),
                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     {r.first, atomOf(r.atoms[0]), atomOf(r.atoms[1]), kFromAnApplication});
}

// What reaches a window of the program: close requests, and each time it
// was minimised.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget& w) : w_(&w) { w.installEventFilter(this); }
    ~WindowWatch() override
    {
        if (w_) w_->removeEventFilter(this);
    }
    int closeRequests = 0;
    int minimised = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Close) ++closeRequests;
        if (o == w_ && e->type() == QEvent::WindowStateChange && w_->isMinimized()) ++minimised;
        return false;
    }

private:
    QPointer<QWidget> w_;
};

class OwnButtonsOnX : public korvel::testing::MainPathFixture, public ::testing::WithParamInterface<OwnButtonsCase> {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under OwnButtonsUnderX's X servers";
        MainPathFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The accuracy openers of the evaluation window usable from its start.
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIKA"), "1"));
        open();
        inFront();
    }

    // Forty pairs close to the line y = x, r far from any caution.
    static std::string pairsFile()
    {
        std::string t;
        for (int i = 0; i < 40; ++i) {
            const int x = 10 + 5 * i;
            t += std::to_string(x) + "," + std::to_string(x + (i % 3) - 1) + "\r\n";
        }
        return t;
    }

    static QPoint centre(QWidget* x) { return x->mapToGlobal(x->rect().center()); }
    static void clickWhereShown(platform::FormWindow& w, const char* button)
    {
        const QPoint at = centre(w.control(button).widget());
        ASSERT_TRUE(waitUntil([&] { return onx::shownAt(at) == w.windowHandle(); }))
            << button << ": the X server shows " << onx::nameOf(onx::shownAt(at));
        onx::realClick(at);
    }
    // What the screen shows, for a look.
    static void keepScreen(const std::string& name)
    {
        if (korvel::testing::lookDir().isEmpty()) return;
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        korvel::testing::keepForLooking(
            shot, QString::fromStdString(name + (onx::underWindowManager() ? "_openbox" : "_bare") + ".png"));
    }

    // The window `c` is opened from, reached as the user reaches it: the
    // pairs opened and calculated, GRAPH, and the evaluation window's
    // button and its questions.
    platform::FormWindow& windowBeneath(const OwnButtonsCase& c)
    {
        openFile("OWN.CSV", pairsFile());
        press(*w, "BUTTON1");
        platform::FormWindow* from = w.get();
        if (c.beneath != OwnButtonsCase::Main) {
            windows::graph::GraphForm& g = graphWindow();
            EXPECT_TRUE(waitUntil([&] { return exposed(&g); }));
            QApplication::setActiveWindow(&g);
            settle();
            from = c.beneath == OwnButtonsCase::Evaluation ? &evaluation(g) : &g;
        }
        EXPECT_TRUE(waitUntil([&] { return exposed(from); }));
        return *from;
    }
    // The window of `c` opened by the user's click on its opener; null
    // when it did not come up.
    platform::FormWindow* openOver(platform::FormWindow& beneath, const OwnButtonsCase& c)
    {
        QPointer<platform::FormWindow>& slot = s.windows.*c.slot;
        clickWhereShown(beneath, c.opener);
        if (!waitUntil([&] { return slot && exposed(slot) && !QApplication::activeModalWidget(); })) return nullptr;
        return slot.data();
    }
};

const OwnButtonsCase& caseNamed(std::string_view name)
{
    for (const OwnButtonsCase& c : kCases)
        if (name == c.name) return c;
    throw std::invalid_argument("no case " + std::string(name));
}

// Every box of the program answered by a click: OK where it has no Yes.
QAbstractButton* yesOrOk(QDialog& d)
{
    auto* box = qobject_cast<QMessageBox*>(&d);
    if (!box) return nullptr;
    return box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
}

// The cases of this file that run under the X servers below.
constexpr const char* kOnXCases = "*/OwnButtonsOnX.*:*/SlipLeftOnX.*:*/PageTitleOnX.*:FramesOnX.*";

TEST(OwnButtonsUnderX, WithAWindowManager)
{
    onx::runUnderX(kOnXCases, onx::Manager::Openbox, {"xdotool"});
}
TEST(OwnButtonsUnderX, WithoutAWindowManager)
{
    onx::runUnderX(kOnXCases, onx::Manager::None, {"xdotool"});
}

TEST_P(OwnButtonsOnX, TheWindowIsLeftOnlyByItsOwnButtonsAndGivesTheWindowBeneathBack)
{
    const OwnButtonsCase& c = GetParam();
    openFile("OWN.CSV", pairsFile());
    press(*w, "BUTTON1");
    platform::FormWindow* from = w.get();
    if (c.beneath != OwnButtonsCase::Main) {
        windows::graph::GraphForm& g = graphWindow();
        ASSERT_TRUE(waitUntil([&] { return exposed(&g); }));
        QApplication::setActiveWindow(&g);
        settle();
        from = c.beneath == OwnButtonsCase::Evaluation ? &evaluation(g) : &g;
    }
    platform::FormWindow& beneath = *from;
    ASSERT_TRUE(waitUntil([&] { return exposed(&beneath); }));

    // From here every box is real, and only the user's clicks answer it.
    harness.stopDialogs();
    onx::BoxesAnswered questions([](QDialog& d) -> QAbstractButton* {
        auto* box = qobject_cast<QMessageBox*>(&d);
        return box ? box->button(QMessageBox::Yes) : nullptr;
    });
    QPointer<platform::FormWindow>& slot = s.windows.*c.slot;
    clickWhereShown(beneath, c.opener);
    ASSERT_TRUE(waitUntil([&] { return slot && exposed(slot) && !QApplication::activeModalWidget(); }));
    platform::FormWindow& win = *slot;
    QWindow* native = win.windowHandle();
    if (onx::underWindowManager()) {
        // Managed: the manager has framed it and written what it allows.
        ASSERT_TRUE(waitUntil([&] { return !property(native, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); }));
    }
    keepScreen(c.name);

    // The frame asked for: moving only, and a border without a caption bar,
    // on which a manager draws no box.
    const MotifHints hints = motifHints(native);
    ASSERT_TRUE(hints.read) << "no _MOTIF_WM_HINTS";
    EXPECT_TRUE(hints.flags & MotifHints::kFunctionsGiven);
    EXPECT_EQ(hints.functions & (MotifHints::kAll | MotifHints::kCloseFunction | MotifHints::kMinimiseFunction |
                                 MotifHints::kMaximiseFunction),
              0u);
    EXPECT_TRUE(hints.flags & MotifHints::kDecorationsGiven);
    EXPECT_EQ(hints.decorations & (MotifHints::kAll | MotifHints::kTitle | MotifHints::kMenu |
                                   MotifHints::kMinimiseBox | MotifHints::kMaximiseBox),
              0u);
    // A close from a manager's keyboard or menu is a request the program
    // answers, never the end of its connection.
    EXPECT_TRUE(has(atomNames(native, "WM_PROTOCOLS"), "WM_DELETE_WINDOW"));
    if (onx::underWindowManager()) {
        // What openbox made of it: no caption bar (the frame's top no thicker
        // than its bottom), so no box; nothing to maximise, resize or roll up
        // into a caption. Its keyboard and menus still offer to close and to
        // minimise whatever a window says: those are answered below.
        const std::vector<uint32_t> extents = property(native, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        ASSERT_EQ(extents.size(), 4u);
        EXPECT_EQ(extents[2], extents[3]) << "a caption bar above the window";
        const std::vector<std::string> allowed = atomNames(native, "_NET_WM_ALLOWED_ACTIONS");
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                   "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_SHADE"})
            EXPECT_FALSE(has(allowed, action)) << action;
    }

    WindowWatch watch(win);
    onx::BoxesShown told;
    // The close box's click as a window manager would hand it over: refused,
    // nothing said, everything as it was.
    onx::askToClose(native);
    ASSERT_TRUE(waitUntil([&] { return watch.closeRequests == 1; }));
    EXPECT_EQ(slot.data(), &win);
    EXPECT_TRUE(win.isVisible() && exposed(&win));
    EXPECT_TRUE(told.texts().empty());
    EXPECT_FALSE(beneath.windowEnabled());
    EXPECT_EQ(onx::frontMost(), native) << "the X server shows " << onx::nameOf(onx::frontMost());

    // The same by the manager's own keyboard (openbox's Alt+F4).
    if (onx::underWindowManager()) {
        // The manager closes the window it has given the keyboard: this one,
        // once it has done with its showing, however slow the machine.
        ASSERT_TRUE(waitUntil([&] { return activeUnderManager(native); }));
        onx::realInput({"key", "alt+F4"});
        ASSERT_TRUE(waitUntil([&] { return watch.closeRequests == 2; }));
        EXPECT_EQ(slot.data(), &win);
        EXPECT_TRUE(told.texts().empty());
    }

    // Minimised all the same, by another program's request to the manager:
    // back at once, in front. Without a manager nobody hears the request.
    int hidden = 0;
    for (const HideRequest& r : kHideRequests) {
        SCOPED_TRACE(r.name);
        askToHide(native, r);
        ASSERT_TRUE(onx::eventsRead());
        if (onx::underWindowManager()) {
            ASSERT_TRUE(waitUntil([&] { return watch.minimised == hidden + 1; }));
            ++hidden;
            EXPECT_TRUE(waitUntil([&] {
                return !win.isMinimized() && exposed(&win) &&
                       x11::viewable(x11::programConnection(), static_cast<xcb_window_t>(native->winId()));
            }));
            EXPECT_TRUE(waitUntil([&] { return onx::keptAbove(native); }));
        }
        EXPECT_EQ(onx::frontMost(), native) << "the X server shows " << onx::nameOf(onx::frontMost());
        EXPECT_TRUE(win.isVisible() && exposed(&win));
    }

    // RETURN, the window's own way back: the window beneath comes back,
    // takes input and is in front.
    clickWhereShown(win, c.returnButton);
    ASSERT_TRUE(waitUntil([&] { return !slot && exposed(&beneath) && beneath.windowEnabled(); }));
    EXPECT_TRUE(beneath.takesInput());
    EXPECT_TRUE(waitUntil([&] { return onx::frontMost() == beneath.windowHandle(); }))
        << "the X server shows " << onx::nameOf(onx::frontMost());
    EXPECT_TRUE(told.texts().empty());
    for (const auto& b : questions.seen()) {
        SCOPED_TRACE(b.title);
        EXPECT_TRUE(b.answered);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnButtonsOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OwnButtonsCase>& i) { return std::string(i.param.name); });

// ---- the windows that keep their size

class FramesOnX : public OwnButtonsOnX {};

// The main, graph and evaluation windows keep their size: each asks for a
// caption with the system menu and a minimise box, and for no maximise box
// (the close function is the main window's; the other two switch theirs
// off). Openbox still draws its maximise box on them, whose click does
// nothing: it offers no maximising of a window that keeps its size.
TEST_F(FramesOnX, TheFixedWindowsAskForAMinimiseBoxAndNoMaximiseBox)
{
    windows::graph::GraphForm* graph = nullptr;
    platform::FormWindow& evaluationWindow = windowBeneath(caseNamed("DecisionLevels"));
    graph = windows::graph::graphForm(*w);
    ASSERT_NE(graph, nullptr);
    struct Fixed {
        const char* name;
        platform::FormWindow* window;
        bool closes;
    };
    const Fixed fixed[] = {{"main", w.get(), true}, {"graph", graph, false}, {"evaluation", &evaluationWindow, false}};
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.name);
        QWindow* native = f.window->windowHandle();
        ASSERT_NE(native, nullptr);
        const MotifHints hints = motifHints(native);
        ASSERT_TRUE(hints.read) << "no _MOTIF_WM_HINTS";
        EXPECT_TRUE(hints.flags & MotifHints::kDecorationsGiven);
        EXPECT_EQ(hints.decorations & (MotifHints::kAll | MotifHints::kMaximiseBox), 0u);
        EXPECT_TRUE(hints.decorations & MotifHints::kTitle);
        EXPECT_TRUE(hints.decorations & MotifHints::kMenu);
        EXPECT_TRUE(hints.decorations & MotifHints::kMinimiseBox);
        EXPECT_TRUE(hints.flags & MotifHints::kFunctionsGiven);
        EXPECT_EQ(hints.functions & (MotifHints::kAll | MotifHints::kMaximiseFunction), 0u);
        EXPECT_TRUE(hints.functions & MotifHints::kMinimiseFunction);
        EXPECT_EQ(bool(hints.functions & MotifHints::kCloseFunction), f.closes);
        if (onx::underWindowManager() && f.window->isVisible()) {
            ASSERT_TRUE(waitUntil([&] { return !atomNames(native, "_NET_WM_ALLOWED_ACTIONS").empty(); }));
            const std::vector<std::string> allowed = atomNames(native, "_NET_WM_ALLOWED_ACTIONS");
            EXPECT_TRUE(has(allowed, "_NET_WM_ACTION_MINIMIZE"));
            for (const char* action :
                 {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
                EXPECT_FALSE(has(allowed, action)) << action;
        }
    }
}

// ---- every close request with a slip left

// A close request as another program sends it: on a connection of its own,
// straight to the window. The server has taken it when this returns; the
// program may not have read the keys typed before it yet.
void closeFromAnotherProgram(QWindow* w)
{
    xcb_connection_t* c = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    const auto window = static_cast<xcb_window_t>(w->winId());
    x11::sendMessage(c, window, window, x11::atom(c, "WM_PROTOCOLS"), XCB_EVENT_MASK_NO_EVENT,
                     {x11::atom(c, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

// The windows with number boxes, and the box a slip is left in.
struct SlipBox {
    const char* window;
    const char* box;
};
const SlipBox kSlipBoxes[] = {{"DecisionLevels", "EDIT51"}, {"Regression", "EDIT46"}, {"Prediction", "EDIT39"}};

class SlipLeftOnX : public OwnButtonsOnX {};

// A number box of the window holding 6,5 typed without Enter: each close
// request, however it comes, is a command of the window's gate. The slip is
// told once, the value in force (none) comes back, and the window stays.
// Another program's request reaches the server on its own way, straight
// after the keys: it is taken after them all the same.
TEST_P(SlipLeftOnX, EveryCloseRequestTellsTheSlipOnce)
{
    const OwnButtonsCase& c = GetParam();
    const auto slip = std::find_if(std::begin(kSlipBoxes), std::end(kSlipBoxes),
                                   [&](const SlipBox& b) { return std::string_view(b.window) == c.name; });
    ASSERT_NE(slip, std::end(kSlipBoxes));
    platform::FormWindow& beneath = windowBeneath(c);
    harness.stopDialogs();
    onx::BoxesAnswered answered(yesOrOk);
    const QPointer<platform::FormWindow> win(openOver(beneath, c));
    ASSERT_TRUE(win);
    platform::Control& box = win->control(slip->box);
    std::vector<std::string> slipKeys{"key", "--delay", "20"};
    for (const std::string& k : onx::keysFor("6,5")) slipKeys.push_back(k);

    enum class Way { AnotherProgram, ManagersKeys };
    struct Try {
        const char* name;
        Way way;
    };
    const Try tries[] = {{"another program's request, 1", Way::AnotherProgram},
                         {"another program's request, 2", Way::AnotherProgram},
                         {"another program's request, 3", Way::AnotherProgram},
                         {"openbox's Alt+F4", Way::ManagersKeys}};
    for (const Try& t : tries) {
        if (t.way == Way::ManagersKeys && !onx::underWindowManager()) continue;
        SCOPED_TRACE(t.name);
        // The box given the focus by a click, its text selected.
        std::vector<std::string> keys = onx::clickOn(*box.widget());
        keys.insert(keys.end(), {"key", "--delay", "40", "ctrl+a"});
        ASSERT_TRUE(onx::typedWhileRunning(keys));
        const std::size_t before = answered.seen().size();
        onx::BoxesShown told;
        if (t.way == Way::AnotherProgram) {
            ASSERT_EQ(cleanup_test::waitFor(cleanup_test::spawn(cleanup_test::findInPath("xdotool"), slipKeys, {}, {}),
                                            korvel::testing::kLastResortMs),
                      0);
            closeFromAnotherProgram(win->windowHandle());
        } else {
            ASSERT_TRUE(onx::typedWhileRunning(slipKeys));
            ASSERT_TRUE(waitUntil([&] { return activeUnderManager(win->windowHandle()); }));
            onx::realInput({"key", "alt+F4"});
        }
        ASSERT_TRUE(waitUntil(
            [&] { return answered.seen().size() == before + 1 && !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(onx::eventsRead());
        ASSERT_EQ(told.texts().size(), 1u);
        EXPECT_TRUE(told.texts()[0].starts_with("指定した値が不適正な値です。")) << told.texts()[0];
        EXPECT_TRUE(answered.seen().back().answered);
        EXPECT_EQ(box.text(), "") << "the value in force comes back";
        ASSERT_EQ(win.data(), (s.windows.*c.slot).data());
        EXPECT_TRUE(win->isVisible());
    }
    clickWhereShown(*win, c.returnButton);
    ASSERT_TRUE(waitUntil([&] { return !(s.windows.*c.slot) && exposed(&beneath) && beneath.windowEnabled(); }));
}

std::vector<OwnButtonsCase> slipWindows()
{
    std::vector<OwnButtonsCase> rows;
    for (const SlipBox& b : kSlipBoxes) rows.push_back(caseNamed(b.window));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, SlipLeftOnX, ::testing::ValuesIn(slipWindows()),
                         [](const ::testing::TestParamInfo<OwnButtonsCase>& i) { return std::string(i.param.name); });

// ---- the page-title window, and the previews' name

// The previews' buttons that open the page-title window, and its caption
// from there.
struct TitleButton {
    const char* preview;
    const char* button;
    const char* caption;
};
const TitleButton kTitleButtons[] = {{"GraphPreview", "BUTTON60", "備考入力"},
                                     {"EvaluationPreview", "BUTTON69", "タイトル入力"}};

class PageTitleOnX : public OwnButtonsOnX {};

// Dark pixels the screen shows in `r` (global), the ink of a text there.
int inkShown(const QRect& r)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ink += qGray(shot.pixel(x, y)) < 64;
    return ink;
}

// A preview shows its name above its page, where no caption bar shows it.
// Its page-title window is the one window the user can answer while the
// preview waits, disabled: its frame asks for the close box alone, a
// minimise all the same brings it straight back with the preview beneath
// it, and its close box closes it and gives the preview back.
TEST_P(PageTitleOnX, APreviewShowsItsNameAndItsTitleWindowStaysInSight)
{
    const OwnButtonsCase& c = GetParam();
    const auto button = std::find_if(std::begin(kTitleButtons), std::end(kTitleButtons),
                                     [&](const TitleButton& b) { return std::string_view(b.preview) == c.name; });
    ASSERT_NE(button, std::end(kTitleButtons));
    platform::FormWindow& beneath = windowBeneath(c);
    harness.stopDialogs();
    onx::BoxesAnswered answered(yesOrOk);
    const QPointer<platform::FormWindow> preview(openOver(beneath, c));
    ASSERT_TRUE(preview);

    // The strip above the page: the name at its left, nothing beyond.
    const QPoint client = preview->clientWidget()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(waitUntil([&] { return inkShown(QRect(client + QPoint(20, 0), QSize(100, 13))) > 40; }))
        << "no name above the page";
    EXPECT_EQ(inkShown(QRect(client + QPoint(200, 0), QSize(780, 12))), 0);

    onx::BoxesShown told;
    clickWhereShown(*preview, button->button);
    ASSERT_TRUE(waitUntil([&] {
        return s.windows.FORM13_OBJECT && exposed(s.windows.FORM13_OBJECT) && !QApplication::activeModalWidget();
    }));
    const QPointer<platform::FormWindow> title(s.windows.FORM13_OBJECT);
    EXPECT_EQ(title->windowTitle().toStdString(), button->caption);
    EXPECT_FALSE(preview->windowEnabled());
    QWindow* native = title->windowHandle();
    if (onx::underWindowManager()) {
        ASSERT_TRUE(waitUntil([&] { return !property(native, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); }));
    }
    keepScreen(std::string(c.name) + "Title");

    // A caption with the close box, and nothing to minimise or maximise.
    const MotifHints hints = motifHints(native);
    ASSERT_TRUE(hints.read) << "no _MOTIF_WM_HINTS";
    EXPECT_TRUE(hints.flags & MotifHints::kDecorationsGiven);
    EXPECT_TRUE(hints.decorations & MotifHints::kTitle);
    EXPECT_EQ(hints.decorations & (MotifHints::kAll | MotifHints::kMinimiseBox | MotifHints::kMaximiseBox), 0u);
    EXPECT_TRUE(hints.flags & MotifHints::kFunctionsGiven);
    EXPECT_TRUE(hints.functions & MotifHints::kCloseFunction);
    EXPECT_EQ(hints.functions & (MotifHints::kAll | MotifHints::kMinimiseFunction | MotifHints::kMaximiseFunction),
              0u);
    EXPECT_TRUE(has(atomNames(native, "WM_PROTOCOLS"), "WM_DELETE_WINDOW"));
    if (onx::underWindowManager()) {
        // Openbox offers to minimise it whatever it asks (and draws its box
        // on the caption): that is answered below.
        const std::vector<std::string> allowed = atomNames(native, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_TRUE(has(allowed, "_NET_WM_ACTION_CLOSE"));
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_FALSE(has(allowed, action)) << action;
    }

    // Minimised all the same: back at once, in front, the preview beneath
    // shown with it.
    WindowWatch watch(*title);
    int hidden = 0;
    for (const HideRequest& r : kHideRequests) {
        SCOPED_TRACE(r.name);
        askToHide(native, r);
        ASSERT_TRUE(onx::eventsRead());
        if (onx::underWindowManager()) {
            ASSERT_TRUE(waitUntil([&] { return watch.minimised == hidden + 1; }));
            ++hidden;
            EXPECT_TRUE(waitUntil([&] {
                return !title->isMinimized() && exposed(title) &&
                       x11::viewable(x11::programConnection(), static_cast<xcb_window_t>(native->winId()));
            }));
            EXPECT_TRUE(waitUntil([&] {
                return exposed(preview) && x11::viewable(x11::programConnection(),
                                                         static_cast<xcb_window_t>(preview->windowHandle()->winId()));
            }));
        }
        EXPECT_TRUE(waitUntil([&] { return onx::frontMost() == native; }))
            << "the X server shows " << onx::nameOf(onx::frontMost());
        EXPECT_TRUE(title->isVisible());
    }

    // Its close box, the way out of it: closed, the preview taking input.
    onx::askToClose(native);
    ASSERT_TRUE(waitUntil([&] { return !title && preview->windowEnabled(); }));
    EXPECT_TRUE(told.texts().empty());
    clickWhereShown(*preview, c.returnButton);
    ASSERT_TRUE(waitUntil([&] { return !(s.windows.*c.slot) && exposed(&beneath) && beneath.windowEnabled(); }));
    for (const auto& b : answered.seen()) {
        SCOPED_TRACE(b.title);
        EXPECT_TRUE(b.answered);
    }
}

std::vector<OwnButtonsCase> previews()
{
    std::vector<OwnButtonsCase> rows;
    for (const TitleButton& b : kTitleButtons) rows.push_back(caseNamed(b.preview));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, PageTitleOnX, ::testing::ValuesIn(previews()),
                         [](const ::testing::TestParamInfo<OwnButtonsCase>& i) { return std::string(i.param.name); });

}  // namespace
