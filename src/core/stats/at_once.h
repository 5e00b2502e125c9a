#pragma once
// Work that splits into parts independent of each other (the ranks of X and
// of Y, the rows of a long list) done on several cores at once.
//
// The parts run on the calling thread and on a few helper threads kept for
// the program's life, each part on one thread from its start to its end, so
// a part gives what it gives on its own: the results are those of the parts
// done one after the other, bit for bit. A helper that is slow to wake takes
// no part: the caller takes every part no helper has begun. On a machine so
// busy that the work took as long as the caller would have taken alone, the
// caller does the parts alone for a quarter of a second before it asks again.
#include <cstddef>
#include <functional>

namespace stats {

// Runs part(0) .. part(count - 1), each once, and returns when all have run.
// An exception a part throws is thrown here once every part has ended (the
// first part's that threw, in the order of the parts). Parts must not touch
// anything that the others write; a part that calls atOnce again runs that
// work on its own thread.
void atOnce(std::size_t count, const std::function<void(std::size_t)>& part);

// Whether work on `n` values is worth splitting: below this, waking a helper
// costs more than the part it would take.
inline bool worthSplitting(std::size_t n) { return n >= 8192; }

// The parts worth making of `n` items of work that takes about as long per
// item: parts of `least` items at least, at most `most` parts; 1 where no
// helper would take a part (none, or the machine too busy of late).
std::size_t partsFor(std::size_t n, std::size_t least, std::size_t most);

// The first item of part k of `parts` over n items (k = parts gives n).
inline std::size_t partStart(std::size_t n, std::size_t parts, std::size_t k) { return n * k / parts; }

// body(from, to) over items 0..n-1: a long run of them (tens of thousands
// of texts copied or rows written, each item on its own) in up to four
// parts side by side, a short one at once on the calling thread.
void inParts(std::size_t n, const std::function<void(std::size_t, std::size_t)>& body);

}  // namespace stats
