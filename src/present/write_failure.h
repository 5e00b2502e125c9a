#pragma once
// The one report of a file that could not be written. The command that was
// writing ends; what it had not yet changed stays as it was.
#include "core/files/file_io.h"
#include "platform/printer.h"

#include <map>
#include <string>
#include <system_error>
#include <utility>

class QWidget;

namespace platform {
class FormWindow;
}  // namespace platform

namespace present {

class MainWindow;

// Why a write failed, in the user's words: the system's error as one of a
// few causes (no space, no permission, a read-only drive, a folder not
// found, a name too long, links that lead nowhere), any other by its number;
// a failure the program found itself (files::WriteFault) by its own cause.
std::string writeFailureCause(const std::error_code& error);

// Tells the user, over `owner`, that a file could not be written (the file's
// path and the cause), with the normal pointer back.
void reportWriteFailure(platform::FormWindow& owner, const files::WriteResult& r);
// The same over any owner (none: no owner), the pointer of a form window
// put back.
void reportWriteFailure(QWidget* owner, const files::WriteResult& r);

// The failures of the data set's side files told so far while a box is typed
// into. Every key in a title box writes the settings file, and a box at each
// key would take the keys that follow: a file that keeps failing for the same
// cause is told once. A command the user gives (a button, a choice, Enter)
// is no key: its failure is told every time, and never noted here.
class SideFileFailuresTold {
public:
    // Whether the failure `r` of a file written `writes` times so far is to
    // be told: not when that file has been told failing for the same cause
    // and has not been written since. Noted as told when it is.
    bool toTell(const files::WriteResult& r, int writes);
    // Every failure is told afresh (another data set is opened).
    void forget() { told_.clear(); }

private:
    // A file and a cause told, with the file's writes when it was told.
    std::map<std::pair<std::string, std::error_code>, int> told_;
};

// The report of a write made by a key typed into a box (not yet committed),
// over the main window: a failure of the open data set's side file (.VSC,
// .HDI) that was told already (SideFileFailuresTold) only puts the normal
// pointer back; any other is told as reportWriteFailure tells it.
void reportTypedWriteFailure(MainWindow& m, const files::WriteResult& r);

// Ends a print job that has drawn its pages. A printer that cannot end the
// document is a system fault. A PDF is checked whole (its header and its
// end-of-file trailer) and then replaces the chosen file as every writer
// replaces one; a failure leaves the file as it was and is told over
// `owner` with the file's name and the reason. True when the document went out.
bool finishPrintJob(platform::PrinterJob& job, QWidget* owner);

// Whether a print's PDF may go to `target`, the file made from the name
// `chosen` in the dialog, at `step`. Refused, with a box naming the file:
// the open data file (`dataFile`) and any existing data file (.CSV, .VSC,
// .HDI) under the name typed, and a `target` whose links lead (even to
// nothing yet) to the data file, to a data file's name or to any name that
// is not a .pdf, or never end. A file that will be replaced is asked about once, by its own
// name, unless the dialog has asked about it; nothing is asked when writing.
// False: the user is to choose another name (when writing: nothing is written).
bool acceptPdfTarget(QWidget* owner, const std::string& dataFile, const std::string& chosen,
                     const std::string& target, platform::PrinterJob::TargetStep step);

}  // namespace present
