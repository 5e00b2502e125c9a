#pragma once
// Record files: lines of comma-separated fields, each written between double
// quotes, CR LF after every line and the end-of-file byte after the last one.
// Reading follows the old sequential-input rules, so hand-edited or damaged
// files still read: a quoted field may hold commas, an unquoted one is trimmed,
// a line end separates fields like a comma, and fields are taken K at a time
// regardless of lines.
#include "core/files/file_io.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace files {

using Record = std::vector<std::string>;

// The fields of a whole record-file text, in file order, cut on its bytes:
// the readers cut a file's code page 932 bytes, then decode each field.
// Empty lines hold no field, and neither does a line of nothing but blanks,
// tabs and end-of-file bytes (what an editor leaves after the last record);
// a trailing comma gives an empty last field; a quoted field ends at its
// closing quote or, unclosed, at the line end; anything between a closing
// quote and the next comma is ignored.
std::vector<std::string> splitFields(std::string_view text);

// The same cut made on bytes as they arrive, piece by piece: each field goes
// to the sink as soon as it ends, so a reader keeps only what it wants of a
// file however long it is. A field may run over any number of pieces.
class FieldCutter {
public:
    struct Sink {
        // The field's bytes, valid during the call only.
        virtual void field(std::string_view bytes) = 0;
        // `count` empty fields in a row (a run of commas): as many calls of
        // field({}), which a sink that keeps few fields can take at once.
        virtual void emptyFields(size_t count)
        {
            while (count-- > 0) field({});
        }
        // The line that held the fields given since the last call ended.
        virtual void lineEnd() {}

    protected:
        ~Sink() = default;
    };
    explicit FieldCutter(Sink& sink) : sink_(sink) {}
    void feed(std::string_view bytes);
    // The end of the text: a field still open ends here.
    void finish();

private:
    enum class State { LineStart, FieldStart, Unquoted, Quoted, AfterQuote };
    void endField(bool trim);
    // The field open at a line end (or the text's end) ends, and the line with it.
    void endLine(bool quoted);
    Sink& sink_;
    State state_ = State::LineStart;
    bool lineHasField_ = false;  // a field of the current line went to the sink
    std::string field_;
};

// What a reader found in a record file.
struct [[nodiscard]] RecordRead {
    bool found = false;  // the file exists and could be read
    int records = 0;     // complete records of K fields in the file
    Record fields;       // always exactly K fields (empty texts where nothing was read)
    // The last complete record starts a line and no field follows it: the
    // file ends with lines of exactly its K fields, whatever line ends, blank
    // lines and end-of-file bytes an editor left after them. A field deleted
    // or added by hand, or a file cut short, leaves fields over, or a last
    // record that starts inside a line with fields of another.
    bool whole = false;
};

// The last complete record of K fields, each field decoded on its own (bytes
// that do not decode become U+FFFD in their own field); when the file holds
// no complete record, the fields it does hold padded with empty texts. A
// missing or unreadable file gives K empty fields with found = false.
RecordRead readLastRecord(const fs::path& path, int fieldCount);
// The same with each field's bytes as they stand in the file, not decoded:
// what a writer that changes some fields keeps of the others.
RecordRead readLastRecordBytes(const fs::path& path, int fieldCount);

// Every complete record of K fields, in order (an incomplete tail is dropped).
// Nothing when the file is missing or unreadable.
std::optional<std::vector<Record>> readAllRecords(const fs::path& path, int fieldCount);

// One record as its line: every field quoted, commas, CR LF. A double quote
// inside a field cannot be stored, so it becomes the full-width "＂"; a line
// break inside a field becomes a blank.
std::string formatRecord(const Record& fields);
// The same line appended to `text`, for files of many records.
void appendRecord(std::string& text, std::initializer_list<std::string_view> fields);

// A field's text (UTF-8) as the bytes a record file keeps: quote and line
// breaks replaced as formatRecord does, then code page 932.
std::string fieldBytes(std::string_view text);
// The bytes to write for `text` in a field whose bytes in the file are
// `kept`: `kept` itself when `text` is what they read as (or that with its
// double quotes made full-width, as every writer stores a quote), so that a
// field the program did not change reads back byte for byte, even where it
// is not code page 932; fieldBytes(text) otherwise.
std::string keptFieldBytes(std::string_view kept, std::string_view text);
// Replaces the file with one record whose fields are file bytes already
// (from readLastRecordBytes, fieldBytes or keptFieldBytes), written as they
// are, each between quotes; a field holding a double quote was read without
// them (a quoted field ends at its quote) and is written without them again.
WriteResult writeRecordBytes(const fs::path& path, const Record& byteFields,
                             Durability durability = Durability::Durable);
// The bytes writeRecordBytes writes.
std::string recordBytesFile(const Record& byteFields);
// That record's line appended to `bytes`, for files of many such records.
void appendRecordBytes(std::string& bytes, const Record& byteFields);

// Replaces the file with the records, one line each, and the end-of-file byte.
WriteResult writeRecords(const fs::path& path, const std::vector<Record>& records,
                         Durability durability = Durability::Durable);
WriteResult writeRecord(const fs::path& path, const Record& fields, Durability durability = Durability::Durable);
// The bytes of a record file of these lines (made by appendRecord or
// formatRecord): code page 932 and the end-of-file byte.
std::string recordFileBytes(std::string_view lines);
// Replaces the file with record lines made by appendRecord, and the end-of-file byte.
WriteResult writeRecordText(const fs::path& path, std::string_view lines,
                            Durability durability = Durability::Durable);

}  // namespace files
