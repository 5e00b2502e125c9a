#pragma once
// An edit box's text as the program sees it, and what a paste puts into a
// box. The program's line break is CR LF, and only the Enter key typed puts
// one in: a box commits at it (platform/commit.h). A line break that comes
// with a paste (two cells of a sheet, "3\n4") is the text's, no Enter: it
// stays in the box as a line break inside the line, which the program reads
// as a lone LF, and waits with the rest of the text for the user's own Enter
// or the window's next command to judge it.
#include <QString>

#include <string>

class QMimeData;
class QPlainTextEdit;

namespace platform {

// The program's text given to a box: CR LF (or a lone CR) is a paragraph
// break, as the Enter key makes one; a lone LF a line break inside the line.
QString toWidgetText(const std::string& s);
// A box's text, or a part of it read with QTextCursor::selectedText, as the
// program sees it: a paragraph break is CR LF, a line break inside the line
// LF; a no-break space is a blank, as the editor's own plain text gives it.
std::string fromWidgetText(QString raw);
// The box's whole text as fromWidgetText reads it.
std::string boxText(const QPlainTextEdit* e);

// What a paste of `text` types into a box: a single line break at its end is
// dropped (one cell copied from a sheet is the number it shows) and every
// other one, whichever kind, is a line break inside the line.
QString pastedKeys(QString text);
// The text of `source` put in at the box's caret, over its selection, as
// keys would put it in. False when there is no text to put in.
bool pasteAsKeys(QPlainTextEdit* e, const QMimeData* source);

}  // namespace platform
