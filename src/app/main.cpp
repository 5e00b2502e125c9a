/*
 * Sets up the application, fonts, session and main window, runs the start-up checks, then hands
 * control to the event loop.
 */
#include <QApplication>
#include <QTimer>

#include "app/main_form.h"
#include "app/shell.h"
#include "app/startup.h"
#include "platform/fonts.h"
#include "state/session.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plat::registerFontFaces();
    korvel::Session session;
    // The window keeps a reference to the session, which must therefore be declared first to
    // outlive it.
    korvel::MainForm w(session);
    korvel::installGlobalErrorHandler(w);
    korvel::shellSettings().instanceName = "KORVEL";
    if (!korvel::startUp(w, korvel::systemEnvironment())) return 0;
    // The window's start is the first event the loop hands out.
    QTimer::singleShot(0, &w, [&w] {
        w.runNow("MAINFORM_START");
        // The start handler may already have ended the program.
        if (!korvel::programEnded()) w.show();
    });
    return app.exec();
}
