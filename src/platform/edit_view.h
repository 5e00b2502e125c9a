#pragma once
// Where an edit box's view of its text stands. The boxes are one or two text
// lines high; Qt's text editor scrolls by itself (to the caret after every
// key, by a whole line when its line is taller than the box, past the last
// line of a text that shrank) and each of those can leave a box showing the
// wrong part of its text, or nothing of it.
class QPlainTextEdit;

namespace platform {

// Whether the box holds less than two lines of its font: such a box is a
// one-line box and never wraps.
bool isOneLineBox(const QPlainTextEdit* e);

// Wires the box's view: it never stands past the text's last line, and once
// shown from its start it stays there until the user acts on the box.
void keepViewOnText(QPlainTextEdit* e);

// Shows the text from its start, and keeps it so while the program is at
// work (Qt's own handling of the key that led to it included).
void showFromStart(QPlainTextEdit* e);
// True while the box shows a text from its start as the program set it.
bool showsFromStart(const QPlainTextEdit* e);

// The user acts on the box (a key, a click, the wheel, a change of the text
// from outside the program): the view follows the caret again.
void viewFollowsUser(QPlainTextEdit* e);

}  // namespace platform
