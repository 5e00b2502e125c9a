// Seeded random sequences of a user's acts on the data entry of the real main
// window, each act sent as real input (a press and release on the control the
// pointer is over, keys to whatever has the focus, the boxes answered as the
// act says), and after each act the window held to the reference model of
// entry_model.h. A failing sequence is cut down to the shortest that still
// fails and printed act by act with both states.
//
//   KORVEL_ENTRY_RUNS=n       sequences per block (the suite runs a few per block)
//   KORVEL_ENTRY_SEED=s       replays the one sequence of seed s, printing every act
//   KORVEL_ENTRY_FROM=s       the first seed of block 0 (other seeds than the suite's)
//   KORVEL_ENTRY_KEEP_GOING=1 every failing seed of a block is shrunk and printed
//   KORVEL_ENTRY_NO_SHRINK=1  a failure is told by its seed and first disagreement only
//   KORVEL_ENTRY_LEAVE_OUT=a,b acts left out (one-column-paste, two-column-paste,
//                             paste-zeros, open, bad-file, save, calculate, new-data,
//                             mode)
//                             or checks left out (scale, number), or a long text
//                             typed and left without Enter (long-text), or the window
//                             left behind by the boxes (behind)
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/main/entry/entry_model.h"

namespace {

using entry_model::Box;
using entry_model::Focus;
using entry_model::Model;
using entry_model::Mode;
using entry_model::Row;
using korvel::testing::ProgramHarness;
using platform::Answer;

// ---- the acts ----

// Keys of a typing act, one character each: the special keys are these.
constexpr char kEnter = '\n', kSelectAll = '\x01', kEnd = '\x05', kHome = '\x02', kBackspace = '\x08';

struct Act {
    enum Kind {
        ClickX,
        ClickY,
        Keys,
        Tab,
        Backtab,
        ClickRow,
        CtrlClickRow,
        DoubleClickRow,
        ListDown,
        ListUp,
        ClickWindow,
        ClickBelow,
        ScrollDown,
        ScrollUp,
        PageDown,
        PageUp,
        PasteTwo,
        PasteX,
        PasteY,
        NewData,
        PairMode,
        ColumnMode,
        Deselect,
        Calculate,
        Save,
        Open,
    } kind;
    std::string text;             // the keys, or the clipboard of a paste
    int row = -1;                 // the row clicked
    Answer answer = Answer::Yes;  // the act's own question (confirmation, deletion, new data, 計算)
    Answer offer = Answer::No;    // the offer to save first, when it comes
    std::string file;             // SAVE's name, OPEN's file; empty: the dialog cancelled
    std::string offerFile;        // the name the offer's save asks for; empty: cancelled
    int cancelAt = 0;             // the Z key held from this look of the paste on; 0: never
};

Act make(Act::Kind k, std::string text = {}, int row = -1, Answer answer = Answer::Yes)
{
    Act a{k, std::move(text), row, answer, Answer::No, {}, {}, 0};
    return a;
}

std::string inQuotes(const std::string& t)
{
    std::string o = "\"";
    for (char c : t) {
        if (c == '\r') o += "\\r";
        else if (c == '\n') o += "\\n";
        else if (c == '\t') o += "\\t";
        else o += c;
    }
    return o + "\"";
}

std::string keysText(const std::string& keys)
{
    std::string o, chars;
    const auto flush = [&] {
        if (!chars.empty()) o += (o.empty() ? "" : " ") + inQuotes(chars);
        chars.clear();
    };
    for (char c : keys) {
        const char* name = nullptr;
        switch (c) {
        case kEnter: name = "Enter"; break;
        case kSelectAll: name = "Ctrl+A"; break;
        case kEnd: name = "End"; break;
        case kHome: name = "Home"; break;
        case kBackspace: name = "Backspace"; break;
        default: break;
        }
        if (!name) {
            chars += c;
            continue;
        }
        flush();
        o += (o.empty() ? "" : " ") + std::string(name);
    }
    flush();
    return o;
}

const char* answerText(Answer a)
{
    switch (a) {
    case Answer::Yes: return "はい";
    case Answer::No: return "いいえ";
    case Answer::Cancel: return "キャンセル";
    case Answer::OK: return "OK";
    }
    return "?";
}

std::string describe(const Act& a)
{
    const auto offer = [&] {
        return std::string(", if asked to save: ") + answerText(a.offer) +
               (a.offer == Answer::Yes ? " (name " + (a.offerFile.empty() ? "cancelled" : a.offerFile) + ")" : "");
    };
    const auto paste = [&](const char* what) {
        return std::string(what) + " " + inQuotes(a.text) + offer() + ", confirm " + answerText(a.answer) +
               (a.cancelAt ? ", Z from look " + std::to_string(a.cancelAt) : "");
    };
    switch (a.kind) {
    case Act::ClickX: return "click the X box";
    case Act::ClickY: return "click the Y box";
    case Act::Keys: return "keys " + keysText(a.text);
    case Act::Tab: return "Tab";
    case Act::Backtab: return "Shift+Tab";
    case Act::ClickRow: return "click row " + std::to_string(a.row + 1);
    case Act::CtrlClickRow: return "Ctrl+click row " + std::to_string(a.row + 1);
    case Act::ListDown: return "Down (in the list)";
    case Act::ListUp: return "Up (in the list)";
    case Act::ClickWindow: return "click the window beside the controls";
    case Act::DoubleClickRow: return "double-click row " + std::to_string(a.row + 1) + ", " + answerText(a.answer);
    case Act::ClickBelow: return "click below the last row";
    case Act::ScrollDown: return "scroll bar: down arrow";
    case Act::ScrollUp: return "scroll bar: up arrow";
    case Act::PageDown: return "scroll bar: below the handle";
    case Act::PageUp: return "scroll bar: above the handle";
    case Act::PasteTwo: return paste("paste X-Y columns");
    case Act::PasteX: return paste("paste X column");
    case Act::PasteY: return paste("paste Y column");
    case Act::NewData: return std::string("データ入力・新規, ") + answerText(a.answer);
    case Act::PairMode: return "click 一組ずつ(交互に)入力";
    case Act::ColumnMode: return "click X,Y 毎に入力";
    case Act::Deselect: return "click 選択解除";
    case Act::Calculate: return std::string("計算, ") + answerText(a.answer);
    case Act::Save: return "SAVE as " + (a.file.empty() ? std::string("(cancelled)") : a.file);
    case Act::Open: return "OPEN " + (a.file.empty() ? std::string("(cancelled)") : a.file) + offer();
    }
    return "?";
}

// ---- what the sequences may leave out ----

struct LeaveOut {
    std::set<std::string> groups;
    bool has(const char* g) const { return groups.count(g) > 0; }
    static const LeaveOut& fromEnvironment()
    {
        static const LeaveOut l = [] {
            LeaveOut o;
            std::stringstream in(qEnvironmentVariable("KORVEL_ENTRY_LEAVE_OUT").toStdString());
            for (std::string g; std::getline(in, g, ',');)
                if (!g.empty()) o.groups.insert(g);
            return o;
        }();
        return l;
    }
};

// A box the scale check shows for a value of a scale box.
bool scaleRefusal(const std::string& box)
{
    return box.find("値が許される範囲を超えています") != std::string::npos ||
           box.find("設定した値が小さすぎます") != std::string::npos;
}

// ---- the fixture files, shaped like an analyser's or a spreadsheet's ----

struct Fixture {
    const char* name;
    std::string bytes;
    std::vector<Row> pairs;
    bool bad = false;  // OPEN refuses it
};

std::vector<Fixture> fixtures()
{
    std::vector<Fixture> f;
    {
        Fixture p{"PLAIN.CSV", {}, {}};
        for (int i = 1; i <= 8; ++i) {
            const std::string x = std::to_string(10 + i) + "." + std::to_string(i % 10),
                              y = std::to_string(12 + i * 2) + "." + std::to_string((i * 3) % 10);
            p.bytes += x + "," + y + "\r\n";
            p.pairs.push_back({x, y});
        }
        f.push_back(p);
    }
    {
        // A heading, units, comments, a value not measured and a blank line.
        Fixture p{"ANALYSER.CSV", "\xEF\xBB\xBFSample,Glucose\r\nU/L,U/L\r\n", {}};
        const char* rows[][2] = {{"95", "97"}, {"102", "99"},  {"87", "90"}, {"130", "127"},
                                 {"76", "80"}, {"110", "114"}, {"99", "101"}};
        int i = 0;
        for (const auto& r : rows) {
            p.bytes += std::string(r[0]) + "," + r[1] + "\r\n";
            p.pairs.push_back({r[0], r[1]});
            if (++i == 2) p.bytes += "QC L1\r\n";
            if (i == 4) p.bytes += "n.d.,7.10\r\n\r\n";
        }
        p.bytes += "<0.5,0.41\r\n";
        f.push_back(p);
    }
    // Small values with two decimals: automatic scales with decimals.
    f.push_back({"SMALL.CSV",
                 "0.12,1.5\r\n0.25,2.5\r\n0.31,3.25\r\n0.44,4.75\r\n",
                 {{"0.12", "1.5"}, {"0.25", "2.5"}, {"0.31", "3.25"}, {"0.44", "4.75"}}});
    {
        // More rows than the list shows, line feeds only.
        Fixture p{"LONG.CSV", {}, {}};
        for (int i = 1; i <= 30; ++i) {
            const std::string x = std::to_string(i * 7 % 53 + 1), y = std::to_string(i * 11 % 61 + 2) + ".5";
            p.bytes += x + "," + y + "\n";
            p.pairs.push_back({x, y});
        }
        f.push_back(p);
    }
    // Zeros written as zeros, and padded fields.
    f.push_back({"ZEROS.CSV",
                 "0,5\r\n0.0,3.5\r\n7,0.00\r\n  4.5 , 6 \r\n9,11\r\n",
                 {{"0", "5"}, {"0.0", "3.5"}, {"7", "0.00"}, {"4.5", "6"}, {"9", "11"}}});
    // One pair (too few to calculate), and no spread in X.
    f.push_back({"ONE.CSV", "5,6\r\n", {{"5", "6"}}});
    f.push_back({"FLAT.CSV", "7,1\r\n7,2\r\n7,3\r\n", {{"7", "1"}, {"7", "2"}, {"7", "3"}}});
    // Refused: five decimals on a later line, and a single column.
    f.push_back({"BAD.CSV", "1.5,2.5\r\n1.23456,3\r\n2,4\r\n", {}, true});
    f.push_back({"ONECOL.CSV", "12.5\r\n13\r\n", {}, true});
    return f;
}

// ---- the window's state as the user sees it ----

struct Seen {
    std::vector<std::string> rows;
    std::string x, y, number;
    int sel = -1;
    std::string focus;  // the name of the control holding the focus, "" for none
    bool pairMode = true;
    std::string file;
    std::vector<std::string> scales;
};

// A list row read back: number | X | Y.
std::string shortRow(const std::string& r)
{
    const auto part = [&](size_t from, size_t n) {
        return entry_model::trim(r.size() > from ? r.substr(from, n) : "");
    };
    return part(1, 5) + "|" + part(9, 10) + "|" + part(22, 10);
}

std::string rowsText(const std::vector<std::string>& rows)
{
    std::string o;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 12 && rows.size() > 16) {
            o += " …";
            i = rows.size() - 3;
        }
        o += (o.empty() ? "" : " ") + shortRow(rows[i]);
    }
    return o.empty() ? "(none)" : o;
}

