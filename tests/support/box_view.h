#pragma once
// What a user sees of an edit box: which part of its text is in view.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace korvel::testing {

// The first character in view, on the line the box stands on: the view
// neither scrolled along the text nor past its first line.
inline bool showsItsStart(QPlainTextEdit* e)
{
    const QRect first = e->cursorRect(QTextCursor(e->document()));
    return e->viewport()->rect().contains(first.center()) && e->horizontalScrollBar()->value() == 0 &&
           e->verticalScrollBar()->value() == 0;
}

// Every character on one line, from the first to the last inside the view.
inline bool showsItWhole(QPlainTextEdit* e)
{
    if (!showsItsStart(e) || e->document()->lineCount() != 1) return false;
    const QTextLine line = e->document()->firstBlock().layout()->lineAt(0);
    return e->cursorRect(QTextCursor(e->document())).left() + line.naturalTextWidth() <= e->viewport()->width();
}

}  // namespace korvel::testing
