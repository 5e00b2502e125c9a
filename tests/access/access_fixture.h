#pragma once
// The windows as assistive technology reaches them: through each control's
// accessible interface (what a screen reader or a test robot uses on the
// accessibility bus), beside the mouse and events posted to the controls.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include <map>
#include <memory>
#include <string>

#include "windows/evaluation/boot.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_fixture.h"
#include "platform/form_window.h"

namespace korvel::testing {

using windows::evaluation::BOOT;
using windows::evaluation::EvalForm;
using windows::graph::GraphForm;

inline QAccessibleInterface* accessible(platform::FormWindow& f, const std::string& control)
{
    return QAccessible::queryAccessibleInterface(f.control(control).widget());
}

inline QStringList actionsOf(platform::FormWindow& f, const std::string& control)
{
    QAccessibleInterface* i = accessible(f, control);
    return i && i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
}

inline void doAction(platform::FormWindow& f, const std::string& control, const QString& action)
{
    QAccessibleInterface* i = accessible(f, control);
    if (i && i->actionInterface()) i->actionInterface()->doAction(action);
}

// The events of the user's that reach a handler, counted by name: every
// handler of the window's controls and of the window's own mouse is replaced
// by a counter.
class HandlerCounts {
public:
    void count(platform::FormWindow& f)
    {
        for (const std::string& c : f.controlNames())
            for (const char* kind : {"_ON", "_CHANGE", "_CLICK", "_DBLCLICK"}) countOne(f, c + kind);
        for (const char* kind : {"_CLICK", "_DBLCLICK", "_MOUSEDOWN", "_MOUSEUP"}) countOne(f, f.formName() + kind);
    }
    // Every window that exists.
    void countAll()
    {
        for (platform::FormWindow* f : platform::FormWindow::allWindows()) count(*f);
    }
    int of(const std::string& event) const
    {
        auto it = ran_->find(event);
        return it == ran_->end() ? 0 : it->second;
    }
    std::map<std::string, int> all() const { return *ran_; }

private:
    void countOne(platform::FormWindow& f, const std::string& event)
    {
        if (!f.hasHandler(event)) return;
        f.on(event, [ran = ran_, name = f.formName() + ":" + event] { ++(*ran)[name]; });
    }
    std::shared_ptr<std::map<std::string, int>> ran_ = std::make_shared<std::map<std::string, int>>();
};

// Every way in, at every control of `f`: each accessibility action whether
// offered or not, text written through the bus, a mouse click posted to the
// control and a click queued on it.
inline void tryEveryWayIn(platform::FormWindow& f)
{
    const QString actions[] = {
        QAccessibleActionInterface::pressAction(),    QAccessibleActionInterface::toggleAction(),
        QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::increaseAction(),
        QAccessibleActionInterface::decreaseAction(), QAccessibleActionInterface::setFocusAction()};
    for (const std::string& name : f.controlNames()) {
        QWidget* w = f.control(name).widget();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (auto* a = i ? i->actionInterface() : nullptr)
            for (const QString& action : actions) a->doAction(action);
        if (auto* t = i ? i->editableTextInterface() : nullptr) t->insertText(0, QStringLiteral("9\n"));
        for (int row = 0; i && row < std::min(i->childCount(), 3); ++row)
            if (auto* a = i->child(row) ? i->child(row)->actionInterface() : nullptr)
                for (const QString& action : a->actionNames() + QStringList{QStringLiteral("Press")})
                    a->doAction(action);
        const QPointF at(3, 3);
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at),
                                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
    }
}

// The main window with thirty pairs calculated, the eighth an outlier of the
// difference plot, in precision mode.
class AccessFixture : public GraphFixture {
protected:
    static std::vector<std::pair<std::string, std::string>> pairsWithAnOutlier()
    {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (int i = 1; i <= 30; ++i) {
            const int x10 = 100 + 10 * i + (i * 7) % 5;
            const int y10 = i == 8 ? x10 + 80 : x10 + (i * 13) % 5 - 2;
            auto text = [](int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); };
            pairs.push_back({text(x10), text(y10)});
        }
        return pairs;
    }

    void SetUp() override
    {
        GraphFixture::SetUp();
        EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
        calculate(pairsWithAnOutlier());
        // The evaluation runs for real, on few replicates.
        harness.runBoot([](EvalForm& f) {
            f.setText("EDIT35", "30");
            return BOOT(f);
        });
    }
    void TearDown() override
    {
        // The windows that own others go last.
        for (auto* slot : {&s.windows.FORM13_OBJECT, &s.windows.FORM12_OBJECT, &s.windows.FORM14_OBJECT,
                           &s.windows.FORM7_OBJECT, &s.windows.FORM8_OBJECT, &s.windows.FORM6_OBJECT,
                           &s.windows.FORM4_OBJECT, &s.windows.FORM3_OBJECT, &s.windows.FORM2_OBJECT})
            if (*slot) {
                (*slot)->unload();
                delete slot->data();
            }
        settle();
        GraphFixture::TearDown();
    }

    // A handler raised as the platform raises it.
    template <class W>
    W& raiseOn(W& f, const std::string& event)
    {
        f.fire(event);
        settle();
        return f;
    }

    platform::FormWindow& window(QPointer<platform::FormWindow>& slot, const char* what)
    {
        if (!slot) throw std::runtime_error(std::string("no ") + what);
        return *slot;
    }

    // The evaluation window after its first run, opened from the graph window.
    platform::FormWindow& openEvaluation()
    {
        GraphForm& g = openGraph();
        platform::dialogScript().answers = {platform::Answer::Yes};
        raiseOn(g, "BUTTON20_ON");
        std::string shown;
        for (const auto& b : platform::dialogScript().shown) shown += " [" + b.title + ": " + b.text + "]";
        return window(s.windows.FORM3_OBJECT, ("evaluation window;" + shown).c_str());
    }
};

}  // namespace korvel::testing