std::vector<std::string> modelRows(const Model& m)
{
    std::vector<std::string> r;
    for (size_t i = 0; i < m.rows.size(); ++i) r.push_back(entry_model::listRow(static_cast<int>(i) + 1, m.rows[i]));
    return r;
}

const char* focusName(Focus f)
{
    switch (f) {
    case Focus::Unknown: return "(not known)";
    case Focus::X: return "EDIT1";
    case Focus::Y: return "EDIT2";
    case Focus::List: return "LIST1";
    case Focus::Window: return "(the window)";
    }
    return "?";
}

std::string fileText(const entry_model::DataFile& f)
{
    switch (f.kind) {
    case entry_model::DataFile::None: return "(none)";
    case entry_model::DataFile::Pasted: return "(pasted)";
    case entry_model::DataFile::Named: return f.path;
    }
    return "?";
}

// A box's text on one line of the report: its first line that says something.
std::string firstLine(const std::string& text)
{
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!entry_model::trim(line).empty()) return entry_model::trim(line);
    }
    return {};
}

std::string baseName(const std::string& p)
{
    const size_t s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

// ---- a data file read back, as the user's own reader would ----

struct ReadBack {
    std::vector<Row> valueLines;  // each line holding a value, in order
};

ReadBack readBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    ReadBack r;
    std::stringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::string x = entry_model::trim(line.substr(0, comma)), y = entry_model::trim(line.substr(comma + 1));
        // A row of the list is a value line, also one holding no value (x , y both blank).
        const bool xv = entry_model::isNumber(x) || x.empty(), yv = entry_model::isNumber(y) || y.empty();
        if (xv && yv) r.valueLines.push_back({x, y});
    }
    return r;
}

