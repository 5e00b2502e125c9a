// Defaults for procedures whose module is not linked in: each module's own
// definition replaces these. They keep a partial build running.
#include "app/procedures.h"

// A weak definition gives way to an ordinary one of the same signature at link time, without a
// duplicate-symbol error. If a parameter type differs, the two are separate overloads and the
// empty body here stays in use unnoticed. A linker also does not pull an object out of a static
// library merely to replace a weak symbol it already has.
#define KORVEL_DEFAULT __attribute__((weak))

namespace korvel {

// With an empty installer the MainForm constructor still runs through, but that module's events
// get no handlers from it.
KORVEL_DEFAULT void installShellHandlers(MainForm&) {}
KORVEL_DEFAULT void installMonitorHandlers(MainForm&) {}
KORVEL_DEFAULT void installGraphParamHandlers(MainForm&) {}
KORVEL_DEFAULT void installEntryHandlers(MainForm&) {}
KORVEL_DEFAULT void installFileHandlers(MainForm&) {}
KORVEL_DEFAULT void installCalcHandlers(MainForm&) {}
KORVEL_DEFAULT void installHelpHandlers(MainForm&) {}

KORVEL_DEFAULT void SAKUZU(MainForm&) {}
KORVEL_DEFAULT void MONITA(MainForm&) {}
KORVEL_DEFAULT void FOC(MainForm&) {}
KORVEL_DEFAULT void SETID(plat::FormWindow&, bool) {}
// Long commands can call these on every pass; without the monitor module they simply run without a
// progress display.
KORVEL_DEFAULT void PROGRESS_TEXT(MainForm&, Progress) {}
KORVEL_DEFAULT void PROGRESS_BLOCKS(MainForm&, int) {}
KORVEL_DEFAULT void PROGRESS_COMPLETE(MainForm&) {}
KORVEL_DEFAULT void PROGRESS_IDLE(MainForm&) {}
KORVEL_DEFAULT void DRAW_MONITOR_PLOT(MainForm&, MonitorSource) {}

KORVEL_DEFAULT void MAIN_SCALE_CHECK(MainForm&, ScaleCheck) {}
KORVEL_DEFAULT void SYOKIKA(MainForm&) {}
KORVEL_DEFAULT void KIOKU_1(MainForm&) {}
KORVEL_DEFAULT void MIDA_KESU(MainForm&) {}
KORVEL_DEFAULT void KESU_VSC(MainForm&) {}

KORVEL_DEFAULT void DAME_DESU(MainForm&) {}

// False reads as a cancelled save, so a caller never takes the data for written.
KORVEL_DEFAULT bool NAMAE(MainForm&) { return false; }
KORVEL_DEFAULT void KIOKU(MainForm&) {}
KORVEL_DEFAULT void DATA_SNAPSHOT(MainForm&) {}
KORVEL_DEFAULT void DATA_1_KILL(MainForm&) {}
KORVEL_DEFAULT void DATA_2_KILL(MainForm&) {}
KORVEL_DEFAULT void DATA_RESTORE(MainForm&) {}

KORVEL_DEFAULT void KEISAN(MainForm&) {}
KORVEL_DEFAULT void CALC_CANCEL(MainForm&) {}

KORVEL_DEFAULT void openHelp(MainForm&, plat::FormWindow&, int) {}

KORVEL_DEFAULT void SAKUZU_LOGO(MainForm&) {}
KORVEL_DEFAULT void unloadHoverPopup(MainForm&) {}

}  // namespace korvel

namespace korvel {
KORVEL_DEFAULT void DRAW_UPDATE_HINT(MainForm&) {}
KORVEL_DEFAULT void DRAW_HELP_MARKS(MainForm&) {}
}  // namespace korvel
