// KORVEL_DEL_FIL: the clean-up program the main program starts at its exit.
// It deletes the side files named in the deletion lists, and refuses to run
// when the clipboard does not begin with the start token, i.e. when it was not
// started by the main program.
#include "cleanup/cleanup_token.h"
#include "cleanup/deletion_pass.h"
#include "cleanup/list_records.h"
#include "cleanup/test_hooks.h"
#include "core/numeric/cp932.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"
#include "platform/translations.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

namespace {

// A box nobody can see cannot be closed: on a platform without a screen the
// refusal is not shown (unless scripted), so the program still comes to its end.
bool canShowBoxes()
{
    const QString p = QGuiApplication::platformName();
    return platform::dialogScript().active || (p != QLatin1String("offscreen") && p != QLatin1String("minimal"));
}

void refuse(platform::FormWindow& mainForm)
{
    if (canShowBoxes())
        platform::msgBox(&mainForm, "このプログラムは、単独では実行できません。       ", "SORRY !",
                         platform::Buttons::OK, platform::Icon::Information);
    cleanup::writeDialogLog();
    cleanup::emptyClipboard();
}

void MAINFORM_START(platform::FormWindow& mainForm, const std::string& userHome)
{
    const std::string text = cleanup::clipboardText();
    platform::pause(20);
    if (!cleanup::beginsWithToken(cp932::fromUtf8(text), CLEANUP_TOKEN)) {
        refuse(mainForm);
        return;
    }
    {
        platform::BusyPointer busy(mainForm);
        for (const std::string& list : cleanup::listFiles(userHome))
            cleanup::processListFile(list, [] { platform::pause(20); });
    }
    platform::pause(20);
    // The clipboard is left alone: the start token stays on it.
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a reachable display the program must still come to its end
    // rather than abort: fall back to a platform without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;offscreen" : "wayland;xcb;offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts in Japanese, as in the main program.
    platform::installQtTranslations();

    // The main window only owns the refusal box; it is never shown.
    platform::FormWindow mainForm;
    mainForm.clientWidget()->setObjectName(QStringLiteral("MAINFORM"));
    mainForm.clientWidget()->setWindowTitle(QStringLiteral("DEL_FIL"));
    mainForm.adoptForm();
    // Boxes centre on their owner: keep the unseen owner in the screen's middle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainForm.move(screen->availableGeometry().center() - mainForm.rect().center());
    mainForm.hide();
    mainForm.setTopMost(true);
    mainForm.hide();

    const std::string userHome = QDir::homePath().toStdString();
    cleanup::installTestHooks();
    // Every failing step is passed over without a word; the refusal is the
    // program's only message.
    platform::setHandlerErrorReporter([](platform::FormWindow*, const std::string&) {});

    mainForm.on("MAINFORM_START", [&] { MAINFORM_START(mainForm, userHome); });
    QTimer::singleShot(0, &mainForm, [&] {
        mainForm.fire("MAINFORM_START");
        QCoreApplication::exit(0);
    });
    app.exec();
    return 0;
}