std::string pairsText(const std::vector<Row>& rows)
{
    std::string o;
    for (const Row& r : rows) o += (o.empty() ? "" : " ") + r.x + "|" + r.y;
    return o.empty() ? "(none)" : o;
}

// ---- one sequence against a fresh window ----

struct Step {
    Act act;
    bool skipped = false;
    bool closing = false;            // one of the acts every sequence ends with
    std::vector<std::string> boxes;  // title: text of each box shown
    std::string seen, expected;      // the states after the act
};

struct Outcome {
    std::vector<Step> steps;
    std::string failure;  // empty: the sequence held
    std::string kind;     // what failed first, for the shrinking to keep
    size_t failedAt = 0;
};

class Run {
public:
    // `behind`: every box takes the window's place in front, as it does with
    // no window manager, and the window comes back only when the user clicks
    // on it; the keys typed meanwhile still reach the control that had the focus.
    Run(bool verbose, bool behind) : verbose_(verbose), behind_(behind)
    {
        korvel::testing::app();
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(dir_.path()).mkpath(f);
        s_ = std::make_unique<records::Session>();
        s_->app.CURRENT_FOLDER = dir_.path().toStdString();
        for (const Fixture& f : fixtures()) {
            std::ofstream(dataPath(f.name), std::ios::binary | std::ios::trunc) << f.bytes;
            model_.files[dataPath(f.name)] = f.pairs;
            if (f.bad) model_.badFiles.insert(dataPath(f.name));
        }
        w_ = korvel::testing::buildMainForm(*s_);
        w_->open();
        w_->show();
        w_->activateWindow();
        QApplication::setActiveWindow(w_.get());
        settle();
        model_.focus = focusOfProgram();
        platform::dialogScript().whileShown = [this](const platform::ShownBox& b) { respond(b); };
    }
    ~Run()
    {
        platform::dialogScript().whileShown = nullptr;
        w_.reset();
        s_.reset();
        QDir::setCurrent(oldCwd_);
    }

    std::string dataPath(const std::string& name) const { return dir_.path().toStdString() + "/DATA_F/" + name; }

    // Runs the acts `next` gives (nothing: the sequence is over), then the
    // closing acts; stops at the first act the window and the model disagree on.
    Outcome play(const std::function<std::optional<Act>(const Model&)>& next)
    {
        Outcome o;
        std::vector<Act> closing;
        for (size_t c = 0;;) {
            std::optional<Act> a;
            if (!closing_) {
                a = next(model_);
                if (!a) {
                    closing_ = true;
                    closing = closingActs();
                }
            }
            if (closing_) {
                if (c == closing.size()) break;
                a = closing[c++];
            }
            Step step = act(*a);
            step.closing = closing_;
            std::string failure = step.skipped ? std::string() : check(*a, step);
            o.steps.push_back(step);
            if (verbose_) printStep(o.steps.size(), o.steps.back());
            if (!failure.empty()) {
                o.failure = failure;
                o.kind = failure.substr(0, failure.find(':'));
                o.failedAt = o.steps.size() - 1;
                return o;
            }
        }
        return o;
    }
    Outcome play(const std::vector<Act>& acts)
    {
        size_t i = 0;
        return play([&](const Model&) { return i < acts.size() ? std::optional<Act>(acts[i++]) : std::nullopt; });
    }

    static void printStep(size_t n, const Step& s)
    {
        std::printf("%3zu. %s%s\n", n, describe(s.act).c_str(), s.skipped ? "   (skipped: nothing to do it on)" : "");
        if (s.skipped) return;
        for (const std::string& b : s.boxes) std::printf("       box   %s\n", b.c_str());
        std::printf("       window %s\n       model  %s\n", s.seen.c_str(), s.expected.c_str());
    }

private:
    // ---- input as the user gives it ----

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    QWidget* widget(const char* name) { return w_->control(name).widget(); }
    QListView* list() { return static_cast<QListView*>(widget("LIST1")); }

