/*
 * Shows a failed write in a message box over the given window.
 */
#include "mainform/write_failure.h"

#include "platform/busy_pointer.h"
#include "platform/dialogs.h"

namespace korvel {

void reportWriteFailure(plat::FormWindow& m, const files::WriteResult& r)
{
    // Before the box, so it does not come up under the busy pointer.
    plat::normalPointer(m);
    std::string text = "ファイルに書き込めませんでした。\r\n" + r.path.string();
    if (!r.message.empty()) text += "\r\n(" + r.message + ")";
    plat::msgBox(&m, text, "FILE ERROR", plat::Buttons::OK, plat::Icon::Information);
}

}  // namespace korvel
