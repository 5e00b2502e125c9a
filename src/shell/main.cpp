#include <QApplication>
#include <QTimer>

#include "windows/main/form/main_form.h"
#include "shell/main_start.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "core/records/session.h"

int main(int argc, char** argv)
{
    platform::keepFreedMemory();
    QApplication app(argc, argv);
    platform::installQtTranslations();
    platform::registerFontFaces();
    // A run without a real screen (offscreen platform) says which screen the
    // start-up check is to see: KORVEL_SCREEN_SIZE=1280x1024.
    if (const QByteArray size = qgetenv("KORVEL_SCREEN_SIZE"); !size.isEmpty()) {
        const QList<QByteArray> wh = size.toLower().split('x');
        if (wh.size() == 2) platform::setScreenSizeOverride(QSize(wh[0].toInt(), wh[1].toInt()));
    }
    records::Session session;
    std::unique_ptr<windows::main::form::MainForm> window = shell::buildMainForm(session);
    windows::main::form::MainForm& w = *window;
    shell::installGlobalErrorHandler(w);
    shell::shellSettings().instanceName = "KORVEL";
    if (!shell::startUp(w, shell::systemEnvironment())) return 0;
    // The window's start is the first event the loop hands out.
    QTimer::singleShot(0, &w, [&w] {
        w.runNow("MAINFORM_START");
        if (!shell::programEnded()) w.show();
    });
    return app.exec();
}
