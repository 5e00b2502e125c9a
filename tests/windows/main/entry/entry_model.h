#pragma once
// What the user of the data entry sees and means, kept apart from the
// program: the rows of the list, the two entry boxes, the number box, the
// selected row, the entry mode, where the keys go, and the file the data set
// belongs to. Each act the user can make is one function below; it says what
// the window must show afterwards. Nothing here reads or calls the program:
// its own reading of a number, its own list row, its own pastes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace entry_model {

// ---- texts ----

inline bool isBlankChar(std::string_view s, size_t i, size_t& width)
{
    if (s[i] == ' ') {
        width = 1;
        return true;
    }
    if (s.substr(i, 3) == "\xE3\x80\x80") {  // the ideographic blank
        width = 3;
        return true;
    }
    return false;
}

inline std::string trim(std::string_view s)
{
    size_t b = 0, w = 0;
    while (b < s.size() && isBlankChar(s, b, w)) b += w;
    size_t e = s.size();
    while (e > b) {
        if (s[e - 1] == ' ') --e;
        else if (e - b >= 3 && s.substr(e - 3, 3) == "\xE3\x80\x80") e -= 3;
        else break;
    }
    return std::string(s.substr(b, e - b));
}

// One number and nothing after it: [sign] digits [. digits] | [sign] . digits,
// then an exponent E [sign] digits. The texts the random acts type and paste
// keep to this; hexadecimal and the D exponent are not typed.
inline bool isNumber(std::string_view t)
{
    static const std::regex number(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)(E[+-]?[0-9]+)?)");
    return std::regex_match(t.begin(), t.end(), number);
}

