#include "present/chart_title.h"

#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "platform/form_window.h"
#include "present/file_text.h"

namespace present {

std::string startingChartTitle(const records::MainGraphSettings& g, std::string_view stored)
{
    if (!numeric::isBlank(stored)) return numeric::trim(stored);
    const std::string xMark = numeric::trim(g.X_AXIS_TITLE) == "X-axis" ? "" : "(X)";
    const std::string yMark = numeric::trim(g.Y_AXIS_TITLE) == "Y-axis" ? "" : "(Y)";
    return "相関性：" + g.X_AXIS_TITLE + xMark + " vs " + g.Y_AXIS_TITLE + yMark;
}

std::string chartTitleInForce(platform::FormWindow& graph, const records::Session& s)
{
    // While the box holds a refused text: the title last Entered or stored,
    // else the one the window would start with again.
    const std::string committed = startingChartTitle(s.mainGraph, s.settings.SETTINGS[files::VscEntry::GRAPH_TITLE]);
    return numeric::trim(numeric::withoutLineBreaks(textInForce(graph.control("EDIT17").text(), committed)));
}

void chartTitleEntered(platform::FormWindow& graph, records::Session& s)
{
    s.settings.SETTINGS[files::VscEntry::GRAPH_TITLE] = chartTitleInForce(graph, s);
}

}  // namespace present
