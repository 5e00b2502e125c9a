/*
 * Turns clipboard text into tested, trimmed values and builds numbered rows for the data list. The
 * text passes through pasteText first, its first line is judged by firstLineSeparators and
 * shapeAccepted, and scanPaste then cuts, tests and copies it. No state is kept between calls: the
 * outcome, including a refusal or a cancel, travels in the returned PasteScan.
 */
#include "windows/main/entry/paste_scan.h"

#include "windows/main/entry/list_row.h"
#include "core/numeric/text.h"

namespace windows::main::entry {
namespace {

bool isSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

int separatorsIn(std::string_view line)
{
    int n = 0;
    for (char c : line)
        if (isSeparator(c)) ++n;
    return n;
}

// The lines of the text: cut at LF, one CR before it dropped; a last line
// without LF is a line unless nothing but a CR is left of it.
std::vector<std::string_view> cutLines(std::string_view t)
{
    // The views point into the caller's text, which must outlive them. "1\r\n\r\n2" gives "1", an
    // empty line and "2".
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < t.size()) {
        size_t lf = t.find('\n', start);
        const bool last = lf == std::string_view::npos;
        if (last) lf = t.size();
        std::string_view line = t.substr(start, lf - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!last || !line.empty()) lines.push_back(line);
        start = lf + 1;
    }
    return lines;
}

// `i` is 0-based, so the last item reports 100: of 40 items, the first gives 2 (100 * 1 / 40,
// cut).
int percentOf(size_t i, size_t n) { return n == 0 ? 100 : static_cast<int>(100 * (i + 1) / n); }

}  // namespace

PasteText pasteText(std::string_view clipboard)
{
    PasteText p;
    // The byte order mark goes first, so that blanks behind it stand at the front when trimLeft
    // runs.
    p.text = numeric::trimLeft(numeric::withoutByteOrderMark(clipboard));
    p.blank = numeric::isBlank(p.text);
    return p;
}

int firstLineSeparators(std::string_view text)
{
    // Trimmed as scanPaste trims, so both see the same first line. Without an LF, `lf` is npos and
    // the whole text is counted.
    const std::string t = numeric::trimRight(text);
    const size_t lf = t.find('\n');
    return separatorsIn(std::string_view(t).substr(0, lf));
}

bool shapeAccepted(PasteKind kind, int separators)
{
    return kind == PasteKind::OneColumn ? separators == 0 : separators == 1;
}

std::string columnNote(int separators) { return "（" + std::to_string(separators + 1) + "元配列です） "; }

PasteScan scanPaste(std::string_view text, PasteKind kind, const PastePoll& poll)
{
    PasteScan r;
    // Every view in `lines`, `xs` and `ys` points into `t`; only the strings made by `take`
    // outlive this call.
    const std::string t = numeric::trimRight(text);
    const std::vector<std::string_view> lines = cutLines(t);
    const ValueCaller caller =
        kind == PasteKind::OneColumn ? ValueCaller::PasteOneColumn : ValueCaller::PasteTwoColumns;

    // The values as entered: one per line, or the two sides of each line.
    std::vector<std::string_view> xs, ys;
    xs.reserve(lines.size());
    if (kind == PasteKind::OneColumn) {
        xs = lines;
    } else {
        ys.reserve(lines.size());
        for (std::string_view line : lines) {
            if (line.empty()) {  // an empty line is a pair of empty texts
                xs.emplace_back();
                ys.emplace_back();
                continue;
            }
            const int n = separatorsIn(line);
            if (n != 1) {
                r.end = PasteEnd::Shape;
                r.separators = n;
                return r;
            }
            // Needs no end test, since exactly one separator was counted. "12,3.5" stops at 2 and
            // gives "12" and "3.5"; ",5" gives an empty X.
            size_t s = 0;
            while (!isSeparator(line[s])) ++s;
            xs.push_back(line.substr(0, s));
            ys.push_back(line.substr(s + 1));
        }
    }

    // Every value is tested, also those beyond the 40,000 that are kept.
    auto test = [&](const std::vector<std::string_view>& values) {
        for (size_t i = 0; i < values.size(); ++i) {
            // Asked before the value is tested, so a cancel wins over a refusal of the same value.
            // The percentage starts again for the Y pass.
            if (poll && poll(percentOf(i, values.size()))) {
                r.end = PasteEnd::Cancelled;
                return false;
            }
            const ValueCheck c = checkValue(values[i], caller);
            if (!c.ok()) {
                r.end = PasteEnd::Refused;
                r.fault = c.fault;
                return false;
            }
            // Overwritten by each value that passes; with two columns the last Y value decides.
            r.decimals = c.decimals;
        }
        return true;
    };
    if (!test(xs)) return r;
    if (kind == PasteKind::TwoColumns && !test(ys)) return r;

    // An empty list passes the tests without a single check, so it is told apart here.
    if (xs.empty()) {
        r.end = PasteEnd::NoValue;
        return r;
    }
    r.found = static_cast<int>(xs.size());
    // With 40,001 values, `found` is 40,001, `capped` is true and 40,000 are copied.
    const size_t kept = xs.size() > PASTE_MAX_VALUES ? PASTE_MAX_VALUES : xs.size();
    r.capped = xs.size() > PASTE_MAX_VALUES;
    r.x.reserve(kept);
    const auto take = [](std::string_view v) {
        // Trimmed only after the tests, so the length test has counted the blanks too. Zero is
        // rewritten last: " 0.00" becomes "0".
        std::string t = numeric::trim(v);
        writeZeroAsZero(t);
        return t;
    };
    for (size_t i = 0; i < kept; ++i) r.x.push_back(take(xs[i]));
    if (kind == PasteKind::TwoColumns) {
        r.y.reserve(kept);
        for (size_t i = 0; i < kept; ++i) r.y.push_back(take(ys[i]));
    }
    r.end = PasteEnd::Taken;
    return r;
}

std::vector<std::string> buildListRows(const std::vector<std::string>& x, const std::vector<std::string>& y, int n,
                                       const PastePoll& poll)
{
    static const std::string empty;
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 1; i <= n; ++i) {
        // A stop returns the rows built so far, so the result can be shorter than `n`.
        if (poll && poll(percentOf(static_cast<size_t>(i - 1), static_cast<size_t>(n)))) break;
        // Entry 0 is never read, unlike in the 0-based columns of PasteScan.
        const std::string& xi = static_cast<size_t>(i) < x.size() ? x[static_cast<size_t>(i)] : empty;
        const std::string& yi = static_cast<size_t>(i) < y.size() ? y[static_cast<size_t>(i)] : empty;
        rows.push_back(DataListRow::make(i, xi, yi));
    }
    return rows;
}

}  // namespace windows::main::entry
