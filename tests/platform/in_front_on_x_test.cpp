// Windows kept in front and the boxes above them, as a real X server shows
// them, with a window manager and without one.
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "support/on_x.h"
#include "test_form.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace onx = korvel::testing::onx;
using onx::BoxesAnswered;
using onx::exposed;
using onx::waitUntil;

namespace {

class KeptInFrontOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under KeptInFrontUnderX's X servers";
        testApp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    // Shown where `at` says, and mapped.
    static void showAt(platform::FormWindow& w, QPoint at)
    {
        w.move(at);
        w.show();
        ASSERT_TRUE(waitUntil([&] { return exposed(&w); }));
    }
    // The window manager's record of the layer comes to `on` (at once
    // without one, which keeps no record), and stays: it is read once the
    // manager has done with all the program asked of it (a record already
    // `on` would otherwise pass before a late hiding or showing changed it).
    static bool layerBecomes(platform::FormWindow& w, bool on)
    {
        if (!onx::underWindowManager()) return true;
        return onx::managerDone() && waitUntil([&] { return onx::keptAbove(w.windowHandle()) == on; });
    }
};

TEST(KeptInFrontUnderX, WithAWindowManager)
{
    onx::runUnderX("KeptInFrontOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(KeptInFrontUnderX, WithoutAWindowManager) { onx::runUnderX("KeptInFrontOnX.*", onx::Manager::None, {"xdotool"}); }

// Kept on top or not, shown, hidden and shown again at once (as a window
// that places itself before it shows again does), the window keeps its
// native window, and the window manager keeps it in the layer asked last.
TEST_F(KeptInFrontOnX, AWindowKeptOnTopKeepsItsNativeWindowAndItsLayer)
{
    TestForm f;
    platform::FormWindow& w = *f.w;
    showAt(w, {100, 100});
    const WId native = w.windowHandle()->winId();
    // What runs before the next event is handed out.
    auto startEvent = [] { QCoreApplication::processEvents(); };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool above;
    };
    const Step steps[] = {
        {"on, shown", [&] { w.setTopMost(true); }, true},
        {"hidden and shown", [&] { w.hide(), w.show(); }, true},
        {"off, shown", [&] { w.setTopMost(false); }, false},
        {"hidden and shown", [&] { w.hide(), w.show(); }, false},
        {"on while hidden", [&] { w.hide(), w.setTopMost(true), w.show(); }, true},
        {"off while hidden", [&] { w.hide(), w.setTopMost(false), w.show(); }, false},
        {"on, then shown again at once", [&] { w.setTopMost(true), w.hide(), w.show(); }, true},
        // As a window that comes up and places itself at its start, run as
        // an event of its own, does.
        {"shown anew, hidden and shown again at once", [&] { w.hide(), w.show(), startEvent(), w.hide(), w.show(); },
         true},
        {"off, shown anew, hidden and shown again at once",
         [&] { w.setTopMost(false), w.hide(), w.show(), startEvent(), w.hide(), w.show(); }, false},
    };
    for (int round = 0; round < 3; ++round)
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.what) + ", round " + std::to_string(round));
            s.act();
            // Shown by the server: mapped by the window manager, where one runs.
            ASSERT_TRUE(waitUntil([&] { return onx::stackPlace(w.windowHandle()) >= 0; }));
            EXPECT_EQ(w.windowHandle()->winId(), native);
            EXPECT_EQ(bool(w.windowFlags() & Qt::WindowStaysOnTopHint), s.above);
            EXPECT_TRUE(layerBecomes(w, s.above));
        }
}

// A box or dialog is above every window of the program, whatever its owner
// is doing: hidden while another window is kept in front, shown below a
// window kept in front, kept in front itself, or hidden or shown while
// nothing is kept in front. It stays above when the user clicks another
// window of the program beside it, and a click on its button answers it.
TEST_F(KeptInFrontOnX, EveryBoxIsAboveEveryWindowWhateverItsOwner)
{
    TestForm owner;
    TestForm other;
    platform::dialogScript().stop();
    struct Owner {
        const char* what;
        std::function<void()> arrange;
        bool otherAside = false;  // the other window shows beside any box
    };
    const Owner owners[] = {
        {"hidden, another window kept in front",
         [&] {
             other.w->setTopMost(true);
             showAt(*other.w, {60, 60});
             owner.w->hide();
         }},
        {"shown below a window kept in front",
         [&] {
             owner.w->setTopMost(false);
             showAt(*owner.w, {60, 60});
             other.w->setTopMost(true);
             showAt(*other.w, {80, 80});
         }},
        {"kept in front itself",
         [&] {
             other.w->setTopMost(false);
             showAt(*other.w, {60, 60});
             owner.w->setTopMost(true);
             showAt(*owner.w, {80, 80});
         }},
        // Nothing kept in front: the window clicked beside the box comes
        // above every window but those kept in front.
        {"hidden, another window shown",
         [&] {
             owner.w->hide();
             owner.w->setTopMost(false);
             showAt(*other.w, {700, 560});
         },
         true},
        {"shown, and another window",
         [&] {
             showAt(*owner.w, {60, 60});
             showAt(*other.w, {700, 560});
         },
         true},
    };
    struct Box {
        const char* what;
        std::function<void(QWidget*)> show;
        bool small = false;  // leaves room beside it for a click
    };
    std::optional<std::string> chosen = std::string("not asked");
    const Box boxes[] = {
        {"message box", [](QWidget* o) { platform::msgBox(o, "text", "BOX", platform::Buttons::OK); }, true},
        {"open dialog", [&](QWidget* o) { chosen = platform::openFileDialog(o, "OPEN", "/", "CSV(*.CSV)"); }},
        {"save dialog",
         [&](QWidget* o) { chosen = platform::saveFileDialog(o, "SAVE", "/", "CSV(*.CSV)", "a.CSV"); }},
    };
    // Before the answer the user clicks each window of the program beside
    // the box, where it shows: a window manager raises the window clicked.
    int clicked = 0;
    BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) return box->button(QMessageBox::Ok);
            auto* buttons = d.findChild<QDialogButtonBox*>();
            return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        },
        [&](QDialog& d) {
            for (TestForm* f : {&owner, &other})
                if (f->w->isVisible() && onx::clickBeside(*f->w, d)) ++clicked;
        });
    for (const Owner& o : owners)
        for (const Box& b : boxes) {
            SCOPED_TRACE(std::string(b.what) + ", owner " + o.what);
            o.arrange();
            ASSERT_TRUE(layerBecomes(*other.w, bool(other.w->windowFlags() & Qt::WindowStaysOnTopHint)));
            const std::size_t before = answered.seen().size();
            clicked = 0;
            b.show(owner.w.get());
            ASSERT_EQ(answered.seen().size(), before + 1);
            // A dialog covers the window it is shown over.
            if (b.small || o.otherAside) {
                EXPECT_GT(clicked, 0) << "no window of the program shows beside the box";
            }
            EXPECT_TRUE(answered.seen().back().inFront) << "the X server shows " << answered.seen().back().frontMost;
            EXPECT_TRUE(answered.seen().back().answered);
        }
    // The dialogs were cancelled by their clicks.
    EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace
