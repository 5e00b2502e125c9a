#pragma once
// Paths the program keeps for itself in its own files: the record of which
// data set the snapshots were taken for, and the folder file F_BASYO.
//
// A path is kept as its file has always kept a text (code page 932) whenever
// that form reads back as the same path: every name of ASCII and of the
// Japanese characters code page 932 holds. Any other path (a letter code page 932 lacks, as in
// "résultats"; a character it keeps only as a look-alike, as the wave dash
// another system writes; bytes that are no UTF-8 at all; or a character the
// file's form itself changes) is kept as its own bytes instead: a lead byte
// that code page 932 never writes, then the bytes, each blank, control, "%",
// double quote and non-ASCII byte as %XX. Older files never hold that lead
// byte, so each reads as it always did.
#include <optional>
#include <string>
#include <string_view>

namespace files {

inline constexpr char STORED_PATH_LEAD = '\xFF';

// What a file keeps for `path`, given `ordinary`: the bytes the file's own
// form writes for it as a text. `ordinary` itself when it reads back (decoded
// from code page 932 and trimmed) as `path`, else the escaped form.
std::string storedPathBytes(std::string_view path, std::string_view ordinary);

// The path kept in `bytes` as they stand in the file (blanks around them
// allowed): the escaped form gives its bytes back; any other is code page
// 932, decoded and trimmed as the file has always been read. A path holding
// a zero byte, escaped or raw, names no file (the system would read it only
// up to that byte, a shorter name than the one kept): nothing is given.
std::optional<std::string> storedPathFromBytes(std::string_view bytes);

}  // namespace files
