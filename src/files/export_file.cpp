/*
 * Builds a CSV text of numbered X,Y rows under two heading lines and writes it, converted by
 * encodeText, to a file named after a time stamp.
 */
#include "files/export_file.h"

#include "numeric/text.h"

#include <cstdio>

namespace files {

// Zero padding keeps the digits aligned (month 3 prints as 03), so names sort by time. Two exports
// stamped with the same second share one name, and the later replaces the earlier.
std::string exportFileName(const ExportStamp& s)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", s.year, s.month, s.day, s.hour, s.minute,
                  s.second);
    return std::string("THE_KORVEL_") + buf + ".CSV";
}

std::string exportText(std::string_view xTitle, std::string_view yTitle, const std::vector<PairText>& rows)
{
    std::string t;
    t.reserve(64 + rows.size() * 32);
    // Only a size estimate; longer titles or values simply make the string grow.
    t += "     ,     ,        ,         , ";
    t += CRLF;
    t += "     , No. ,";
    t += num::trim(xTitle);
    t += ',';
    t += num::trim(yTitle);
    t += ", ";
    t += CRLF;
    for (size_t i = 0; i < rows.size(); ++i) {
        t += "     , ";
        t += std::to_string(i + 1);
        t += " ,";
        t += num::trim(rows[i].x);
        t += ',';
        t += num::trim(rows[i].y);
        t += ", ";
        t += CRLF;
    }
    return t;
}

WriteResult writeExportFile(const fs::path& exportFolder, const ExportStamp& stamp, std::string_view xTitle,
                            std::string_view yTitle, const std::vector<PairText>& rows)
{
    const fs::path path = exportFolder / exportFileName(stamp);
    // Building or converting the text can throw before replaceFile starts; the caller gets that as
    // a failed WriteResult too.
    try {
        return replaceFile(path, encodeText(exportText(xTitle, yTitle, rows)));
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

}  // namespace files
