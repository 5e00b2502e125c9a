#include "present/file_text.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "core/numeric/cp932.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "present/scale_rules.h"

namespace present {

namespace {

// What a change put into a box: typing or pasting puts characters in just
// before the caret, mending the text only takes them out. The text after
// the caret is what followed the change in the box before it, and what
// precedes the characters put in is what stayed at its start. Compared by
// character, never splitting one.
std::string insertedText(const std::string& before, const std::string& now, std::size_t caretBytes)
{
    const QList<uint> a = QString::fromStdString(before).toUcs4(), b = QString::fromStdString(now).toUcs4();
    const qsizetype caret = QString::fromStdString(now.substr(0, std::min(caretBytes, now.size()))).toUcs4().size();
    const qsizetype after = b.size() - caret;
    const qsizetype bound = std::min(caret, std::max<qsizetype>(0, a.size() - after));
    qsizetype head = 0;
    while (head < bound && a[head] == b[head]) ++head;
    const QList<uint> put = b.mid(head, caret - head);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(put.constData()), put.size()).toStdString();
}

// U+XXXX of a UTF-8 character.
std::string codePoint(const std::string& ch)
{
    const QString s = QString::fromStdString(ch);
    const char32_t c = s.isEmpty() ? 0 : s.toUcs4().value(0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}

}  // namespace

std::string unheldCharacterText(const std::string& character)
{
    return "「" + character + "」(" + codePoint(character) + ") はファイルに保存できない文字です。    \r\n" +
           "別の文字に直して下さい。    ";
}

bool screenFileText(platform::FormWindow& w, const std::string& box)
{
    platform::Control& c = w.control(box);
    const std::string typed = c.text();
    const std::string held = cp932::heldText(typed);
    if (held != typed) {
        const std::size_t caret = cp932::heldText(typed.substr(0, std::min(c.caret(), typed.size()))).size();
        c.setText(held);
        c.setCaret(caret);
    }
    const std::optional<std::string> unheld = cp932::firstUnheld(held);
    if (!unheld) return true;
    // Told when this change put such a character in, judged against the
    // text the box held just before it, whoever put that there: the keys
    // typed after one are not told of it again.
    const bool putIn =
        cp932::firstUnheld(insertedText(cp932::heldText(c.textBeforeChange()), held, c.caret())).has_value();
    // Enter asks for the text to be taken: it is refused, and its break goes
    // out, so that the keys after it are typing again.
    const auto withoutBreak = platform::splitCommit(held, platform::CommitBlanks::Keep);
    if (withoutBreak) {
        const std::size_t at = held.find("\r\n");
        std::size_t caret = c.caret();
        if (caret > at) caret -= std::min<std::size_t>(caret - at, 2);
        c.setText(*withoutBreak);
        c.setCaret(caret);
    }
    if (withoutBreak || putIn)
        platform::msgBox(&w, unheldCharacterText(*unheld), kBadDataTitle, platform::Buttons::OK,
                         platform::Icon::Information);
    return false;
}

std::string textInForce(std::string_view typed, std::string_view committed)
{
    return std::string(cp932::firstUnheld(typed) ? committed : typed);
}

bool heldForStoring(platform::FormWindow& w, const std::string& box)
{
    platform::Control& c = w.control(box);
    const std::optional<std::string> unheld = cp932::firstUnheld(c.text());
    if (!unheld) return true;
    platform::msgBox(&w, unheldCharacterText(*unheld), kBadDataTitle, platform::Buttons::OK,
                     platform::Icon::Information);
    c.setFocus();
    return false;
}

}  // namespace present
