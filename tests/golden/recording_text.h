#pragma once
// Recordings, records and files as stable text, one line each: numbers
// printed exactly (the shortest of %.15g and %.17g that reads back the
// same), texts quoted with their control characters escaped, and a folder
// that changes from run to run replaced by a fixed name. A diff of two such
// texts shows what a drawing changed.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "core/records/session.h"

namespace golden {

using Lines = std::vector<std::string>;

// The exact value of `v` in the fewest digits that read back as `v`.
std::string number(double v);
// `t` in double quotes: quote, backslash and control bytes escaped.
std::string quoted(const std::string& t);

// Every primitive in drawing order, one line each; a line "view ..." before
// the first primitive drawn under a new logical window or clip, and the fill
// style of circles where it decides what is painted.
Lines recordingLines(const platform::RecordingCanvas& c);

// Every field of the records, "group.FIELD = value" (arrays on one line).
Lines sessionLines(const records::Session& s);

// The fields of `after` that differ from `before`: "group.FIELD: old -> new".
Lines sessionChanges(const Lines& before, const Lines& after);

// Every file under `folder`, sorted by path: "path size=n" and its bytes
// quoted (CR LF and bytes above 0x7F escaped).
Lines folderLines(const std::string& folder);

// Every text and file written from here on reads `name` where it held
// `path` (the one replacement in force; an empty path ends it).
void replacePath(const std::string& path, const std::string& name);
std::string anonymised(std::string t);

}  // namespace golden
