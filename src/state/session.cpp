#include "state/session.h"

namespace korvel {
namespace {

std::string trimBlanks(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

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

std::string Session::vscPath() const
{
    std::string stem = trimBlanks(data.DATA_BASE_PATH);
    return stem.empty() ? under(app.CURRENT_FOLDER, ".VSC") : stem + ".VSC";
}

std::string Session::hdiPath() const
{
    std::string stem = trimBlanks(data.DATA_BASE_PATH);
    return stem.empty() ? under(app.CURRENT_FOLDER, ".HDI") : stem + ".HDI";
}

}  // namespace korvel
