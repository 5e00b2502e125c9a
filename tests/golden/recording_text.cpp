/*
 * Turns a recorded drawing, a session's records or a folder's files into lists of text lines, and
 * lists what differs between two session texts. Small formatters build the parts, and the exported
 * functions join them into lines. Doubles pass through number(), texts through quoted() and file
 * bytes through inQuotes(), so a value is spelled the same way wherever it appears. Texts and file
 * bytes also run through anonymised(), which reads the one path pair held in replacement().
 * replacePath() therefore has to be called before the lines are made: lines already built keep the
 * old path.
 */
#include "golden/recording_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace golden {

namespace {

// The path to look for and the name to put in its place, shared by replacePath() and anonymised().
// Both halves start empty, and an empty path means that nothing is replaced.
std::pair<std::string, std::string>& replacement()
{
    static std::pair<std::string, std::string> r;
    return r;
}

const char* kindName(platform::DrawOp::Kind k)
{
    using K = platform::DrawOp::Kind;
    switch (k) {
    case K::Point: return "point";
    case K::Line: return "line";
    case K::Box: return "box";
    case K::FillBox: return "fillbox";
    case K::Circle: return "circle";
    case K::FillCircle: return "fillcircle";
    case K::ClearArea: return "clear";
    case K::Text: return "text";
    case K::TurnedText: return "turned";
    case K::FillPolygon: return "polygon";
    }
    // Reached for a value outside the kinds above, so such a primitive still gets its line.
    return "?";
}

// Eight digits with leading zeros: 0xff becomes "000000ff", so a colour with zero alpha keeps its
// full width.
std::string hex(unsigned v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%08x", v);
    return b;
}

// A colour as it was named and as it resolved.
std::string colour(const platform::Colour& named, QRgb resolved)
{
    // An entry colour shows its index and its resolved value, as in "e3:ffff0000", so a change of
    // palette shows even where the index stays the same. Other colours have the hex part alone.
    return (named.isEntry() ? "e" + std::to_string(named.index()) + ":" : std::string()) + hex(resolved);
}

std::string point(QPointF p) { return number(p.x()) + "," + number(p.y()); }

// Two opposite corners, not a corner and a size: a rectangle at 1,2 that is 3 wide and 4 high
// gives "1,2..4,6". An absent rectangle is "-", which keeps it apart from an empty one.
std::string rect(const std::optional<QRectF>& r)
{
    if (!r) return "-";
    return point(r->topLeft()) + ".." + point(r->bottomRight());
}

// Each point brings its own leading blank, so the result can follow a word directly and an empty
// list adds nothing.
std::string points(const std::vector<QPointF>& ps)
{
    std::string out;
    for (const QPointF& p : ps) out += " " + point(p);
    return out;
}

std::string font(const platform::FontSetting& f)
{
    return quoted(f.face.toStdString()) + " " + number(f.size) + (f.bold ? " bold" : "") +
           (f.italic ? " italic" : "");
}

// The parts come in a fixed order: kind, first point, geometry of the kind, colours, pen, disc
// centres. Parts that don't apply or hold their usual value are left out, so a new part shows up
// as added text. The state is needed for the fill style, which decides whether a circle is painted
// inside.
std::string opLine(const platform::DrawOp& op, const platform::DrawState& st)
{
    using K = platform::DrawOp::Kind;
    std::string l = kindName(op.kind);
    l += " " + point(op.p1);
    switch (op.kind) {
    case K::Point: break;
    case K::Line:
    case K::Box:
    case K::FillBox:
    case K::ClearArea: l += " " + point(op.p2); break;
    case K::Circle:
    case K::FillCircle:
        l += " r=" + number(op.radius);
        // An aspect of exactly 1 is left out, so a plain circle reads "circle 5,5 r=3" before its
        // colours.
        if (op.aspect != 1) l += " aspect=" + number(op.aspect);
        // A Circle under a solid fill style is painted inside as well; it gets this word here and
        // its fill colour further down. A FillCircle is filled whatever the style, so its line
        // doesn't mention it.
        if (op.kind == K::Circle && st.fillStyle == platform::FillStyle::Solid) l += " solid";
        break;
    case K::Text:
    case K::TurnedText: l += " " + quoted(op.text.toStdString()) + " font=" + font(op.font); break;
    case K::FillPolygon: l += points(op.points); break;
    }
    if (op.kind == K::TurnedText)
        l += " turns=" + std::to_string(op.quarterTurns) + " mag=" + std::to_string(op.magX) + "x" +
             std::to_string(op.magY);
    l += " c=" + colour(op.outline, op.outlineRgb);
    // The fill colour is written just for primitives that paint an area. For an outline it would
    // make two recordings differ over a colour that is not drawn.
    if (op.kind == K::FillBox || op.kind == K::FillCircle || op.kind == K::FillPolygon || op.kind == K::ClearArea ||
        (op.kind == K::Circle && st.fillStyle == platform::FillStyle::Solid))
        l += " fill=" + colour(op.fill, op.fillRgb);
    // Texts and cleared areas have no pen, so neither width nor style is written for them.
    if (op.kind != K::Text && op.kind != K::TurnedText && op.kind != K::ClearArea) {
        l += " w=" + number(op.width);
        if (op.style != platform::PenStyle::Solid) l += " style=" + std::to_string(int(op.style));
    }
    if (!op.centres.empty()) l += " discs" + points(op.centres);
    return l;
}

// A flag held as a number, as the text of the option file it came from.
std::string flagText(double v) { return number(v); }

// Values of the record fields as text.
std::string value(int v) { return std::to_string(v); }
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string value(bool v) { return v ? "true" : "false"; }
std::string value(double v) { return number(v); }
// Quoting makes an empty text visible as "" and also applies the path replacement.
std::string value(const std::string& v) { return quoted(v); }
// The overloads for single values have to stand above the two templates. For elements such as
// double or std::string, argument-dependent lookup doesn't search this namespace, so the call
// inside finds just what is declared before the template.
template <class T, std::size_t N>
std::string value(const std::array<T, N>& a)
{
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) out += (i ? " " : "") + value(a[i]);
    return out + "]";
}
// Trailing elements at their default (the unused rows of a table sized for
// the largest data set) are counted, not listed.
template <class T>
std::string value(const std::vector<T>& a)
{
    // Cuts from the end only, so a default between used elements is still listed: {1, 0, 2, 0, 0}
    // gives "#5 [1 0 2] +2 default". The full size stands in front, so a resized table shows even
    // when its used part is the same.
    std::size_t used = a.size();
    const T unused{};
    while (used > 0 && a[used - 1] == unused) --used;
    std::string out = "#" + std::to_string(a.size()) + " [";
    for (std::size_t i = 0; i < used; ++i) out += (i ? " " : "") + value(a[i]);
    out += "]";
    if (used < a.size()) out += " +" + std::to_string(a.size() - used) + " default";
    return out;
}