    // A press and release where the pointer is, at `p` of `on`: the control
    // under the pointer takes them, and the focus, as it does for a click.
    void clickAt(QWidget* on, QPoint p, bool twice = false, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        korvel::testing::userClick(on, p, twice, mods);
    }
    void clickControl(const char* name)
    {
        QWidget* c = widget(name);
        clickAt(c, QPoint(c->width() / 2, c->height() / 2));
    }
    // The control the keys go to: the focus, or with the window behind the
    // control that holds the window's focus.
    QWidget* keyTarget() const
    {
        if (QWidget* f = QApplication::focusWidget()) return f;
        return w_->isActiveWindow() ? nullptr : w_->focusWidget();
    }
    // One key to whatever has the focus; false when nothing has it.
    bool key(int k, Qt::KeyboardModifiers mods, const QString& text)
    {
        QWidget* t = keyTarget();
        if (!t) return false;
        korvel::testing::userKey(t, k, mods, text);
        return true;
    }
    bool typeKey(char c)
    {
        switch (c) {
        case kEnter: return key(Qt::Key_Return, Qt::NoModifier, "\r");
        case kSelectAll: return key(Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        case kEnd: return key(Qt::Key_End, Qt::NoModifier, {});
        case kHome: return key(Qt::Key_Home, Qt::NoModifier, {});
        case kBackspace: return key(Qt::Key_Backspace, Qt::NoModifier, "\b");
        default: {
            const QChar ch = QLatin1Char(c);
            return key(int(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
        }
        }
    }

    // Brings row i into view with the scroll bar's arrows, as a user would;
    // false when it cannot be. A press on the bar gives the list the focus.
    bool bringIntoView(int i)
    {
        QListView* v = list();
        QScrollBar* bar = v->verticalScrollBar();
        for (int tries = 0; tries < 60; ++tries) {
            const QRect r = v->visualRect(v->model()->index(i, 0));
            const int h = v->viewport()->height();
            if (r.isValid() && r.top() >= 0 && r.bottom() < h) return true;
            if (!bar->isVisible()) return false;
            clickAt(bar, QPoint(bar->width() / 2, r.bottom() >= h ? bar->height() - 3 : 3));
            model_.focus = Focus::List;
        }
        return false;
    }
    bool spaceBelowLastRow()
    {
        QListView* v = list();
        return !v->indexAt(QPoint(20, v->viewport()->height() - 3)).isValid();
    }

    // The boxes answered as the act says.
    void respond(const platform::ShownBox& b)
    {
        if (behind_) QApplication::setActiveWindow(nullptr);
        boxes_.push_back(b.kind == "message" ? b.title + ": " + firstLine(b.text) : b.kind + " dialog: " + b.title);
        auto& script = platform::dialogScript();
        const auto answer = [&](Answer a) { script.answers.push_front(a); };
        const auto file = [&](const std::string& name) {
            if (name.empty()) script.files.push_front(std::nullopt);
            else script.files.push_front(dataPath(name));
        };
        if (b.kind == "save") {
            saveDialog_ = true;
            file(current_.kind == Act::Save ? current_.file : current_.offerFile);
            return;
        }
        if (b.kind == "open") {
            openDialog_ = true;
            file(current_.file);
            return;
        }
        if (b.buttons == platform::Buttons::YesNoCancel) {
            offerAsked_ = true;
            answer(current_.offer);
            return;
        }
        if (b.buttons == platform::Buttons::YesNo) {
            const bool own = b.title == "delete" || b.title == "データ入力・新規" || b.title == "計算" ||
                             b.title.starts_with("貼り付け(PASTE)");
            if (!own) unexpected_ = b.title;
            answer(own ? current_.answer : Answer::Yes);
        }
    }

    // ---- one act ----

    Step act(const Act& a)
    {
        Step step;
        step.act = a;
        current_ = a;
        boxes_.clear();
        offerAsked_ = saveDialog_ = openDialog_ = false;
        unexpected_.clear();
        expectedBoxes_ = -1;
        calculated_ = false;
        scalesBefore_ = scales();
        const bool done = send(a);
        step.skipped = !done;
        step.boxes = boxes_;
        return step;
    }

    bool inBox() const { return model_.focus == Focus::X || model_.focus == Focus::Y; }

    // Sends the act and moves the model; false when the act has nothing to
    // be done on (a row that is not there, keys with no box to take them).
    bool send(const Act& a)
    {
        Model& m = model_;
        switch (a.kind) {
        case Act::ClickX:
        case Act::ClickY: {
            clickControl(a.kind == Act::ClickX ? "EDIT1" : "EDIT2");
            m.clickBox(a.kind == Act::ClickX ? Box::X : Box::Y);
            expectedBoxes_ = 0;
            return true;
        }
        case Act::Keys: {
            if (!inBox()) return false;
            expectedBoxes_ = 0;
            bool all = false;
            for (char c : a.text) {
                const Box b = m.focus == Focus::X ? Box::X : Box::Y;
                std::string& t = m.box(b);
                if (!typeKey(c)) return true;
                switch (c) {
                case kSelectAll: all = true; break;
                case kEnd:
                case kHome: all = false; break;
                case kBackspace:
                    if (all) t.clear();
                    else if (!t.empty()) t.pop_back();
                    all = false;
                    break;
                case kEnter: {
                    if (all) t.clear();  // the line break takes the place of the text selected
                    const Model::Commit r = m.enter(b);
                    if (r == Model::Commit::Refused || r == Model::Commit::PartnerRefused) ++expectedBoxes_;
                    all = false;
                    break;
                }
                default:
                    if (all) t.clear();
                    t += c;
                    all = false;
                }
                if (!inBox()) break;
            }
            return true;
        }
        case Act::Tab:
        case Act::Backtab: {
            if (!inBox() && m.focus != Focus::List) return false;
            const bool tab = a.kind == Act::Tab;
            key(tab ? Qt::Key_Tab : Qt::Key_Backtab, tab ? Qt::NoModifier : Qt::ShiftModifier, tab ? "\t" : "");
            const Focus from = m.focus;
            if (tab) {
                if (from == Focus::List) m.focusArrives(Box::X);
                else if (from == Focus::X) m.focusArrives(Box::Y);
                else m.focus = Focus::Unknown;  // on to the number box, which gives it back to the window
            } else {
                if (from == Focus::Y) m.focusArrives(Box::X);
                else if (from == Focus::X) m.focus = Focus::List;
                else m.focus = Focus::Unknown;
            }
            expectedBoxes_ = 0;
            return true;
        }
        case Act::ClickRow:
        case Act::CtrlClickRow:
        case Act::DoubleClickRow: {
            if (a.row < 0 || a.row >= static_cast<int>(m.rows.size())) return false;
            expectedBoxes_ = 0;
            if (!bringIntoView(a.row)) return true;  // only the scrolling was done
            QListView* v = list();
            const bool ctrl = a.kind == Act::CtrlClickRow;
            clickAt(v->viewport(), v->visualRect(v->model()->index(a.row, 0)).center(), a.kind == Act::DoubleClickRow,
                    ctrl ? Qt::ControlModifier : Qt::NoModifier);
            if (ctrl && a.row == m.sel) {
                m.clickBelow();  // the selected row clicked with Ctrl: none is selected
            } else if (a.kind != Act::DoubleClickRow) {
                m.clickRow(a.row);
            } else {
                m.deleteRow(a.row, a.answer == Answer::Yes);
                expectedBoxes_ = 1;
            }
            return true;
        }
        case Act::ListDown:
        case Act::ListUp: {
            // The arrows move the selection from the row selected.
            if (m.focus != Focus::List || m.sel < 0) return false;
            key(a.kind == Act::ListDown ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, {});
            const int to =
                std::clamp(m.sel + (a.kind == Act::ListDown ? 1 : -1), 0, static_cast<int>(m.rows.size()) - 1);
            if (to != m.sel) m.clickRow(to);
            expectedBoxes_ = 0;
            return true;
        }
        case Act::ClickWindow: {
            // The results panel: painted on the window, no control there. A
            // click on the window tidies it as 選択解除 does.
            clickAt(w_.get(), QPoint(640, 330));
            m.tidy();
            expectedBoxes_ = 0;
            return true;
        }
        case Act::ClickBelow: {
            if (!spaceBelowLastRow()) return false;
            QListView* v = list();
            clickAt(v->viewport(), QPoint(20, v->viewport()->height() - 3));
            m.clickBelow();
            expectedBoxes_ = 0;
            return true;
        }
        case Act::ScrollDown:
        case Act::ScrollUp:
        case Act::PageDown:
        case Act::PageUp: {
            QScrollBar* bar = list()->verticalScrollBar();
            if (!bar->isVisible()) return false;
            const int h = bar->height(), arrow = std::min(bar->width(), h / 4);
            const int y = a.kind == Act::ScrollDown ? h - 3
                          : a.kind == Act::ScrollUp ? 3
                          : a.kind == Act::PageDown ? h - arrow - 2
                                                    : arrow + 2;
            clickAt(bar, QPoint(bar->width() / 2, y));
            m.focus = Focus::List;
            expectedBoxes_ = 0;
            return true;
        }
        case Act::PasteTwo:
        case Act::PasteX:
        case Act::PasteY: {
            platform::setClipboardText(a.text);
            int looks = 0;
            bool cancelled = false;
            if (a.cancelAt) harness_.cancelWhen([&] { return cancelled = cancelled || ++looks >= a.cancelAt; });
            clickControl(a.kind == Act::PasteTwo ? "BUTTON12" : a.kind == Act::PasteX ? "BUTTON13" : "BUTTON14");
            harness_.cancelWhen({});
            pasted(a, cancelled);
            return true;
        }
        case Act::NewData:
            clickControl("BUTTON11");
            m.newData(a.answer == Answer::Yes);
            if (!m.rows.empty() && a.answer != Answer::Yes) m.focus = Focus::Unknown;
            return true;
        case Act::PairMode:
        case Act::ColumnMode: {
            clickControl(a.kind == Act::PairMode ? "CHECK4" : "CHECK5");
            const bool listed = !m.rows.empty();
            m.switchMode(a.kind == Act::PairMode ? Mode::Pair : Mode::Column);
            if (listed) m.focus = Focus::Unknown;
            return true;
        }
        case Act::Deselect:
            clickControl("BUTTON15");
            m.deselect();
            return true;
        case Act::Calculate: {
            clickControl("BUTTON1");
            if (m.rows.empty() || a.answer != Answer::Yes) {
                m.focus = Focus::Unknown;
                return true;
            }
            calculated_ = m.calculate();
            return true;
        }
        case Act::Save:
            clickControl("BUTTON3");
            m.focus = Focus::Window;
            if (m.rows.size() >= 2 && !a.file.empty()) m.saved(dataPath(a.file));
            savedTo_ = m.rows.size() >= 2 && !a.file.empty() ? dataPath(a.file) : std::string();
            return true;
        case Act::Open: {
            if (!a.file.empty() && !m.files.count(dataPath(a.file))) return false;
            clickControl("BUTTON2");
            opened(a);
            return true;
        }
        }
        return false;
    }

    // What the offer to save did, when it came: false when the command ends there.
    // A data set without a file is saved under the name the dialog is given.
    bool offerTaken(const Act& a)
    {
        Model& m = model_;
        if (!offerAsked_) return true;
        if (a.offer == Answer::Cancel) return false;
        if (a.offer != Answer::Yes) return true;
        if (m.file.kind == entry_model::DataFile::Named) m.saved(m.file.path);
        else if (saveDialog_ && !a.offerFile.empty()) m.saved(dataPath(a.offerFile));
        return true;
    }

    void pasted(const Act& a, bool cancelled)
    {
        Model& m = model_;
        m.focus = Focus::Unknown;
        if (!offerTaken(a) || a.answer != Answer::Yes) return;
        if (cancelled) {
            m.pasteCancelled();
            return;
        }
        if (a.kind == Act::PasteTwo) {
            const entry_model::Pasted p = entry_model::pasteTwoColumns(a.text);
            if (!p.refused) m.pastedPairs(p.pairs);
        } else {
            const entry_model::Pasted p = entry_model::pasteOneColumn(a.text);
            if (!p.refused) m.pastedColumn(a.kind == Act::PasteX ? Box::X : Box::Y, p.column);
        }
    }

    void opened(const Act& a)
    {
        Model& m = model_;
        m.focus = Focus::Unknown;
        // Typed data with no file: once saved, no file is opened (the open
        // dialog does not come).
        if (!offerTaken(a) || !openDialog_ || a.file.empty()) return;
        m.opened(dataPath(a.file));
        // OPEN calculates the pairs it lists.
        calculated_ = !m.badFiles.count(dataPath(a.file)) && !m.files.at(dataPath(a.file)).empty() && m.calculable();
    }

    // What the sequence ends with: the data set saved, read back, opened
    // again and calculated.
    std::vector<Act> closingActs() const
    {
        std::vector<Act> c;
        if (model_.rows.size() >= 2) {
            Act save = make(Act::Save);
            save.file = "END.CSV";
            c.push_back(save);
            Act open = make(Act::Open);
            open.file = "END.CSV";
            open.offer = Answer::No;
            c.push_back(open);
        }
        Act calc = make(Act::Calculate);
        calc.answer = Answer::Yes;
        c.push_back(calc);
        return c;
    }

    // ---- the checks ----

    Focus focusOfProgram() const
    {
        QWidget* f = keyTarget();
        if (!f) return Focus::Unknown;
        const QString n = f->objectName();
        if (n == "EDIT1") return Focus::X;
        if (n == "EDIT2") return Focus::Y;
        if (n == "LIST1") return Focus::List;
        return Focus::Window;
    }

    std::vector<std::string> scales()
    {
        std::vector<std::string> v;
        for (const char* n : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"}) v.push_back(w_->text(n));
        return v;
    }
    // A scale box's number, as the user reads it.
    static std::string scaleValue(const std::string& t)
    {
        const std::string v = entry_model::trim(t);
        return v.empty() ? "" : std::to_string(entry_model::valueOf(v));
    }

    Seen seen()
    {
        Seen s;
        auto& l = w_->control("LIST1");
        for (int i = 0; i < l.count(); ++i) s.rows.push_back(l.item(i));
        s.x = w_->text("EDIT1");
        s.y = w_->text("EDIT2");
        s.number = w_->text("EDIT3");
        s.sel = l.index();
        QWidget* f = keyTarget();
        s.focus = f ? f->objectName().toStdString() + (w_->isActiveWindow() ? "" : " (window behind)") : "";
        s.pairMode = w_->control("CHECK4").checked();
        s.file = s_->data.DATA_FILE_PATH;
        s.scales = scales();
        return s;
    }

    std::string seenText(const Seen& s) const
    {
        std::string scalesText;
        for (const std::string& t : s.scales) scalesText += (scalesText.empty() ? "" : "/") + t;
        return "rows " + rowsText(s.rows) + " | X " + inQuotes(s.x) + " Y " + inQuotes(s.y) + " No " +
               inQuotes(s.number) + " | selected " + (s.sel < 0 ? std::string("none") : std::to_string(s.sel + 1)) +
               " | focus " + (s.focus.empty() ? std::string("(none)") : s.focus) + " | " +
               (s.pairMode ? "pairs" : "columns") + " | file " +
               (s.file.empty() ? std::string("(none)") : baseName(s.file)) + " | scales " + scalesText;
    }
    std::string modelText() const
    {
        const Model& m = model_;
        const Box b = m.focus == Focus::Y ? Box::Y : Box::X;
        return "rows " + rowsText(modelRows(m)) + " | X " + inQuotes(m.xbox) + " Y " + inQuotes(m.ybox) +
               " next No " + inQuotes(std::to_string(m.nextRow(b))) + " | selected " +
               (m.sel < 0 ? std::string("none") : std::to_string(m.sel + 1)) + " | focus " + focusName(m.focus) +
               " | " + (m.mode == Mode::Pair ? "pairs" : "columns") + " | file " +
               (m.file.kind == entry_model::DataFile::Named ? baseName(m.file.path) : fileText(m.file));
    }

    // The first disagreement, as "kind: what", or empty.
    std::string check(const Act& a, Step& step)
    {
        const Seen s = seen();
        const Model& m = model_;
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        step.seen = seenText(s);
        step.expected = modelText();
        const bool scalesHeld = !leave.has("scale");
        int shown = 0;
        for (const std::string& b : boxes_) {
            if (!scaleRefusal(b)) {
                ++shown;
                continue;
            }
            if (scalesHeld) return "scale: a scale box was refused though nothing was typed into one: " + b;
            // Left out: the refusal has put the focus into a scale box.
            model_.focus = Focus::Unknown;
        }
        if (!unexpected_.empty()) return "question: an unexpected question: " + unexpected_;
        if (s.rows != modelRows(m))
            return "rows: the list is " + rowsText(s.rows) + ", the model " + rowsText(modelRows(m));
        if (s.x != m.xbox || s.y != m.ybox)
            return "boxes: the boxes read X " + inQuotes(s.x) + " Y " + inQuotes(s.y) + ", the model X " +
                   inQuotes(m.xbox) + " Y " + inQuotes(m.ybox);
        if (s.sel != m.sel)
            return "selection: row " + std::to_string(s.sel + 1) + " selected, the model " +
                   std::to_string(m.sel + 1);
        if (s.pairMode != (m.mode == Mode::Pair)) return "mode: the entry mode differs";
        const Focus f = focusOfProgram();
        if ((m.focus == Focus::X || m.focus == Focus::Y || m.focus == Focus::List) && f != m.focus)
            return std::string("focus: the focus is on ") + (s.focus.empty() ? "nothing" : s.focus) + ", the model " +
                   focusName(m.focus);
        if (m.focus == Focus::Window && (f == Focus::X || f == Focus::Y))
            return "focus: an entry box took the focus: " + s.focus;
        if ((f == Focus::X || f == Focus::Y) && !leave.has("number")) {
            const std::string want = std::to_string(m.nextRow(f == Focus::X ? Box::X : Box::Y));
            if (s.number != want)
                return "number: the number box reads " + inQuotes(s.number) + " with the focus in " + s.focus +
                       ", the next value there goes to row " + want;
        }
        if (expectedBoxes_ >= 0 && shown != expectedBoxes_)
            return "boxes shown: " + std::to_string(shown) + " boxes, the model " + std::to_string(expectedBoxes_);
        const bool mayRescale = a.kind == Act::Calculate || a.kind == Act::Open || a.kind == Act::NewData ||
                                a.kind == Act::PasteTwo || a.kind == Act::PasteX || a.kind == Act::PasteY;
        if (!mayRescale && scalesHeld) {
            const std::vector<std::string> now = s.scales;
            for (size_t i = 0; i < now.size(); ++i)
                if (scaleValue(now[i]) != scaleValue(scalesBefore_[i]))
                    return "scale: a scale box changed from " + inQuotes(scalesBefore_[i]) + " to " +
                           inQuotes(now[i]);
        }
        if (a.kind == Act::Save && !savedTo_.empty()) {
            // The rows in their order; the kept lines of the file opened
            // anywhere among them.
            std::vector<Row> lines = readBack(savedTo_).valueLines, rows;
            for (const Row& k : m.kept)
                if (auto it = std::find(lines.begin(), lines.end(), k); it != lines.end()) lines.erase(it);
            if (lines != m.rows)
                return "file: " + baseName(savedTo_) + " holds " + pairsText(readBack(savedTo_).valueLines) +
                       ", the list was " + pairsText(m.rows) +
                       (m.kept.empty() ? std::string() : ", the lines kept " + pairsText(m.kept));
            if (s.file != savedTo_) return "file: the data set is not bound to the file saved";
        }
        if (calculated_) {
            // The pairs calculated are the rows listed, value for value.
            const auto& t = s_->data.PAIR_TABLE;
            if (s_->data.PAIR_COUNT != static_cast<int>(m.rows.size()))
                return "calculation: N = " + std::to_string(s_->data.PAIR_COUNT) + ", the complete rows " +
                       std::to_string(m.rows.size());
            const auto near = [](double a, double b) {
                return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
            };
            for (size_t i = 0; i < m.rows.size(); ++i) {
                const double x = entry_model::valueOf(m.rows[i].x), y = entry_model::valueOf(m.rows[i].y);
                if (i + 1 >= t.size() || !near(t[i + 1][0], x) || !near(t[i + 1][1], y))
                    return "calculation: pair " + std::to_string(i + 1) + " was calculated as " +
                           (i + 1 < t.size() ? std::to_string(t[i + 1][0]) + " | " + std::to_string(t[i + 1][1])
                                             : std::string("nothing")) +
                           ", the row reads " + m.rows[i].x + " | " + m.rows[i].y;
            }
        }
        return {};
    }

    bool verbose_, behind_;
    QTemporaryDir dir_;
    QString oldCwd_;
    ProgramHarness harness_;
    std::unique_ptr<records::Session> s_;
    std::unique_ptr<windows::main::form::MainForm> w_;
    Model model_;
    Act current_ = make(Act::ClickX);
    std::vector<std::string> boxes_;
    bool offerAsked_ = false, saveDialog_ = false, openDialog_ = false, calculated_ = false, closing_ = false;
    std::string unexpected_, savedTo_;
    int expectedBoxes_ = -1;
    std::vector<std::string> scalesBefore_;
};

// ---- the random sequences ----

class Generator {
public:
    Generator(uint64_t seed, const LeaveOut& leave) : rng_(seed), leave_(leave) { left_ = between(8, 60); }

    // The next act, chosen to fit what the model shows; nothing once the
    // sequence has its length.
    std::optional<Act> operator()(const Model& m)
    {
        if (left_-- <= 0) return std::nullopt;
        return next(m);
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <class T>
    const T& pick(const std::vector<T>& v)
    {
        return v[static_cast<size_t>(between(0, static_cast<int>(v.size()) - 1))];
    }

    // A number a laboratory would measure.
    std::string measured()
    {
        const int whole = chance(0.05) ? between(0, 999999) : between(0, 400);
        const int decimals = between(0, 3);
        std::string t = std::to_string(whole);
        if (decimals) {
            t += ".";
            for (int d = 0; d < decimals; ++d) t += char('0' + between(0, 9));
        }
        if (chance(0.08)) t = "-" + t;
        return t;
    }
    std::string zero() { return pick<std::string>({"0", "-0", "00", "0.", "+0", ".0", "0.00", "0.00000"}); }
    std::string typedValue()
    {
        const int k = between(0, 99);
        if (k < 55) return measured();
        if (k < 63)
            return pick<std::string>(
                {".5", "+3", "5.", "1.5E3", "1E-5", "999999", "-999999", "12345.6789", " 12.5 ", "  7 "});
        if (k < 71) return zero();
        if (k < 95)
            return pick<std::string>({"abc", "1.2.3", "1,5", "12345678901", "1000000", "1.23456", "999999.5", "1E6",
                                      "5 mg", "-", ".", "0.O5", "-1234567", "1E", "12.3.4"});
        return pick<std::string>({"", "   "});
    }
    std::string keys()
    {
        const int k = between(0, 99);
        if (k < 55) return std::string(1, kSelectAll) + typedValue() + kEnter;
        if (k < 65) return std::string(1, kEnd) + pick<std::string>({"5", "0", "12", ".", "a", " "});
        if (k < 75) return std::string(1, kEnter);
        if (k < 83) return std::string(1, kSelectAll) + kBackspace;
        if (k < 88) return std::string(1, kHome) + kEnter;
        std::string v;
        while (v.empty() || entry_model::trim(v).empty() || (leave_.has("long-text") && v.size() >= 10))
            v = typedValue();
        return std::string(1, kSelectAll) + v;
    }

    std::string pastedValue(bool first)
    {
        const int k = between(0, 99);
        if (k < 78 || leave_.has("paste-zeros")) {
            std::string v = measured();
            if (!first && chance(0.05)) v = " " + v;
            return v;
        }
        if (k < 90) return pick<std::string>({"0", "-0", "00", "0.", "+0", ".0", "0.00"});
        return pick<std::string>({"1.23456", "1000000", "123456.7890"});
    }
    int pastedCount() { return chance(0.15) ? between(21, 26) : between(1, 6); }
    std::string oneColumn()
    {
        if (chance(0.08)) return pick<std::string>({"", "   ", "1\t2\r\n3\t4\r\n", "5"});
        std::string t;
        for (int i = 0, n = pastedCount(); i < n; ++i) t += pastedValue(i == 0) + "\r\n";
        return t;
    }
    std::string twoColumns()
    {
        if (chance(0.08)) return pick<std::string>({"", "1.5\r\n", "1,2,3\r\n"});
        std::string t;
        for (int i = 0, n = pastedCount(); i < n; ++i)
            t += pastedValue(true) + pick<std::string>({",", "\t", " "}) + pastedValue(true) + "\r\n";
        return t;
    }
    Answer offer() { return pick<Answer>({Answer::Yes, Answer::No, Answer::No, Answer::Cancel}); }
    std::string saveName(const Model& m)
    {
        // Now and then the name of the data set's own file.
        if (m.file.kind == entry_model::DataFile::Named && chance(0.2))
            return m.file.path.substr(m.file.path.rfind('/') + 1);
        return chance(0.1) ? "" : pick<std::string>({"A.CSV", "B.CSV", "C.CSV"});
    }

    Act paste(Act::Kind k, const Model& m)
    {
        Act a = make(k);
        a.text = k == Act::PasteTwo ? twoColumns() : oneColumn();
        a.offer = offer();
        a.offerFile = saveName(m);
        a.answer = chance(0.85) ? Answer::Yes : Answer::No;
        if (chance(0.12)) a.cancelAt = chance(0.5) ? 1 : between(2, 300);
        return a;
    }

    Act next(const Model& m)
    {
        const bool typing = m.focus == Focus::X || m.focus == Focus::Y;
        const int rows = static_cast<int>(m.rows.size());
        const auto aRow = [&] { return rows ? between(0, rows - 1) : 0; };
        struct Choice {
            int weight;
            std::function<Act()> make;
        };
        std::vector<Choice> c = {
            {typing ? 70 : 0, [&] { return make(Act::Keys, keys()); }},
            {m.sel >= 0 ? 25 : 12, [] { return make(Act::ClickX); }},
            {m.sel >= 0 ? 25 : 10, [] { return make(Act::ClickY); }},
            {rows ? 8 : 0, [&] { return make(Act::ClickRow, {}, aRow()); }},
            {rows ? 3 : 0,
             [&] { return make(Act::DoubleClickRow, {}, aRow(), chance(0.7) ? Answer::Yes : Answer::No); }},
            {rows ? 1 : 0, [&] { return make(Act::CtrlClickRow, {}, m.sel >= 0 && chance(0.6) ? m.sel : aRow()); }},
            {m.focus == Focus::List && m.sel >= 0 ? 8 : 0,
             [&] { return make(chance(0.5) ? Act::ListDown : Act::ListUp); }},
            {1, [] { return make(Act::ClickWindow); }},
            {rows ? 2 : 0, [] { return make(Act::ClickBelow); }},
            {rows > 18 ? 3 : 0,
             [&] {
                 return make(pick<Act::Kind>({Act::ScrollDown, Act::ScrollUp, Act::PageDown, Act::PageUp}));
             }},
            {typing || m.focus == Focus::List ? 6 : 0, [&] { return make(chance(0.5) ? Act::Tab : Act::Backtab); }},
            {2, [] { return make(Act::Deselect); }},
        };
        if (!leave_.has("two-column-paste")) c.push_back({2, [&] { return paste(Act::PasteTwo, m); }});
        if (!leave_.has("one-column-paste"))
            c.push_back({3, [&] { return paste(chance(0.5) ? Act::PasteX : Act::PasteY, m); }});
        if (!leave_.has("new-data"))
            c.push_back({2, [&] { return make(Act::NewData, {}, -1, chance(0.6) ? Answer::Yes : Answer::No); }});
        if (!leave_.has("mode"))
            c.push_back({rows ? 1 : 6, [&] { return make(chance(0.5) ? Act::PairMode : Act::ColumnMode); }});
        if (!leave_.has("calculate"))
            c.push_back({2, [&] { return make(Act::Calculate, {}, -1, chance(0.8) ? Answer::Yes : Answer::No); }});
        if (!leave_.has("save"))
            c.push_back({2, [&] {
                             Act a = make(Act::Save);
                             a.file = saveName(m);
                             return a;
                         }});
        if (!leave_.has("open"))
            c.push_back({2, [&] {
                             Act a = make(Act::Open);
                             const std::vector<std::string> named = {
                                 "PLAIN.CSV", "ANALYSER.CSV", "SMALL.CSV", "LONG.CSV", "ZEROS.CSV",
                                 "PLAIN.CSV", "ANALYSER.CSV", "LONG.CSV",  "ONE.CSV",  "FLAT.CSV",
                                 "BAD.CSV",   "ONECOL.CSV",   "A.CSV",     "B.CSV",    "C.CSV",
                                 "A.CSV",     "B.CSV",        "C.CSV",     ""};
                             do a.file = pick(named);
                             while (a.file == "BAD.CSV" && leave_.has("bad-file"));
                             a.offer = offer();
                             a.offerFile = saveName(m);
                             return a;
                         }});
        int total = 0;
        for (const Choice& ch : c) total += ch.weight;
        int r = between(0, total - 1);
        for (const Choice& ch : c) {
            if (r < ch.weight) return ch.make();
            r -= ch.weight;
        }
        return c.front().make();
    }

    std::mt19937_64 rng_;
    LeaveOut leave_;
    int left_ = 0;
};

// ---- running, shrinking, telling ----

// Half the sequences are played with every box leaving the window behind.
bool behindFor(uint64_t seed) { return seed % 2 == 1 && !LeaveOut::fromEnvironment().has("behind"); }

Outcome playFresh(const std::vector<Act>& acts, bool behind, bool verbose = false)
{
    Run run(verbose, behind);
    return run.play(acts);
}

Outcome playSeed(uint64_t seed, const LeaveOut& leave, bool verbose = false)
{
    Run run(verbose, behindFor(seed));
    Generator g(seed, leave);
    return run.play([&](const Model& m) { return g(m); });
}

// The acts that ran, without those skipped.
std::vector<Act> ranActs(const Outcome& o, size_t upTo)
{
    std::vector<Act> acts;
    for (size_t i = 0; i <= upTo && i < o.steps.size(); ++i)
        if (!o.steps[i].skipped && !o.steps[i].closing) acts.push_back(o.steps[i].act);
    return acts;
}

// The shortest sequence found that still fails the same way: chunks, then
// single acts, taken out while the failure stays.
std::vector<Act> shrink(std::vector<Act> acts, const std::string& kind, bool behind)
{
    const auto fails = [&](const std::vector<Act>& a, std::vector<Act>& kept) {
        const Outcome o = playFresh(a, behind);
        if (o.failure.empty() || o.kind != kind) return false;
        kept = ranActs(o, o.failedAt);
        return true;
    };
    for (size_t chunk = std::max<size_t>(1, acts.size() / 2);; chunk = std::max<size_t>(1, chunk / 2)) {
        bool cut = false;
        for (size_t from = 0; from < acts.size();) {
            std::vector<Act> tried = acts, kept;
            tried.erase(tried.begin() + static_cast<long>(from),
                        tried.begin() + static_cast<long>(std::min(acts.size(), from + chunk)));
            if (fails(tried, kept)) {
                acts = kept;
                cut = true;
            } else {
                from += chunk;
            }
        }
        if (chunk == 1 && !cut) break;
    }
    return acts;
}

std::string told(uint64_t seed, const std::vector<Act>& acts)
{
    std::ostringstream o;
    o << "seed " << seed << " (replay: KORVEL_ENTRY_SEED=" << seed << "), shortest failing sequence"
      << (behindFor(seed) ? ", every box leaving the window behind" : "") << ":\n";
    Run run(false, behindFor(seed));
    const Outcome out = run.play(acts);
    for (size_t i = 0; i < out.steps.size(); ++i) {
        const Step& s = out.steps[i];
        o << "  " << i + 1 << ". " << describe(s.act) << (s.skipped ? "   (skipped)" : "") << "\n";
        if (s.skipped) continue;
        for (const std::string& b : s.boxes) o << "       box    " << b << "\n";
        o << "       window " << s.seen << "\n       model  " << s.expected << "\n";
    }
    o << "  fails: " << (out.failure.empty() ? "(no longer fails on its own)" : out.failure) << "\n";
    return o.str();
}

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_ENTRY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_ENTRY_SANITIZED 1
#endif

// 400 sequences in all, some ten seconds a block unoptimised; the
// sanitizers slow each act about twice over.
#ifdef KORVEL_ENTRY_SANITIZED
constexpr int kRunsPerBlock = 30;
#else
constexpr int kRunsPerBlock = 50;
#endif
constexpr int kBlocks = 8;

class RandomEntry : public ::testing::TestWithParam<int> {};

TEST_P(RandomEntry, EveryActAgreesWithTheModel)
{
    const LeaveOut& leave = LeaveOut::fromEnvironment();
    const QByteArray one = qgetenv("KORVEL_ENTRY_SEED");
    if (!one.isEmpty()) {
        if (GetParam() != 0) GTEST_SKIP() << "one seed replayed in block 0";
        const uint64_t seed = one.toULongLong();
        const Outcome o = playSeed(seed, leave, true);
        if (!o.failure.empty())
            ADD_FAILURE() << o.failure << "\n" << told(seed, shrink(ranActs(o, o.failedAt), o.kind, behindFor(seed)));
        return;
    }
    const int runs = envInt("KORVEL_ENTRY_RUNS", kRunsPerBlock);
    const uint64_t from = static_cast<uint64_t>(envInt("KORVEL_ENTRY_FROM", 1)) + uint64_t(GetParam()) * 1000000u;
    const bool keepGoing = envInt("KORVEL_ENTRY_KEEP_GOING", 0) != 0;
    const bool noShrink = envInt("KORVEL_ENTRY_NO_SHRINK", 0) != 0;
    int passed = 0, failed = 0;
    for (int i = 0; i < runs; ++i) {
        const uint64_t seed = from + static_cast<uint64_t>(i);
        const Outcome o = playSeed(seed, leave);
        if (o.failure.empty()) {
            ++passed;
            continue;
        }
        ++failed;
        if (noShrink)
            ADD_FAILURE() << "seed " << seed << (behindFor(seed) ? " (behind)" : "") << ", act "
                          << o.failedAt + 1 << " (" << describe(o.steps[o.failedAt].act) << "): " << o.failure;
        else ADD_FAILURE() << o.failure << "\n" << told(seed, shrink(ranActs(o, o.failedAt), o.kind, behindFor(seed)));
        if (!keepGoing) break;
    }
    std::printf("[ random entry ] block %d: %d sequences held, %d failed\n", GetParam(), passed, failed);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomEntry, ::testing::Range(0, kBlocks));

}  // namespace