inline double valueOf(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

inline int decimalsOf(std::string_view t)
{
    const size_t p = t.rfind('.');
    return p == std::string_view::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

// The limits every value is held to, typed or pasted.
constexpr size_t kMaxBytes = 10;
constexpr double kMaxValue = 999999;
constexpr int kMaxDecimals = 4;

// A typed value as it is stored: blanks around it go, a zero however written
// is "0". Nothing when it is refused (it is no number to its end, too long,
// beyond the range or has more than four decimals).
inline std::optional<std::string> typedValue(std::string_view typed)
{
    std::string v = trim(typed);
    if (v.find_first_of(",\"\t") != std::string::npos || !isNumber(v)) return std::nullopt;
    if (valueOf(v) == 0) return "0";
    if (v.size() > kMaxBytes || std::fabs(valueOf(v)) > kMaxValue || decimalsOf(v) > kMaxDecimals)
        return std::nullopt;
    return v;
}

// ---- the state ----

struct Row {
    std::string x, y;
    bool complete() const { return !x.empty() && !y.empty(); }
    bool operator==(const Row&) const = default;
};

enum class Mode { Pair, Column };
// Where the keys typed next go, as far as the user can tell.
enum class Focus { Unknown, X, Y, List, Window };
enum class Box { X, Y };

struct DataFile {
    enum Kind { None, Pasted, Named } kind = None;  // typed, pasted (no file yet), or a file
    std::string path;
};

// A file the user can open: each line holding a value, in order (a line of
// one value is no pair, and OPEN leaves it out).
using FileRows = std::vector<Row>;

struct Model {
    std::vector<Row> rows;
    std::string xbox, ybox;
    int sel = -1;  // the selected row, -1 for none
    Mode mode = Mode::Pair;
    Focus focus = Focus::Unknown;
    DataFile file;
    std::map<std::string, FileRows> files;  // every file as the user last saved or wrote it
    // The lines of one value of the file opened, left out and kept: every
    // save of the data set writes them back where they stood.
    std::vector<Row> kept;
    std::set<std::string> badFiles;  // files OPEN refuses: a value beyond the limits, one column

    std::string& box(Box b) { return b == Box::X ? xbox : ybox; }
    static std::string& part(Row& r, Box b) { return b == Box::X ? r.x : r.y; }
    static Box other(Box b) { return b == Box::X ? Box::Y : Box::X; }
    static Focus focusOf(Box b) { return b == Box::X ? Focus::X : Focus::Y; }

    // The row the next value typed into `b` goes to, counted from 1.
    int nextRow(Box b) const
    {
        if (sel >= 0) return sel + 1;
        if (mode == Mode::Column)
            for (size_t i = 0; i < rows.size(); ++i)
                if ((b == Box::X ? rows[i].x : rows[i].y).empty()) return static_cast<int>(i) + 1;
        return static_cast<int>(rows.size()) + 1;
    }

    std::vector<Row> completeRows() const
    {
        std::vector<Row> r;
        for (const Row& row : rows)
            if (row.complete()) r.push_back(row);
        return r;
    }

    // ---- acts on the entry boxes ----

    // The focus arrives in a box (a click, Tab, or a command handing it
    // over): in column entry the other box is emptied for the next value.
    void focusArrives(Box b)
    {
        focus = focusOf(b);
        if (sel < 0 && mode == Mode::Column) box(other(b)).clear();
    }

    void clickBox(Box b)
    {
        if (focus != focusOf(b)) focusArrives(b);
    }

    // Enter in box `b`: what the outcome was, for the boxes the user sees.
    enum class Commit { Empty, Refused, PartnerRefused, Waits, Listed, Corrected };
    Commit enter(Box b)
    {
        const std::string typed = trim(box(b));
        if (typed.empty()) {
            box(b).clear();
            return Commit::Empty;
        }
        const std::optional<std::string> v = typedValue(typed);
        if (!v) {
            box(b).clear();
            focus = focusOf(b);
            return Commit::Refused;
        }
        const Box o = other(b);
        // The other box's text, when it shows one, is held to the same limits.
        std::optional<std::string> partner;
        if (!trim(box(o)).empty() && (sel >= 0 || mode == Mode::Pair)) {
            partner = typedValue(box(o));
            if (!partner) {
                box(o).clear();
                box(b) = *v;
                focusArrives(o);
                return Commit::PartnerRefused;
            }
        }
        if (sel >= 0) {
            // A correction of the selected row: an empty other box leaves the
            // row's other value as it is.
            Row& r = rows[static_cast<size_t>(sel)];
            part(r, b) = *v;
            if (partner) part(r, o) = *partner;
            xbox.clear();
            ybox.clear();
            sel = -1;
            focus = Focus::Window;
            return Commit::Corrected;
        }
        if (mode == Mode::Column) {
            const size_t i = static_cast<size_t>(nextRow(b) - 1);
            if (i == rows.size()) rows.push_back({});
            part(rows[i], b) = *v;
            xbox.clear();
            ybox.clear();
            focus = focusOf(b);
            return Commit::Listed;
        }
        if (!partner) {  // the first half waits in its box for its partner
            box(b) = *v;
            focusArrives(o);
            return Commit::Waits;
        }
        Row r;
        part(r, b) = *v;
        part(r, o) = *partner;
        rows.push_back(r);
        xbox.clear();
        ybox.clear();
        focusArrives(Box::X);
        return Commit::Listed;
    }

    // ---- acts on the list ----

    void clickRow(int i)
    {
        sel = i;
        xbox = rows[static_cast<size_t>(i)].x;
        ybox = rows[static_cast<size_t>(i)].y;
        focus = Focus::List;
    }

    // A press below the last row leaves no row selected; with none selected
    // before, nothing changes.
    void clickBelow()
    {
        focus = Focus::List;
        if (sel < 0) return;
        sel = -1;
        xbox.clear();
        ybox.clear();
    }

    // The double-click's first press selects the row, then the question.
    void deleteRow(int i, bool yes)
    {
        clickRow(i);
        if (yes) rows.erase(rows.begin() + i);
        xbox.clear();
        ybox.clear();
        sel = -1;
        focusArrives(Box::X);
    }

    // ---- commands ----

    // No data and no file: what the new data set, a cancelled paste and too
    // few pairs to calculate leave.
    void emptyDataSet()
    {
        rows.clear();
        kept.clear();
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {};
    }

    // What FOC leaves: empty boxes, no selection, the focus on the window.
    void tidy()
    {
        xbox.clear();
        ybox.clear();
        sel = -1;
        focus = Focus::Window;
    }

    void deselect() { tidy(); }

    // A switch of the entry mode, allowed on an empty list only.
    void switchMode(Mode m)
    {
        if (!rows.empty()) return;
        mode = m;
        tidy();
    }

    void newData(bool yes)
    {
        if (rows.empty()) {
            focusArrives(Box::X);
            return;
        }
        if (!yes) return;
        emptyDataSet();
        focusArrives(Box::X);
    }

    static bool allEqual(const std::vector<Row>& r, Box b)
    {
        for (const Row& row : r)
            if (valueOf(b == Box::X ? row.x : row.y) != valueOf(b == Box::X ? r[0].x : r[0].y)) return false;
        return true;
    }
    // Whether the rows are pairs the calculation takes: two or more, with a
    // spread in X and in Y.
    bool calculable() const
    {
        return rows.size() >= 2 && completeRows().size() == rows.size() && !allEqual(rows, Box::X) &&
               !allEqual(rows, Box::Y);
    }
    // 計算 answered はい: the complete pairs stay, in order; fewer than two
    // leave nothing (and no file), no spread leaves the pairs to correct.
    // True when the pairs were calculated.
    bool calculate()
    {
        rows = completeRows();
        const bool done = calculable();
        if (rows.size() <= 1) emptyDataSet();
        tidy();
        return done;
    }

    // A save writes the rows as the list shows them.
    void saved(const std::string& path)
    {
        files[path] = rows;
        files[path].insert(files[path].end(), kept.begin(), kept.end());
        file = {DataFile::Named, path};
    }

    // OPEN of a file: its pairs; a line with one value was no pair, and is
    // kept. With fewer than two pairs nothing stays (OPEN calculates).
    void opened(const std::string& path)
    {
        // A bad file ends only the command: the data stay as they were. A
        // file saved with no row holds no line OPEN can read.
        if (badFiles.count(path) || files.at(path).empty()) return;
        rows.clear();
        kept.clear();
        for (const Row& r : files.at(path)) (r.complete() ? rows : kept).push_back(r);
        if (rows.size() <= 1) {
            emptyDataSet();
            return;
        }
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Named, path};
    }

    // A paste cancelled with the Z key leaves a new, empty data set.
    void pasteCancelled()
    {
        emptyDataSet();
        tidy();
    }

    void pastedPairs(const std::vector<Row>& pairs)
    {
        rows = pairs;
        kept.clear();
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Pasted, {}};
    }

    // A one-column paste replaces its own column and keeps the other column
    // as the list showed it, row for row; rows holding neither are gone at
    // the end.
    void pastedColumn(Box b, const std::vector<std::string>& values)
    {
        const size_t n = std::max(values.size(), rows.size());
        rows.resize(n);
        for (size_t i = 0; i < n; ++i) part(rows[i], b) = i < values.size() ? values[i] : std::string();
        while (!rows.empty() && rows.back().x.empty() && rows.back().y.empty()) rows.pop_back();
        kept.clear();
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Pasted, {}};
    }
};

