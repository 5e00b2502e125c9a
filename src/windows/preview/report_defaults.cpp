#include "windows/preview/report_defaults.h"

#include "windows/preview/preview_window.h"

namespace windows::preview {

namespace {

using R = records::ReportOptions;

// A start's value for a field, and the control that shows it: a check box
// ticked for 1, or the radio of the value. No control: the field alone.
struct Cell {
    bool set = false;
    const char* control = nullptr;
    int value = 0;
};
constexpr Cell to(const char* control, int value) { return {true, control, value}; }
constexpr Cell only(int value) { return {true, nullptr, value}; }
constexpr Cell unset() { return {}; }

struct DefaultRow {
    int R::*field;
    Cell form12, page7, page9;
};

// The page-9 start ticks CHECK17 and sets its field to agree.
const DefaultRow kDefaults[] = {
    {&R::POINT_MARKER, to("RADIO12", 1), to("RADIO29", 1), to("RADIO29", 1)},
    {&R::PRINT_GRID, to("CHECK6", 1), to("CHECK12", 1), to("CHECK12", 1)},
    {&R::PRINT_LINE_LEGEND, to("CHECK7", 1), to("CHECK17", 1), to("CHECK17", 1)},
    {&R::PRINT_EQUATION, to("CHECK8", 1), only(1), only(1)},
    {&R::TITLE_ONLY, to("CHECK10", 0), to("CHECK15", 0), to("CHECK15", 0)},
    {&R::PRINT_FILE_NAME, to("CHECK11", 1), to("CHECK14", 1), to("CHECK14", 1)},
    {&R::PRINT_ELLIPSE, to("CHECK19", 1), unset(), unset()},
    {&R::PRINT_ELLIPSE_LEGEND, to("CHECK20", 1), unset(), unset()},
    {&R::STATS_POSITION, to("RADIO16", 1), to("RADIO33", 1), to("RADIO33", 1)},
    {&R::SCATTER_LINES_OPTION, to("RADIO19", 1), unset(), unset()},
    {&R::BOOT_LINES_OPTION, unset(), to("RADIO37", 2), to("RADIO37", 2)},
    {&R::BOOT_LEGEND, unset(), to("CHECK16", 1), to("CHECK16", 1)},
    {&R::PAGE_SCALE, to("RADIO25", 1), to("RADIO38", 1), to("RADIO38", 1)},
    {&R::ORIENTATION, to("RADIO27", 1), to("RADIO41", 2), to("RADIO40", 1)},
};

const Cell& cellOf(const DefaultRow& r, StartColumn c)
{
    switch (c) {
    case StartColumn::Form12: return r.form12;
    case StartColumn::Form14Page7: return r.page7;
    case StartColumn::Form14Page9: break;
    }
    return r.page9;
}

}  // namespace

void applyStartDefaults(PreviewForm& w, StartColumn column)
{
    for (const DefaultRow& r : kDefaults) {
        const Cell& cell = cellOf(r, column);
        if (!cell.set) continue;
        w.s.report.*r.field = cell.value;
        if (!cell.control) continue;
        platform::Control& c = w.control(cell.control);
        // A radio is on for its value; a check box ticked for 1.
        c.setChecked(c.kind() == platform::Kind::Radio || cell.value != 0);
    }
}

}  // namespace windows::preview
