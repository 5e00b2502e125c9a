#pragma once
// The recordings of one case against the file checked in for it,
// tests/data/golden/<case>.txt: named sections of text lines, in order. A
// section up to kFullLines lines is kept in full; a longer one as its line
// count and one hash per kChunkLines lines, so the checked-in data stay
// small and a change is still placed to a stretch of lines.
//
//   KORVEL_UPDATE_GOLDEN=1   rewrites the files in the source tree instead of
//                            comparing (scripts/record_golden.sh)
//   KORVEL_GOLDEN_DUMP=DIR   also writes every case in full to DIR/<case>.txt,
//                            for a diff of two builds or two commits
// On a mismatch the case is written in full to <build>/golden-actual/.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "golden/recording_text.h"

namespace golden {

inline constexpr std::size_t kFullLines = 160;
inline constexpr std::size_t kChunkLines = 64;

class Store {
public:
    explicit Store(std::string caseName) : name_(std::move(caseName)) {}
    void add(const std::string& section, Lines lines);
    // Success when every section matches (or the file was rewritten); else
    // the first differing line of each section that differs.
    ::testing::AssertionResult check() const;

    const std::string& name() const { return name_; }
    // The text as it is checked in.
    std::string stored() const;
    // Every section in full.
    std::string full() const;

private:
    std::string name_;
    std::vector<std::pair<std::string, Lines>> sections_;
};

}  // namespace golden
