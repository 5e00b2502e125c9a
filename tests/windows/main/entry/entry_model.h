#pragma once
// What the user of the data entry sees and means, kept apart from the
// program: the rows of the list, the two entry boxes, the number box, the
// selected row, the entry mode, where the keys go, the file the data set
// belongs to and whether it holds changes not saved, and the settings made
// for the data: lambda, the axis titles, the decimals choice and the scale
// boxes as texts, with the texts a refusal puts back. Each act the user can
// make is one function below; it says what the window must show afterwards.
// Nothing here reads or calls the program: its own reading of a number, its
// own list row, its own pastes, its own scale rules. What the program
// chooses itself (the scales it fits to the data) is taken as shown and held
// to what it must hold.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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

// A scale box's text that is no value: not blank, and not one number to its
// end ("0.2z", "2,5", "1z", "abc"). Blanks after the number are no part of
// it; before it only half-width ones are (a full-width one reads as 0).
inline bool notOneNumber(std::string_view text)
{
    if (trim(text).empty()) return false;
    size_t b = 0;
    while (b < text.size() && text[b] == ' ') ++b;
    std::string_view t = text.substr(b);
    for (;;) {
        if (t.ends_with(' ')) t.remove_suffix(1);
        else if (t.ends_with("\xE3\x80\x80")) t.remove_suffix(3);
        else break;
    }
    std::string upper(t);
    for (char& c : upper)
        if (c == 'e') c = 'E';
    return !isNumber(upper);
}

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

// ---- the settings' rules ----

// Lambda as the box keeps it: a number above 0 and up to 1000, nine
// characters at most, shown with a point; anything else is refused.
inline std::optional<std::string> lambdaText(std::string_view typed)
{
    std::string v = trim(typed);
    if (!isNumber(v) || v.size() > 9) return std::nullopt;
    const double x = valueOf(v);
    if (!(x > 0) || x > 1000) return std::nullopt;
    if (v.find('.') == std::string::npos) v += ".00";
    // Shown with a point it must still be one number ("1E2" is not "1E2.00").
    if (!isNumber(v)) return std::nullopt;
    return v;
}

// v brought to d decimals as the program rounds (below).
inline double roundTo(double v, int d);
// A value in whole ten-thousandths as written, and 10^p (below).
inline std::optional<long long> tenThousandthsOf(const std::string& text);
inline __int128 tenTo(int p);

// A number text as written: its digits as a whole number and the places
// after its point (an exponent moves the point). Nothing for a text that is
// not one number, or digits beyond what 18 of them hold.
struct Digits {
    bool negative = false;
    long long whole = 0;  // |value| * 10^places
    int places = 0;
};
inline std::optional<Digits> digitsOf(std::string_view text)
{
    const std::string t = trim(text);
    if (!isNumber(t)) return std::nullopt;
    Digits d;
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') d.negative = t[i++] == '-';
    int digits = 0;
    bool point = false;
    for (; i < t.size() && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        if (++digits > 18) return std::nullopt;
        d.whole = d.whole * 10 + (t[i] - '0');
        if (point) ++d.places;
    }
    if (i < t.size()) {
        const int e = std::atoi(t.c_str() + i + 1);
        if (std::abs(e) > 18) return std::nullopt;
        d.places -= e;
    }
    for (; d.places < 0; ++d.places) {
        if (d.whole > 99999999999999999LL) return std::nullopt;
        d.whole *= 10;
    }
    return d;
}
// |text| brought to d decimals by the program's rule, INT(v * 10^d + 0.501)
// with 0.501 held in single precision, in whole units of d: computed from
// the digits, so that it turns where the written value does, not where a
// binary product of it lands.
inline std::optional<long long> roundedUnits(std::string_view text, int d)
{
    const std::optional<Digits> g = digitsOf(text);
    // (More places than any box shows would not fit the products below.)
    if (!g || g->places > 20) return std::nullopt;
    __int128 n = g->whole, den = 1;
    for (int k = 0; k < d; ++k) n *= 10;
    for (int k = 0; k < g->places; ++k) den *= 10;
    const long long m = std::llround(std::ldexp(static_cast<double>(0.501f), 24));
    const __int128 q = n / den, r = n % den;
    const bool up = r * (__int128(1) << 24) >= __int128((1LL << 24) - m) * den;
    return static_cast<long long>(q + (up ? 1 : 0));
}

// A number in d decimals, as the scale boxes show it.
inline std::string fixed(double v, int d)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", d, v);
    std::string t = b;
    if (t.starts_with("-") && valueOf(t) == 0) t.erase(0, 1);
    return t;
}

// The fewest decimals (up to four) that show v exactly.
inline std::optional<int> decimalsNeeded(double v)
{
    for (int k = 0; k <= 4; ++k, v *= 10)
        if (std::fabs(v - std::nearbyint(v)) <= 1e-9 * std::max(1.0, std::fabs(v))) return k;
    return std::nullopt;
}

// The six scale boxes in the order they are read: X minimum, interval,
// maximum, then Y's.
enum ScaleBox { XMin, XStep, XMax, YMin, YStep, YMax };
using Scales = std::array<std::string, 6>;
inline bool isInterval(int b) { return b == XStep || b == YStep; }
// The boxes the scale check judges: each axis's minimum and interval.
constexpr int kJudgedBoxes[] = {XMin, XStep, YMin, YStep};
inline int axisOf(int b) { return b < YMin ? 0 : 1; }
inline int maxOf(int b) { return axisOf(b) == 0 ? XMax : YMax; }

// A row of the list, as its texts.
struct Row {
    std::string x, y;
    bool complete() const { return !x.empty() && !y.empty(); }
    bool operator==(const Row&) const = default;
};

// What a data set's side file holds of the settings.
struct Stored {
    std::string lambda, xTitle, yTitle;
    int decimals = 1;
    bool ownScales = false;  // scales of its own: the boxes of the save
    Scales scales;
    bool typedScales = false;  // among them scales the user typed
    // The pairs calculated when they were stored, which the scales were made
    // for: the file opened later may hold others (pairs typed, never saved).
    std::vector<Row> madeFor;
    // The division list's item stored with the scales (0: none chosen).
    int divisions = 5;
};

