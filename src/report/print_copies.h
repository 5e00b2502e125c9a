#pragma once
// The scale copies a result window's print button takes for the print
// previews: one routine, a table per window.
#include <span>
#include <string>

#include "state/session.h"

namespace plat {
class FormWindow;
}

namespace korvel {

struct PrintCopy {
    enum class Kind {
        Value,      // the value of `box` as a number picture
        Maximum,    // value of `box` + value of `step` × value of `list`, as a number picture
        Divisions,  // the selected item of `list` without its blanks
    };
    std::string ReportOptions::*field;
    Kind kind;
    const char* box;
    const char* step;
    const char* list;
};

// The evaluation window's copies, in the order they are taken.
std::span<const PrintCopy> evalPrintCopies();

// Takes the copies from the window's controls as they stand, in the plain
// picture of d decimals, untrimmed (empty when d has no picture). Changes no
// control.
void takePrintCopies(plat::FormWindow& window, std::span<const PrintCopy> copies, ReportOptions& report, int d);

}  // namespace korvel
