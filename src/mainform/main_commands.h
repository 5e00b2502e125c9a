#pragma once
// The commands of higher modules that a lower module's command ends in: a
// committed lambda ends in the calculation, a kept entry in a save, a
// cancelled open in the reset of the abandoned load. The lower module calls
// through this table instead of including the higher one; the program's
// assembly (main/main_window.cpp) fills it once per main window.
namespace korvel {

class MainForm;

struct MainCommands {
    void (*KEISAN)(MainForm&) = nullptr;        // the calculation (calc/)
    void (*MONITA)(MainForm&) = nullptr;        // the monitor redraw (calc/)
    void (*KIOKU)(MainForm&) = nullptr;         // overwrite save (filecmd/)
    void (*DATA_RESTORE)(MainForm&) = nullptr;  // data put back from the snapshots (filecmd/)
    void (*DATA_1_KILL)(MainForm&) = nullptr;   // the data snapshot cleared (filecmd/)
    void (*DATA_2_KILL)(MainForm&) = nullptr;   // the settings snapshot cleared (filecmd/)
    void (*abandonOpen)(MainForm&) = nullptr;   // the reset of an abandoned open (filecmd/)
    // The graph window brought up in place of the main window (graph/).
    void (*showGraphWindow)(MainForm&, bool recreate) = nullptr;
    // The graph window's scale check and tidy-up as its help button runs
    // them (graph/).
    bool (*graphHelpCheck)(MainForm&) = nullptr;
    void (*graphHelpTidy)(MainForm&) = nullptr;
};

}  // namespace korvel
