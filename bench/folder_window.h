#pragma once
// The main window of a fresh session as the program builds it, working in a
// folder of its own with the program's folders in it: what every benchmark of
// a window runs its command in (the windows reach the rest of the program
// through the main window's navigator, which only the program's build
// installs). Its dialogs are scripted and the program's display pauses
// (the short waits it makes so the user sees a step) are skipped; all is
// put back when it goes.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QSize>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "core/records/session.h"
#include "gui_app.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/main_window.h"
#include "windows/main/form/main_form.h"

struct FolderWindow {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    records::Session s;
    std::unique_ptr<windows::main::form::MainForm> window;

    FolderWindow()
    {
        benchApp();
        QDir::setCurrent(dir.path());
        for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(dir.path()).mkpath(f);
        platform::dialogScript().start();
        platform::setPauseScale(0);
        platform::setScreenSizeOverride(QSize(1280, 1024));
        s.app.CURRENT_FOLDER = dir.path().toStdString();
    }
    ~FolderWindow()
    {
        window.reset();
        platform::dialogScript().stop();
        QDir::setCurrent(old);
    }
    FolderWindow(const FolderWindow&) = delete;
    FolderWindow& operator=(const FolderWindow&) = delete;

    // A path in the folder ("DATA_F/d.CSV").
    std::string path(const std::string& relative) const { return dir.path().toStdString() + "/" + relative; }
    // True when no message was shown since the script's record was last
    // emptied, but those of this title.
    static bool noMessageBut(const std::string& title)
    {
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title != title) return false;
        return true;
    }
    // Lets the posted events run, the deletes of unloaded windows among them.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main window as the program builds it (its navigator and handlers
    // installed), not yet started or shown.
    windows::main::form::MainForm& build()
    {
        window = shell::buildMainForm(s);
        return *window;
    }
    // The main window, built and opened.
    windows::main::form::MainForm& open()
    {
        build().open();
        return *window;
    }
};
