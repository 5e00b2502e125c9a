#pragma once
// The writers of the settings side file `<stem>.VSC` from the main window.
// They differ only in which entries of the settings array they refresh from
// the window first and in a few fields of the record; the record itself is
// the files layer's.
#include <string>
#include <string_view>

#include "core/files/side_files.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form
namespace records {
struct Session;
}  // namespace records

namespace windows::main::params {

using records::Session;
using windows::main::form::MainForm;

// Every writer of the settings side file. One routine writes them all
// (`writeVsc`); a writer is a row of its table: where the titles and lambda
// come from, which fields it empties, which it writes as they stand.
// Each stores the λ in force and the scale in force: each box's value in
// force, never a text left being typed that no taker has judged.
enum class VscWriter {
    Kioku1,        // main-window settings, decimals from the radio buttons
    MidaKesu,      // on every edit of an axis title: chart title emptied
    KesuVsc,       // after a save of typed data: only titles, chart title and lambda kept
    Syokika,       // settings store of the decimals and lambda changes
    ScaleRecord,   // a committed scale: main and graph-window X scales empty, titles from the boxes
    CalcStart,     // the calculate button: titles, lambda and precision limit only, every scale gone
    ResultWindow,  // a result window's scale boxes stored (close request, store of its settings)
    Save,          // the save commands: titles from the boxes as shown
    ReducedSave,   // a data file without outliers: titles as typed
};

// What a writer takes from outside the settings array.
struct VscInputs {
    std::string xTitle, yTitle;            // EDIT6 / EDIT11 texts
    std::string lambdaText;                // StatResults.LAMBDA_TEXT, the λ in force
    std::string precisionLimit;            // GraphWindowSettings.PRECISION_LIMIT
    std::string typedXTitle, typedYTitle;  // MainGraphSettings titles as last typed
    int decimals = 0;                      // DataSet.DECIMAL_PLACES_SETTING, the decimals in force
    // The scales held are those of the data the list shows (scalesForListedData);
    // when not, every writer leaves the scale fields empty.
    bool scalesForData = true;
};
// Whether the scales held (the main window's scale boxes, and the graph and
// evaluation windows' scales stored beside them) belong to the data the list
// shows: a calculation made or took them while the list stood as it stands
// now. After a paste, a correction, a deletion or a typed pair they are the
// scales of the data before it, until the next calculation; a scale the user
// types meanwhile is set among those boxes, against a plot of the data before
// (the next calculation would put it back to the automatic one in any case),
// and is no more this data set's own than they are.
bool scalesForListedData(const Session& s);
// The calculation has settled the scales for the data the list shows now.
void scalesMadeForListedData(MainForm& m);
// The settings record the result windows draw from and start their boxes
// from: the side file's, but while the scales held are not the listed data's
// (and so are not stored there), the scales the windows hold, from the
// settings entries their stores filled. The windows then show and draw what
// was set among them, as for calculated data, and nothing of it reaches the
// file.
files::SettingsRead settingsInUse(Session& s);
// The scale values in the settings entries (the main window's and the graph
// and evaluation windows' minima and intervals) are forgotten: stored for
// other pairs, they give way to the automatic scales of these. Divisions,
// titles and λ stay.
void forgetStoredScales(Session& s);

// Those inputs as the main window holds them now.
VscInputs vscInputs(MainForm& m);
// Those the session holds (no box texts).
VscInputs vscInputs(const Session& s);

// An axis title as it can be stored: trimmed, line breaks removed, a double
// quote (which the record cannot hold) turned into the full-width quote.
std::string titleForRecord(std::string_view title);

// The title in force of a title box (EDIT6, EDIT11), which every heading,
// file and page takes: what the box holds, unless it holds a character the
// files cannot hold; then the title last committed, which its heading
// (EDIT9, EDIT14) shows. Nothing of a refused text is ever taken.
std::string titleInForce(MainForm& m, std::string_view box);

// The headings over the data list (EDIT9, EDIT14) show the titles in force,
// and so does the monitor plot where it names its axes with others.
void showTitlesInForce(MainForm& m);

// The titles a side file's fields give, put in the title boxes as a redraw
// or a calculation shows them: a stored title (one not blank) in its box,
// the axis's name in a box left blank. A box that holds a character the
// files cannot hold keeps the user's text to be mended, whatever is stored:
// the title in force stays the one the keys before that character stored.
// The headings over the list show the titles in force.
void showStoredTitles(MainForm& m, const files::SettingsFields& stored);

// Whether the side file keeps the title in force of that box (or there is
// no side file yet).
bool titleStoredInForce(MainForm& m, std::string_view box);

// The 28 fields that writer writes from the array as it stands.
files::SettingsFields vscFields(VscWriter writer, const files::SettingsRecord& record, const VscInputs& in);

// The record that writer writes now (a writer that takes field 7 from its
// entry sets MAIN_DIVISIONS from it first).
files::SettingsFields vscRecord(Session& s, VscWriter writer, const VscInputs& in);

// Writes the side file `path` for that writer (the array must already hold
// what the writer refreshes) and gives the outcome; the caller reports a
// failure with reportWriteFailure and ends its command.
files::WriteResult writeVscFile(MainForm& m, VscWriter writer, const files::fs::path& path);

// Writes the side file of the current data set for that writer. A file that
// cannot be written ends the running handler: the error reaches the global
// handler, which reports it with reportWriteFailure.
void writeVsc(MainForm& m, VscWriter writer);

// The array edit and own record of a committed scale (the update button, the
// divisions choice, the minimum and interval boxes): the main plot's scale
// goes to the evaluation window's X settings, the graph window's difference
// plot X settings are emptied, then the record is written.
void storeScaleRecord(MainForm& m);

// After a drawing wrote the main scale in the decimals in use: the side file
// stored last is written again where a box's value in force is not the text
// it stored, so that it holds what the boxes show.
void storeScaleAsShown(MainForm& m);

// The tick interval in force of a box that reads as 0 replaced by the
// default step (1 with no decimals, else 0.1) in the mask of the decimals in
// use, as the program's; never over a text that waits for a taker.
void applyDefaultStep(MainForm& m, const std::string& box);

// What opening the graph window stores of the main window: the axis titles
// as typed, entries 1-7 and 16 from the boxes (with `defaultStep`, an
// interval that reads as 0 first shows the default step), then the side
// file. A file that cannot be written ends the running handler.
void storeMainSettingsForGraph(MainForm& m, bool defaultStep);

// COMBO1's list index as stored: "0".."6", "-1" with nothing selected.
std::string divisionsIndexText(MainForm& m);

void SYOKIKA(MainForm&);    // store main-window settings when decimals or lambda change
void KIOKU_1(MainForm&);    // store main-window settings into <stem>.VSC
void MIDA_KESU(MainForm&);  // on every title edit: main-window settings, chart title (15) emptied
void KESU_VSC(MainForm&);   // after saving typed data: keep only titles, chart title, lambda

}  // namespace windows::main::params
