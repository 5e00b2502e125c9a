#pragma once
// Fonts and painters need a GUI application; one for the whole executable,
// made on first use (the offscreen platform, no display needed).
#include <QGuiApplication>

inline QGuiApplication &guiApp()
{
    static int argc = 1;
    static char name[] = "test_canvas";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}
