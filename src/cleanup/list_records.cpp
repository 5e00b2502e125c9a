/*
 * Takes a deletion list apart as raw bytes: splitRecords cuts the file into records, recordItem
 * takes the first item of each, and trimBlanks strips the blanks around it. beginsWithToken uses
 * the same trimming to test a text for its opening token. The functions keep no state and return
 * copies, so results do not depend on the input buffer.
 */
#include "cleanup/list_records.h"

namespace cleanup {

namespace {

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::string trimBlanks(std::string_view text)
{
    // Character boundaries, walking from the start.
    size_t begin = text.size();
    size_t end = 0;  // one past the last character that is not a blank
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A lead byte at the very end counts as one character, which keeps the read of text[i + 1]
        // inside the text.
        const size_t len = isLeadByte(c) && i + 1 < text.size() ? 2 : 1;
        const bool blank = c == 0x20 || (len == 2 && c == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40);
        if (!blank) {
            if (begin == text.size()) begin = i;
            // `end` moves on at each non-blank character, so inner blanks stay: " A B " gives
            // begin 1, end 4 and "A B".
            end = i + len;
        }
        i += len;
    }
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

bool beginsWithToken(std::string_view text, std::string_view token)
{
    const std::string t = trimBlanks(text);
    // substr stops at the end of the text, so a text shorter than the token just compares unequal.
    return std::string_view(t).substr(0, token.size()) == token;
}

std::vector<std::string> splitRecords(std::string_view file)
{
    if (!file.empty() && file.back() == '\x1A') file.remove_suffix(1);
    std::vector<std::string> records;
    size_t start = 0;
    while (start < file.size()) {
        const size_t cr = file.find('\r', start);
        if (cr == std::string_view::npos) {
            records.emplace_back(file.substr(start));
            break;
        }
        records.emplace_back(file.substr(start, cr - start));
        start = cr + 1;
        // A final line end adds no empty record, but two in a row do: "A\r\n\r\nB\r\n" gives "A",
        // "" and "B".
        if (start < file.size() && file[start] == '\n') ++start;
    }
    return records;
}

std::string recordItem(std::string_view record)
{
    // Only half-width blanks are skipped here. After a leading full-width blank the quote is not
    // seen as an opening one, and the item is read as unquoted.
    const size_t first = record.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    record.remove_prefix(first);
    if (record.front() == '"') {
        record.remove_prefix(1);
        const size_t close = record.find('"');
        // Without a closing quote the whole rest of the record is the item, commas and colons
        // included.
        if (close == std::string_view::npos) return trimBlanks(record);
        const std::string_view rest = record.substr(close + 1);
        if (!rest.empty() && rest.front() != ',' && rest.front() != ':') return {};
        return trimBlanks(record.substr(0, close));
    }
    return trimBlanks(record.substr(0, record.find_first_of(",:")));
}

}  // namespace cleanup
