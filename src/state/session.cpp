#include "state/session.h"

#include "files/file_io.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"

namespace korvel {
namespace {

std::string under(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder + "/" + name;
}

}  // namespace

std::string Session::sysFile(const std::string& name) const
{
    return under(app.CURRENT_FOLDER, "SYS_F/" + name);
}
std::string Session::dataFolder() const { return under(app.CURRENT_FOLDER, "DATA_F"); }
std::string Session::exportFolder() const { return under(app.CURRENT_FOLDER, "EXPORT_F"); }

// An existing side file whose name differs only in letter case is the same
// file to the user, so it is the one read and replaced.
std::string Session::sidePath(const std::string& ext) const { return sidePathOf(data.DATA_BASE_PATH, ext); }

std::string Session::sidePathOf(const std::string& stemText, const std::string& ext) const
{
    return files::sideFilePath(stemText, app.CURRENT_FOLDER, ext).string();
}

std::string Session::vscPath() const { return sidePath(".VSC"); }
std::string Session::hdiPath() const { return sidePath(".HDI"); }

bool rsValueShown(const Session& s)
{
    try {
        return num::val(s.app.SKIP_SPEARMAN) == 0;
    } catch (const num::OverflowError&) {
        return false;
    }
}

}  // namespace korvel
