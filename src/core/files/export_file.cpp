#include "core/files/export_file.h"

#include "core/numeric/text.h"

#include <cstdio>

namespace files {

std::string exportFileName(const ExportStamp& s)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", s.year, s.month, s.day, s.hour, s.minute, s.second);
    return std::string("THE_KORVEL_") + buf + ".CSV";
}

namespace {

// Sign, digits with at most one point, an optional exponent: what the
// spreadsheet reads as a number and nothing else.
bool plainNumber(std::string_view t)
{
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::string exportCell(std::string_view text)
{
    std::string cell = numeric::trim(text);
    // A text the spreadsheet would run as a formula is shown as text.
    if (!cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos && !plainNumber(cell))
        cell.insert(cell.begin(), '\'');
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string exportText(std::string_view xTitle, std::string_view yTitle, const std::vector<PairText>& rows)
{
    std::string t;
    t.reserve(64 + rows.size() * 32);
    t += "     ,     ,        ,         , ";
    t += CRLF;
    t += "     , No. ,";
    t += exportCell(xTitle);
    t += ',';
    t += exportCell(yTitle);
    t += ", ";
    t += CRLF;
    for (size_t i = 0; i < rows.size(); ++i) {
        t += "     , ";
        t += std::to_string(i + 1);
        t += " ,";
        t += exportCell(rows[i].x);
        t += ',';
        t += exportCell(rows[i].y);
        t += ", ";
        t += CRLF;
    }
    return t;
}

WriteResult writeExportFile(const fs::path& exportFolder, const ExportStamp& stamp, std::string_view xTitle,
                            std::string_view yTitle, const std::vector<PairText>& rows)
{
    const fs::path path = exportFolder / exportFileName(stamp);
    try {
        return replaceFile(path, encodeText(exportText(xTitle, yTitle, rows)));
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

}  // namespace files
