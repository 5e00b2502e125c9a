#pragma once
// The spreadsheet export: EXPORT_F/THE_KORVEL_<yyyymmddhhmmss>.CSV, two
// header lines and one line per data-list row, five cells each,
// CR LF, no end-of-file byte.
#include "core/files/pair_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace files {

// Local date and time of the export, as the caller read it from its clock.
struct ExportStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "THE_KORVEL_" + yyyymmddhhmmss + ".CSV"
std::string exportFileName(const ExportStamp& stamp);

// One cell of the export from a title or a value text: trimmed; a text that
// begins with "=", "+", "-" or "@" and is no plain number gets a leading
// apostrophe, so the spreadsheet shows it instead of running it; a cell with a
// comma, a double quote or a line break is quoted as CSV quotes.
std::string exportCell(std::string_view text);

// The file's text (UTF-8): header lines from the two axis titles, then row i
// of `rows` as pair i, each through exportCell.
std::string exportText(std::string_view xTitle, std::string_view yTitle, const std::vector<PairText>& rows);

// Writes the export into `exportFolder` and reports the file written.
WriteResult writeExportFile(const fs::path& exportFolder, const ExportStamp& stamp, std::string_view xTitle,
                            std::string_view yTitle, const std::vector<PairText>& rows);

}  // namespace files