// ---- the state ----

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
    // Whether the data set keeps lines of its file with an X no number reads
    // (a heading, "n.d."), which a save writes back too; and the files that
    // hold such lines.
    bool keptLinesWithX = false;
    std::set<std::string> filesWithX;
    std::set<std::string> badFiles;  // files OPEN refuses: a value beyond the limits, one column

    // Changes not saved: OPEN offers to save them first, and so do a paste
    // and a new data set when the data set has a file.
    bool changed = false;
    // The settings shown. `scaled`: the program has fitted the scale boxes
    // to data since the window opened; `ownScales`: they are the scales of
    // the rows listed (fitted to them or set for them), not of data before.
    std::string lambda = "1.00", xTitle = "X-axis", yTitle = "Y-axis", xCopy = "X-axis", yCopy = "Y-axis";
    // The title last stored from a title box or put into it or its heading
    // (each key typed there, an Enter's commit, a redraw's heading, the
    // titles stored, a new data set's names), blanks around it gone: while a
    // title box holds a text the files cannot hold, this is the title in
    // force, which every heading, file and page shows: what the keys before
    // the refused character typed.
    std::array<std::string, 2> titleCommitted{"X-axis", "Y-axis"};
    std::string titleInForce(int axis) const
    {
        const std::string& box = axis == 0 ? xTitle : yTitle;
        return unheldIn(box) ? titleCommitted[static_cast<size_t>(axis)] : box;
    }
    // A title the program puts into a box or a heading is the one in force.
    void titlePut(int axis, const std::string& t)
    {
        const std::string shown = trim(t);
        titleCommitted[static_cast<size_t>(axis)] = shown.empty() ? (axis == 0 ? "X-axis" : "Y-axis") : shown;
    }
    int decimals = 1;
    // The division list's item, as the user's picks and the calculations
    // left it (0: none chosen, as before the first calculation).
    int divisions = 0;
    Scales scales, accepted;  // the boxes, and what a refusal puts back
    // The text each scale box last passed a check with since the last
    // calculation: the same text is not judged again, whatever the data
    // listed since (a paste may narrow the bounds).
    std::map<int, std::string> passed;
    static std::string judgedText(int b, const std::string& text)
    {
        std::string t = trim(text);
        if (isInterval(b) && !t.empty() && t[0] == '-') t = t.substr(1);
        return t;
    }
    // A text that reads as the box's value in force is never judged again,
    // whatever the data listed since (a paste may narrow the bounds).
    bool passedBefore(int b, const std::string& text) const
    {
        return !trim(text).empty() && trim(text) == trim(accepted[static_cast<size_t>(b)]);
    }
    bool scaled = false, ownScales = false;
    bool typedScales = false;  // the user typed scales for the data set since it was opened or began
    // The scales held were made by a calculation of the list as it stands:
    // any change of the rows since (a paste, a correction, a deletion, a
    // typed pair, another file) leaves them those of the data before, which
    // no writer stores as this data set's, whatever was typed among them.
    bool scalesForListed = false;
    // The pairs last calculated, which the scales' bounds are held to.
    std::vector<Row> calculated;
    std::array<double, 2> fittedSmallest{0, 0};  // what the scales were last fitted to hold
    std::array<double, 2> chosenMax{0, 0};       // the larger ends of the scales the program chose
    bool boundMoves = false;
    std::map<std::string, Stored> stored;  // each file's side file, as last written
    // The data set's side file as it was opened or saved, which the answer
    // No to the offer to save puts back.
    std::optional<Stored> storedAsOpened;
    void restoreStored()
    {
        if (file.kind != DataFile::Named) return;
        if (storedAsOpened) stored[file.path] = *storedAsOpened;
        else stored.erase(file.path);
    }

    // The data changed under the scales shown: they are no longer theirs.
    void dataChanged()
    {
        changed = true;
        ownScales = typedScales = false;
        scalesForListed = false;
    }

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

    // ---- the settings ----

    // The bounds of an axis's minimum and interval boxes: five times the
    // largest of its maximum box, its smallest value below zero and the size
    // of the values the list shows now (a paste of larger data widens them
    // before any calculation); none when the box is blank, or when all are
    // 0. (The values the
    // acts type keep well inside these or far beyond any bound the data may
    // widen them to.)
    // The maximum is the one the program chose for the data (fitted to
    // them or stored with them), not one a value typed since has moved
    // (`boundMoves`: the maximum box as it stands).
    std::optional<double> bound(int axis) const
    {
        const std::string t = trim(scales[axis == 0 ? XMax : YMax]);
        const double lowest = std::min(smallest(axis, calculated), fittedSmallest[static_cast<size_t>(axis)]);
        const double top = boundMoves ? (t.empty() ? 0.0 : std::fabs(valueOf(t))) : chosenMax[static_cast<size_t>(axis)];
        // Data smaller than one unit of the decimals are held to that unit.
        const double unit = std::pow(10.0, -std::clamp(decimals, 0, 4));
        const double held = std::max({top, lowest < 0 ? -lowest : 0.0, listedSize(axis, completeRows())});
        const double b = 5 * (held > 0 ? std::max(held, unit) : 0.0);
        if (t.empty() || b == 0) return std::nullopt;
        return b;
    }
    // The smallest value an axis holds for these pairs: Y its values, X its
    // values and the pairs' means. (Below zero the X axis holds the line
    // drawn on it too: the acts keep their values well inside the bounds
    // these give.)
    static double smallest(int axis, const std::vector<Row>& pairs)
    {
        double l = 0;
        for (const Row& r : pairs) {
            const double x = valueOf(r.x), y = valueOf(r.y);
            l = std::min(l, axis == 1 ? y : std::min(x, (x + y) / 2));
        }
        return l;
    }
    // The largest size of a value an axis holds for the pairs the list
    // shows, before any calculation scales them: Y its values, X its values
    // and, once a value lies below zero, the pairs' means.
    static double listedSize(int axis, const std::vector<Row>& pairs)
    {
        double size = 0, mean = 0;
        bool below = false;
        for (const Row& r : pairs) {
            const double x = valueOf(r.x), y = valueOf(r.y);
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            size = std::max(size, std::fabs(axis == 1 ? y : x));
            mean = std::max(mean, std::fabs((x + y) / 2));
            below = below || x < 0 || y < 0;
        }
        return axis == 0 && below ? std::max(size, mean) : size;
    }
    static bool beyond(double v, std::optional<double> b) { return !std::isfinite(v) || (b && std::fabs(v) >= *b); }

    // The largest value calculated on an axis, which an interval's
    // divisions must reach a fifteenth of.
    double largest(int axis) const
    {
        double l = -1e300;
        for (const Row& r : calculated) l = std::max(l, valueOf(axis == 0 ? r.x : r.y));
        return l;
    }

    // Whether `divisions` intervals of k units of d decimals span less than
    // a fifteenth of the largest value of `pairs` on an axis, judged on the
    // values as written: in whole ten-thousandths, where the pairs' texts
    // have no more places (else within a binary residue of the product).
    static bool spansTooLittle(long long k, int d, int divisions, int axis, const std::vector<Row>& pairs)
    {
        if (divisions <= 0 || pairs.empty()) return false;
        bool exact = d >= 0 && d <= 4;
        __int128 top = std::numeric_limits<long long>::min();
        double topValue = -1e300;
        for (const Row& r : pairs) {
            const std::string& t = axis == 0 ? r.x : r.y;
            topValue = std::max(topValue, valueOf(t));
            if (const std::optional<long long> u = tenThousandthsOf(t)) top = std::max<__int128>(top, *u);
            else exact = false;
        }
        if (exact) return __int128(15) * k * divisions * tenTo(4 - d) < top;
        const double v = static_cast<double>(k) / std::pow(10.0, d);
        return v * divisions * 15 < topValue - 1e-9 * std::max(1.0, std::fabs(topValue));
    }
    bool spansTooLittle(long long k, int divisions, int axis) const
    {
        return spansTooLittle(k, decimals, divisions, axis, calculated);
    }
    // An interval's text as the lower limit judges it: its size in whole
    // units of the decimals in use, rounded by the program's rule.
    long long intervalUnits(const std::string& text) const
    {
        std::string t = trim(text);
        if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
        if (const std::optional<long long> u = roundedUnits(t, decimals)) return *u;
        return std::llround(std::fabs(roundTo(std::fabs(valueOf(t)), decimals)) * std::pow(10.0, decimals));
    }

    // The interval put in place of one too small for an axis: the least in
    // units of the decimals in use whose divisions span a fifteenth of the
    // largest value calculated and, from the minimum its box shows, reach it.
    double raisedInterval(int axis, int divisions) const
    {
        const double perUnit = std::pow(10.0, decimals);
        // (The binary residue of a sum, well below a unit of the decimals:
        // for values near a million in ten-thousandths a relative residue
        // would pass an axis a unit short of the top.)
        const double top = largest(axis), residue = std::min(1e-9 * std::max(1.0, std::fabs(top)), 0.001 / perUnit);
        const double from = valueOf(trim(scales[axis == 0 ? XMin : YMin]));
        const double guess = top / 15 / divisions * perUnit;
        long long units = guess > 1 && guess < 1e15 ? static_cast<long long>(std::ceil(guess)) : 1;
        while (units > 1 && !spansTooLittle(units - 1, divisions, axis)) --units;
        while (spansTooLittle(units, divisions, axis)) ++units;
        // The axis ends where the plot draws it from that minimum, at
        // min + n x interval brought to the decimals.
        for (double k = std::max(1.0, std::floor((top - from) / divisions * perUnit));; ++k)
            if (roundTo(from + k / perUnit * divisions, decimals) >= top - residue) {
                units = std::max(units, static_cast<long long>(k));
                break;
            }
        return static_cast<double>(units) / perUnit;
    }

    // A value typed into a minimum or interval box and Enter: a refusal puts
    // the last accepted texts back into every box (true); an accepted value
    // is shown in the decimals in use, as are the others with the redraw,
    // and the boxes become the data set's own scales. `tooSmall` tells
    // whether the interval was raised to reach the data.
    struct ScaleEnter {
        bool refused = false, tooSmall = false;
        int othersRaised = 0;  // intervals left in the other boxes that the Enter raised
        bool besideRefused = false;  // a text left in another box refused by the range check
    };
    // Whether the axis drawn with `text` in box b (the other box of its axis
    // as it stands, a text there that is no number read as the one in force)
    // ends where its maximum box shows it whole: the picture holds eight
    // places before the point, a sign among them.
    bool endShown(int b, const std::string& text, int divisions) const
    {
        if (divisions <= 0) return true;
        const int axis = axisOf(b), lo = axis == 0 ? XMin : YMin, st = axis == 0 ? XStep : YStep;
        const auto valueIn = [&](int box) {
            const std::string t = trim(scales[static_cast<size_t>(box)]);
            return valueOf(t.empty() || notOneNumber(t) ? trim(accepted[static_cast<size_t>(box)]) : t);
        };
        const double v = valueOf(trim(text));
        const double min = isInterval(b) ? valueIn(lo) : v;
        const double step = std::fabs(isInterval(b) ? v : valueIn(st));
        if (!std::isfinite(min) || !std::isfinite(step)) return true;
        const double from = roundTo(min, decimals);
        const double end = roundTo(from + divisions * roundTo(step, decimals), decimals);
        const auto whole = [](double x) { return std::fabs(x) < (x < 0 ? 1e7 : 1e8); };
        return whole(from) && whole(end);
    }
    // Whether the range check refuses the text left in box b.
    bool refusedLeft(int b) const
    {
        const std::string t = trim(scales[static_cast<size_t>(b)]);
        const double v = valueOf(t);
        return notOneNumber(t) || (!passedBefore(b, t) && (beyond(v, bound(axisOf(b))) ||
                                                           (isInterval(b) && v == 0) || !endShown(b, t, divisions)));
    }
    ScaleEnter scaleEntered(int b, const std::string& typed, int divisions)
    {
        ScaleEnter r;
        double v = valueOf(trim(typed));
        if (isInterval(b)) v = std::fabs(v);
        // A text that is not one number is refused as a value out of range is.
        std::string text = typed;
        if (notOneNumber(typed) ||
            (!passedBefore(b, typed) && (beyond(v, bound(axisOf(b))) || (isInterval(b) && v == 0) ||
                                         !endShown(b, typed, divisions)))) {
            r.refused = true;
            scales = accepted;
            text = scales[static_cast<size_t>(b)];
            v = valueOf(trim(text));
            if (isInterval(b)) v = std::fabs(v);
        }
        const double unit = std::pow(10.0, decimals);
        v = isInterval(b) ? static_cast<double>(intervalUnits(text)) / unit : std::round(v * unit) / unit;
        if (isInterval(b) && spansTooLittle(intervalUnits(text), divisions, axisOf(b))) {
            r.tooSmall = true;
            v = raisedInterval(axisOf(b), divisions);
        }
        scales[static_cast<size_t>(b)] = fixed(v, decimals);
        if (isInterval(b) && !r.refused) {
            if (r.tooSmall) intervalTyped[static_cast<size_t>(axisOf(b))] = false;
            else intervalTypedAs(axisOf(b), scales[static_cast<size_t>(b)]);
        }
        leftTyped.erase(b);
        // The Enter stores and draws the other boxes too: an interval left
        // there is judged as its own Enter would judge it, from the minimum
        // this Enter leaves.
        r.othersRaised = limitLeft(divisions, false, b);
        // The redraw shows every box in the decimals in use, a text left in
        // another box without Enter among them: that is what a refusal puts
        // back from now on.
        redrawn();
        accepted = scales;
        if (!r.refused && !r.tooSmall && v != 0) passed[b] = judgedText(b, scales[static_cast<size_t>(b)]);
        if (!r.refused) ownScales = typedScales = true;
        changed = true;
        return r;
    }

    // The scale check of a box left without Enter (the focus moving on to
    // another scale box): each minimum and interval box judged in turn, a
    // refusal putting the accepted texts back; then each shown in the
    // decimals in use, or in those its number needs. True when refused.
    // Where the focus moves (`atFocus`), a box holding a text typed there
    // and left that the check would refuse is left as typed, for the next
    // command or Enter to judge.
    bool scalesLeft(bool atFocus = false)
    {
        bool refused = false;
        std::set<int> refusedHere, leftAlone;
        // Where the focus moves nothing is judged: a text left waits, as
        // typed, for the gate of the next command or Enter.
        if (atFocus)
            for (int b : {XMin, XStep, YMin, YStep})
                if (pendingLeft(b)) leftAlone.insert(b);
        for (int b : {XMin, XStep, YMin, YStep}) {
            if (atFocus) break;
            const std::string t = trim(scales[static_cast<size_t>(b)]);
            // An interval the user emptied is judged as 0 is; a box the
            // program left blank (no data) is no text of the user's.
            if (t.empty() && !(isInterval(b) && emptiedByUser(b))) continue;
            double v = valueOf(t);
            const bool number = !notOneNumber(t);
            const bool refuses = refusedLeft(b);
            if (atFocus && refuses && pendingLeft(b)) {
                leftAlone.insert(b);
                continue;
            }
            if (isInterval(b) && number && v < 0) scales[static_cast<size_t>(b)] = t.substr(1);
            if (refuses) {
                refused = true;
                refusedHere.insert(b);
                scales = accepted;
            } else if (!refusedHere.count(b)) {
                passed[b] = judgedText(b, t);
            }
        }
        for (int b : {XMin, XStep, YMin, YStep}) {
            const std::string t = trim(scales[static_cast<size_t>(b)]);
            if (t.empty() || leftAlone.count(b)) continue;
            const double v = valueOf(t);
            // Still taken as rewritten: the check the focus makes as it goes
            // on from the box takes the text the box shows.
            if (const std::optional<int> k = decimalsNeeded(v)) rewritten(b, fixed(v, std::max(decimals, *k)));
        }
        return refused;
    }

    // An interval box the user emptied: blank where a scale was accepted.
    // Its Enter refuses it, as it refuses 0, and so does every taker: the
    // program's rewrite of it (0.5, or 1 at no decimals) is never in force.
    bool emptiedByUser(int b) const
    {
        return trim(scales[static_cast<size_t>(b)]).empty() && !trim(accepted[static_cast<size_t>(b)]).empty();
    }

    // Whatever takes the scale boxes to store or draw them (更新, the
    // division list, GRAPH, λ's Enter, a title's Enter (never its keys), another
    // scale box's Enter, a decimals button where the text stands) judges an
    // interval typed there since the last accepted as Enter judges it:
    // raised where its divisions reach less than a fifteenth of the data,
    // which is told. So is the interval accepted, taken with divisions
    // other than those it was accepted with. How many were raised.
    // An interval nobody typed (the automatic one, a stored one, one the
    // program put in place) whose axis reached the largest value calculated
    // is held to it under other divisions or another minimum: where it no
    // longer reaches it, it is raised to the least that does, told, where
    // the bounds take that. A text left and taken this way is the user's.
    int limitLeft(int divisions, bool divisionsChanged, int except = -1)
    {
        if (!scaled) return 0;
        int raised = 0;
        for (int b : {XStep, YStep}) {
            if (b == except) continue;
            std::string& t = scales[static_cast<size_t>(b)];
            const double v = valueOf(trim(t)), last = valueOf(trim(accepted[static_cast<size_t>(b)]));
            if (trim(t).empty() || !std::isfinite(v) || v == 0) continue;
            const int axis = axisOf(b), min = axis == 0 ? XMin : YMin;
            const double from = valueOf(trim(scales[static_cast<size_t>(min)]));
            const double was = valueOf(trim(accepted[static_cast<size_t>(min)]));
            const bool holdsData = v == last && !intervalTyped[static_cast<size_t>(axis)] &&
                                   (divisionsChanged || from != was) &&
                                   reachesTop(axis, was, last, this->divisions) && !reachesTop(axis, from, v, divisions);
            if (v == last && !divisionsChanged && !holdsData) continue;
            if (notOneNumber(t)) continue;
            if (spansTooLittle(intervalUnits(t), divisions, axis)) {
                ++raised;
                t = fixed(raisedInterval(axis, divisions), decimals);
                intervalTyped[static_cast<size_t>(axis)] = false;
            } else if (holdsData) {
                const double r = raisedInterval(axis, divisions);
                if (beyond(r, bound(axis))) continue;
                ++raised;
                t = fixed(r, decimals);
                passed[b] = judgedText(b, t);
            } else if (v != last) {
                // Only what the user left there: not one the program raised in its place.
                const auto typed = leftTyped.find(b);
                if (typed != leftTyped.end() && valueOf(trim(typed->second)) == v) intervalTypedAs(axis, t);
            }
        }
        return raised;
    }
    // The intervals the user typed, by axis: his zoom, whatever divisions or
    // minimum follow, until the program shows another number there.
    std::array<bool, 2> intervalTyped{false, false};
    // The number each was typed as: the program keeps it the user's while
    // its scale shows that number, whatever data set it is shown for.
    std::array<double, 2> typedAt{0, 0};
    void intervalTypedAs(int axis, const std::string& text)
    {
        intervalTyped[static_cast<size_t>(axis)] = true;
        typedAt[static_cast<size_t>(axis)] = valueOf(trim(text));
    }
    // Whether `n` divisions of `step` from `from` reach the largest value
    // calculated on the axis, as the plot draws it.
    bool reachesTop(int axis, double from, double step, int n) const
    {
        if (n <= 0 || calculated.empty() || !std::isfinite(from) || !std::isfinite(step)) return false;
        const double top = largest(axis), residue = std::min(1e-9 * std::max(1.0, std::fabs(top)), 0.001 / std::pow(10.0, decimals));
        return roundTo(from + roundTo(std::fabs(step), decimals) * n, decimals) >= top - residue;
    }
    // Whether a minimum or interval box shows a value other than the one
    // accepted: a text left there without Enter.
    bool leftIn(int b) const
    {
        const std::string t = trim(scales[static_cast<size_t>(b)]), last = trim(accepted[static_cast<size_t>(b)]);
        return !last.empty() && (notOneNumber(t) || valueOf(t) != valueOf(last));
    }
    bool leftInBoxes() const { return std::any_of(std::begin(kJudgedBoxes), std::end(kJudgedBoxes), [&](int b) { return leftIn(b); }); }

    // What the user left in each minimum or interval box without Enter, as
    // typed: while the box still shows it, differs from the value accepted
    // and no command has taken it, the scale in force is the one accepted,
    // and that is what every writer stores. A text the program writes into
    // the box (another decimals' rewrite) is in force as it is shown.
    std::map<int, std::string> leftTyped;
    bool pendingLeft(int b) const
    {
        const std::string& t = scales[static_cast<size_t>(b)];
        const std::string& last = accepted[static_cast<size_t>(b)];
        const auto typed = leftTyped.find(b);
        const bool pending = typed != leftTyped.end() && typed->second == t;
        // A text typed waits whatever number it reads, the value in force
        // typed again too: the taker makes it his.
        return pending && !trim(last).empty();
    }
    std::string inForce(int b) const
    {
        return pendingLeft(b) ? accepted[static_cast<size_t>(b)] : scales[static_cast<size_t>(b)];
    }
    Scales scalesInForce() const
    {
        Scales s = scales;
        for (int b : {XMin, XStep, YMin, YStep}) s[static_cast<size_t>(b)] = inForce(b);
        return s;
    }
    // A command has taken every text left: none is pending.
    void textsLeftTaken() { leftTyped.clear(); }

    // The gate every command and every Enter of the main window passes
    // first: each text left without Enter (but in `except`, whose own Enter
    // judges it) judged once. A refusal puts back that box's value in force
    // alone; what passes is in force at once, as the check writes it (the
    // sign step, the decimals in use), the user's, and stored; an interval
    // too small for the `divisions` shown gives way to the least that
    // passes, the program's, and an interval nobody typed is held to a
    // minimum taken; those raises are told once.
    struct Gate {
        int refused = 0;
        bool raised = false, taken = false;
    };
    // An axis whose value in force a gate took since its last drawing: its
    // maximum box shows where the drawing ends. Only a division pick or a
    // decimals button, which draw it themselves at once, leave it so.
    std::array<bool, 2> undrawn{false, false};
    Gate gate(int divisions, int except = -1)
    {
        Gate g;
        if (!scaled) return g;
        std::vector<int> taken;
        for (int b : {XMin, XStep, YMin, YStep}) {
            if (b == except || !pendingLeft(b)) continue;
            leftTyped.erase(b);
            if (refusedLeft(b)) {
                ++g.refused;
                scales[static_cast<size_t>(b)] = accepted[static_cast<size_t>(b)];
                // A refusal puts the divisions in force back in the list too:
                // what the gate judges after it is judged with them.
                divisions = this->divisions;
                continue;
            }
            std::string t = trim(scales[static_cast<size_t>(b)]);
            if (isInterval(b) && !t.empty() && t[0] == '-') t = t.substr(1);
            const double v = valueOf(t);
            if (const std::optional<int> k = decimalsNeeded(v)) t = fixed(v, std::max(decimals, *k));
            scales[static_cast<size_t>(b)] = t;
            taken.push_back(b);
        }
        for (int b : taken) {
            if (!isInterval(b)) continue;
            const int axis = axisOf(b), min = axis == 0 ? XMin : YMin;
            std::string& t = scales[static_cast<size_t>(b)];
            // A minimum whose own Enter is still to judge it: the one in force.
            const std::string minShown = scales[static_cast<size_t>(min)];
            if (min == except) scales[static_cast<size_t>(min)] = accepted[static_cast<size_t>(min)];
            if (valueOf(t) != 0 && spansTooLittle(intervalUnits(t), divisions, axis)) {
                t = fixed(raisedInterval(axis, divisions), decimals);
                intervalTyped[static_cast<size_t>(axis)] = false;
                g.raised = true;
            } else {
                intervalTypedAs(axis, t);
            }
            scales[static_cast<size_t>(min)] = minShown;
            accepted[static_cast<size_t>(b)] = t;
        }
        for (int b : taken) {
            if (isInterval(b)) continue;
            const int axis = axisOf(b), step = axis == 0 ? XStep : YStep;
            // The interval being Entered is left to its Enter.
            if (step == except) {
                accepted[static_cast<size_t>(b)] = scales[static_cast<size_t>(b)];
                continue;
            }
            const double v = valueOf(trim(accepted[static_cast<size_t>(step)]));
            const double from = valueOf(trim(scales[static_cast<size_t>(b)]));
            const double was = valueOf(trim(accepted[static_cast<size_t>(b)]));
            if (!intervalTyped[static_cast<size_t>(axis)] && from != was && std::isfinite(v) && v != 0 &&
                reachesTop(axis, was, v, this->divisions) && !reachesTop(axis, from, v, divisions)) {
                const double r = raisedInterval(axis, divisions);
                if (!beyond(r, bound(axis))) {
                    scales[static_cast<size_t>(step)] = accepted[static_cast<size_t>(step)] = fixed(r, decimals);
                    g.raised = true;
                }
            }
            accepted[static_cast<size_t>(b)] = scales[static_cast<size_t>(b)];
        }
        g.taken = !taken.empty();
        for (int b : taken) undrawn[static_cast<size_t>(axisOf(b))] = true;
        if (g.taken) {
            ownScales = typedScales = true;
            settingsStored();
            // A change to save, as its Enter would make it.
            changed = true;
        }
        return g;
    }

    // What a gate took is drawn at once, before the command goes on: every
    // box but the one whose own Enter is still to judge it shows the scale
    // in the decimals in use, the value a refusal puts back from now on.
    void gateDrawn(int except)
    {
        const std::string own = except >= 0 ? scales[static_cast<size_t>(except)] : std::string();
        redrawn();
        for (size_t b = 0; b < scales.size(); ++b)
            if (int(b) != except) accepted[b] = scales[b];
        if (except >= 0) scales[static_cast<size_t>(except)] = own;
    }

    // 更新, or a pick in the division list, after the scale check: the
    // texts left judged (above), then every box is shown in the decimals
    // in use and stored, what a refusal puts back from now on. How many
    // were raised.
    int updated(int divisions, bool divisionsChanged)
    {
        const int raised = limitLeft(divisions, divisionsChanged);
        redrawn();
        accepted = scales;
        changed = true;
        return raised;
    }

    // The redraw after a setting is stored shows the minimum and interval
    // boxes in the decimals in use.
    void redrawn()
    {
        undrawn = {false, false};
        const double unit = std::pow(10.0, decimals);
        for (int b : {XMin, XStep, YMin, YStep}) {
            const std::string t = trim(scales[static_cast<size_t>(b)]);
            if (!t.empty()) rewritten(b, fixed(std::round(valueOf(t) * unit) / unit, decimals));
        }
    }

    // A box the program writes again: a value the check took stays taken
    // as the box now shows it.
    void rewritten(int b, const std::string& text)
    {
        std::string& t = scales[static_cast<size_t>(b)];
        const bool taken = passedBefore(b, t);
        t = text;
        if (taken) passed[b] = judgedText(b, t);
    }

    // Enter in the lambda box: a value refused is told and leaves lambda as
    // it was (true). Either way the results are calculated again, which is
    // a change as 計算's are.
    bool lambdaEntered(const std::string& typed)
    {
        changed = true;
        const std::optional<std::string> l = lambdaText(typed);
        if (l) lambda = *l;
        return !l;
    }

    // The redraw after a setting shows the titles over the list too.
    void headingsFollowTitles()
    {
        xCopy = titleInForce(0);
        yCopy = titleInForce(1);
        titlePut(0, xCopy);
        titlePut(1, yCopy);
    }
    // The title boxes as a calculation (計算, OPEN, λ's) leaves them: each
    // the title in force, blanks around it gone, an empty one named by its
    // axis; but a box that holds a character the files cannot hold keeps
    // the user's text to be mended, and the title in force stays.
    void titlesCalculated()
    {
        for (int axis = 0; axis < 2; ++axis) {
            std::string& box = axis == 0 ? xTitle : yTitle;
            if (unheldIn(box)) continue;
            box = titleInForce(axis);
            titlePut(axis, box);
            box = trim(box).empty() ? (axis == 0 ? "X-axis" : "Y-axis") : trim(box);
        }
    }
    // The titles the program has just put into the boxes (a new data set's,
    // a file's own, a calculation's) are the ones in force.
    void titlesSet()
    {
        titlePut(0, xTitle);
        titlePut(1, yTitle);
    }

    // The keys of a title typed into its box (no Enter among them): each
    // stores the title as typed so far, which is the title in force for
    // every reader and a change to save. A key the files cannot hold is
    // refused, and so is every later key while the box holds it: what the
    // keys before it typed stays in force. The box keeps all of it. Each key
    // shows both titles in force over the list.
    void titleTyped(int axis, const std::string& typed)
    {
        const std::string held = heldTitle(typed);
        const std::optional<std::string> unheld = unheldIn(held);
        const std::string stored = unheld ? held.substr(0, held.find(*unheld)) : held;
        (axis == 0 ? xTitle : yTitle) = held;
        if (!stored.empty()) {
            titlePut(axis, stored);
            changed = true;
        }
        xCopy = trim(titleInForce(0));
        yCopy = trim(titleInForce(1));
    }

    // Enter in a title box: blanks around it go; an empty one is the default.
    // A title with a character the files cannot hold is refused and stays
    // in its box (true); the title in force stays what it was.
    bool titleEntered(int axis, const std::string& typed)
    {
        const std::string held = heldTitle(typed);
        if (unheldIn(held)) {
            (axis == 0 ? xTitle : yTitle) = held;
            return true;
        }
        std::string t = trim(held);
        if (t.empty()) t = axis == 0 ? "X-axis" : "Y-axis";
        (axis == 0 ? xTitle : yTitle) = t;
        (axis == 0 ? xCopy : yCopy) = t;
        titlePut(axis, t);
        changed = true;
        return false;
    }
    // The characters the acts type that code page 932 holds as others (the
    // micro sign as the Greek mu), and those it cannot hold at all.
    static std::string heldTitle(std::string t)
    {
        for (size_t at; (at = t.find("\u00B5")) != std::string::npos;) t.replace(at, 2, "\u03BC");
        return t;
    }
    static std::optional<std::string> unheldIn(const std::string& t)
    {
        for (const char* c : {"\u00E9", "\u00FC"})
            if (t.find(c) != std::string::npos) return std::string(c);
        return std::nullopt;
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
            dataChanged();
            return Commit::Corrected;
        }
        if (mode == Mode::Column) {
            const size_t i = static_cast<size_t>(nextRow(b) - 1);
            if (i == rows.size()) rows.push_back({});
            part(rows[i], b) = *v;
            xbox.clear();
            ybox.clear();
            focus = focusOf(b);
            dataChanged();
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
        dataChanged();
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
        if (yes) {
            rows.erase(rows.begin() + i);
            dataChanged();
        }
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
        keptLinesWithX = false;
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {};
        changed = false;
        ownScales = typedScales = false;
        scalesForListed = false;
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

    // The list's headings show the titles in force whatever the answer; only a
    // new data set names the axes again (`newDataNamesTitles`: the headings
    // name the axes on every way and those names become the titles in force,
    // a known fault).
    bool newDataNamesTitles = false;
    void newData(bool yes)
    {
        if (newDataNamesTitles) {
            xCopy = "X-axis";
            yCopy = "Y-axis";
            titlePut(0, xCopy);
            titlePut(1, yCopy);
        } else {
            xCopy = titleInForce(0);
            yCopy = titleInForce(1);
        }
        if (rows.empty()) {
            focusArrives(Box::X);
            return;
        }
        if (!yes) return;
        emptyDataSet();
        settingsReset();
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
    bool calculable() const { return completeRows().size() == rows.size() && pairsCalculable(); }
    // Whether the complete pairs among the rows are enough to calculate.
    bool pairsCalculable() const
    {
        const std::vector<Row> pairs = completeRows();
        return pairs.size() >= 2 && !allEqual(pairs, Box::X) && !allEqual(pairs, Box::Y);
    }
    // The row numbers of the rows 計算 takes out of the list: those without a pair.
    std::vector<int> rowsLeavingList() const
    {
        std::vector<int> out;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].complete()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    // 計算 answered はい: the complete pairs stay, in order. Pairs too few or
    // without spread are refused before anything changes: the list, its
    // texts and the file stay as they were. True when the pairs were calculated.
    bool calculate()
    {
        if (!pairsCalculable()) {
            tidy();
            return false;
        }
        rows = completeRows();
        changed = true;
        calculated = rows;
        passed.clear();
        tidy();
        return true;
    }

    // The scales the program fitted to the pairs just calculated, and the
    // decimals it chose for them: the data set's own, and what a refusal
    // puts back.
    // `rescaled`: false for λ's recalculation, which writes the scale in
    // force again and keeps whose each value is (rule: only a calculation's
    // automatic scale, a stored one, a replacement and a raise are the
    // program's).
    void fitted(const Scales& shown, int d, bool chosen = true, bool rescaled = true)
    {
        fittedSmallest = {smallest(0, calculated), smallest(1, calculated)};
        if (chosen) chosenMax = endsOf(shown);
        // An interval the program shows as another number is the program's;
        // the same number keeps whose it was.
        // A calculation (`chosen`) sets every box's value in force and whose
        // it is: the automatic scale and a stored one are the program's
        // (rule: OPEN sets whose a value is from the file it opens). Shown
        // in other decimals, an interval the program shows as another
        // number is the program's; the same number keeps whose it was.
        for (int axis = 0; axis < 2; ++axis) {
            const size_t b = axis == 0 ? XStep : YStep;
            if ((chosen && rescaled) || valueOf(trim(shown[b])) != typedAt[static_cast<size_t>(axis)])
                intervalTyped[static_cast<size_t>(axis)] = false;
        }
        undrawn = {false, false};
        scales = accepted = shown;
        decimals = d;
        scaled = ownScales = true;
        if (chosen) scalesForListed = true;
    }

    // The larger ends of the scales on each axis, {X, Y}.
    static std::array<double, 2> endsOf(const Scales& shown)
    {
        const auto size = [&](int b) {
            const double v = std::fabs(valueOf(trim(shown[b])));
            return std::isfinite(v) ? v : 0.0;
        };
        const auto ends = [&](int lo, int hi) { return std::max(size(lo), size(hi)); };
        return {ends(XMin, XMax), ends(YMin, YMax)};
    }
    // The scales a decimals button shows anew are the program's too: their
    // ends widen the bounds.
    void decimalsShownAnew(const Scales& shown)
    {
        const std::array<double, 2> e = endsOf(shown);
        for (size_t i = 0; i < 2; ++i) chosenMax[i] = std::max(chosenMax[i], e[i]);
    }

    // A setting made (λ, a title or a scale with Enter, the decimals) is
    // written to the side file of the data set's file at once.
    void settingsStored()
    {
        if (file.kind == DataFile::Named)
            stored[file.path] = {lambda,          titleInForce(0), titleInForce(1), decimals, ownScales, scalesInForce(),
                                 typedScales && ownScales, calculated,    divisions};
    }

    // A save writes the rows as the list shows them, and the settings to
    // the side file: the scales only when they are the data set's own.
    void saved(const std::string& path)
    {
        files[path] = rows;
        files[path].insert(files[path].end(), kept.begin(), kept.end());
        if (keptLinesWithX) filesWithX.insert(path);
        else filesWithX.erase(path);
        file = {DataFile::Named, path};
        stored[path] = {lambda,     titleInForce(0), titleInForce(1), decimals, ownScales, scalesInForce(),
                        typedScales && ownScales, calculated,      divisions};
        storedAsOpened = stored[path];
        changed = false;
    }

    // Whether a file holds a line OPEN reads: a row, or a line kept with it.
    bool holdsLines(const std::string& path) const { return !files.at(path).empty() || filesWithX.count(path) > 0; }

    // OPEN of a file: its pairs; a line with one value was no pair, and is
    // kept.
    void opened(const std::string& path)
    {
        // A bad file ends only the command: the data stay as they were. A
        // file saved with no row holds no line OPEN can read.
        if (badFiles.count(path) || !holdsLines(path)) return;
        settingsReset();
        rows.clear();
        kept.clear();
        for (const Row& r : files.at(path)) (r.complete() ? rows : kept).push_back(r);
        keptLinesWithX = filesWithX.count(path) > 0;
        // A file with no X at all gives no data set; one with too few pairs
        // to calculate is opened all the same, for the user to complete.
        if (rows.empty() && !keptLinesWithX &&
            std::none_of(kept.begin(), kept.end(), [](const Row& r) { return !r.x.empty(); })) {
            emptyDataSet();
            return;
        }
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Named, path};
        changed = false;
        ownScales = typedScales = false;
        scalesForListed = false;
        // A file with settings of its own opens with them; one without
        // starts with lambda 1.00 and keeps the titles shown.
        const auto st = stored.find(path);
        storedAsOpened = st == stored.end() ? std::nullopt : std::optional<Stored>(st->second);
        lambda = st == stored.end() ? "1.00" : st->second.lambda;
        // A title stored empty leaves the box's.
        if (st != stored.end() && !trim(st->second.xTitle).empty()) xTitle = st->second.xTitle, titlePut(0, xTitle);
        if (st != stored.end() && !trim(st->second.yTitle).empty()) yTitle = st->second.yTitle, titlePut(1, yTitle);
    }

    // A paste cancelled with the Z key leaves a new, empty data set.
    void pasteCancelled()
    {
        emptyDataSet();
        tidy();
        settingsReset();
    }

    // What a new data set shows: lambda 1.00, the titles named by their
    // axes, over the list too, no scales.
    void settingsReset()
    {
        lambda = "1.00";
        xTitle = "X-axis";
        yTitle = "Y-axis";
        titlesSet();
        headingsFollowTitles();
        scales = accepted = {};
        scaled = false;
    }

    // A paste that replaces data starts with lambda 1.00 and the title
    // boxes named by their axes, the titles in force over the list too.
    void pastedPairs(const std::vector<Row>& pairs)
    {
        dataChanged();
        lambda = "1.00";
        xTitle = "X-axis";
        yTitle = "Y-axis";
        titlesSet();
        headingsFollowTitles();
        rows = pairs;
        kept.clear();
        keptLinesWithX = false;
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Pasted, {}};
    }

    // A one-column paste replaces its own column and keeps the other column
    // as the list showed it, row for row; rows holding neither leave the
    // list (`dropEveryEmpty` false: only those at its end).
    void pastedColumn(Box b, const std::vector<std::string>& values, bool dropEveryEmpty = true)
    {
        dataChanged();
        lambda = "1.00";
        xTitle = "X-axis";
        yTitle = "Y-axis";
        titlesSet();
        headingsFollowTitles();
        const size_t n = std::max(values.size(), rows.size());
        rows.resize(n);
        for (size_t i = 0; i < n; ++i) part(rows[i], b) = i < values.size() ? values[i] : std::string();
        if (dropEveryEmpty)
            std::erase_if(rows, [](const Row& r) { return r.x.empty() && r.y.empty(); });
        while (!rows.empty() && rows.back().x.empty() && rows.back().y.empty()) rows.pop_back();
        kept.clear();
        keptLinesWithX = false;
        xbox.clear();
        ybox.clear();
        sel = -1;
        file = {DataFile::Pasted, {}};
    }
};