// ---- pastes as the user's clipboard text gives them ----

// The outcome of a clipboard text: refused (nothing changes), or the values.
struct Pasted {
    bool refused = true;
    std::vector<Row> pairs;           // two columns
    std::vector<std::string> column;  // one column
};

inline std::string stripLeadingBlanks(std::string_view s)
{
    size_t b = 0, w = 0;
    while (b < s.size() && isBlankChar(s, b, w)) b += w;
    return std::string(s.substr(b));
}

// A pasted value as the list shows it, or nothing when it breaks a limit.
inline std::optional<std::string> pastedValue(std::string_view cut)
{
    const std::string v = trim(cut);
    if (v.find_first_of(",\"\t") != std::string::npos) return std::nullopt;
    if (cut.size() > kMaxBytes || decimalsOf(v) > kMaxDecimals) return std::nullopt;
    if (isNumber(v) && std::fabs(valueOf(v)) > kMaxValue) return std::nullopt;
    if (isNumber(v) && valueOf(v) == 0) return "0";  // a measured zero, however written
    return v;
}

// Lines ended by CR LF or LF; a last line without its line end is a line too.
inline std::vector<std::string> pastedLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t lf; (lf = text.find('\n', from)) != std::string_view::npos; from = lf + 1) {
        std::string_view line = text.substr(from, lf - from);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    if (from < text.size()) lines.emplace_back(text.substr(from));
    return lines;
}

inline size_t separatorsInFirstLine(std::string_view t)
{
    const std::string_view first = t.substr(0, t.find('\n'));
    return static_cast<size_t>(
        std::count_if(first.begin(), first.end(), [](char c) { return c == '\t' || c == ' ' || c == ','; }));
}

inline Pasted pasteOneColumn(std::string_view clip)
{
    Pasted p;
    const std::string t = trim(stripLeadingBlanks(clip));
    if (t.empty() || separatorsInFirstLine(t) > 0) return p;
    for (const std::string& line : pastedLines(t)) {
        const std::optional<std::string> v = pastedValue(line);
        if (!v) return p;
        p.column.push_back(*v);
    }
    p.refused = p.column.empty();
    return p;
}

inline Pasted pasteTwoColumns(std::string_view clip)
{
    Pasted p;
    const std::string t = trim(stripLeadingBlanks(clip));
    if (t.empty() || separatorsInFirstLine(t) != 1) return p;
    for (const std::string& line : pastedLines(t)) {
        const size_t s = line.find_first_of("\t ,");
        if (s == std::string::npos) return p;  // the acts paste no such line
        const std::optional<std::string> x = pastedValue(line.substr(0, s)), y = pastedValue(line.substr(s + 1));
        if (!x || !y) return p;
        p.pairs.push_back({*x, *y});
    }
    p.refused = p.pairs.empty();
    return p;
}

// ---- the list as the user sees it ----

// A list row: the number in five columns, then X and Y each in ten.
inline std::string listRow(int number, const Row& r)
{
    const auto column = [](std::string t) {
        t.resize(10, ' ');
        return t;
    };
    std::string n = std::to_string(number);
    return " " + std::string(5 - std::min<size_t>(5, n.size()), ' ') + n + " | " + column(r.x) + " | " + column(r.y) +
           std::string(28, ' ');
}

}  // namespace entry_model