// `t` in double quotes, quote and backslash escaped. A text keeps its UTF-8
// and names CR, LF and TAB; file bytes show every byte outside printable
// ASCII in hex.
std::string inQuotes(const std::string& t, bool fileBytes)
{
    std::string out = "\"";
    // The bytes are taken as unsigned: where plain char is signed, UTF-8 bytes would be negative,
    // pass the test for less than 0x20 and be escaped as control characters.
    for (unsigned char ch : t) {
        // Names are for texts; with file bytes a CR falls through to the hex branch and appears as
        // \x0d.
        const char* named = fileBytes    ? nullptr
                            : ch == '\r' ? "\\r"
                            : ch == '\n' ? "\\n"
                            : ch == '\t' ? "\\t"
                                         : nullptr;
        // The backslash itself is escaped, so a text that holds a backslash and an n can't be
        // mistaken for an escaped line feed.
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (named) {
            out += named;
        } else if (ch < 0x20 || ch == 0x7F || (fileBytes && ch > 0x7F)) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", ch);
            out += b;
        } else {
            out += char(ch);
        }
    }
    return out + "\"";
}

}  // namespace

std::string number(double v)
{
    // NaN and the infinities are spelled out here because C libraries differ in how they print
    // them. NaN would also fail the read-back comparison below, as it is unequal to itself.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    // Fifteen digits keep 0.1 as "0.1", but 0.1 + 0.2 would print as "0.3", which reads back as
    // another double. Seventeen digits are enough for any IEEE double, so that sum becomes
    // "0.30000000000000004".
    if (std::strtod(b, nullptr) != v) std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The path is replaced before escaping; afterwards a path with backslashes would have them doubled
// and no longer match.
std::string quoted(const std::string& raw) { return inQuotes(anonymised(raw), false); }

Lines recordingLines(const platform::RecordingCanvas& c)
{
    Lines out;
    std::optional<QRectF> world, viewport;
    // The remembered view starts out empty, which equals the state of an entry with neither
    // rectangle. The flag makes sure that such a first entry gets its "view - on -" line too.
    bool first = true;
    for (const auto& e : c.entries()) {
        if (first || e.state.world != world || e.state.viewport != viewport) {
            world = e.state.world;
            viewport = e.state.viewport;
            out.push_back("view " + rect(world) + " on " + rect(viewport));
            first = false;
        }
        out.push_back(opLine(e.op, e.state));
    }
    return out;
}

// The order of the calls below is the order of the lines, and so of the changes sessionChanges()
// reports. A field added to the records appears here once it has a line of its own.
Lines sessionLines(const records::Session& s)
{
    Lines out;
// The name in the text and the member read come from the same tokens, so they can't drift apart:
// F(data, DATA_NAME) writes "data.DATA_NAME = " and reads s.data.DATA_NAME. Renaming a member
// therefore changes the recorded text as well.
#define F(group, field) out.push_back(#group "." #field " = " + value(s.group.field))
    // The calculation's figures under the name of the record that held them.
#define CALC(field) out.push_back("stats." #field " = " + value(s.calc.field))
    F(data, PAIR_COUNT);
    F(data, PAIR_TABLE);
    F(data, X_TEXT);
    F(data, Y_TEXT);
    F(data, PASTED_X_COLUMN);
    F(data, PASTED_Y_COLUMN);
    F(data, LIST_ROW_COUNT);
    F(data, Y_ROW_COUNT);
    F(data, DECIMAL_PLACES);
    F(data, DECIMAL_PLACES_SETTING);
    F(data, DATA_FILE_PATH);
    F(data, DATA_BASE_PATH);
    F(data, DATA_NAME);
    F(data, KEYED_ENTRY_COUNT);
    F(data, PASTED_DATA_FLAG);
    F(data, SAVE_PROMPT_FLAG);

    CALC(MEAN_X);
    CALC(MEAN_Y);
    CALC(SD_X);
    CALC(SD_Y);
    CALC(PEARSON_R);
    CALC(SPEARMAN_RS);
    CALC(PEARSON_SIGNIF);
    CALC(SPEARMAN_SIGNIF);
    CALC(PEARSON_SIGNIF_SHORT);
    CALC(SPEARMAN_SIGNIF_SHORT);
    CALC(LS_INTERCEPT);
    CALC(LS_SLOPE);
    CALC(LS_SYX);
    F(stats, LS_SYX_UNAVAILABLE);
    CALC(DEMING_INTERCEPT);
    CALC(DEMING_SLOPE);
    CALC(DEMING_SYX);
    F(stats, DEMING_SYX_UNAVAILABLE);
    F(stats, LAMBDA_TEXT);
    F(stats, LS_LINE_INTERCEPT);
    F(stats, LS_LINE_SLOPE);
    F(stats, DEMING_LINE_INTERCEPT);
    F(stats, DEMING_LINE_SLOPE);
    F(stats, RESIDUAL_SD);
    F(stats, PAIR_MEAN);
    F(stats, PAIR_DIFF);
    F(stats, PRECISION_SD);
    CALC(SUMMARY_N_X);
    CALC(SUMMARY_N_Y);
    CALC(SUMMARY_MAX_X);
    CALC(SUMMARY_MAX_Y);
    CALC(SUMMARY_MIN_X);
    CALC(SUMMARY_MIN_Y);
    CALC(SUMMARY_MEAN_X);
    CALC(SUMMARY_MEAN_Y);
    CALC(SUMMARY_SD_X);
    CALC(SUMMARY_SD_Y);
    F(stats, DEMING_LINE_UNAVAILABLE);

    F(mainGraph, GRAPH_UPDATE_COUNT);
    F(mainGraph, DECIMAL_PLACES_CHANGED);
    F(mainGraph, SETTINGS_RESET_FLAG);
    F(mainGraph, AXIS_DIVISIONS);
    F(mainGraph, SCALE_X);
    F(mainGraph, SCALE_Y);
    F(mainGraph, STEP_CHECK_X_MAX);
    F(mainGraph, STEP_CHECK_Y_MAX);
    F(mainGraph, X_AXIS_TITLE);
    F(mainGraph, Y_AXIS_TITLE);
    F(mainGraph, X_MIN_TEXT);
    F(mainGraph, X_STEP_TEXT);
    F(mainGraph, X_MAX_TEXT);
    F(mainGraph, Y_MIN_TEXT);
    F(mainGraph, Y_STEP_TEXT);
    F(mainGraph, Y_MAX_TEXT);
    F(mainGraph, X_TICK_TEXT);
    F(mainGraph, Y_TICK_TEXT);

    // One line per element, unlike other arrays, so a change names the setting concerned. The cast
    // is there because at() is called with an entry id, not a plain index.
    for (std::size_t i = 0; i < s.settings.SETTINGS.size(); ++i)
        out.push_back("settings.SETTINGS[" + std::to_string(i) +
                      "] = " + value(s.settings.SETTINGS.at(files::VscEntry::Id(i))));
    F(settings, MAIN_DIVISIONS);

    F(graphWindow, PRECISION_LIMIT);
    F(graphWindow, GRAPH_TITLE_TEXT);
    F(graphWindow, PLOT_COLOR);
    F(graphWindow, BACKGROUND_CHOICE);
    F(graphWindow, PRECISION_MODE);
    F(graphWindow, ELLIPSE_SHOW);
    F(graphWindow, DIFF_X_DIVISIONS);
    F(graphWindow, DIFF_Y_DIVISIONS);
    F(graphWindow, DIFF_X_DIVISIONS_CHOICE);
    F(graphWindow, DIFF_Y_DIVISIONS_CHOICE);
    F(graphWindow, RESID_Y_DIVISIONS_CHOICE);
    F(graphWindow, DIFF_X_MAX_GUIDE);
    F(graphWindow, DIFF_Y_MAX_GUIDE);
    F(graphWindow, RESID_X_MIN);
    F(graphWindow, RESID_X_MAX);

    // The std::string matters: a bare literal would convert to bool before it converted to a
    // string, and both states would read "true".
    out.push_back("evalWindow.ACCURACY_SWITCH = " + value(std::string(s.evalWindow.ACCURACY_SWITCH ? "1" : "0")));
    F(evalWindow, EVAL_REDRAW_ONLY);
    F(evalWindow, RESID_X_MAX_GUIDE);
    F(evalWindow, RESID_Y_MAX_GUIDE);

    F(decision, BIAS_LIMIT_TEXT);

    F(outliers, GRAPH_OUTLIER_COUNT);
    F(outliers, GRAPH_OUTLIER_LIST);
    F(outliers, GRAPH_OUTLIERS_FOUND);
    F(outliers, GRAPH_OUTLIERS_REMOVED);
    F(outliers, EVAL_OUTLIERS_REMOVED);
    F(outliers, EVAL_OUTLIER_LIST);
    F(outliers, EVAL_OUTLIER_COUNT);
    F(outliers, EVAL_OUTLIERS_FOUND);
    F(outliers, REL_DIFF);
    F(outliers, REDUCED_PAIR_TABLE);
    F(outliers, REDUCED_COUNT);
    F(outliers, REDUCED_TEXT);
    F(outliers, REDUCED_LS_SYX);
    // Three of the values the graph window's reduced view keeps aside, under the
    // names the recordings give them.
    out.push_back("outliers.KEPT_RESIDUAL_SD = " + value(s.outliers.GRAPH_VIEW_HELD.RESIDUAL_SD));
    out.push_back("outliers.KEPT_LS_SYX_UNAVAILABLE = " + value(s.outliers.GRAPH_VIEW_HELD.LS_SYX_UNAVAILABLE));
    out.push_back("outliers.KEPT_DEMING_SYX_UNAVAILABLE = " +
                  value(s.outliers.GRAPH_VIEW_HELD.DEMING_SYX_UNAVAILABLE));

    F(boot, REPLICATIONS);
    F(boot, SLOPE_SE);
    F(boot, SLOPE_LOWER);
    F(boot, SLOPE_UPPER);
    F(boot, INTERCEPT_SE);
    F(boot, INTERCEPT_LOWER);
    F(boot, INTERCEPT_UPPER);
    F(boot, SLOPE_VERDICT);
    F(boot, SLOPE_VERDICT_COPY);
    F(boot, INTERCEPT_VERDICT);
    F(boot, INTERCEPT_VERDICT_COPY);
    F(boot, BOOT_SLOPES);
    F(boot, BOOT_INTERCEPTS);

    F(report, PAGE_NO);
    F(report, POINT_MARKER);
    F(report, PRINT_GRID);
    F(report, MARK_OUTLIERS);
    F(report, PRINT_FILE_NAME);
    F(report, TITLE_ONLY);
    F(report, PRINT_LINE_LEGEND);
    F(report, PRINT_EQUATION);
    F(report, PRINT_ELLIPSE);
    F(report, PRINT_ELLIPSE_LEGEND);
    F(report, STATS_POSITION);
    F(report, SCATTER_LINES_OPTION);
    F(report, BOOT_LINES_OPTION);
    F(report, BOOT_LEGEND);
    F(report, PAGE_SCALE);
    F(report, ORIENTATION);
    F(report, TITLE_FONT_SIZE);
    F(report, PRINT_DIFF_X_MIN);
    F(report, PRINT_DIFF_X_MAX);
    F(report, PRINT_DIFF_X_DIVISIONS);
    F(report, PRINT_DIFF_Y_DIVISIONS);
    F(report, PRINT_DIFF_Y_STEP);
    F(report, PRINT_RESID_X_MIN);
    F(report, PRINT_RESID_X_MAX);
    F(report, PRINT_RESID_X_DIVISIONS);
    F(report, PRINT_RESID_Y_DIVISIONS);
    F(report, PRINT_RESID_Y_STEP);
    F(report, PRINT_PRECISION_LIMIT);
    F(report, PAGE_FRAME_LEFT);
    F(report, PAGE_FRAME_RIGHT);
    F(report, PAGE_FRAME_TOP);
    F(report, PAGE_FRAME_BOTTOM);

    F(app, CHANGE_COUNT);
    F(app, CALC_PASS_COUNT);
    F(app, HELP_TOPIC);
    // These flags are doubles but are written as quoted text, so a 1 appears as "1" in quotes.
    out.push_back("app.SKIP_SPEARMAN = " + value(flagText(s.app.SKIP_SPEARMAN)));
    out.push_back("app.INPUT_MODE = " + value(flagText(s.app.INPUT_MODE)));
    F(app, OS_VERSION_TEXT);
    F(app, USER_NAME);
    F(app, VSTORE_DATA_DIR);
    F(app, VSTORE_DATA_DIR_X86);
    F(app, FULL_VIEW_0);
    F(app, FULL_VIEW_1);
    F(app, FULL_VIEW_2);
    F(app, FULL_VIEW_3);
    F(app, CURRENT_FOLDER);
    F(app, COPY_SOURCE);
#undef F
#undef CALC
    const records::WindowRegistry& w = s.windows;
    std::string open = "windows.open =";
    // Pairs a fixed name with a pointer to the registry's own QPointer. A QPointer turns null when
    // its window is destroyed, so a deleted window drops out of the list without being
    // unregistered.
    const std::pair<const char*, const QPointer<platform::FormWindow>*> windows[] = {
        {"MAINFORM", &w.MAINFORM_OBJECT}, {"FORM2", &w.FORM2_OBJECT},   {"FORM3", &w.FORM3_OBJECT},
        {"FORM4", &w.FORM4_OBJECT},       {"FORM6", &w.FORM6_OBJECT},   {"FORM7", &w.FORM7_OBJECT},
        {"FORM8", &w.FORM8_OBJECT},       {"FORM9", &w.FORM9_OBJECT},   {"FORM11", &w.FORM11_OBJECT},
        {"FORM12", &w.FORM12_OBJECT},     {"FORM13", &w.FORM13_OBJECT}, {"FORM14", &w.FORM14_OBJECT},
    };
    for (const auto& [name, p] : windows)
        if (!p->isNull()) open += std::string(" ") + name;
    out.push_back(open);
    return out;
}

// Matches lines by field name, not by position: "g.F = 3" before and "g.F = 5" after give "g.F: 3
// -> 5". The result follows the order of `after`, and a field found just in `before` gives no
// line.
Lines sessionChanges(const Lines& before, const Lines& after)
{
    // Cuts at the first " = ", so a value that contains the same characters stays whole.
    const auto key = [](const std::string& l) { return l.substr(0, l.find(" = ")); };
    std::map<std::string, std::string> old;
    for (const std::string& l : before) old[key(l)] = l;
    Lines out;
    for (const std::string& l : after) {
        const std::string k = key(l);
        const auto it = old.find(k);
        const std::string was = it == old.end() ? "(none)" : it->second.substr(k.size() + 3);
        if (it == old.end() || it->second != l) out.push_back(k + ": " + was + " -> " + l.substr(k.size() + 3));
    }
    return out;
}

Lines folderLines(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that can't be opened yields no files instead of an exception.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // Directory iteration has no specified order, so without the sort two equal folders could give
    // different texts.
    std::sort(files.begin(), files.end());
    Lines out;
    for (const fs::path& p : files) {
        // Binary mode keeps CR LF as two bytes on Windows; the size and the escaped bytes depend
        // on it.
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string bytes = ss.str();
        // The size counts the bytes on disk, before the path is replaced, so it need not match the
        // length of the quoted part. Paths are written with forward slashes on every platform.
        out.push_back(fs::relative(p, folder).generic_string() + " size=" + std::to_string(bytes.size()) + " " +
                      inQuotes(anonymised(bytes), true));
    }
    return out;
}

void replacePath(const std::string& path, const std::string& name) { replacement() = {path, name}; }

std::string anonymised(std::string t)
{
    const auto& [from, to] = replacement();
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return t;
    // The search goes on behind the inserted name, so a name that contains the path is not
    // replaced again: with "/t" becoming "/t/x", "/t/a" turns into "/t/x/a" and the loop stops.
    for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + to.size()))
        t.replace(at, from.size(), to);
    return t;
}

}  // namespace golden
