#pragma once
// Steps the graph window's handlers share.
#include <optional>
#include <string>
#include <string_view>

#include "windows/graph/graph_window.h"
#include "core/records/session.h"

namespace windows::graph {

using records::Session;

// True while `g` is still the loaded graph window (a redraw may unload it).
bool loaded(GraphForm& g);

// The precision limit as typed: trailing blanks off, cut at the first CR, trimmed.
std::string limitText(std::string_view text);

// The limit taken from the precision box showing `text` (by its Enter, or
// by the window's next command, which takes it left there): the text as typed
// (limitText). A text that is not one number (a unit after it, a decimal
// comma) is no figure to judge sigma by: it is refused as a scale value out
// of range is (the message), the box shows the limit in force again, and
// nothing is taken.
std::optional<std::string> takenLimit(GraphForm& g, std::string_view text);

// The verdict: precision mode on and the precision strictly below the limit's
// leading number.
bool precisionReliable(const Session& s, const std::string& limit);

// A scale value as its box shows it: the mask of d decimals, trimmed.
std::string displayForm(double v, int d);

// Store, recompute and tidy: the common end of every accepted scale change.
// A side file that cannot be written ends it after the message.
void storeAndRedraw(GraphForm& g);

}  // namespace windows::graph
