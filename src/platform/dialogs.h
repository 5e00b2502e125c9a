#pragma once
// Message boxes and file dialogs behind single calls that tests can script:
// answers are queued in advance and every box shown is recorded.
#include <QFileDialog>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { OK, Cancel, Yes, No };

// Shows a modal box owned by `owner` (flushOwner first).
// Texts are shown exactly as given, trailing blanks included.
Answer msgBox(QWidget* owner, const std::string& text, const std::string& title, Buttons buttons = Buttons::OK,
              Icon icon = Icon::Information);

// `filter` in the program's form: "description(pattern);description(pattern)",
// e.g. "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)". Returns the chosen path, or
// nothing when the user cancels. The save dialog asks before replacing the file
// chosen, unless the caller asks itself (it may write another file than the one
// named, and asks about that one).
enum class ReplaceQuestion { Dialog, Caller };
std::optional<std::string> openFileDialog(QWidget* owner, const std::string& title, const std::string& folder,
                                          const std::string& filter);
std::optional<std::string> saveFileDialog(QWidget* owner, const std::string& title, const std::string& folder,
                                          const std::string& filter, const std::string& fileName = {},
                                          ReplaceQuestion replace = ReplaceQuestion::Dialog);
// The dialog the two above show when no script answers: Qt's file dialog on
// `start` (a folder, or a folder and a file name), of the given kind.
std::unique_ptr<QFileDialog> fileDialog(QWidget* owner, const std::string& title, const std::string& start,
                                        const std::string& filter, QFileDialog::AcceptMode mode,
                                        QFileDialog::Options options);
// The program's filter in Qt's form; patterns match either letter case.
std::string qtFilter(const std::string& programFilter);

struct ShownBox {
    std::string kind;  // "message", "open", "save"
    std::string title;
    std::string text;  // message text, or the filter of a file dialog
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    std::string folder;              // the folder a file dialog starts in
    std::string name;                // the file name a save dialog proposes
    bool dialogAsksReplace = false;  // a save dialog that asks itself before replacing the file chosen
};

// While active, no box is shown: each call takes the next queued answer
// (the first button of the set, or a cancelled file dialog, when none is queued)
// and is recorded.
struct DialogScript {
    bool active = false;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> files;
    std::vector<ShownBox> shown;
    int beeps = 0;  // beeps sounded (counted whether or not the script is active)
    // Called with each box as it is shown, before its answer is taken: what
    // a test does here happens while the command that asked waits for it.
    std::function<void(const ShownBox&)> whileShown;
    void start()
    {
        *this = DialogScript{};
        active = true;
    }
    // Records `box` and takes the next queued answer, or `whenNone`.
    Answer answer(ShownBox box, Answer whenNone);
    void stop() { *this = DialogScript{}; }
};
DialogScript& dialogScript();

// Brings the drawing surfaces of the window holding `owner` and of the one
// its box is shown over up to date, so a modal box never covers a half-drawn
// window.
void flushOwner(QWidget* owner);

// A box or dialog comes above every window of the program, whatever its
// owner is doing: the owner may be hidden, or below a window kept in front.
// A window manager stacks a box with the window it is shown over, in that
// window's layer: the owner's window while nothing of the program is kept
// in front of it, else a window kept in front.
QWidget* shownOver(QWidget* owner);
// Puts the box, about to be shown over shownOver(owner), with the windows
// kept in front. Call it after the last change of the box's modality (a
// message box sets its flags anew there).
void keepInFront(QWidget& box);

}  // namespace platform
