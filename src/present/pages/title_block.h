#pragma once
// The two title (or remark) lines a page prints from the data set's title
// side file, in one of three sizes.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/settings_store.h"
#include "platform/canvas.h"

namespace present::pages {

struct TitleTriple {
    std::string line1, line2, sizeText;
};

// The title side file as it is now, through the session's store; a page
// drawn from a print record alone has none and reads through one of its own.
files::TitleRead readTitles(files::SettingsStore* store, const std::filesystem::path& hdi);

// The page's triple as the title side file holds it now (empty texts when
// the file or the record is missing).
TitleTriple readTitleTriple(files::SettingsStore* store, const std::filesystem::path& hdi, int page);

// The sizes the title window offers, largest first.
inline constexpr std::array<int, 3> kTitleSizes{18, 16, 14};

// The size a stored size text stands for, by the one rule of the title window
// and the printed page: the number it starts with as a 16-bit whole number
// (halves to even) when that is a size the window offers; any other text,
// a number too large to hold included, reads as 18, so a hand-edited title
// file opens and prints as it shows. A blank text is no size: the window
// opens on 18 and the page prints no title.
std::optional<int> storedTitleSize(std::string_view sizeText);

// The printed font size for the stored size: 18 -> 16, 16 -> 14, 14 -> 12;
// a blank size prints no title.
std::optional<double> titleFontSize(const std::string& sizeText);

// Where a page's title goes. Per-size values are indexed by the stored size
// 18, 16, 14.
struct TitleBlockRow {
    enum class Anchor { Left, Centre };
    Anchor anchor = Anchor::Left;
    double x = 0, y = 0;
    std::array<double, 3> perByte{};  // Centre: width of half a byte's step
    std::array<double, 3> gap{};      // line 2 below line 1
};

// Both lines in ＭＳ 明朝 at the title size, black. Centred titles start left
// of x by half the longer line's byte length (blanks at both ends not
// counted) times perByte; lines are printed right-trimmed. With no valid
// size nothing is drawn and the font is left alone.
void drawTitleBlock(platform::Canvas& c, const TitleTriple& t, const TitleBlockRow& row);

}  // namespace present::pages
