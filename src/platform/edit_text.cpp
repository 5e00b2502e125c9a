/*
 * Translates between the program's line breaks and the separator characters a Qt text document
 * holds, and puts pasted text in at the caret. pasteAsKeys runs its text through pastedKeys first,
 * so a paste adds line separators but never the paragraph break that Enter makes.
 */
#include "platform/edit_text.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

QString toWidgetText(const std::string& s)
{
    QString t = QString::fromStdString(s);
    // The pair goes first: with its characters replaced singly, "a\r\nb" would get a paragraph
    // break and a line break.
    t.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    t.replace(QChar('\r'), QChar::ParagraphSeparator);
    t.replace(QChar('\n'), QChar::LineSeparator);
    return t;
}

std::string fromWidgetText(QString raw)
{
    raw.replace(QChar::Nbsp, QChar(' '));
    raw.replace(QChar::LineSeparator, QChar('\n'));
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return raw.toStdString();
}

std::string boxText(const QPlainTextEdit* e) { return fromWidgetText(e->document()->toRawText()); }

QString pastedKeys(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    for (const QChar c : {QChar('\r'), QChar('\n'), QChar(QChar::ParagraphSeparator)})
        text.replace(c, QChar::LineSeparator);
    // Only one is dropped: "3\n\n" still leaves "3" and one line break.
    if (text.endsWith(QChar::LineSeparator)) text.chop(1);
    return text;
}

bool pasteAsKeys(QPlainTextEdit* e, const QMimeData* source)
{
    if (!source || !source->hasText() || e->isReadOnly()) return false;
    const QString keys = pastedKeys(source->text());
    if (keys.isEmpty()) return false;
    QTextCursor c = e->textCursor();
    c.insertText(keys);
    e->setTextCursor(c);
    e->ensureCursorVisible();
    return true;
}

}  // namespace platform
