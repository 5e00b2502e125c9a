/*
 * Keeps text that code page 932 cannot hold out of the files while leaving it in its box for the
 * user to mend. Each change of a box passes through screenFileText, which converts what it can and
 * reports the rest only by its return value. The messages come later, from the gate functions or
 * heldForStoring, and UnheldTextsTold, shared by them all, remembers which boxes have been told.
 */
#include "present/file_text.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include "core/numeric/cp932.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "present/scale_rules.h"
#include "present/window_chrome.h"

namespace present {

namespace {

// U+XXXX of a UTF-8 character.
std::string codePoint(const std::string& ch)
{
    const QString s = QString::fromStdString(ch);
    // Going through UCS-4 gives one number even for a character that takes two UTF-16 units; é
    // reads U+00E9.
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

bool screenFileText(platform::FormWindow& w, UnheldTextsTold& told, const std::string& box)
{
    platform::Control& c = w.control(box);
    const std::string typed = c.text();
    const std::string held = cp932::heldText(typed);
    if (held != typed) {
        // Converting just the text before the caret gives its new byte position, even where the
        // conversion changes lengths.
        const std::size_t caret = cp932::heldText(typed.substr(0, std::min(c.caret(), typed.size()))).size();
        c.setText(held);
        c.setCaret(caret);
    }
    const auto withoutBreak = platform::splitCommit(held, platform::CommitBlanks::Keep);
    // Only a change without a line break counts as typing; an Enter must not erase the record its
    // gate has just made.
    if (!withoutBreak) told.keyed(box);
    if (!cp932::firstUnheld(held)) return true;
    // Enter asks for the text to be taken: its gate has told the refusal, and
    // its break goes out, so that the keys after it are typing again.
    if (withoutBreak) {
        const std::size_t at = held.find("\r\n");
        std::size_t caret = c.caret();
        // In "AB\r\nC" the break is at 2: a caret at 5 moves to 3, and one inside the break at 3
        // moves to 2.
        if (caret > at) caret -= std::min<std::size_t>(caret - at, 2);
        c.setText(*withoutBreak);
        c.setCaret(caret);
    }
    return false;
}

bool UnheldTextsTold::toTell(const std::string& box, bool entered)
{
    // The insert runs first, so an Enter is recorded as told as well.
    if (!told_.insert(box).second && !entered) return false;
    justTold_.insert(box);
    return true;
}

namespace {

void tellUnheld(platform::FormWindow& w, const std::string& character)
{
    platform::msgBox(&w, unheldCharacterText(character), kBadDataTitle, platform::Buttons::OK,
                     platform::Icon::Information);
}

}  // namespace

void tellUnheldTexts(platform::FormWindow& w, UnheldTextsTold& told, std::span<const char* const> boxes,
                     std::string_view entered)
{
    told.newAct();
    for (const char* box : boxes) {
        if (!w.hasControl(box)) continue;
        // As its handler will show it: a character the files hold as another
        // is no refusal.
        const std::optional<std::string> unheld = cp932::firstUnheld(cp932::heldText(w.control(box).text()));
        if (!unheld || !told.toTell(box, entered == box)) continue;
        tellUnheld(w, *unheld);
    }
}

void tellUnheldAtGate(platform::FormWindow& w, UnheldTextsTold& told, const platform::Event& e,
                      std::span<const char* const> boxes, std::span<const char* const> enterBoxes)
{
    // The boxes' own Enter tells them at each Enter; another box's is an act.
    const std::string own = enteredBox(w, e, boxes);
    // Other events return before newAct, so they leave the last act's justTold record standing.
    if (own.empty() && enteredBox(w, e, enterBoxes).empty() && !isCommand(w, e.name) &&
        !e.name.ends_with("_QUERYCLOSE"))
        return;
    tellUnheldTexts(w, told, boxes, own);
}

std::string textInForce(std::string_view typed, std::string_view committed)
{
    return std::string(cp932::firstUnheld(typed) ? committed : typed);
}

bool heldForStoring(platform::FormWindow& w, UnheldTextsTold& told, const std::string& box)
{
    platform::Control& c = w.control(box);
    const std::optional<std::string> unheld = cp932::firstUnheld(c.text());
    if (!unheld) return true;
    // Passing true makes toTell agree even for a box told in an earlier act; only a telling in
    // this act suppresses the message. The focus moves either way.
    if (!told.justTold(box) && told.toTell(box, true)) tellUnheld(w, *unheld);
    c.setFocus();
    return false;
}

}  // namespace present
