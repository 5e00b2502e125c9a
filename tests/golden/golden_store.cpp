/*
 * Collects the text sections of a case and compares them with its recorded file, or rewrites that
 * file when asked. The stored form is written by stored() and read back by parse(), so the two
 * must change together, and a change to the hash or the chunk size makes existing chunked
 * recordings mismatch. A comparison goes through difference() section by section and gathers every
 * mismatch into one message before it fails.
 */
#include "golden/golden_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace golden {

namespace {

namespace fs = std::filesystem;

// Hashes the lines from "from" up to but not including "to", in unsigned arithmetic that may wrap.
// The newline mixed in after each line keeps the lines "ab" apart from "a", "b".
std::string hash(const Lines& lines, std::size_t from, std::size_t to)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = from; i < to; ++i) {
        // The unsigned char matters: a signed one would extend its sign for bytes above 127 and
        // give other hashes on other platforms.
        for (unsigned char ch : lines[i]) h = (h ^ ch) * 1099511628211ull;
        h = (h ^ '\n') * 1099511628211ull;
    }
    char b[20];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return b;
}

std::vector<std::string> chunkHashes(const Lines& lines)
{
    std::vector<std::string> out;
    // The last chunk may be short: 200 lines give three chunks of 64 and one of 8.
    for (std::size_t i = 0; i < lines.size(); i += kChunkLines)
        out.push_back(hash(lines, i, std::min(lines.size(), i + kChunkLines)));
    return out;
}

// 160 lines are still kept in full; 161 become three hashes.
bool keptInFull(const Lines& lines) { return lines.size() <= kFullLines; }

// The replicate view draws its scatter frame back over the fan whenever the
// window can be repainted, and the worker threads decide how many lines lie
// between two repaints: those drawings are compared by their records only.
bool paceDependent(const std::string& section) { return section == "eval.run" || section == "eval.kept"; }

// A section as the file holds it: its lines, or the hashes of its chunks.
struct Stored {
    // The number of lines drawn, not the size of body: 200 lines kept as hashes have a count of
    // 200 and a body of 4.
    std::size_t count = 0;
    bool full = true;
    Lines body;
};

std::vector<std::pair<std::string, Stored>> parse(std::istream& in)
{
    std::vector<std::pair<std::string, Stored>> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("## ")) continue;
        std::istringstream head(line.substr(3));
        std::string name, count, chunks;
        head >> name >> count >> chunks;
        Stored s;
        s.count = std::stoul(count.substr(count.find('=') + 1));
        s.full = chunks.empty();
        // The body is read by count, so a recorded line that itself starts with "## " is not taken
        // for a header.
        const std::size_t body = s.full ? s.count : std::stoul(chunks.substr(chunks.find('=') + 1));
        for (std::size_t i = 0; i < body && std::getline(in, line); ++i)
            s.body.push_back(s.full ? line : line.substr(2));
        out.emplace_back(name, std::move(s));
    }
    return out;
}

std::string goldenPath(const std::string& name) { return std::string(KORVEL_TEST_DATA) + "/golden/" + name + ".txt"; }

void writeText(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    // Binary mode keeps line ends as written on every platform, so recordings stay identical byte
    // for byte.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// What differs in one section, or empty.
std::string difference(const std::string& name, const Stored& want, const Lines& have)
{
    std::ostringstream msg;
    // The recorded form decides, not the present size: a section recorded with 150 lines is still
    // compared line by line when it now has 200.
    if (want.full) {
        const std::size_t n = std::min(want.body.size(), have.size());
        std::size_t i = 0;
        while (i < n && want.body[i] == have[i]) ++i;
        if (i == n && want.body.size() == have.size()) return {};
        msg << "  " << name << ": first difference at line " << i + 1 << " (" << want.count << " lines recorded, "
            << have.size() << " now)\n";
        msg << "    recorded: " << (i < want.body.size() ? want.body[i] : "(end)") << "\n";
        msg << "    now:      " << (i < have.size() ? have[i] : "(end)") << "\n";
        return msg.str();
    }
    const std::vector<std::string> now = chunkHashes(have);
    const std::size_t n = std::min(want.body.size(), now.size());
    std::size_t k = 0;
    while (k < n && want.body[k] == now[k]) ++k;
    if (k == n && want.body.size() == now.size() && want.count == have.size()) return {};
    const std::size_t from = k * kChunkLines, to = std::min(have.size(), from + kChunkLines);
    msg << "  " << name << ": lines " << from + 1 << "-" << from + kChunkLines << " differ (" << want.count
        << " lines recorded, " << have.size() << " now); those lines now:\n";
    for (std::size_t i = from; i < to; ++i) msg << "    " << have[i] << "\n";
    return msg.str();
}

}  // namespace

void Store::add(const std::string& section, Lines lines)
{
    // The header is split at blanks when read back, so the second word of a name would be taken
    // for the line count.
    if (section.find(' ') != std::string::npos) throw std::logic_error("a section name without blanks: " + section);
    sections_.emplace_back(section, std::move(lines));
}

std::string Store::stored() const
{
    std::ostringstream out;
    for (const auto& [name, lines] : sections_) {
        if (keptInFull(lines)) {
            out << "## " << name << " lines=" << lines.size() << "\n";
            for (const std::string& l : lines) out << l << "\n";
        } else {
            const std::vector<std::string> chunks = chunkHashes(lines);
            out << "## " << name << " lines=" << lines.size() << " chunks=" << chunks.size() << "\n";
            for (const std::string& h : chunks) out << "= " << h << "\n";
        }
    }
    return out.str();
}

std::string Store::full() const
{
    std::ostringstream out;
    for (const auto& [name, lines] : sections_) {
        out << "## " << name << " lines=" << lines.size() << "\n";
        for (const std::string& l : lines) out << l << "\n";
    }
    return out.str();
}

::testing::AssertionResult Store::check() const
{
    // Comes before the update branch returns, so a dump is written when recording as well as when
    // comparing.
    if (const char* dump = std::getenv("KORVEL_GOLDEN_DUMP"); dump && *dump)
        writeText(fs::path(dump) / (name_ + ".txt"), full());
    const std::string path = goldenPath(name_);
    if (const char* update = std::getenv("KORVEL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        writeText(path, stored());
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure()
               << "no recording " << path << " (scripts/record_golden.sh records every case)";
    const auto want = parse(in);
    std::map<std::string, const Stored*> byName;
    // These pointers lead into want, which must stay unchanged while byName is in use.
    for (const auto& [n, s] : want) byName[n] = &s;
    std::ostringstream msg;
    std::map<std::string, bool> seen;
    for (const auto& [n, lines] : sections_) {
        seen[n] = true;
        const auto it = byName.find(n);
        if (it == byName.end()) msg << "  " << n << ": not recorded (" << lines.size() << " lines now)\n";
        else if (!paceDependent(n)) msg << difference(n, *it->second, lines);
    }
    // The loop above sees only sections drawn now; this one finds those that exist in the
    // recording alone.
    for (const auto& [n, s] : want)
        if (!seen.count(n)) msg << "  " << n << ": recorded, not drawn now\n";
    if (msg.str().empty()) return ::testing::AssertionSuccess();
    const fs::path actual = fs::path(KORVEL_BIN_DIR) / "golden-actual" / (name_ + ".txt");
    writeText(actual, full());
    return ::testing::AssertionFailure() << "case " << name_ << " differs from " << path << ":\n"
                                         << msg.str() << "  (every line as drawn now: " << actual.string() << ")";
}

}  // namespace golden