// ---- the figures a calculation of pairs gives ----

// N, the means, the least-squares slope of Y on X and the slope of the
// linear structural relationship with error-variance ratio λ:
// D = Syy - λ Sxx, b' = (D + sqrt(D² + 4 λ Sxy²)) / (2 Sxy), none when Sxy is 0.
struct Figures {
    size_t n = 0;
    double meanX = 0, meanY = 0, slope = 0, intercept = 0;
    std::optional<double> structuralSlope, structuralIntercept;
    // Pearson's r, and Spearman's rs = 1 - 6 Σd² / (n³ - n) on mid-ranks
    // (ties share their mean rank).
    double r = 0, rs = 0;
};

// The mid-ranks of values, from 1.
inline std::vector<double> midRanks(const std::vector<double>& v)
{
    std::vector<size_t> order(v.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> rank(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        for (size_t k = i; k <= j; ++k) rank[order[k]] = (double(i) + double(j)) / 2 + 1;
        i = j + 1;
    }
    return rank;
}

inline double pearson(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = double(x.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= n, my /= n;
    double sxx = 0, syy = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i)
        sxx += (x[i] - mx) * (x[i] - mx), syy += (y[i] - my) * (y[i] - my), sxy += (x[i] - mx) * (y[i] - my);
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

inline Figures figuresOf(const std::vector<Row>& pairs, double lambda)
{
    Figures f;
    f.n = pairs.size();
    if (pairs.empty()) return f;
    for (const Row& r : pairs) f.meanX += valueOf(r.x), f.meanY += valueOf(r.y);
    f.meanX /= static_cast<double>(f.n);
    f.meanY /= static_cast<double>(f.n);
    double sxx = 0, syy = 0, sxy = 0;
    for (const Row& r : pairs) {
        const double dx = valueOf(r.x) - f.meanX, dy = valueOf(r.y) - f.meanY;
        sxx += dx * dx, syy += dy * dy, sxy += dx * dy;
    }
    if (sxx > 0) f.slope = sxy / sxx;
    f.intercept = f.meanY - f.slope * f.meanX;
    // No covariance but a rounding residue: no structural line.
    if (std::fabs(sxy) > 8.0 * static_cast<double>(f.n) * std::numeric_limits<double>::epsilon() * std::sqrt(sxx * syy)) {
        const double d = syy - lambda * sxx, root = std::sqrt(d * d + 4 * lambda * sxy * sxy);
        // For D < 0 the same root as 2 λ Sxy / (root - D), which does not
        // cancel when |D| dwarfs Sxy (a pair far from the others).
        f.structuralSlope = d < 0 ? 2 * lambda * sxy / (root - d) : (d + root) / (2 * sxy);
        f.structuralIntercept = f.meanY - *f.structuralSlope * f.meanX;
    }
    std::vector<double> xs, ys;
    for (const Row& r : pairs) xs.push_back(valueOf(r.x)), ys.push_back(valueOf(r.y));
    f.r = pearson(xs, ys);
    const std::vector<double> rx = midRanks(xs), ry = midRanks(ys);
    double d2 = 0;
    for (size_t i = 0; i < rx.size(); ++i) d2 += (rx[i] - ry[i]) * (rx[i] - ry[i]);
    const double n = double(rx.size());
    f.rs = n >= 2 ? 1 - 6 * d2 / (n * n * n - n) : 0.0;
    return f;
}

// ---- the outlier screens ----

// A value as written, in whole units of its fourth decimal place; nothing
// for one with more places (an exponent such as 1E-5 gives them).
inline std::optional<long long> tenThousandthsOf(const std::string& text)
{
    const double u = valueOf(trim(text)) * 1e4, whole = std::nearbyint(u);
    if (!std::isfinite(u) || std::fabs(u) > 1e15 || std::fabs(u - whole) > 1e-4) return std::nullopt;
    return static_cast<long long>(whole);
}

// 10^p, exactly.
inline __int128 tenTo(int p)
{
    __int128 t = 1;
    for (int i = 0; i < p; ++i) t *= 10;
    return t;
}

// A line as a list prints it: `units` of its last place, `places` decimals.
struct Line {
    long long units = 0;
    int places = 0;
    double value() const { return static_cast<double>(units) / std::pow(10.0, places); }
    // The same number, whatever places either is written with.
    bool operator==(const Line& o) const
    {
        const int p = std::max(places, o.places);
        return __int128(units) * tenTo(p - places) == __int128(o.units) * tenTo(p - o.places);
    }
    std::string text() const { return fixed(value(), places); }
};

// The line a list row prints after its bar: digits, a point and more digits,
// after a "%" and its sign position where they are wider than the picture.
inline std::optional<Line> lineOf(std::string_view row)
{
    const size_t bar = row.rfind('|');
    std::string t = trim(bar == std::string_view::npos ? row : row.substr(bar + 1));
    if (t.starts_with('%')) t = trim(t.substr(1));
    Line l;
    bool point = false, digits = false;
    for (const char c : t) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (l.units > 99999999999999LL) return std::nullopt;
            l.units = l.units * 10 + (c - '0');
            l.places += point ? 1 : 0;
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return l;
}

// R(N / D) for N >= 0: INT(N / D + 0.501) with 0.501 as single precision
// holds it (m / 2^24), exactly; whether it went up, and how far N / D lies
// from where it turns, as a part of 1.
struct Rounded {
    long long units = 0;
    bool up = false;
    long double edge = 0;
};
inline Rounded roundedRatio(__int128 n, long long d)
{
    const long long m = std::llround(std::ldexp(static_cast<double>(0.501f), 24));
    const __int128 q = n / d, r = n % d;
    const __int128 lhs = r * (__int128(1) << 24), rhs = __int128((1LL << 24) - m) * d;
    const bool up = lhs >= rhs;
    return {static_cast<long long>(q + (up ? 1 : 0)), up,
            std::fabs(static_cast<long double>(lhs - rhs)) / (static_cast<long double>(d) * (1LL << 24))};
}

// The pairs a screen marks and those it keeps, at the line the list prints.
// `other`: where the figure the line is made from lies within the program's
// rounding error of where its last printed place turns, the other line the
// list may print for it.
struct Screened {
    std::vector<Row> kept;
    std::vector<size_t> outliers;  // their places among the pairs, from 0
    Line line;
    std::optional<Line> other;
};

// The line a list prints for `four` (four times a mean, not exact): rounded
// to `places` decimals, or to the fewest more that show it when that reads
// 0; the other line where `four` lies within a rounding error of where its
// last place turns.
inline std::pair<Line, std::optional<Line>> printedFourTimes(double four, int places)
{
    while (four > 0 && roundTo(four, places) == 0 && places < 15) ++places;
    const double scaled = four * std::pow(10.0, places);
    // roundTo turns where the part below the last place reaches 1 - 0.501.
    const double turn = 1 - static_cast<double>(0.501f), below = scaled - std::floor(scaled);
    const Line line{std::llround(roundTo(four, places) * std::pow(10.0, places)), places};
    if (std::fabs(below - turn) >= 1e-6) return {line, std::nullopt};
    return {line, Line{below < turn ? line.units + 1 : line.units - 1, places}};
}

// The pairs a screen marks at a line (none when the line is 0), and those
// it keeps.
template <class Marks>
inline Screened markedAt(const std::vector<Row>& pairs, const Line& line, Marks marks)
{
    Screened s;
    s.line = line;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (line.units != 0 && marks(pairs[i])) s.outliers.push_back(i);
        else s.kept.push_back(pairs[i]);
    }
    return s;
}

// The graph window's screen at a line: a pair is an outlier when its
// |X - Y| as written reaches the line.
inline Screened screenedAt(const std::vector<Row>& pairs, const Line& line)
{
    return markedAt(pairs, line, [&](const Row& r) {
        const std::optional<long long> x = tenThousandthsOf(r.x), y = tenThousandthsOf(r.y);
        if (x && y) return __int128(std::llabs(*x - *y)) * tenTo(line.places) >= __int128(line.units) * 10000;
        const double d = std::fabs(valueOf(r.x) - valueOf(r.y)), l = line.value();
        return d >= l - 1e-9 * std::max(1.0, l);
    });
}

// The graph window's screen: at the four times the mean |X - Y| that its
// list prints, in one decimal more than the decimals in use (or the fewest
// more that show it when that reads 0). Data of at most four places make
// the mean exactly; the program's mean is the double nearest it, whose
// rounding may turn the other way only that near the turn.
inline Screened screened(const std::vector<Row>& pairs, int decimals)
{
    if (pairs.empty()) return {};
    int places = std::clamp(decimals, 0, 4) + 1;
    __int128 sum = 0;
    bool exact = true;
    double approximate = 0;
    for (const Row& r : pairs) {
        const std::optional<long long> x = tenThousandthsOf(r.x), y = tenThousandthsOf(r.y);
        if (x && y) sum += std::llabs(*x - *y);
        else exact = false;
        approximate += std::fabs(valueOf(r.x) - valueOf(r.y));
    }
    const long long n = static_cast<long long>(pairs.size());
    if (!exact) {
        const auto [line, other] = printedFourTimes(4 * approximate / static_cast<double>(n), places);
        Screened s = screenedAt(pairs, line);
        s.other = other;
        return s;
    }
    // Four times the mean at `places` is 4 * sum * 10^places / (n * 10^4).
    const long long below = n * 10000;
    Rounded r = roundedRatio(4 * sum * tenTo(places), below);
    while (r.units == 0 && sum != 0 && places < 15) r = roundedRatio(4 * sum * tenTo(++places), below);
    Screened s = screenedAt(pairs, {r.units, places});
    const long double scaled = static_cast<long double>(4 * sum * tenTo(places)) / static_cast<long double>(below);
    if (r.edge <= scaled * 3e-16L) s.other = Line{r.up ? r.units - 1 : r.units + 1, places};
    return s;
}

// The evaluation window's screen at a line: a pair is an outlier when its
// relative difference |Y - X| / |X| (0 for X = 0) is not 0 and reaches the
// line, compared as written.
inline Screened relativeScreenedAt(const std::vector<Row>& pairs, const Line& line)
{
    return markedAt(pairs, line, [&](const Row& r) {
        const std::optional<long long> x = tenThousandthsOf(r.x), y = tenThousandthsOf(r.y);
        if (x && y)
            return *x != 0 && *y != *x &&
                   __int128(std::llabs(*y - *x)) * tenTo(line.places) >= __int128(line.units) * std::llabs(*x);
        const double xv = valueOf(r.x), rel = xv != 0 ? std::fabs(valueOf(r.y) - xv) / std::fabs(xv) : 0;
        return rel != 0 && rel >= line.value() * (1 - 1e-12);
    });
}

// The evaluation window's screen: at four times the mean relative
// difference that its list prints (three decimals, or the fewest more that
// show it). The ratios are no decimals: the mean is the program's sum of
// their doubles, which the model's may miss by a rounding error.
inline Screened relativeScreened(const std::vector<Row>& pairs)
{
    if (pairs.empty()) return {};
    long double sum = 0;
    for (const Row& r : pairs) {
        const std::optional<long long> x = tenThousandthsOf(r.x), y = tenThousandthsOf(r.y);
        if (x && y)
            sum += *x != 0 ? static_cast<double>(std::llabs(*y - *x)) / static_cast<double>(std::llabs(*x)) : 0.0;
        else if (const double xv = valueOf(r.x); xv != 0) sum += std::fabs(valueOf(r.y) - xv) / std::fabs(xv);
    }
    const double mean = static_cast<double>(sum / static_cast<long double>(pairs.size()));
    const auto [line, other] = printedFourTimes(4 * mean, 3);
    Screened s = relativeScreenedAt(pairs, line);
    s.other = other;
    return s;
}

// The X of the point on the structural line a' + b' x that a pair is
// attributed to: the point nearest the pair when X's error is weighed λ
// times Y's, x + b' (y - a' - b' x) / (λ + b'²).
inline double attributedX(const Row& r, double a, double b, double lambda)
{
    const double x = valueOf(r.x), y = valueOf(r.y);
    return x + b * (y - a - b * x) / (lambda + b * b);
}

// ---- the scales a calculation chooses itself ----

// v brought to d decimals: INT(v × 10^d + 0.501) / 10^d, INT going down and
// 0.501 held in single precision.
inline double roundTo(double v, int d)
{
    const double p = std::pow(10.0, d);
    return std::floor(v * p + static_cast<double>(0.501f)) / p;
}

// The decimals written in the data: the most digits after the last point
// of any X or Y text of a pair. A row with one value is no pair: OPEN
// leaves its line out and the calculation takes it out of the list, so
// its digits are no part of the data's.
inline int dataDecimals(const std::vector<Row>& rows)
{
    int d = 0;
    for (const Row& r : rows)
        if (r.complete()) d = std::max({d, decimalsOf(trim(r.x)), decimalsOf(trim(r.y))});
    return d;
}

struct AxisScale {
    double min = 0, step = 0, max = 0;
};

// An automatic axis for values from `smallest` to `largest`, in `n`
// divisions of d decimals. Its first interval is the spread (from 0, or
// from the smallest value below it) widened by a fifth and divided again,
// cut to a whole number from 1 up, never 0 (1, or 0.1 with decimals). Values
// at zero and above start the axis at 0; below zero the axis starts at the
// first multiple of the interval at or below the smallest value. Whatever
// the first interval, the axis reaches every value: where its maximum
// stays below the largest value (or 0), the interval takes the next larger
// of its kind (a whole number from 1 up, else a unit of the last decimal)
// that reaches it.
// `slack`: how far short of the top, relative to it, still counts as reaching it.
inline AxisScale autoScale(double smallest, double largest, int d, int n = 5, double slack = 1e-9)
{
    const double unit = std::pow(10.0, -d), dn = static_cast<double>(n);
    const auto whole = [](double s) { return s >= 1 ? std::floor(s) : s; };
    const auto nonZero = [d](double s) { return s == 0 ? (d == 0 ? 1.0 : static_cast<double>(0.1f)) : s; };
    const auto atLeast = [&](double needed) {
        const double grain = needed >= 1 ? std::max(1.0, unit) : unit;
        return roundTo(std::ceil(needed / grain - 1e-9) * grain, d);
    };
    const bool below = smallest < 0;
    const double top = std::max(largest, 0.0), bottom = below ? smallest : 0.0;
    const double span = roundTo(top - bottom, d);
    AxisScale a;
    a.step = nonZero(whole(roundTo((span + roundTo(span / dn, d)) / dn, d)));
    if (!below) {
        // All values below zero or none: the spread is that of the largest.
        const double l = roundTo(largest, d);
        a.step = nonZero(whole(roundTo((l + roundTo(l / dn, d)) / dn, d)));
    }
    const auto holds = [&] { return a.max >= top - slack * std::max(1.0, std::fabs(top)) && a.min <= bottom; };
    for (int pass = 0; pass < 64; ++pass) {
        a.min = below ? roundTo(-std::ceil(-smallest / a.step - 1e-9) * a.step, d) : 0.0;
        a.max = roundTo(a.min + a.step * dn, d);
        if (holds()) return a;
        a.step = std::max(atLeast((top - a.min) / dn), atLeast(a.step + unit));
    }
    // An interval that does not settle within a few dozen steps (a value
    // far below the others): the axis starts at the unit at or below the
    // smallest value, with the least interval that reaches the top from there.
    a.min = roundTo(std::floor(smallest / unit) * unit, d);
    if (a.min > smallest) a.min = roundTo(a.min - unit, d);
    a.step = atLeast((top - a.min) / dn);
    a.max = roundTo(a.min + a.step * dn, d);
    return a;
}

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

// ---- the results texts ----

// |v| to its nearest 15 significant digits, as the results texts read a
// figure before they round it: `digits` of them and the power of ten of
// the first.
struct Significant {
    long long digits = 0;
    int exponent = 0;
};
inline Significant significantOf(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.14e", std::fabs(v));
    Significant s;
    const char* c = b;
    for (; *c != 'e'; ++c)
        if (*c != '.') s.digits = s.digits * 10 + (*c - '0');
    s.exponent = std::atoi(c + 1);
    return s;
}

// The plain form of a number: a blank or "-", then its 15 digits without
// the zeros they end in and no 0 before the point; from 10^15 up, the first
// digit, the others after a point, D and the exponent in three digits: what
// a picture too narrow for a figure shows.
inline std::string plainNumber(double v)
{
    const Significant s = significantOf(v);
    std::string d = std::to_string(s.digits);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    const std::string sign = v < 0 ? "-" : " ";
    if (s.exponent >= 15) {
        char e[16];
        std::snprintf(e, sizeof e, "D+%03d", s.exponent);
        return sign + d.substr(0, 1) + (d.size() > 1 ? "." + d.substr(1) : std::string()) + e;
    }
    if (s.exponent < 0) return sign + "." + std::string(static_cast<size_t>(-s.exponent - 1), '0') + d;
    const size_t whole = static_cast<size_t>(s.exponent) + 1;
    if (d.size() <= whole) return sign + d + std::string(whole - d.size(), '0');
    return sign + d.substr(0, whole) + "." + d.substr(whole);
}

// A figure in a results picture of `positions` digit places before the
// point and `places` after it ("#######.####"; with `signed`, a "+" before
// them, "+#######.####"): its 15 digits rounded half away from zero to the
// places, every place written, right-aligned with blanks. A figure below
// zero shows "-" before its first digit, also where it rounds to 0, and the
// sign takes a position unless the picture has its own; a signed picture
// shows "+" for 0 and above. Sign and digits wider than the picture: "%"
// and the plain form of the figure as it is ("+" for its blank when signed).
inline std::string pictured(double v, int positions, int places, bool sign = false)
{
    const Significant s = significantOf(v);
    const bool below = v < 0;
    std::string whole;
    std::string part;
    if (s.exponent < 15) {
        const int shift = s.exponent - 14 + places;
        __int128 units = s.digits;
        if (shift >= 0) {
            units *= tenTo(shift);
        } else if (-shift > 16) {
            units = 0;
        } else {
            const __int128 by = tenTo(-shift), rest = units % by;
            units = units / by + (2 * rest >= by ? 1 : 0);
        }
        const __int128 p = tenTo(places);
        whole = std::to_string(static_cast<long long>(units / p));
        if (places > 0) {
            part = std::to_string(static_cast<long long>(units % p));
            part = std::string(static_cast<size_t>(places) - part.size(), '0') + part;
        }
    }
    const std::string mark = below ? "-" : sign ? "+" : "";
    const size_t field = static_cast<size_t>(positions) + (sign ? 1 : 0);
    if (whole.empty() || mark.size() + whole.size() > field) {
        std::string plain = plainNumber(v);
        if (sign && plain[0] == ' ') plain[0] = '+';
        return "%" + plain;
    }
    const std::string shown = mark + whole + (places > 0 ? "." + part : std::string());
    return std::string(field - mark.size() - whole.size(), ' ') + shown;
}

// The figures of a results text: n in "#######", the others in
// "#######.####", a line's slope in "+#######.####".
inline std::string countText(size_t n) { return pictured(static_cast<double>(n), 7, 0); }
inline std::string figureText(double v) { return pictured(v, 7, 4); }
inline std::string lineText(double intercept, double slope, const char* tail)
{
    return figureText(intercept) + pictured(slope, 7, 4, true) + tail;
}

// A row of the table of the samples: its label, the count, then the
// largest, smallest, mean and standard deviation, each three blanks after
// the one before.
inline std::string sampleRow(const std::string& label, size_t n, double max, double min, double mean, double sd)
{
    std::string row = label + countText(n);
    for (const double v : {max, min, mean, sd}) row += "   " + figureText(v);
    return row;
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
