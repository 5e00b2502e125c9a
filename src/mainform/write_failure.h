#pragma once
// The one report of a file that could not be written. The command that was
// writing ends; what it had not yet changed stays as it was.
#include "files/file_io.h"

namespace plat {
class FormWindow;
}

namespace korvel {

// Tells the user, over `owner`, that a file could not be written (the file's
// path and the system's reason), with the normal pointer back.
void reportWriteFailure(plat::FormWindow& owner, const files::WriteResult& r);

}  // namespace korvel
