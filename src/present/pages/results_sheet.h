#pragma once
// The printed results sheet: on its first page the scatter diagram of all
// pairs, the title line, the per-sample statistics, the correlation and
// regression block and the first 60 pairs; then, for all pairs, listing
// pages. Drawn in 0.1 mm on A4 portrait from the stored results of the last
// calculation; nothing is computed again.
#include "platform/canvas.h"
#include "present/pages/pair_listing.h"
#include "core/records/session.h"

namespace present::pages {

// The diagram's frame, 1100 units a side.
inline constexpr double kSheetLeft = 850, kSheetTop = 1250, kSheetRight = 1950, kSheetBottom = 2350;

// The scatter diagram in the lower right of the first page.
void drawSheetDiagram(platform::Canvas& c, const records::Session& s, const PrintTexts& t);
// Title line, statistics table and the correlation and regression block.
void drawSheetTexts(platform::Canvas& c, const records::Session& s, const PrintTexts& t);
// The whole first page: diagram, texts, first listing.
void drawResultsPage(platform::Canvas& c, const records::Session& s, const PrintTexts& t);
// The whole sheet, its first page already begun on `c`: the results page,
// then listing pages from pair 61 when `allPairs`.
void drawResultsSheet(platform::Canvas& c, const records::Session& s, const PrintTexts& t, bool allPairs,
                      const NextPage& next);

}  // namespace present::pages
