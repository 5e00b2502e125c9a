/*
 * Copies the plot scales typed into a window to the report options as texts, driven by a table
 * with one row per option. takePrintCopies reads the controls a row names and overwrites the
 * option, so the copies change only when it is called again.
 */
#include "report/print_copies.h"

#include "numeric/number_format.h"
#include "numeric/text.h"
#include "params/scale_check.h"
#include "platform/form_window.h"

namespace korvel {

namespace {

using K = PrintCopy::Kind;

// After the kind come the box, the step box and the divisions list; null marks a control that the
// kind does not read.
constexpr PrintCopy kEvalCopies[] = {
    {&ReportOptions::PRINT_DIFF_X_MIN, K::Value, "EDIT28", nullptr, nullptr},
    {&ReportOptions::PRINT_DIFF_X_MAX, K::Maximum, "EDIT28", "EDIT29", "COMBO5"},
    {&ReportOptions::PRINT_DIFF_X_DIVISIONS, K::Divisions, nullptr, nullptr, "COMBO5"},
    {&ReportOptions::PRINT_DIFF_Y_DIVISIONS, K::Divisions, nullptr, nullptr, "COMBO6"},
    {&ReportOptions::PRINT_DIFF_Y_STEP, K::Value, "EDIT30", nullptr, nullptr},
    {&ReportOptions::PRINT_RESID_X_MIN, K::Value, "EDIT31", nullptr, nullptr},
    {&ReportOptions::PRINT_RESID_X_MAX, K::Maximum, "EDIT31", "EDIT32", "COMBO7"},
    {&ReportOptions::PRINT_RESID_X_DIVISIONS, K::Divisions, nullptr, nullptr, "COMBO7"},
    {&ReportOptions::PRINT_RESID_Y_DIVISIONS, K::Divisions, nullptr, nullptr, "COMBO8"},
    {&ReportOptions::PRINT_RESID_Y_STEP, K::Value, "EDIT33", nullptr, nullptr},
};

double valueOf(plat::FormWindow& w, const char* name) { return scale::valueOf(w.control(name).text()); }

// A value that cannot be formatted gives an empty text.
std::string picture(double v, int d) { return num::formatPlain(v, d).value_or(std::string()); }

}  // namespace

std::span<const PrintCopy> evalPrintCopies() { return kEvalCopies; }

void takePrintCopies(plat::FormWindow& w, std::span<const PrintCopy> copies, ReportOptions& report, int d)
{
    for (const PrintCopy& c : copies) {
        std::string& field = report.*c.field;
        switch (c.kind) {
        case K::Value: field = picture(valueOf(w, c.box), d); break;
        // The maximum is not typed in but derived as start + step × divisions: 10, 20 and 4 give
        // 90.
        case K::Maximum:
            field = picture(valueOf(w, c.box) + valueOf(w, c.step) * valueOf(w, c.list), d);
            break;
        case K::Divisions: {
            // Divisions stay text and are not formatted with d. Inner spaces go too, so "1 0"
            // becomes "10".
            std::string t = w.control(c.list).text();
            std::erase(t, ' ');
            field = num::trim(t);
            break;
        }
        }
    }
}

}  // namespace korvel
