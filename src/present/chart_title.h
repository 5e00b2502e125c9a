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
// cannot hold; then the title last stored (entry 15), or, with none stored,
// the one the window starts with.
std::string chartTitleInForce(platform::FormWindow& graph, const records::Session& s);

}  // namespace present
