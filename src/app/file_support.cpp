/*
 * Helpers for loading and saving data: they test a loaded pair of number texts, take paths apart,
 * locate the settings and title files, close windows and report failed writes. Both side-file
 * paths are worked out from the session's DATA_BASE_PATH on each call, so a changed stem counts at
 * once. A refused pair comes back as a ValueRefusal for the caller to act on.
 */
#include "app/file_support.h"

#include "app/main_form.h"
#include "data/list_row.h"
#include "numeric/cp932.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "state/session.h"

#include <algorithm>
#include <cstdio>

namespace korvel::filecmd {

namespace {

constexpr int MAX_TEXT_BYTES = 10;
constexpr double MAX_VALUE = 999999;
constexpr int MAX_DECIMALS = 4;

}  // namespace

files::PairText listRowTexts(const std::string& row)
{
    return {data::DataListRow::xText(row), data::DataListRow::yText(row)};
}

bool hasDoubleByteChar(std::string_view text)
{
    // Only characters beyond ASCII can take two bytes; most texts are plain.
    bool plain = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) plain = false;
    if (plain) return false;
    const std::string bytes = cp932::fromUtf8(text);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Half-width katakana are the single bytes 0xA1 to 0xDF and fall between the two ranges.
        // The loop returns at the first lead byte, so it never tests a trail byte.
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) return true;
    }
    return false;
}

// Runs the tests in a fixed order, length, range, decimals, each on x before y, so the first
// failing test names the refusal. A length or range refusal leaves `decimals` untouched.
ValueRefusal checkLoadedPair(const std::string& x, const std::string& y, int& decimals)
{
    if (cp932::byteLength(x) > MAX_TEXT_BYTES || cp932::byteLength(y) > MAX_TEXT_BYTES) return ValueRefusal::Length;
    for (const std::string* t : {&x, &y}) {
        try {
            // The limit itself passes: 999999 is accepted, 999999.5 is refused.
            if (num::val(*t) > MAX_VALUE) return ValueRefusal::Range;
        } catch (const num::OverflowError&) {
            return ValueRefusal::Range;  // "1E999": far beyond the limit
        }
    }
    for (const std::string* t : {&x, &y}) {
        // Each pass overwrites `decimals`: after success it holds the count of y, after a refusal
        // here that of the refused text.
        decimals = num::decimalCount(*t);
        if (decimals > MAX_DECIMALS) return ValueRefusal::Decimals;
    }
    return ValueRefusal::None;
}

// Cuts without losing a character, so folder + base + ext gives the path again:
// "C:\data\run.1.csv" becomes "C:\data\", "run.1" and ".csv". A name without a dot leaves `ext`
// empty.
PathParts splitPath(std::string_view path)
{
    PathParts p;
    const size_t slash = path.find_last_of("/\\");
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    p.folder = std::string(path.substr(0, nameStart));
    const std::string_view name = path.substr(nameStart);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        p.base = std::string(name);
    } else {
        p.base = std::string(name.substr(0, dot));
        p.ext = std::string(name.substr(dot));
    }
    return p;
}

// Dots in folder names do not count: "a.b/c.d.txt" gives 2.
int nameDots(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return static_cast<int>(std::count(name.begin(), name.end(), '.'));
}

files::fs::path sysFolder(const Session& s)
{
    const files::fs::path f = s.sysFile("");
    // A path ending in a separator has no file name; parent_path() then drops just that separator,
    // "/x/sys/" becoming "/x/sys".
    return f.has_filename() ? f : f.parent_path();
}

files::fs::path folderFilePath(const Session& s) { return s.sysFile("F_BASYO"); }

// A blank stem means no data file name is set, and the session's own path is used instead.
files::fs::path settingsFilePath(const Session& s)
{
    const std::string stem = num::trim(s.data.DATA_BASE_PATH);
    return stem.empty() ? files::resolveNoCase(s.vscPath()) : files::sideFilePath(stem, ".VSC");
}

files::fs::path titleFilePath(const Session& s)
{
    const std::string stem = num::trim(s.data.DATA_BASE_PATH);
    return stem.empty() ? files::resolveNoCase(s.hdiPath()) : files::sideFilePath(stem, ".HDI");
}

void unloadWindow(QPointer<plat::FormWindow>& w)
{
    if (!w) return;
    w->unload();
    // Deletion waits for the event loop, so code of the window still on the call stack can finish.
    // The pointer is cleared at once, so callers see the window as closed before it is destroyed.
    w->deleteLater();
    w = nullptr;
}

void reportWriteFailure(MainForm& m, const files::WriteResult& r)
{
    // The busy pointer goes first, since the message box waits for the user.
    m.setBusyCursor(false);
    std::string text = "ファイルに書き込めませんでした。\r\n" + r.path.string();
    if (!r.message.empty()) text += "\r\n(" + r.message + ")";
    plat::msgBox(&m, text, "FILE ERROR", plat::Buttons::OK, plat::Icon::Information);
}

}  // namespace korvel::filecmd
