#include "core/files/snapshot.h"

#include "core/files/stored_path.h"
#include "core/numeric/text.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace files {
namespace {

fs::path pairSnapshot(const fs::path& sys) { return sys / PAIR_SNAPSHOT_NAME; }
fs::path settingsSnapshot(const fs::path& sys) { return sys / SETTINGS_SNAPSHOT_NAME; }
fs::path originFile(const fs::path& sys) { return sys / SNAPSHOT_ORIGIN_NAME; }
fs::path pairBytes(const fs::path& sys) { return sys / PAIR_BYTES_NAME; }

// The side files a data set may have, each with its kept bytes, what the
// origin says of it and what a restore did with it: one way of taking and
// giving back for every one of them.
struct SideFileRow {
    const char* ext;
    const char* keptBytes;
    // Taken only with the record the open read of it (the settings, whose
    // snapshot record a restore reads back); else whatever the file holds.
    bool withRecord;
    bool SnapshotOrigin::*restorable;
    bool SnapshotOrigin::*absent;
    bool RestoreOutcome::*written;
    bool RestoreOutcome::*removed;
    bool RestoreOutcome::*notRemoved;
};
constexpr SideFileRow kSideFiles[] = {
    {".VSC", SETTINGS_BYTES_NAME, true, &SnapshotOrigin::settingsRestorable, &SnapshotOrigin::settingsAbsent,
     &RestoreOutcome::settingsWritten, &RestoreOutcome::settingsRemoved, &RestoreOutcome::settingsNotRemoved},
    {".HDI", TITLES_BYTES_NAME, false, &SnapshotOrigin::titlesRestorable, &SnapshotOrigin::titlesAbsent,
     &RestoreOutcome::titlesWritten, &RestoreOutcome::titlesRemoved, &RestoreOutcome::titlesNotRemoved},
};

// Gives `target` the bytes kept in `copy`; a file that already holds them is
// left alone. Both are read in pieces, whatever their length.
WriteResult putBack(const fs::path& copy, const fs::path& target)
{
    if (!canReadFile(copy))
        return writeFailed(target, WriteFault::KeptCopyUnreadable,
                           "the snapshot " + copy.string() + " cannot be read");
    if (sameBytes(copy, target)) return alreadyWritten(target);
    return copyFile(copy, target);
}

const char* flag(bool b) { return b ? "1" : "0"; }

// True when `bytes`, `records` records of two quoted fields each, hold no
// byte beyond ASCII and no quote or line end but the four quotes, the CR and
// the LF each record puts around its fields: every field was then single-byte
// characters without a quote or a line end, which a record stores as they
// stand between quotes, their bytes their own code page 932. One pass
// over the buffer, which the compiler makes wide, instead of a test of
// every field character by character before it is copied.
bool onlyPlainFields(std::string_view bytes, std::size_t records)
{
    std::size_t quotes = 0, lineEnds = 0;
    unsigned char any = 0;
    for (const unsigned char c : bytes) {
        quotes += c == '"';
        lineEnds += (c == '\r') + (c == '\n');
        any |= c;
    }
    return quotes == 4 * records && lineEnds == 2 * records && any < 0x80;
}

// The pair snapshot's bytes, a record of two fields a pair. The texts of as
// good as every data set are plain record fields, their own bytes: they are
// copied straight into one buffer sized once, and checked there in one pass.
// Any other text sends the whole snapshot through the record writer's
// quoting and code page 932.
std::string pairRecordBytes(const std::vector<PairText>& pairs)
{
    std::size_t size = 1;  // the end-of-file byte
    for (const PairText& p : pairs) size += p.x.size() + p.y.size() + 7;  // "x","y" CR LF
    std::string bytes(size, '\0');
    char* out = bytes.data();
    const auto put = [&out](std::string_view text) {
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    for (const PairText& p : pairs) {
        put("\"");
        put(p.x);
        put("\",\"");
        put(p.y);
        put("\"");
        put(CRLF);
    }
    *out = EOF_BYTE;
    if (onlyPlainFields(std::string_view(bytes).substr(0, size - 1), pairs.size())) return bytes;
    std::string lines;
    for (const PairText& q : pairs) appendRecord(lines, {q.x, q.y});
    return recordFileBytes(lines);
}

// Only the run that takes the snapshots reads them back: a new run binds no
// data set until an open or a save has taken them afresh. So they are
// replaced whole, but not waited onto the disk.
constexpr Durability kWorkFile = Durability::ThisRun;

// The origin record as the file's bytes: the two paths kept so that they
// read back as the same paths whatever their folders are called.
Record originFields(const SnapshotOrigin& o)
{
    const auto kept = [](const std::string& path) { return storedPathBytes(path, fieldBytes(path)); };
    return {kept(o.stem),           kept(o.dataFilePath),     flag(o.pairsRestorable), flag(o.settingsRestorable),
            flag(o.settingsAbsent), flag(o.titlesRestorable), flag(o.titlesAbsent)};
}

WriteResult writeOrigin(const fs::path& sys, const SnapshotOrigin& o)
{
    return writeRecordBytes(originFile(sys), originFields(o), kWorkFile);
}

// Marks the pairs, or every side file, of the origin as no longer
// restorable, first, so that a void write that fails after it can never lead
// to a restore.
WriteResult forgetOrigin(const fs::path& sys, bool pairs)
{
    auto o = readSnapshotOrigin(sys);
    if (!o) return alreadyWritten(originFile(sys));
    if (pairs) o->pairsRestorable = false;
    else
        for (const SideFileRow& f : kSideFiles) (*o).*f.restorable = (*o).*f.absent = false;
    return writeOrigin(sys, *o);
}

// Voids one snapshot: the origin, the record in its void form and the kept
// bytes emptied (the side files' all go with the settings record); the first
// failing write ends it.
std::optional<WriteResult> voidSnapshot(const fs::path& sys, bool pairs)
{
    const fs::path record = pairs ? pairSnapshot(sys) : settingsSnapshot(sys);
    if (!fileExists(record)) return std::nullopt;
    WriteResult r = forgetOrigin(sys, pairs);
    if (r) r = writeRecord(record, pairs ? Record{" ", " "} : Record(SETTINGS_FIELD_COUNT, " "), kWorkFile);
    std::vector<fs::path> kept;
    if (pairs) kept.push_back(pairBytes(sys));
    else
        for (const SideFileRow& f : kSideFiles) kept.push_back(sys / f.keptBytes);
    for (const fs::path& bytes : kept)
        if (r && fileExists(bytes)) r = replaceFile(bytes, "", kWorkFile);
    return r;
}

}  // namespace

WriteResult takeSnapshots(const fs::path& sysFolder, std::string_view stem, const fs::path& dataFilePath,
                          const std::vector<PairText>& pairs, const std::optional<SettingsFields>& settings,
                          bool loadWasCut)
{
    try {
        SnapshotOrigin o;
        o.stem = numeric::trim(stem);
        o.dataFilePath = dataFilePath.string();

        // The snapshots as they will stand, the files' own bytes being what a
        // restore gives back.
        const std::string pairRecords = pairRecordBytes(pairs);
        const std::string settingsRecord = settingsFileBytes(settings.value_or(SettingsFields{}));
        // The files' own bytes are copied in pieces, never held whole: a
        // side file may be megabytes of damage.
        const fs::path dataFile = resolveNoCase(dataFilePath);
        const bool dataRead = canReadFile(dataFile);
        SnapshotOrigin taken = o;
        taken.pairsRestorable = !loadWasCut && !pairs.empty() && dataRead;
        struct Part {
            fs::path path;
            std::string_view bytes;
            const fs::path* from;  // the file whose bytes these are, when there is one
        };
        std::vector<Part> parts = {
            {pairSnapshot(sysFolder), pairRecords, nullptr},
            {settingsSnapshot(sysFolder), settingsRecord, nullptr},
            {pairBytes(sysFolder), {}, dataRead ? &dataFile : nullptr},
        };
        fs::path sideFiles[std::size(kSideFiles)];
        for (std::size_t i = 0; i < std::size(kSideFiles); ++i) {
            const SideFileRow& f = kSideFiles[i];
            sideFiles[i] = sideFilePath(o.stem, f.ext);
            const bool recordRead = !f.withRecord || settings;
            const bool read = recordRead && canReadFile(sideFiles[i]);
            taken.*f.restorable = read;
            taken.*f.absent = !(f.withRecord && settings) && !fileExists(sideFiles[i]);
            parts.push_back({sysFolder / f.keptBytes, {}, read ? &sideFiles[i] : nullptr});
        }
        const std::string takenOrigin = recordBytesFile(originFields(taken));
        parts.push_back({originFile(sysFolder), takenOrigin, nullptr});
        // The same data set taken again (opened once more): the folder holds
        // every snapshot already, and nothing is written.
        if (std::all_of(parts.begin(), parts.end(), [](const Part& f) {
                return f.from ? sameBytes(*f.from, f.path) : holdsBytes(f.path, f.bytes);
            }))
            return alreadyWritten(pairSnapshot(sysFolder));

        // The origin names no data set while the snapshots change, so a write
        // that fails half way can never pair one data set's snapshot with
        // another data set's files, and a restore asked of this one then
        // knows that it has nothing to give back.
        WriteResult r = writeOrigin(sysFolder, SnapshotOrigin{});
        for (const auto& f : parts) {
            if (!r) return r;
            r = f.from ? copyFile(*f.from, f.path, kWorkFile) : replaceFile(f.path, f.bytes, kWorkFile);
        }
        return r;
    } catch (const std::exception& e) {
        return writeFailed(sysFolder / PAIR_SNAPSHOT_NAME, e.what());
    }
}

std::optional<WriteResult> voidPairSnapshot(const fs::path& sysFolder) { return voidSnapshot(sysFolder, true); }

std::optional<WriteResult> voidSettingsSnapshot(const fs::path& sysFolder) { return voidSnapshot(sysFolder, false); }

std::optional<SnapshotOrigin> readSnapshotOrigin(const fs::path& sysFolder)
{
    RecordRead r = readLastRecordBytes(originFile(sysFolder), 7);
    if (!r.found || r.records == 0) return std::nullopt;
    // A path that names no file binds the snapshots to no data set.
    std::optional<std::string> stem = storedPathFromBytes(r.fields[0]);
    std::optional<std::string> dataFilePath = storedPathFromBytes(r.fields[1]);
    if (!stem || !dataFilePath) return std::nullopt;
    SnapshotOrigin o;
    o.stem = std::move(*stem);
    o.dataFilePath = std::move(*dataFilePath);
    o.pairsRestorable = numeric::trim(r.fields[2]) == "1";
    o.settingsRestorable = numeric::trim(r.fields[3]) == "1";
    o.settingsAbsent = numeric::trim(r.fields[4]) == "1";
    o.titlesRestorable = numeric::trim(r.fields[5]) == "1";
    o.titlesAbsent = numeric::trim(r.fields[6]) == "1";
    return o;
}

std::optional<std::vector<PairText>> readPairSnapshot(const fs::path& sysFolder)
{
    try {
        auto records = readAllRecords(pairSnapshot(sysFolder), 2);
        if (!records || records->empty() || records->size() > static_cast<size_t>(MAX_PAIRS)) return std::nullopt;
        std::vector<PairText> pairs;
        pairs.reserve(records->size());
        for (const Record& rec : *records) {
            PairText p{numeric::trim(rec[0]), numeric::trim(rec[1])};
            if (p.x.empty()) return std::nullopt;  // void, or a row without X: the file is left alone
            pairs.push_back(std::move(p));
        }
        return pairs;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<SettingsFields> readSettingsSnapshot(const fs::path& sysFolder)
{
    RecordRead r = readLastRecord(settingsSnapshot(sysFolder), SETTINGS_FIELD_COUNT);
    if (!r.found || r.records == 0) return std::nullopt;
    if (std::all_of(r.fields.begin(), r.fields.end(), [](const std::string& f) { return f == " "; }))
        return std::nullopt;  // void form
    SettingsFields fields{};
    std::copy(r.fields.begin(), r.fields.end(), fields.begin());
    return fields;
}

RestoreOutcome restoreFromSnapshots(const fs::path& sysFolder, std::string_view currentStem,
                                    const WrittenThisSession& writtenThisSession)
{
    RestoreOutcome out;
    // A failure beyond the writes' own reports (memory running out) is told
    // as a failed write too: of the file being given back, or of the
    // snapshots' folder while no file is known yet.
    const auto stopped = [&out](const fs::path& file, const char* reason) {
        out.failures.push_back(writeFailed(file, std::string("the restore stopped: ") + reason));
    };
    // Gives one file back; a failure in one leaves the other to be tried.
    const auto giveBack = [&](const char* keptBytes, const auto& targetOf) {
        fs::path target;
        try {
            target = targetOf();
            WriteResult w = putBack(sysFolder / keptBytes, target);
            if (w) return true;
            out.failures.push_back(std::move(w));
        } catch (const std::exception& e) {
            stopped(target.empty() ? sysFolder : target, e.what());
        }
        return false;
    };
    std::optional<SnapshotOrigin> origin;
    std::string stem;
    try {
        stem = numeric::trim(currentStem);
        origin = readSnapshotOrigin(sysFolder);
    } catch (const std::exception& e) {
        stopped(sysFolder, e.what());
        return out;
    }
    if (stem.empty()) return out;
    if (!origin || origin->stem != stem) {
        out.notTaken = true;
        return out;
    }

    if (origin->pairsRestorable) {
        out.pairsWritten = giveBack(PAIR_BYTES_NAME, [&] {
            const std::string& opened = origin->dataFilePath;
            return resolveNoCase(opened.empty() ? fs::path(stem + ".CSV") : fs::path(opened));
        });
    }
    // Each side file is given back only where this session's own write is
    // the last the file had; a file another copy of the program saved since,
    // or the user edited or copied in, holds none of this session's work and
    // stays as it is.
    for (const SideFileRow& f : kSideFiles) {
        const bool restorable = (*origin).*f.restorable;
        if (!restorable && !((*origin).*f.absent)) continue;
        fs::path side;
        bool held = false, own = false;
        try {
            side = sideFilePath(stem, f.ext);
            held = restorable && sameBytes(sysFolder / f.keptBytes, side);
            own = !held && fileExists(side) && writtenThisSession && writtenThisSession(side);
        } catch (const std::exception& e) {
            stopped(side.empty() ? sysFolder : side, e.what());
            continue;
        }
        if (restorable) {
            if (held || own) out.*f.written = giveBack(f.keptBytes, [&] { return side; });
            continue;
        }
        // Made since the open (a decimals choice, a title, a scale, a
        // level): without it the data set opens again as it first did.
        if (!own) continue;
        try {
            out.*f.removed = bool(removeFile(side));
            out.*f.notRemoved = !(out.*f.removed);
        } catch (const std::exception&) {
            out.*f.notRemoved = true;
        }
    }
    if (out.settingsWritten) {
        try {
            if (auto fields = readSettingsSnapshot(sysFolder))
                out.mainDivisions = (*fields)[VscField::MAIN_DIVISIONS];
        } catch (const std::bad_alloc&) {
            // The side file is back; the divisions held in memory stay as they were.
        }
    }
    return out;
}

}  // namespace files
