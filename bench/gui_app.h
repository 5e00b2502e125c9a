#pragma once
// Windows, fonts and painters need one application object for the whole
// benchmark executable, made on first use (the offscreen platform, no
// display needed).
#include <QApplication>

#include "program_memory.h"

inline QApplication &benchApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QApplication *a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *a;
}
