// The clipboard paste scanner, one column and two.
#include "windows/main/entry/paste_scan.h"

#include <cstdlib>
#include <string_view>

using windows::main::entry::PASTE_MAX_VALUES;
using windows::main::entry::PasteEnd;
using windows::main::entry::PasteKind;
using windows::main::entry::PasteScan;
using windows::main::entry::PasteText;
using windows::main::entry::aboveValueLimit;
using windows::main::entry::buildListRows;
using windows::main::entry::firstLineSeparators;
using windows::main::entry::pasteText;
using windows::main::entry::scanPaste;

using namespace windows::main::entry;

// Scans the same input as either paste kind; a broken rule aborts, which the fuzzer reports as a
// crash, while a paste not taken is a normal result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The length comes from `size`, so a zero byte does not cut the text short.
    const std::string_view clip(reinterpret_cast<const char*>(data), size);
    const PasteText t = pasteText(clip);
    if (t.blank) return 0;
    (void)firstLineSeparators(t.text);
    for (PasteKind kind : {PasteKind::OneColumn, PasteKind::TwoColumns}) {
        const PasteScan s = scanPaste(t.text, kind);
        // The limit holds for each column by itself, however the scan ended, so it is tested
        // before `s.end`.
        if (s.x.size() > static_cast<size_t>(PASTE_MAX_VALUES) || s.y.size() > static_cast<size_t>(PASTE_MAX_VALUES))
            std::abort();
        // Only a taken paste has its values checked, with empty ones passed over; the row count
        // comes from x.
        if (s.end == PasteEnd::Taken) {
            // Every value kept passed the checks.
            for (const auto* col : {&s.x, &s.y})
                for (const std::string& v : *col)
                    if (!v.empty() && aboveValueLimit(v)) std::abort();
            (void)buildListRows(s.x, s.y, static_cast<int>(s.x.size()));
        }
    }
    return 0;
}
