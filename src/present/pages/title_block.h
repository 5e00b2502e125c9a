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

// The number a stored size text reads as. A number too large to hold reads
// as 0, no size: a damaged title file still prints and opens.
double storedTitleSize(std::string_view sizeText);

// The printed font size for the stored size: 18 -> 16, 16 -> 14, 14 -> 12;
// any other size prints no title.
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
