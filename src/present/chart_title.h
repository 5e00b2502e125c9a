#pragma once
// The graph window's chart title (its box EDIT17): the title the window
// starts with, and the title in force, which the copies of the graph
// window's plots print and the evaluation window's copies take at its
// opening.
#include <string>
#include <string_view>

#include "core/records/session.h"

namespace platform {
class FormWindow;
}  // namespace platform

namespace present {

// The title the window starts with: the stored one trimmed, or, with none
// stored, "相関性：" and the axis titles, each marked unless it is the
// default one.
std::string startingChartTitle(const records::MainGraphSettings& g, std::string_view stored);

// The chart title in force in the graph window `graph`, trimmed, without
// line breaks: its box's text, unless the box holds a character the files
// cannot hold; then the title last Entered or stored (entry 15), or, with
// none, the one the window starts with.
std::string chartTitleInForce(platform::FormWindow& graph, const records::Session& s);

// The chart title's Enter of a text the files hold: that title is the one
// in force from now on, for every reader (the copies, the evaluation window,
// the close and the stores, which keep it through a text refused later).
void chartTitleEntered(platform::FormWindow& graph, records::Session& s);

}  // namespace present
