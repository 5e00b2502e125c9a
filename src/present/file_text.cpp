#include "present/file_text.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include "core/numeric/cp932.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "present/scale_rules.h"

namespace present {

namespace {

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
    // Told when this change put such a character in, whatever the box held
    // before it (the same character where the keys typed over it, or a text
    // the program put there): the keys typed after one are not told of it
    // again.
    const bool putIn = cp932::firstUnheld(cp932::heldText(c.textPutIn())).has_value();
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
