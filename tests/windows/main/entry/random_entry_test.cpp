// Seeded random sequences of a user's acts on the real main window, each act
// sent as real input (a press and release on the control the pointer is over,
// anywhere in a box, keys to whatever has the focus, the boxes answered as the
// act says), and after each act the window held to the reference model of
// entry_model.h. The acts: the data entry (typing, the list, the pastes, the
// modes, 計算, OPEN, SAVE, new data), the scale boxes (minimum and interval,
// typed well inside their bounds, near them or far beyond them, texts that
// are not one number to their end ("0.2z", "2,5"), intervals emptied or
// made 0, with Enter or left for another scale box, and intervals too small
// for the data, entered or left without Enter before each act that takes
// them, a title typed key by key among them; a text left where it is, with
// no click out of its box, then a command or an Enter that takes it, or a
// click into a title or λ with its keys typed at once), λ (now and then
// stopped with the Z key, after a scale text left among others, and entered
// on a list emptied since the calculation),
// the axis titles typed key by key (among them µ, é, which the files cannot
// hold, typed first or after others, half-width katakana, and 62 and 63
// bytes; a title the files cannot hold left in its box before the settings
// writers, SAVE, OPEN, a redraw of an emptied list, the printers and GRAPH),
// the data set's side file edited by hand before OPEN of its data file (a
// main-window minimum or interval no box would take, or another field a
// window reads at OPEN, GRAPH or its own opening: the division count, the
// graph and evaluation windows' scales and divisions, the decimals, λ;
// texts its box or list would refuse and one that passes; the record written
// back quoted with CR LF; or a record of the wrong length, a field deleted,
// one written 2,5 without quotes, one added after the last, the record cut
// short, which stores no setting at all; then the window that reads it), the decimals
// choice, 更新 and the division list, both
// printers (計算結果の印刷 and データの印刷, the page printed to a PDF and read back: the titles in
// force, N, the means, both lines, r and rs of the last calculation, or the
// pairs under their N; mostly after a paste, a deletion or a refused title)
// and GRAPH: the graph window's scale boxes typed inside and far beyond their
// bounds, with Enter or left for another (for data in whole numbers also 0,
// which they refuse, half a unit, which is too small, and a half above a
// unit in their intervals), a click on its
// list, picks in its division lists, its 更新, its 印刷 with a page or two of
// its preview (now and then after a text no box takes left in a box), and
// its RETURN (and the graph window that OPEN goes on to for a file whose side
// file records it); from the graph window the evaluation window
// (測定法の比較実験評価, はい: its six scale boxes typed the same way, a click
// on its list, picks in its division lists, its RETURN, its first run on new
// samples the only one but for that of its own rejection, after which its
// boxes and lists are used again on the pairs it kept), and
// the rejection with its save (精密さを評価する ticked, 外れ値の棄却, はい to
// its question and to the offer to save, a name for the file, or the dialog
// cancelled; then now and then the preview of the pairs kept, mostly
// followed by other decimals and GRAPH, and 棄却前), also after a deletion
// or a correction without 計算, and the
// evaluation window opened from the reduced view it leaves; the evaluation
// window's own rejection (正確さを評価する ticked, its 外れ値の棄却 and its
// save, now and then its 印刷 with a page or two of the pairs kept and
// 再計算, whose run the Z key now and then cancels, its RETURN, then the
// graph window's RETURN), mostly after OPEN or 計算 of pairs it screens out,
// and followed by other decimals or a refused scale and GRAPH; after OPEN or
// 計算 the list emptied row by row, then its divisions picked or an interval
// set on no rows, and an act that reads the scale; on data
// at, below and across zero, in thousandths among them, in ten-thousandths
// whose outlier line the list prints below four times the mean, and with an
// outlier; データ入力・新規 answered いいえ while a title box holds a title
// refused; the Z key during a paste, OPEN and 計算; COPY in the graph and
// evaluation windows (はい or いいえ), the graph window's chart title typed
// key by key with Enter or left there (one with a character the files cannot
// hold among them), its close box instead of RETURN (はい, or いいえ and
// RETURN), EXPORT TO EXCEL, the 予測値の計算 window and the decision levels of
// both accuracy windows opened from the evaluation window, on all pairs or
// after its own rejection on the pairs it kept, now and then after a hand
// edit of the title side file's levels or criterion (texts that are not
// one number, an emptied box, 0, a value below zero, one of the data, one far
// beyond, an exponent, a based number, blanks of either width around a
// number, a level longer than its printed field, .5, +8, 3., each with Enter
// or left for the window's next command, the levels' clear and criteria,
// then RETURN). After each act: the list,
// the boxes, the selection, the
// focus and the number box, every box shown (how many, their titles, the
// whole text of each the model names, 計算's refusal before anything changes
// (too few pairs among them) and its box naming every row it takes out,
// one-value rows included, the scale check's refusals and their texts), the
// offer to save at OPEN, new data and a paste,
// the file the data set belongs to, the division list's item and the
// decimals as the user's acts and the calculations left them, λ, the titles,
// the decimals and the scale
// boxes as texts, the titles in force (each key of a title stores it as typed
// so far, a change to save, and the headings over the list show the titles
// in force at once; a title refused for a character the files cannot
// hold keeps what the keys before that character stored, left in its box,
// then the acts that read it) in the side file each setting writes and in
// the monitor plot's drawing, the scale in force in what the writers store
// (a text left without Enter that no command took is not; an interval
// emptied or 0 is refused by whatever takes it, and no rewrite of it is in
// force), no box at a click into a title or λ box, whose keys follow at
// once (a text left in a scale box waits for the next taker), the λ in force in
// the side file at once after each λ's Enter (the λ of no calculation made
// never), no key typed into a settings box after a box one showed (a title's
// character refused is told at its Enter or the next command, once), every
// calculation against the rows as the main window's tables write it (each
// sample's count, extremes, mean and spread, N, the means, the
// least-squares and structural lines with the λ in force, computed by the
// model), the automatic scales and decimals of 計算 and OPEN as the model
// computes them (OPEN's also for a stored scale, division count, decimals or
// λ no box would take, read as none stored, without a word), the titles a calculation shows, every one-line box's text
// on its one line, the caret in view in its box; in the graph and the
// evaluation window, no refusal of a value nobody typed (at its opening, a
// click into a box or on its list, its RETURN) and one for a value typed
// far beyond, its boxes after each value (none blank) and back to their
// texts after a refusal, every pair of its difference plot inside its
// scales (the pairs each window draws taken from the acts the model
// followed: the last calculation's, those its rejection keeps, and all
// pairs for every value typed after the evaluation window's own, which its
// next drawing draws), an interval below one unit of the decimals as typed
// told and replaced by one of at least a unit that holds the pairs, the
// graph window's difference plot drawn next on its boxes' scale and the
// side file its RETURN writes holding its boxes' values, 印刷 after a text
// refused telling it and opening its preview, the graph window's residual plot as each of its
// passes drew it (its range, and each pair inside it where its residual from
// the least-squares line of the pairs shown puts it), its scatter plot's
// least-squares and structural lines on those of the pairs shown, and the
// graph window as the user left it after the evaluation window's RETURN; in
// either window the screen its list shows (the line it prints, the model's,
// and the pairs it marks at that line, by number and figure), 外れ値の棄却 offered exactly
// when that screen marks a pair, the graph window's page 2 naming them in
// its note, the
// pairs each window holds (the graph window's as its panel writes their
// figures and its scatter plot marks them) after a rejection those of the
// model's screen, and
// the file it saves holding exactly the pairs the
// window kept, in their order, as calculated, no value blank; and after
// SAVE and OPEN the data file and the side file's λ, titles, decimals and
// scales (the files read by readers of the test's own); the chart title the
// graph window opens with (shown again as RETURN left it, or built anew) and
// the one its RETURN or close box stores, the clipboard after COPY, the file
// EXPORT writes (the rows of the list under the titles in force), each number
// box's text and its result (the value predicted, the bias marked where it
// passes the criterion), the levels and criterion an accuracy window opens
// with as its title side file holds them (what its RETURN and radios stored,
// or the hand edit left), and the levels the accuracy windows' RETURN stores
// in the title side file. A
// failing sequence is cut down to the shortest that still fails and printed
// act by act with both states.
//
//   KORVEL_ENTRY_RUNS=n       sequences per block (the suite runs a few per block, after
//                             the sequences that once failed, as tests/data/recorded_sequences.txt
//                             keeps their acts)
//   KORVEL_ENTRY_SEED=s       replays the one sequence of seed s (its recorded acts, if kept),
//                             printing every act
//   KORVEL_ENTRY_RECORD=1     with KORVEL_ENTRY_SEED, prints the acts it played as recorded
//   KORVEL_ENTRY_FROM=s       the first seed of block 0 (other seeds than the suite's)
//   KORVEL_ENTRY_KEEP_GOING=1 every failing seed of a block is shrunk and printed
//   KORVEL_ENTRY_NO_SHRINK=1  a failure is told by its seed and first disagreement only
//   KORVEL_ENTRY_LEAVE_OUT=a,b acts left out (one-column-paste, two-column-paste,
//                             paste-zeros, open, bad-file, save, calculate, new-data,
//                             mode, scale-typing, lambda, title, decimals, graph,
//                             graph-boxes, evaluation, rejection, open-cancel,
//                             calc-cancel, evaluation-reduced, evaluation-rejection,
//                             title-chars, update, print, graph-lists, preview,
//                             hand-edit, emptied, left-there, halves, print-refused,
//                             side-fields, side-shapes, copy, chart-title, close-box, export,
//                             predict, levels, levels-kept, title-edits)
//                             or checks left out (scale, number, offer, auto-scales,
//                             calc-titles), or a long text
//                             typed and left without Enter (long-text), or the window
//                             left behind by the boxes (behind), or a known fault
//                             (kKnownFaults below, which the suite leaves out while
//                             the variable is not set; set, even empty, it replaces them)
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/numeric/rounding.h"
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "present/file_texts.h"
#include "present/pages/page_device.h"
#include "present/plot/graph_plots.h"
#include "present/pages/page_slots.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/look.h"
#include "support/user_input.h"
#include "windows/main/calc/monitor.h"
#include "windows/main/entry/entry_model.h"
#include "windows/main/form/decimals_buttons.h"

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

// A side file's record of the wrong length, as an editor leaves it: its
// field `row` deleted, written 2,5 without quotes, a field after the last,
// the record cut short in that field.
enum SideShape { kFieldDeleted = 1, kDecimalCommaUnquoted, kFieldAdded, kCutShort };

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
        ScaleEnter,  // a scale box clicked, a value typed over its text, Enter
        ScaleLeave,  // the same, then another scale box clicked instead of Enter (`to` -1: left where it is)
        Lambda,      // the lambda box clicked, a value typed over it, Enter
        Title,       // an axis title box clicked, a title typed over it, Enter
        Decimals,    // a decimals button clicked
        Graph,       // GRAPH, then RETURN on the graph window
        Evaluate,    // GRAPH, 測定法の比較実験評価 はい, its boxes, its RETURN, then the graph window's RETURN
        Reject,      // GRAPH, 精密さを評価する ticked, 外れ値の棄却 and its save, then RETURN
        // ---- the evaluation window after a rejection ----
        // GRAPH, 精密さを評価する ticked, 外れ値の棄却 and its save, then from the
        // reduced view 測定法の比較実験評価 はい, its boxes, its RETURN, then RETURN
        EvaluateReduced,
        // GRAPH, 測定法の比較実験評価 はい, its boxes, 正確さを評価する ticked, its
        // own 外れ値の棄却 and its save, its RETURN, then RETURN
        EvaluateReject,
        // 計算結果の印刷 (row 0; `answer` to its question of all pairs) or
        // データの印刷 (row 1), the page printed to a PDF and read back
        Print,
        Update,     // 更新
        Divisions,  // the division list clicked, then Down (row 1) or Up (row -1)
        // The data set's side file edited by hand outside the program: its
        // field `row` (counted from 1) made `text`, the record written back
        // in its own format (each field quoted, CR LF)
        EditSide,
        // EXPORT TO EXCEL, `answer` to its question; the main window, which
        // it leaves minimised for the spreadsheet, brought back
        Export,
        // 予測値の計算: the values to predict typed (`inNumbers`), then its RETURN
        Predict,
        // The data set's title side file edited by hand outside the program:
        // its field `row` (a decision level, 34 to 39, or the criterion, 40)
        // made `text` ("#": one of the data), the record written back in its
        // own format (each field quoted, CR LF, the code page of the files)
        EditTitles,
    } kind;
    std::string text;             // the keys, or the clipboard of a paste
    int row = -1;                 // the row clicked
    Answer answer = Answer::Yes;  // the act's own question (confirmation, deletion, new data, 計算)
    Answer offer = Answer::No;    // the offer to save first, when it comes
    std::string file;             // SAVE's name, OPEN's file, the rejection's save; empty: the dialog cancelled
    std::string offerFile;        // the name the offer's save asks for; empty: cancelled
    int cancelAt = 0;             // the Z key held from this look of the paste, OPEN or 計算 on; 0: never
    int to = -1;                  // the scale box clicked to leave one
    int px = 50, py = 50;         // where in a box the click lands, in hundredths of its size
    int sideShape = 0;            // EditSide: how the record is reshaped (SideShape); 0: a field's text changed
    // In the graph window, before its RETURN, and in the evaluation window:
    // values typed into its scale boxes, each with Enter or left for another
    // of them, and clicks on its list.
    struct InGraph {
        // The window's boxes (ScaleWindow); -1: a click on its list; -2: a
        // pick in its division list `to` (Down when `how` is odd, else Up);
        // -3: its 更新 `to`; -4: its COPY `to` (はい when `how` is odd, else
        // いいえ); -5: the chart title typed over (kChartTitles[`how`]),
        // with Enter or left there.
        int box = 0;
        // 0: the value shown; 1: a lower minimum / a larger interval; 2: far
        // beyond; 3: just inside its bound; 4: just beyond it; for data in
        // whole numbers, an interval of 5: 0, 6: a half unit (0.5), 7: a
        // half above the value shown
        int how = 0;
        bool enter = true;    // Enter, or another box clicked
        int to = 0;           // the box clicked to leave it
    };
    std::vector<InGraph> inGraph{}, inEval{}, inEvalAfter{};  // the last: after the evaluation window's rejection
    bool beforeRejection = false;  // after the rejection, 棄却前 before RETURN
    // 印刷 in the graph window, the pages its preview shows (page 1, which it
    // opens on, then each page button in turn), then its RETURN: after the
    // rejection's save (in the view of the pairs kept) for the acts that
    // reject, after the graph window's values for the others. Empty: no 印刷.
    std::vector<int> pages{};
    // After the evaluation window's own rejection and the values typed
    // there: 印刷 in it, the pages its preview shows (page 7, which it opens
    // on, then each page button in turn), its RETURN; empty: no 印刷. Then
    // before its RETURN 再計算 (はい), all pairs drawn again (1), or with the
    // Z key held through its run (2), or neither (0).
    std::vector<int> evalPages{};
    int recalculated = 0;
    // After 再計算 (all pairs drawn again): values typed into its boxes and
    // picks in its division lists, before its RETURN, which show whose each
    // interval the run left (a pick of fewer divisions raises only the
    // program's).
    std::vector<InGraph> inEvalRecalc{};
    // Before the graph window's 印刷 (`pages`) and the evaluation window's
    // (`evalPages`): a text no box takes typed into its difference plot's X
    // interval and left there, which 印刷 refuses before its preview.
    bool refusedBeforePrint = false, refusedBeforeEvalPrint = false;
    // The graph window left by its close box instead of RETURN: 1, はい to
    // its question; 2, いいえ, then RETURN; 0: RETURN.
    int closeBox = 0;
    // A window of number boxes: the 予測値の計算 window (Predict), or the
    // accuracy window `levelWindow` opened from the evaluation window after
    // its values (Evaluate; 1: 直線回帰式による正確さの評価, はい to its
    // question; 2: the structural relationship's; 0: none). Each step types
    // kNumberTexts[`text`] over its box `box`, with Enter or left there; or
    // clicks a command of the window: -1 its clear (はい when `enter`, else
    // いいえ), -2 the criterion not in force. Then its RETURN.
    struct InNumber {
        int box = 0, text = 0;
        bool enter = true;
    };
    std::vector<InNumber> inNumbers{};
    int levelWindow = 0;
};

// What the acts type into a number box: slips, a decimal comma, a letter for
// a digit, a word, an emptied box, 0, a value below zero, one of the data
// (#), one far beyond any the windows compute; then (from kOneNumberTexts
// on, typed while level-texts is not left out) an exponent, a based number,
// blanks around a number (half-width, and the full-width blank a Japanese
// input method types), a text longer than a level's printed field (16
// characters, 40 digits), a number with no digit before or after its point,
// a sign, and a slip after a number. (New texts go at the end: a recorded
// act names its text by its place.)
constexpr const char* kNumberTexts[] = {"7x", "1,5", "5O", "abc", "2z", "", "0", "-2", "#", "99999999999",
                                        "1e2", "1d2", "&H10", "&O17", " 7 ", "\u30006.5", "3.14159265358979",
                                        "1234567890123456789012345678901234567890", ".5", "+8", "3.", "12abc"};
constexpr int kOneNumberTexts = 10;
// What a hand edit of the title side file leaves in a decision level's
// field: blanks around a number, a word, nothing, a slip after a number, a
// value below zero, one of the data (#); then (from kOneNumberLevels on,
// while level-texts is not left out) a full-width blank before a number, an
// exponent, a text longer than the level's printed field. And in the
// criterion's: 2 written three ways, 5, nothing, a word.
constexpr const char* kStoredLevelTexts[] = {" 8.0 ", "abc", "", "7x", "-3", "#",
                                             "\u30006.5", "1e2", "3.14159265358979"};
constexpr int kOneNumberLevels = 6;
constexpr const char* kStoredCriteria[] = {"2.0", "2", "2.00", "5.0", "", "abc"};

// What the acts type into the graph window's chart title: one of them holds
// a character the files cannot hold, one is empty, one is kanji.
constexpr const char* kChartTitles[] = {"Glucose, run 3", "Cholestérol total", "", "  HbA1c (NGSP)  ",
                                        "ALT 血清 U/L"};

Act make(Act::Kind k, std::string text = {}, int row = -1, Answer answer = Answer::Yes)
{
    Act a{k, std::move(text), row, answer, Answer::No, {}, {}, 0};
    return a;
}

// The scale boxes in the model's order (entry_model::ScaleBox), and the
// title boxes with the copies above the list.
constexpr const char* kScaleBoxes[] = {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"};
constexpr const char* kScaleNames[] = {"X minimum", "X interval", "X maximum", "Y minimum", "Y interval", "Y maximum"};
constexpr const char* kTitleBoxes[] = {"EDIT6", "EDIT11"};

// A window of scale boxes the acts type into, and how its difference plot
// is drawn from them.
struct ScaleWindow {
    const char* title;                // as the report names it
    const char* fault;                // the first word of its faults' names
    std::vector<const char*> boxes, names;
    std::vector<int> lowerBy;         // a minimum's own interval box, which it is lowered by; -1: an interval
    const char* list;                 // its list
    // Its difference plot: the X minimum, X interval and X divisions, the Y
    // interval and Y divisions either side of 0.
    const char *xMin, *xStep, *xDivisions, *yStep, *yDivisions;
    // Its division lists and 更新 buttons.
    std::vector<const char*> divisionLists{}, updates{};
    // The side file's field of each box (counted from 1).
    std::vector<int> sideFields{};
    // Its COPY buttons (difference, residual and scatter plots) and the
    // first line of each one's question; its chart title box (none: it has none).
    std::vector<const char*> copies{}, copyLines{};
    const char* chartTitle = nullptr;
};
// The graph window's boxes: its difference plot's X minimum and interval
// and Y interval, its residual plot's Y interval.
const ScaleWindow kGraphWindow{"graph window",
                               "graph",
                               {"EDIT20", "EDIT18", "EDIT19", "EDIT22"},
                               {"difference X minimum", "difference X interval", "difference Y interval",
                                "residual Y interval"},
                               {1, -1, -1, -1},
                               "LIST2",
                               "EDIT20", "EDIT18", "COMBO2", "EDIT19", "COMBO3",
                               {"COMBO2", "COMBO3", "COMBO4"},
                               {"BUTTON9", "BUTTON10"},
                               {8, 9, 11, 13},
                               {"BUTTON46", "BUTTON47", "BUTTON48"},
                               {"差のプロットのグラフをクリップ・ボードにコピーします。",
                                "残差プロットのグラフをクリップ・ボードにコピーします。", "散布図をクリップ・ボードにコピーします。"},
                               "EDIT17"};
// The evaluation window's: its difference plot's three, its residual plot's
// X minimum and interval and Y interval.
const ScaleWindow kEvalWindow{"evaluation window",
                              "eval",
                              {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"},
                              {"evaluation difference X minimum", "evaluation difference X interval",
                               "evaluation difference Y interval", "residual X minimum", "residual X interval",
                               "evaluation residual Y interval"},
                              {1, -1, -1, 4, -1, -1},
                              "LIST3",
                              "EDIT28", "EDIT29", "COMBO5", "EDIT30", "COMBO6",
                              {"COMBO5", "COMBO6", "COMBO7", "COMBO8"},
                              {},
                              {17, 18, 20, 22, 23, 25},
                              {"BUTTON49", "BUTTON50", "BUTTON51"},
                              {"差のプロットのグラフをクリップ・ボードにコピーします。",
                               "残差プロットのグラフをクリップ・ボードにコピーします。", "散布図をクリップ・ボードにコピーします。"}};

// A window's list as it shows its outlier screen: the row of the line
// (headed `lineHead`), and with the switch `toggle` ticked a row for each
// pair marked (its number, and its figure after `figureHead`) or one that
// says there is none; the screen at a line, and the figure of a pair.
struct ListedScreen {
    const char *list, *lineHead, *figureHead, *toggle;
    entry_model::Screened (*at)(const std::vector<Row>&, const entry_model::Line&);
    double (*figure)(const Row&);
};
// The graph window's: |X - Y| as written, each listed with X - Y.
const ListedScreen kGraphScreen{
    "LIST2", "差の平均値×４", "( 差：", "CHECK1", entry_model::screenedAt, [](const Row& r) {
        return entry_model::valueOf(r.x) - entry_model::valueOf(r.y);
    }};
// The evaluation window's: the relative differences, each listed with its own.
const ListedScreen kEvalScreen{
    "LIST3", "差の割合の平均値×４", "( 差の割合：", "CHECK3", entry_model::relativeScreenedAt, [](const Row& r) {
        const double x = entry_model::valueOf(r.x);
        return x != 0 ? std::fabs(entry_model::valueOf(r.y) - x) / std::fabs(x) : 0.0;
    }};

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

// The steps in a window of number boxes, as describe() tells them.
std::string numberSteps(const std::vector<Act::InNumber>& steps, const std::vector<const char*>& boxes,
                        const char* its)
{
    std::string o;
    for (const Act::InNumber& n : steps) {
        if (n.box == -1) o += std::string(", ") + (*its ? "its " : "") + "clear " + (n.enter ? "はい" : "いいえ");
        else if (n.box == -2) o += ", the other criterion";
        else
            o += std::string(", click ") + boxes[size_t(n.box) % boxes.size()] + ", keys Ctrl+A " +
                 inQuotes(kNumberTexts[size_t(n.text) % std::size(kNumberTexts)]) + (n.enter ? " Enter" : "");
    }
    return o;
}

std::string describe(const Act& a)
{
    const auto offer = [&] {
        return std::string(", if asked to save: ") + answerText(a.offer) +
               (a.offer == Answer::Yes ? " (name " + (a.offerFile.empty() ? "cancelled" : a.offerFile) + ")" : "");
    };
    const auto z = [&] { return a.cancelAt ? ", Z from look " + std::to_string(a.cancelAt) : std::string(); };
    const auto paste = [&](const char* what) {
        return std::string(what) + " " + inQuotes(a.text) + offer() + ", confirm " + answerText(a.answer) + z();
    };
    const auto at = [&] { return " (at " + std::to_string(a.px) + "%," + std::to_string(a.py) + "%)"; };
    switch (a.kind) {
    case Act::ClickX: return "click the X box" + at();
    case Act::ClickY: return "click the Y box" + at();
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
    case Act::Calculate: return std::string("計算, ") + answerText(a.answer) + z();
    case Act::Save: return "SAVE as " + (a.file.empty() ? std::string("(cancelled)") : a.file);
    case Act::Open: return "OPEN " + (a.file.empty() ? std::string("(cancelled)") : a.file) + offer() + z();
    case Act::ScaleEnter:
        return std::string("click the ") + kScaleNames[a.row] + " box" + at() + ", keys Ctrl+A " +
               (a.text.empty() ? std::string("Backspace") : inQuotes(a.text)) + " Enter";
    case Act::ScaleLeave:
        return std::string("click the ") + kScaleNames[a.row] + " box" + at() + ", keys Ctrl+A " +
               (a.text.empty() ? std::string("Backspace") : inQuotes(a.text)) +
               (a.to < 0 ? std::string(", left there") : ", click the " + std::string(kScaleNames[a.to]) + " box");
    case Act::Lambda: return "click the λ box" + at() + ", keys Ctrl+A " + inQuotes(a.text) + " Enter" + z();
    case Act::Title:
        return std::string("click the ") + (a.row == 0 ? "X" : "Y") + " title box" + at() + ", keys Ctrl+A " +
               inQuotes(a.text) + (a.to == 0 ? "" : " Enter");
    case Act::Decimals: return "click the decimals button " + std::to_string(a.row);
    case Act::Update: return "click 更新";
    case Act::Export: return std::string("click EXPORT TO EXCEL, ") + answerText(a.answer);
    case Act::Predict: return "click 予測値の計算" + numberSteps(a.inNumbers, {"EDIT39", "EDIT40"}, "") + ", its RETURN";
    case Act::Divisions: return std::string("click the division list, ") + (a.row > 0 ? "Down" : "Up");
    case Act::EditTitles:
        return "edit the title side file by hand: field " + std::to_string(a.row) + " made " + inQuotes(a.text);
    case Act::EditSide:
        switch (a.sideShape) {
        case kFieldDeleted: return "edit the side file by hand: field " + std::to_string(a.row) + " deleted";
        case kDecimalCommaUnquoted:
            return "edit the side file by hand: field " + std::to_string(a.row) + " written 2,5 without quotes";
        case kFieldAdded: return "edit the side file by hand: a field added after the last";
        case kCutShort: return "edit the side file by hand: the record cut short in field " + std::to_string(a.row);
        }
        return "edit the side file by hand: field " + std::to_string(a.row) + " made " + inQuotes(a.text);
    case Act::Print:
        return a.row == 0 ? std::string("click 計算結果の印刷, ") + answerText(a.answer) : std::string("click データの印刷");
    case Act::Graph:
    case Act::Evaluate:
    case Act::Reject:
    case Act::EvaluateReduced:
    case Act::EvaluateReject: {
        const auto steps = [](const ScaleWindow& w, const std::vector<Act::InGraph>& in) {
            std::string o;
            for (const Act::InGraph& g : in) {
                if (g.box == -1) {
                    o += ", click its list";
                    continue;
                }
                if (g.box == -2 && !w.divisionLists.empty()) {
                    o += std::string(", pick ") + (g.how % 2 ? "Down" : "Up") + " in " +
                         w.divisionLists[size_t(g.to) % w.divisionLists.size()];
                    continue;
                }
                if (g.box == -4 && !w.copies.empty()) {
                    o += std::string(", click COPY ") + w.copies[size_t(g.to) % w.copies.size()] + ", " +
                         (g.how % 2 ? "はい" : "いいえ");
                    continue;
                }
                if (g.box == -5 && w.chartTitle) {
                    o += std::string(", click the chart title box, keys Ctrl+A ") +
                         inQuotes(kChartTitles[size_t(g.how) % std::size(kChartTitles)]) + (g.enter ? " Enter" : "");
                    continue;
                }
                if (g.box <= -4) continue;
                if (g.box < 0) {
                    if (!w.updates.empty()) o += std::string(", click 更新 ") + w.updates[size_t(g.to) % w.updates.size()];
                    continue;
                }
                const bool minimum = w.lowerBy[size_t(g.box)] >= 0;
                o += std::string(", the ") + w.names[size_t(g.box)] + " box: " +
                     (g.how == 0   ? "its own value"
                      : g.how == 1 ? (minimum ? "an interval lower" : "twice its value")
                      : g.how == 3 ? "just inside its bound"
                      : g.how == 4 ? "just beyond its bound"
                      : g.how == 5 ? "0"
                      : g.how == 6 ? "0.5"
                      : g.how == 7 ? "a half more than its value"
                                   : "far beyond") +
                     (g.enter ? " Enter" : std::string(", click the ") + w.names[size_t(g.to)] + " box");
            }
            return o;
        };
        std::string o = "GRAPH" + steps(kGraphWindow, a.inGraph);
        const std::string saved = a.file.empty() ? "(cancelled)" : a.file;
        const bool rejects = a.kind == Act::Reject || a.kind == Act::EvaluateReduced;
        std::string preview;
        if (!a.pages.empty()) {
            preview = a.refusedBeforePrint ? ", the difference X interval box: \"2z\" left there, 印刷" : ", 印刷";
            for (const int p : a.pages) preview += ", page " + std::to_string(p);
            preview += ", its RETURN";
        }
        if (!rejects) o += preview;
        if (rejects) o += ", tick 精密さを評価する, 外れ値の棄却 はい, save はい as " + saved + preview;
        if (a.beforeRejection) o += ", 棄却前";
        if (a.kind == Act::Evaluate || a.kind == Act::EvaluateReduced || a.kind == Act::EvaluateReject)
            o += ", 測定法の比較実験評価 はい" + steps(kEvalWindow, a.inEval);
        const std::string levels =
            !a.levelWindow ? std::string()
                           : (a.levelWindow == 1 ? ", tick 正確さを評価する, 直線回帰式による正確さの評価 はい"
                                                 : ", tick 正確さを評価する, 構造関係式による正確さの評価") +
                                 numberSteps(a.inNumbers,
                                             a.levelWindow == 1 ? std::vector<const char*>{"EDIT43", "EDIT46", "EDIT48"}
                                                                : std::vector<const char*>{"EDIT50", "EDIT51", "EDIT52"},
                                             "its") +
                                 ", its RETURN";
        if (a.kind == Act::Evaluate) o += levels;
        if (a.kind == Act::EvaluateReject) {
            o += ", tick 正確さを評価する, its 外れ値の棄却 はい, save はい as " + saved + levels +
                 steps(kEvalWindow, a.inEvalAfter);
            if (!a.evalPages.empty()) {
                o += a.refusedBeforeEvalPrint ? ", the evaluation difference X interval box: \"2z\" left there, its 印刷"
                                              : ", its 印刷";
                for (const int p : a.evalPages) o += ", page " + std::to_string(p);
                o += ", the preview's RETURN";
            }
            if (a.recalculated) o += a.recalculated == 2 ? ", 再計算 はい, Z during its run" : ", 再計算 はい";
            if (a.recalculated == 1) o += steps(kEvalWindow, a.inEvalRecalc);
        }
        if (a.kind != Act::Graph && a.kind != Act::Reject && !(a.kind == Act::EvaluateReject && a.recalculated == 2))
            o += ", its RETURN";
        if (a.closeBox == 1) return o + ", then its close box, はい";
        if (a.closeBox == 2) return o + ", then its close box, いいえ, then RETURN";
        return o + ", then RETURN";
    }
    }
    return "?";
}

// ---- the recorded form of a sequence ----

// A sequence that found a fault is kept as the acts it played, whatever the
// generator draws for its seed later: one act a line, its kind, then each
// field that differs from a fresh act's as key=value (texts quoted, with
// \r \n \t \" \\ and \xHH for the other control keys; a window's steps as
// box/how/enter/to, a number window's as box/text/enter, each list comma
// separated). record() writes it, recorded() reads it back.
constexpr const char* kKindNames[] = {
    "ClickX",    "ClickY",     "Keys",      "Tab",      "Backtab",         "ClickRow",       "CtrlClickRow",
    "DoubleClickRow", "ListDown", "ListUp", "ClickWindow", "ClickBelow",   "ScrollDown",     "ScrollUp",
    "PageDown",  "PageUp",     "PasteTwo",  "PasteX",   "PasteY",          "NewData",        "PairMode",
    "ColumnMode", "Deselect",  "Calculate", "Save",     "Open",            "ScaleEnter",     "ScaleLeave",
    "Lambda",    "Title",      "Decimals",  "Graph",    "Evaluate",        "Reject",         "EvaluateReduced",
    "EvaluateReject", "Print", "Update",    "Divisions", "EditSide",       "Export",         "Predict",
    "EditTitles"};
static_assert(std::size(kKindNames) == Act::EditTitles + 1, "a name for every kind of act");

std::string recordedText(const std::string& t)
{
    std::string o = "\"";
    for (const char c : t) {
        if (c == '"' || c == '\\') o += std::string("\\") + c;
        else if (c == '\r') o += "\\r";
        else if (c == '\n') o += "\\n";
        else if (c == '\t') o += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
            o += b;
        } else o += c;
    }
    return o + "\"";
}

// The fields of an act in its recorded form: each written as text and read
// back from it.
struct RecordedField {
    const char* key;
    std::string (*get)(const Act&);
    void (*set)(Act&, const std::string&);
};

template <class T, class F>
std::string joined(const std::vector<T>& v, F each)
{
    std::string o;
    for (const T& x : v) o += (o.empty() ? "" : ",") + each(x);
    return o;
}
std::vector<std::vector<int>> splitInts(const std::string& t)
{
    std::vector<std::vector<int>> o;
    std::stringstream items(t);
    for (std::string item; std::getline(items, item, ',');) {
        std::vector<int> parts;
        std::stringstream p(item);
        for (std::string n; std::getline(p, n, '/');) parts.push_back(std::stoi(n));
        o.push_back(parts);
    }
    return o;
}
std::string graphSteps(const std::vector<Act::InGraph>& v)
{
    return joined(v, [](const Act::InGraph& g) {
        return std::to_string(g.box) + "/" + std::to_string(g.how) + "/" + (g.enter ? "1" : "0") + "/" +
               std::to_string(g.to);
    });
}
std::vector<Act::InGraph> graphStepsOf(const std::string& t)
{
    std::vector<Act::InGraph> o;
    for (const std::vector<int>& p : splitInts(t)) o.push_back({p.at(0), p.at(1), p.at(2) != 0, p.at(3)});
    return o;
}
constexpr const char kAnswerLetters[] = "OCYN";  // in platform::Answer's order: OK, Cancel, Yes, No
std::string answerLetter(Answer a) { return std::string(1, kAnswerLetters[int(a)]); }
Answer answerOf(const std::string& t) { return Answer(std::string(kAnswerLetters).find(t.at(0))); }

const RecordedField kRecordedFields[] = {
    {"text", [](const Act& a) { return recordedText(a.text); }, [](Act& a, const std::string& t) { a.text = t; }},
    {"row", [](const Act& a) { return std::to_string(a.row); }, [](Act& a, const std::string& t) { a.row = std::stoi(t); }},
    {"answer", [](const Act& a) { return answerLetter(a.answer); }, [](Act& a, const std::string& t) { a.answer = answerOf(t); }},
    {"offer", [](const Act& a) { return answerLetter(a.offer); }, [](Act& a, const std::string& t) { a.offer = answerOf(t); }},
    {"file", [](const Act& a) { return recordedText(a.file); }, [](Act& a, const std::string& t) { a.file = t; }},
    {"offerFile", [](const Act& a) { return recordedText(a.offerFile); }, [](Act& a, const std::string& t) { a.offerFile = t; }},
    {"cancelAt", [](const Act& a) { return std::to_string(a.cancelAt); }, [](Act& a, const std::string& t) { a.cancelAt = std::stoi(t); }},
    {"to", [](const Act& a) { return std::to_string(a.to); }, [](Act& a, const std::string& t) { a.to = std::stoi(t); }},
    {"px", [](const Act& a) { return std::to_string(a.px); }, [](Act& a, const std::string& t) { a.px = std::stoi(t); }},
    {"py", [](const Act& a) { return std::to_string(a.py); }, [](Act& a, const std::string& t) { a.py = std::stoi(t); }},
    {"sideShape", [](const Act& a) { return std::to_string(a.sideShape); }, [](Act& a, const std::string& t) { a.sideShape = std::stoi(t); }},
    {"inGraph", [](const Act& a) { return graphSteps(a.inGraph); }, [](Act& a, const std::string& t) { a.inGraph = graphStepsOf(t); }},
    {"inEval", [](const Act& a) { return graphSteps(a.inEval); }, [](Act& a, const std::string& t) { a.inEval = graphStepsOf(t); }},
    {"inEvalAfter", [](const Act& a) { return graphSteps(a.inEvalAfter); }, [](Act& a, const std::string& t) { a.inEvalAfter = graphStepsOf(t); }},
    {"beforeRejection", [](const Act& a) { return std::string(a.beforeRejection ? "1" : "0"); }, [](Act& a, const std::string& t) { a.beforeRejection = t == "1"; }},
    {"pages", [](const Act& a) { return joined(a.pages, [](int p) { return std::to_string(p); }); },
     [](Act& a, const std::string& t) { a.pages.clear(); for (const std::vector<int>& p : splitInts(t)) a.pages.push_back(p.at(0)); }},
    {"evalPages", [](const Act& a) { return joined(a.evalPages, [](int p) { return std::to_string(p); }); },
     [](Act& a, const std::string& t) { a.evalPages.clear(); for (const std::vector<int>& p : splitInts(t)) a.evalPages.push_back(p.at(0)); }},
    {"recalculated", [](const Act& a) { return std::to_string(a.recalculated); }, [](Act& a, const std::string& t) { a.recalculated = std::stoi(t); }},
    {"inEvalRecalc", [](const Act& a) { return graphSteps(a.inEvalRecalc); }, [](Act& a, const std::string& t) { a.inEvalRecalc = graphStepsOf(t); }},
    {"refusedBeforePrint", [](const Act& a) { return std::string(a.refusedBeforePrint ? "1" : "0"); }, [](Act& a, const std::string& t) { a.refusedBeforePrint = t == "1"; }},
    {"refusedBeforeEvalPrint", [](const Act& a) { return std::string(a.refusedBeforeEvalPrint ? "1" : "0"); }, [](Act& a, const std::string& t) { a.refusedBeforeEvalPrint = t == "1"; }},
    {"closeBox", [](const Act& a) { return std::to_string(a.closeBox); }, [](Act& a, const std::string& t) { a.closeBox = std::stoi(t); }},
    {"inNumbers",
     [](const Act& a) {
         return joined(a.inNumbers, [](const Act::InNumber& n) {
             return std::to_string(n.box) + "/" + std::to_string(n.text) + "/" + (n.enter ? "1" : "0");
         });
     },
     [](Act& a, const std::string& t) {
         a.inNumbers.clear();
         for (const std::vector<int>& p : splitInts(t)) a.inNumbers.push_back({p.at(0), p.at(1), p.at(2) != 0});
     }},
    {"levelWindow", [](const Act& a) { return std::to_string(a.levelWindow); }, [](Act& a, const std::string& t) { a.levelWindow = std::stoi(t); }},
};

// The acts as recorded, one a line.
std::string record(const std::vector<Act>& acts)
{
    std::string o;
    for (const Act& a : acts) {
        const Act fresh = make(a.kind);
        o += kKindNames[a.kind];
        for (const RecordedField& f : kRecordedFields)
            if (const std::string v = f.get(a); v != f.get(fresh)) o += std::string(" ") + f.key + "=" + v;
        o += "\n";
    }
    return o;
}

// The acts a record holds.
std::vector<Act> recorded(const std::string& text)
{
    std::vector<Act> acts;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t i = line.find_first_not_of(' ');
        if (i == std::string::npos) continue;
        const auto word = [&] {
            const size_t from = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '=') ++i;
            return line.substr(from, i - from);
        };
        const std::string kind = word();
        const auto k = std::find(std::begin(kKindNames), std::end(kKindNames), kind);
        if (k == std::end(kKindNames)) throw std::runtime_error("a recorded act of no kind: " + line);
        Act a = make(Act::Kind(k - std::begin(kKindNames)));
        while ((i = line.find_first_not_of(' ', i)) != std::string::npos) {
            const std::string key = word();
            std::string value;
            if (++i < line.size() && line[i] == '"') {
                for (++i; i < line.size() && line[i] != '"'; ++i) {
                    if (line[i] != '\\') {
                        value += line[i];
                        continue;
                    }
                    const char e = line.at(++i);
                    if (e == 'r') value += '\r';
                    else if (e == 'n') value += '\n';
                    else if (e == 't') value += '\t';
                    else if (e == 'x') {
                        value += char(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                        i += 2;
                    } else value += e;
                }
                ++i;
            } else {
                const size_t from = i;
                while (i < line.size() && line[i] != ' ') ++i;
                value = line.substr(from, i - from);
            }
            const auto f = std::find_if(std::begin(kRecordedFields), std::end(kRecordedFields),
                                        [&](const RecordedField& r) { return key == r.key; });
            if (f == std::end(kRecordedFields)) throw std::runtime_error("a recorded field of no name: " + key);
            f->set(a, value);
        }
        acts.push_back(std::move(a));
    }
    return acts;
}

// ---- what the sequences may leave out ----

// The faults known and still open, each left out by its name until its fix
// is in: the suite's run leaves these out when KORVEL_ENTRY_LEAVE_OUT is not
// set (set, even empty, it names all that is left out). Empty this list as
// the fixes arrive; the names stay, for a run that leaves a fault out again.
//   lambda-incomplete     λ's Enter on rows not all complete pairs drops rows, or erases the data set
//   refused-paste-lambda  a refused paste sets λ back to 1.00 (the λ check after it)
//   scale-restore         a refused scale puts back scales older than those last accepted, as
//                         after λ's recalculation refitted them (the scale texts after a refusal)
//   stale-scales          scales shown for data before a paste or a correction are stored as the data
//                         set's own (the side file's scales, and the scales a reopened file shows)
//   open-cancel           Z during OPEN leaves values of the data before behind
//   neither-row           a one-column paste leaves rows with neither value inside the list
//   blank-scales          the scale check run on blank scale boxes (after a cancelled OPEN, or λ's
//                         Enter after OPEN of a file with no pair) writes 0 and an interval into them
//                         (the scale texts while the model's are blank)
//   graph-means-reach     the graph window's difference plot draws the pairs' means on the scatter
//                         diagram's automatic X axis, which holds the X values only: means beyond it
//                         are not drawn
//   graph-reach           the graph window's difference plot leaves differences beyond its automatic ±Y
//   graph-untyped-refusal the graph window refuses a value nobody typed there: at its opening or a
//                         click into one of its boxes (an interval in thousandths under the fixed floor)
//   graph-accepted-refused the graph window refuses, at RETURN or the next box, a value it accepted
//   graph-restore         a refusal in the graph window does not put back the texts its boxes showed
//   graph-typed-rewritten a value typed into a graph window's box with Enter and not refused reads
//                         another value afterwards (an interval in thousandths put back to its floor)
//   open-no-data-lambda   OPEN of a file that holds no pair ("データがありません。") shows in the λ box
//                         the λ of a data set that 計算 erased earlier for too few pairs, or the λ
//                         set for data that had no file
//   stored-scale-bound    a scale box's bound after a redraw from the scales stored comes from an
//                         automatic scale in the division count and decimals the run painted with,
//                         not from the pairs and the scale drawn
//   moving-bound          a scale box's bound moves with the maximum that values typed since made, not
//                         from the data and the scale the program chose for them; and the bounds of
//                         scales shown for data before the list's (after a paste) come from the data
//                         last calculated
//   reduced-scales        the graph window's RETURN after the rejection stores the difference plot's
//                         scales made for the pairs kept: the next opening on all pairs draws them
//                         with the outliers beyond its axes (the evaluation window's too)
//   main-scale-refusal    the graph window refuses, at a click into one of its boxes, the difference
//                         plot's X scale it took from the main window's scales the user typed there
//                         and the main window accepted (its bounds narrower than the main window's)
//   graph-restore-stored  a refusal in the graph window puts back, in a box whose value was accepted
//                         as the focus left it, the value stored for it before (by an Enter or a RETURN)
//   eval-unbounded        the evaluation window's residual X minimum takes a value far beyond any
//                         bound for data in thousandths (its guides read as 0)
//   emptied-restore       a refusal in the main window after the list was emptied puts back the
//                         interval the calculation drew, not one accepted since
//   title-refused-committed-later
//                         a title refused for a character the files cannot hold is stored or
//                         committed later by another act, cut short (a decimals button, a division
//                         list, the other title's commit, SAVE), not as its keys before that
//                         character stored it
//   title-refused-printed the printers head their pages with the refused text, not the title in force
//   title-refused-plotted the monitor plot draws a refused title, not the title in force
//   print-after-paste     after a paste the results sheet prints the old calculation's N, means and
//                         lines beside r = 0 and rs = 0 (and the listing the pairs of neither)
//   print-without-calculation
//                         after a calculation refused (pairs without spread) or stopped, the results
//                         sheet prints the pairs listed with r = 0 and lines of 0 no calculation made
//   main-scale-copies     the decimals buttons redraw the main window's scale last stored (by a
//                         title's Enter, say), not the one accepted since as the focus left its box
//   eval-rejection-scales after the evaluation window's own rejection its boxes and bounds belong to
//                         different pairs (a division list or RETURN refuses what nobody typed)
//   new-data-no-title     データ入力・新規 (answered いいえ, or on an empty list) puts the axes' names it
//                         gives the list's headings in force as the titles: a title refused in its box
//                         gives way to the axis's name, not to the title last stored, on every
//                         heading, file and page after it
//   graph-residuals-after-page
//                         the graph window's redraw from the stored results (its opening after other
//                         decimals) draws the residual plot of all pairs from the line a page of the
//                         pairs kept after the rejection left in the results (the residual plot as drawn)
//   graph-kept-residual-range
//                         the view of the pairs kept after the rejection draws their residual plot on
//                         the interval of all pairs, beyond which a kept pair's residual can lie
//   graph-lambda-uncalculated
//                         after λ's Enter whose calculation is refused (too few pairs), GRAPH draws the
//                         last calculation's structural line, made with the λ before, and prints it with
//                         the λ entered: 「(λ= 1000.00 )」 beside the line of λ 1 (the scatter plot's lines)
//   (eval-untyped-refusal, eval-accepted-refused, eval-restore, eval-typed-rewritten, eval-reach and
//   eval-means-reach are the graph window's names for the evaluation window's boxes)
//   title-refusal-unsaid  a title box told a character the files cannot hold only when the text
//                         held more of them than the text it last judged: after a text refused,
//                         "é" typed over it, or over the text OPEN or 計算 put there since ("R",
//                         "Na"), was not told (the keys typed make it the gate's to tell again)
//   graph-refused-tick    精密さを評価する clicked while a refused text is left in the graph window:
//                         the refusal ends the command, and the box is to read as it did
//   retyped-unseen        a scale text typed over itself whole in one key (Ctrl+A, "5" over "5") makes
//                         no change, so it is not left for the next command's gate, which keeps the
//                         value the program's, for a later pick to raise as such (left out: whose the
//                         evaluation window's difference Y interval is after 再計算)
//   level-texts           the levels and the values to predict take an exponent (1e2, 1d2) or a based
//                         number (&H10) as typed, a number longer than its field of 15 characters,
//                         and read a full-width blank around a number as no number (the acts type
//                         the texts of kNumberTexts from kOneNumberTexts on only while this is not
//                         left out)
constexpr const char* kKnownFaults = "";

struct LeaveOut {
    std::set<std::string> groups;
    bool has(const char* g) const { return groups.count(g) > 0; }
    static const LeaveOut& fromEnvironment()
    {
        static const LeaveOut l = [] {
            LeaveOut o;
            std::stringstream in(qEnvironmentVariableIsSet("KORVEL_ENTRY_LEAVE_OUT")
                                     ? qEnvironmentVariable("KORVEL_ENTRY_LEAVE_OUT").toStdString()
                                     : std::string(kKnownFaults));
            for (std::string g; std::getline(in, g, ',');)
                if (!g.empty()) o.groups.insert(g);
            return o;
        }();
        return l;
    }
};

constexpr const char* kScaleRefusal = "(the scale check's refusal)";

// The texts of the boxes the acts are held to, as the program shows them,
// trailing blanks and line breaks included: a box is held to its whole text.
constexpr const char* kOutOfRangeText = "値が許される範囲を超えています。   ";
constexpr const char* kTooSmallText = "設定した値が小さすぎます。     ";
constexpr const char* kBadLambdaText = "指定した値が不適正な値です。      ";
const std::string kTooFewPairsText = "データ数が不足のため、相関分析を実施できません。" + std::string(13, ' ');
const std::string kNoSpreadText = "これらの標本では相関分析を実施できません。" + std::string(13, ' ');
constexpr const char* kSaveFirstText =
    "データを新規に入力した場合は、「ＳＡＶＥ」ボタンによって         \r\n一度ファイルに保存して下さい。";
const std::string kNoDataText = "データがありません。" + std::string(8, ' ');
// The box naming the rows 計算 takes out of the list (twenty numbers, then how many more).
std::string leftOutText(const std::vector<int>& rows)
{
    std::string text = "データ一覧の " + std::to_string(rows.size()) +
                       " 行は数値の組として読めないため、計算から除きました。  \r\n"
                       "これらの行はデータ一覧から削除され、保存もされません。  \r\n\r\n行番号 : ";
    for (size_t i = 0; i < rows.size() && i < 20; ++i) text += (i ? ", " : "") + std::to_string(rows[i]);
    if (rows.size() > 20) text += " ほか " + std::to_string(rows.size() - 20) + " 行";
    return text;
}
// The graph window's questions, and the boxes that say the evaluation
// cannot be made for the pairs.
constexpr const char* kEvalQuestionTitle = "測定法の比較実験評価( Bootstrap )";
constexpr const char* kRejectTitle = "外れ値棄却";
constexpr const char* kReducedSaveTitle = "外れ値棄却データファイルの保存";
constexpr const char* kReplaceTitle = "ファイルの保存";
// The evaluation window's question before a run on new samples (再計算).
constexpr const char* kRecalcTitle = "再計算";
const std::string kNotForBootstrapTexts[] = {
    "この標本は、ブートストラップ法による評価に不適切な標本です。\r\n標本の見直しを行って下さい。      ",
    "この標本では、ブートストラップ法は実施できません。         "};
constexpr const char* kBootstrapErrorText = "このパラメータではブートストラップ法を実施できません。    ";
// The evaluation window's own rejection of pairs kept it cannot evaluate.
constexpr const char* kCannotRejectText = "この標本では外れ値の除外を実施できません。   ";
constexpr const char* kOpenCancelledText = "ファイルのオープンがキャンセルされました。      ";
constexpr const char* kCalcCancelledText = "計算がキャンセルされました。      ";
// The printers: the results sheet's question, and the box of a data set
// not calculated.
constexpr const char* kSheetTitle = "計算結果の印刷";
const std::string kNotCalculatedText = std::string("相関分析・未計算！！　           ") + "\r\n\r\n" +
                                       "( データがありません )                " + "\r\n\r\n";
const std::string kCalculateFirstText = std::string("相関分析・未計算！！　           ") + "\r\n\r\n" +
                                        "( 「計算ボタン」で計算してから印刷して下さい )                " + "\r\n\r\n";

// The box that names a character the files cannot hold (the acts type é and ü).
std::string unheldText(const std::string& character)
{
    const char* code = character == "\u00E9" ? "U+00E9" : "U+00FC";
    return "「" + character + "」(" + code + ") はファイルに保存できない文字です。    \r\n別の文字に直して下さい。    ";
}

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
    bool linesWithX = false;  // lines with an X no number reads (a heading, "n.d.")
    std::vector<int> told = {};  // the lines OPEN leaves out and tells, by their numbers
};

// The box in which OPEN tells the lines of file `f` it leaves out: their
// count, their numbers, the first five with their text, cut to 60 bytes.
std::string fileLeftOutText(const Fixture& f)
{
    std::vector<std::string> lines;
    std::stringstream in(f.bytes.starts_with("\xEF\xBB\xBF") ? f.bytes.substr(3) : f.bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::string text = "このファイルの " + std::to_string(f.told.size()) +
                       " 行は数値の組として読めないため、計算から除きました。  \r\n"
                       "これらの行はファイルに残り、保存しても消えません。  \r\n\r\n行番号 : ";
    for (size_t i = 0; i < f.told.size(); ++i) text += (i ? ", " : "") + std::to_string(f.told[i]);
    text += "\r\n";
    for (size_t i = 0; i < f.told.size() && i < 5; ++i) {
        const std::string& line = lines.at(static_cast<size_t>(f.told[i] - 1));
        text += "\r\n" + std::to_string(f.told[i]) + " 行目 : " + (line.size() > 60 ? line.substr(0, 60) + "..." : line);
    }
    return text;
}

// A file of the pairs, one a line ended by CR LF.
Fixture pairsFile(const char* name, const std::vector<Row>& pairs)
{
    Fixture f{name, {}, pairs};
    for (const Row& r : pairs) f.bytes += r.x + "," + r.y + "\r\n";
    return f;
}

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
        // A heading, units, comments, a value not measured and a blank line;
        // among the comments an analyser's notes of two commas and more, a
        // date, a specimen number with words after it.
        Fixture p{"ANALYSER.CSV",
                  "\xEF\xBB\xBFSample,Glucose\r\nU/L,U/L\r\n"
                  "# QC lot 2231 passed, glucose hexokinase assay, level 1-3 in range\r\n",
                  {}};
        const char* rows[][2] = {{"95", "97"}, {"102", "99"},  {"87", "90"}, {"130", "127"},
                                 {"76", "80"}, {"110", "114"}, {"99", "101"}};
        int i = 0;
        for (const auto& r : rows) {
            p.bytes += std::string(r[0]) + "," + r[1] + "\r\n";
            p.pairs.push_back({r[0], r[1]});
            if (++i == 2) p.bytes += "QC L1\r\n";
            if (i == 4) p.bytes += "n.d.,7.10\r\n\r\n1006 repeated, see log\r\n";
            if (i == 5) p.bytes += "2026-12-31 rerun of specimen 1006, see log\r\n";
            if (i == 6) p.bytes += ",,,\r\n# a,b,c\r\n";
        }
        p.bytes += "<0.5,0.41\r\n# end of run, 7 results, 0 errors, 2 repeats\r\n";
        p.linesWithX = true;
        p.told = {2, 3, 6, 9, 11, 13, 15, 16, 18, 19};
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
    // Far below zero, and across it.
    f.push_back({"BELOW.CSV",
                 "-240.7,-238.1\r\n-254.3,-251.9\r\n-268.6,-270.2\r\n-231.2,-229.8\r\n",
                 {{"-240.7", "-238.1"}, {"-254.3", "-251.9"}, {"-268.6", "-270.2"}, {"-231.2", "-229.8"}}});
    f.push_back({"FARBELOW.CSV",
                 "3,162.7\r\n107.4,-999999\r\n20,25\r\n",
                 {{"3", "162.7"}, {"107.4", "-999999"}, {"20", "25"}}});
    f.push_back({"ACROSS.CSV",
                 "-3.5,-2.9\r\n-1.25,-0.5\r\n0.75,1.5\r\n2.5,3.25\r\n4,4.5\r\n",
                 {{"-3.5", "-2.9"}, {"-1.25", "-0.5"}, {"0.75", "1.5"}, {"2.5", "3.25"}, {"4", "4.5"}}});
    // Thousandths: differences of a pH below zero, and a few across it.
    f.push_back(pairsFile("DPH.CSV", {{"-0.150", "-0.146"},
                                      {"-0.120", "-0.118"},
                                      {"-0.100", "-0.094"},
                                      {"-0.090", "-0.091"},
                                      {"-0.080", "-0.077"},
                                      {"-0.060", "-0.061"},
                                      {"-0.050", "-0.046"},
                                      {"-0.040", "-0.041"},
                                      {"-0.030", "-0.027"},
                                      {"-0.020", "-0.021"},
                                      {"-0.015", "-0.012"},
                                      {"-0.010", "-0.011"}}));
    f.push_back({"MILLI.CSV",
                 "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n",
                 {{"-0.012", "-0.009"}, {"-0.004", "-0.006"}, {"0.003", "0.005"}, {"0.008", "0.007"},
                  {"0.015", "0.019"}}});
    f.push_back({"SIX.CSV",
                 "-9.5,-8.7\r\n-4.2,-3.9\r\n0,0.4\r\n3.3,2.8\r\n7.9,8.6\r\n12.4,11.7\r\n",
                 {{"-9.5", "-8.7"}, {"-4.2", "-3.9"}, {"0", "0.4"}, {"3.3", "2.8"}, {"7.9", "8.6"}, {"12.4", "11.7"}}});
    // Pairs on a line, one of them (60,75) far off it: the difference
    // plot's one outlier.
    f.push_back({"OUTLIER.CSV",
                 "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n",
                 {{"10", "10.2"}, {"20", "19.9"}, {"30", "30.3"}, {"40", "39.8"}, {"50", "50.1"}, {"60", "75"},
                  {"70", "70.2"}, {"80", "79.9"}}});
    // One pair whose relative difference lies beyond four times their mean
    // (the evaluation window's screen): whole units, and one decimal below zero.
    f.push_back(pairsFile("ENZYME.CSV", {{"35", "36"}, {"48", "47"}, {"62", "63"}, {"77", "76"}, {"90", "92"},
                                         {"104", "103"}, {"118", "120"}, {"131", "129"}, {"146", "190"},
                                         {"160", "161"}}));
    f.push_back(pairsFile("BASE.CSV", {{"-2.5", "-2.4"}, {"-3.1", "-3.2"}, {"-4.0", "-3.9"}, {"-5.2", "-5.3"},
                                       {"-6.1", "-6.0"}, {"-7.4", "-7.5"}, {"-8.0", "-10.9"}, {"-9.3", "-9.2"}}));
    // Ten-thousandths whose four times the mean |X - Y| (0.1003048) the list
    // prints 0.10030: the pair 1.7596 | 1.6593, 0.1003 apart, reaches that
    // line, and neither the line unrounded nor four times the mean as
    // printed (4 x 0.0251).
    f.push_back(pairsFile(
        "EDGE.CSV",
        {{"0.8000", "0.7787"}, {"0.8768", "0.8966"}, {"0.9536", "0.9305"}, {"1.0207", "1.0414"}, {"1.0975", "1.0789"},
         {"1.1743", "1.1985"}, {"1.2414", "1.2195"}, {"1.3182", "1.3387"}, {"1.3853", "1.3625"}, {"1.4621", "1.4812"},
         {"1.5389", "1.5149"}, {"1.6060", "1.6274"}, {"1.6828", "1.6629"}, {"1.7596", "1.6593"}, {"1.8267", "1.8493"},
         {"1.9035", "1.8827"}, {"1.9706", "1.9939"}, {"2.0474", "2.0257"}, {"2.1242", "2.1430"}, {"2.1913", "2.1684"},
         {"2.2681", "2.2870"}}));
    // Refused on a later line: five decimals, a value beyond the range; and
    // a single column.
    f.push_back({"BAD.CSV", "1.5,2.5\r\n# rerun, haemolysed, specimen 1006\r\n1.23456,3\r\n2,4\r\n", {}, true});
    f.push_back({"BIG.CSV", "11.5,12.5\r\n13,14\r\n15,16\r\n17,1000000\r\n", {}, true});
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
    std::string lambda, xTitle, yTitle, xCopy, yCopy;
    int decimals = -1;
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
    size_t lines = 0;             // the lines that hold anything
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
        if (!entry_model::trim(line).empty()) ++r.lines;
        const size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::string x = entry_model::trim(line.substr(0, comma)), y = entry_model::trim(line.substr(comma + 1));
        // A row of the list is a value line, also one holding no value (x , y both blank).
        const bool xv = entry_model::isNumber(x) || x.empty(), yv = entry_model::isNumber(y) || y.empty();
        if (xv && yv) r.valueLines.push_back({x, y});
    }
    return r;
}

// ---- a side file read back, as a reader of its own record format would ----

// The settings side file: records of 28 fields, each in double quotes (a
// quote inside doubled), separated by commas, one record a line; the last
// whole record is the one that holds. Nothing when the file holds none.
constexpr size_t kSideFields = 28;
using SideRecord = std::array<std::string, kSideFields>;
// The fields by their number in the record, counted from 1.
enum SideField : size_t {
    kSideXTitle = 1, kSideYTitle = 2, kSideXMin = 3, kSideXStep = 4, kSideYMin = 5, kSideYStep = 6, kSideDivisions = 7,
    kSideGraphXMin = 8, kSideDecimals = 16, kSideLambda = 27,
};

// The last whole record of `fields` fields of a file of quoted records (the
// settings side file, the title side file), none when it holds none.
std::optional<std::vector<std::string>> readQuotedRecord(const std::string& path, size_t fields)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The file's code page read as such: titles beyond ASCII come back as typed.
    std::string raw((std::istreambuf_iterator<char>(in)), {});
    // The end-of-file byte after the last line is no part of the text.
    if (!raw.empty() && raw.back() == '\x1A') raw.pop_back();
    QStringDecoder cp932("windows-31j");
    const std::string bytes = QString(cp932(QByteArray::fromStdString(raw))).toStdString();
    std::optional<std::vector<std::string>> last;
    std::stringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        size_t i = 0;
        bool whole = true;
        while (i < line.size() && whole) {
            if (line[i] != '"') {
                whole = false;
                break;
            }
            std::string v;
            for (++i;; ++i) {
                if (i >= line.size()) {
                    whole = false;
                    break;
                }
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') v += line[++i];
                else if (line[i] == '"') break;
                else v += line[i];
            }
            if (!whole) break;
            f.push_back(v);
            ++i;
            if (i < line.size() && line[i] == ',') ++i;
            else if (i < line.size()) whole = false;
        }
        // The last record read wins, one of the wrong length too: the
        // file then stores nothing.
        if (whole && f.size() == fields) last = f;
        else if (line.find_first_not_of(' ') != std::string::npos) last.reset();
    }
    return last;
}
std::optional<SideRecord> readSideRecord(const std::string& path)
{
    const std::optional<std::vector<std::string>> f = readQuotedRecord(path, kSideFields);
    if (!f) return std::nullopt;
    SideRecord r;
    std::copy(f->begin(), f->end(), r.begin());
    return r;
}
// The title side file of a data file: records of 40 fields, the decision
// levels of the two accuracy windows in 34-36 and 37-39.
constexpr size_t kTitleFields = 40;
std::string titlePathOf(const std::string& dataPath) { return dataPath.substr(0, dataPath.rfind('.')) + ".HDI"; }
std::string sideField(const std::optional<SideRecord>& r, SideField k)
{
    return r ? entry_model::trim((*r)[k - 1]) : std::string();
}
std::string sidePathOf(const std::string& dataPath) { return dataPath.substr(0, dataPath.rfind('.')) + ".VSC"; }

// A side file's last record with its field `field` (from 1) made `text`,
// written back as a hand-editing user's tool writes it: every field in
// double quotes, the record ended by CR LF. The bytes of the other fields
// stay as they were (the code page's trail bytes are never a quote or a
// comma). False when the file holds no record.
// The fields of a side file's last record as their bytes stand; none when
// it holds no whole record.
std::vector<std::string> lastSideFields(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string raw((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> last;
    std::stringstream lines(raw);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        for (size_t i = 0; i < line.size() && line[i] == '"';) {
            std::string v;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') v += line[++i];
                else if (line[i] == '"') break;
                else v += line[i];
            }
            f.push_back(v);
            i += 1;
            if (i < line.size() && line[i] == ',') ++i;
        }
        if (f.size() == kSideFields) last = f;
    }
    return last;
}
std::string quotedField(const std::string& text)
{
    std::string q;
    for (const char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return "\"" + q + "\"";
}
bool editSide(const std::string& path, size_t field, const std::string& text)
{
    std::vector<std::string> last = lastSideFields(path);
    if (last.empty() || field < 1 || field > kSideFields) return false;
    last[field - 1] = text;
    std::string out;
    for (size_t i = 0; i < last.size(); ++i) out += (i ? "," : "") + quotedField(last[i]);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out << "\r\n";
    return true;
}
// The side file's last record made one of the wrong length at its field
// `field` (from 1), each other field quoted as the editor found it.
bool reshapeSide(const std::string& path, size_t field, SideShape shape)
{
    const std::vector<std::string> last = lastSideFields(path);
    if (last.empty() || field < 1 || field > kSideFields) return false;
    std::string out;
    for (size_t i = 0; i < last.size(); ++i) {
        // (The first field deleted: the record begins with the second, no
        // comma before it, else the record keeps its length.)
        const std::string sep = out.empty() ? "" : ",";
        if (i + 1 != field) out += sep + quotedField(last[i]);
        else if (shape == kDecimalCommaUnquoted) out += sep + "2,5";
        else if (shape == kCutShort) {
            out += sep + "\"" + last[i].substr(0, last[i].size() / 2);
            break;
        } else if (shape != kFieldDeleted) out += sep + quotedField(last[i]);
    }
    if (shape == kFieldAdded) out += ",\"1\"";
    if (shape != kCutShort) out += "\r\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out;
    return true;
}

std::string pairsText(const std::vector<Row>& rows)
{
    std::string o;
    for (const Row& r : rows) o += (o.empty() ? "" : " ") + r.x + "|" + r.y;
    return o.empty() ? "(none)" : o;
}

// ---- one sequence against a fresh window ----

// A box shown: its title and whole text (a file dialog: no title).
struct Shown {
    std::string title, text;
};

// The name the file of the pairs kept after the rejection gets for the
// name given to the save dialog: the mark put before the extension, unless
// the name holds it.
std::string reducedName(const std::string& given)
{
    if (given.find("_JK") != std::string::npos) return given;
    const size_t dot = given.rfind('.');
    return dot == std::string::npos ? given + "_JK.CSV" : given.substr(0, dot) + "_JK" + given.substr(dot);
}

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
            if (f.linesWithX) model_.filesWithX.insert(dataPath(f.name));
        }
        w_ = korvel::testing::buildMainForm(*s_);
        w_->open();
        w_->show();
        w_->activateWindow();
        QApplication::setActiveWindow(w_.get());
        settle();
        model_.focus = focusOfProgram();
        model_.boundMoves = LeaveOut::fromEnvironment().has("moving-bound");
        model_.newDataNamesTitles = LeaveOut::fromEnvironment().has("new-data-no-title");
        // What the graph window's passes draw, read back as the user sees it.
        harness_.drawOn(platform::CanvasStandIn::GraphPasses, &graphDrawn_);
        // What the calculations write on the main window's tables, read back the same way.
        harness_.drawOn(platform::CanvasStandIn::CalcTables, &calcDrawn_);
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
            if (stuck_) return o;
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
    // A click anywhere in a box: on its text, beside or below it, on its frame.
    void clickIn(const char* name, const Act& a)
    {
        QWidget* c = widget(name);
        clickAt(c, QPoint((c->width() - 1) * a.px / 100, (c->height() - 1) * a.py / 100));
    }
    // Keys typed over the whole text of the box with the focus. A box shown
    // by a key takes the keys after it, as it does the user's: a key that
    // shows one with keys left to type is a disagreement, unless the act
    // types a refused character on purpose (`answering`: the user answers
    // each box and types on where the focus went back).
    void typeOver(const std::string& text, bool enter, bool answering = false)
    {
        typeKey(kSelectAll);
        const QString keys = QString::fromStdString(text);
        const auto typedPast = [&](size_t before, const QString& left) {
            const auto& shown = platform::dialogScript().shown;
            if (answering || shown.size() <= before || left.isEmpty() || !typedPast_.empty()) return;
            typedPast_ = "a key showed 「" + firstLine(shown.back().text) + "」 with the keys 「" + left.toStdString() +
                         "」 still to type, which would go to that box";
        };
        // One key a character, the characters beyond ASCII (µ, é, ｸ) too.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QChar ch = keys[i];
            const size_t before = platform::dialogScript().shown.size();
            if (ch.unicode() < 0x80) typeKey(char(ch.unicode()));
            else key(int(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
            typedPast(before, keys.mid(i + 1) + (enter ? "⏎" : ""));
        }
        if (enter) typeKey(kEnter);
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
        shown_.push_back({b.kind == "message" ? b.title : std::string(), b.text});
        auto& script = platform::dialogScript();
        const auto answer = [&](Answer a) { script.answers.push_front(a); };
        const auto file = [&](const std::string& name) {
            if (name.empty()) script.files.push_front(std::nullopt);
            else script.files.push_front(dataPath(name));
        };
        if (b.kind == "save") {
            saveDialog_ = true;
            file(current_.kind == Act::Save || current_.kind == Act::Reject || current_.kind == Act::EvaluateReduced ||
                         current_.kind == Act::EvaluateReject
                     ? current_.file
                     : current_.offerFile);
            return;
        }
        if (b.kind == "open") {
            openDialog_ = true;
            file(current_.file);
            // A data file whose side file records the graph window's scales
            // opens straight on into the graph window once calculated.
            // A side file that stores the main window's scales (its X minimum)
            // is drawn with them, and only that redraw goes on.
            const std::optional<SideRecord> side =
                current_.file.empty() ? std::nullopt : readSideRecord(sidePathOf(dataPath(current_.file)));
            openedOwnScales_ = !sideField(side, kSideXMin).empty() && storedScaleReadable(side, current_.file);
            // A stored interval whose divisions span less than a fifteenth of
            // the pairs the file gives is no scale of theirs: they get the
            // automatic one.
            if (openedOwnScales_ && model_.files.count(dataPath(current_.file)))
                if (const std::vector<Row>& rows = model_.files.at(dataPath(current_.file));
                    !storedIntervalsHold(side, rows).empty())
                    openedOwnScales_ = false;
            graphSideOpened_ = openedOwnScales_ && !sideField(side, kSideGraphXMin).empty();
            return;
        }
        if (b.buttons == platform::Buttons::YesNoCancel && b.title == kSheetTitle) {
            answer(current_.answer);
            return;
        }
        if (b.buttons == platform::Buttons::YesNoCancel) {
            offerAsked_ = true;
            // いいえ puts back the side files as the last OPEN or SAVE left
            // them, the title side file too: read as it stands from then on.
            if (current_.offer == Answer::No) titleFields_.erase(titlePathOf(model_.file.path));
            answer(current_.offer);
            return;
        }
        if (b.buttons == platform::Buttons::YesNo) {
            if (const auto it = stepAnswers_.find(b.title); it != stepAnswers_.end()) {
                answer(it->second);
                stepAnswers_.erase(it);
                return;
            }
            // The graph window's questions of the act: the evaluation's,
            // and the rejection's with its save (and a file of that name
            // replaced).
            const bool evaluates = current_.kind == Act::Evaluate || current_.kind == Act::EvaluateReduced ||
                                   current_.kind == Act::EvaluateReject;
            const bool rejects = current_.kind == Act::Reject || current_.kind == Act::EvaluateReduced ||
                                 current_.kind == Act::EvaluateReject;
            const bool graphs =
                (evaluates && (b.title == kEvalQuestionTitle || b.title == kRecalcTitle)) ||
                (rejects && (b.title == kRejectTitle || b.title == kReducedSaveTitle || b.title == kReplaceTitle));
            const bool own = b.title == "delete" || b.title == "データ入力・新規" || b.title == "計算" ||
                             b.title.starts_with("貼り付け(PASTE)") || graphs;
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
        shown_.clear();
        offerAsked_ = saveDialog_ = openDialog_ = graphSideOpened_ = openedOwnScales_ = false;
        unexpected_.clear();
        typedPast_.clear();
        lambdaPutBack_ = titleWrites_ = exported_ = false;
        graphFailure_.clear();
        // The graph window's last whole pass, which it shows again when it
        // opens without drawing.
        if (const size_t last = korvel::testing::lastWindowClear(graphDrawn_); last < graphDrawn_.entries().size())
            graphShownBefore_.assign(graphDrawn_.entries().begin() + long(last), graphDrawn_.entries().end());
        graphDrawn_.clearRecord();
        calcDrawn_.clearRecord();
        evalRejected_ = false;
        failKind_ = "graph";
        graphLog_.clear();
        expectedBoxes_ = -1;
        calculated_ = redrawn_ = scaleRefused_ = reopenedStale_ = calculation_ = lambdaAutomatic_ = false;
        openCancelled_ = false;
        gateDrew_ = false;
        expectedTitles_.clear();
        expectedTexts_.clear();
        refusalsExpected_ = 0;
        offerExpected_.reset();
        pasteOffer_ = false;
        calcRows_.clear();
        // A scale text left where it is: the act's click moves the focus out
        // of its box, and that check runs first, as it does for a click
        // into another scale box.
        // It neither judges nor rewrites the text left (rule: a focus move
        // judges nothing; the next command's or Enter's gate does).
        if (const int b = std::exchange(leftThere_, -1); b >= 0 && a.kind != Act::Keys && model_.scaled)
            model_.scalesLeft(true);
        staleBefore_ = model_.scaled && !model_.ownScales;
        typedBefore_ = model_.typedScales || openedTyped(a);
        const bool done = send(a);
        step.skipped = !done;
        // A setting's redraw, or GRAPH's, counts as the user's change of the
        // graph: λ's recalculation keeps the decimals from then on. (An
        // empty list's redraw draws nothing, and counts nothing.)
        const bool graphs = a.kind == Act::Graph || a.kind == Act::Evaluate || a.kind == Act::Reject ||
                            a.kind == Act::EvaluateReduced || a.kind == Act::EvaluateReject;
        if (done && ((!model_.rows.empty() && (a.kind == Act::ScaleEnter || a.kind == Act::Decimals ||
                                               a.kind == Act::Update || a.kind == Act::Divisions ||
                                               (a.kind == Act::Title && a.to != 0 && !Model::unheldIn(a.text)))) ||
                     (graphs && model_.file.kind == entry_model::DataFile::Named)))
            unredrawnSinceOpen_ = false;
        // The chart title stored is followed through the acts that leave it
        // as it is: entry, the list, the settings of the main window but λ,
        // SAVE, the printers and EXPORT.
        const bool leavesChartTitle =
            a.kind == Act::ScaleEnter || a.kind == Act::ScaleLeave || a.kind == Act::Title ||
            a.kind == Act::Decimals || a.kind == Act::Update || a.kind == Act::Divisions ||
            a.kind == Act::ClickX || a.kind == Act::ClickY || a.kind == Act::Keys || a.kind == Act::Tab ||
            a.kind == Act::Backtab || a.kind == Act::ClickRow || a.kind == Act::CtrlClickRow || a.kind == Act::ListDown ||
            a.kind == Act::ListUp || a.kind == Act::ClickWindow || a.kind == Act::ClickBelow ||
            a.kind == Act::ScrollDown || a.kind == Act::ScrollUp || a.kind == Act::PageDown || a.kind == Act::PageUp ||
            a.kind == Act::Deselect || a.kind == Act::Print || a.kind == Act::Save || a.kind == Act::Export ||
            a.kind == Act::Graph || a.kind == Act::Evaluate || a.kind == Act::Reject ||
            a.kind == Act::EvaluateReduced || a.kind == Act::EvaluateReject;
        if (done && !leavesChartTitle) chartStored_.reset(), chartLeft_.reset();
        // A title the keys of an axis title store, or its Enter commits,
        // erases the chart title stored: the next graph window builds it of
        // the axis titles in force.
        if (done && a.kind == Act::Title) {
            if (titleWrites_) chartStored_ = std::string();
            else chartStored_.reset();
        }
        // SAVE takes the hidden graph window away: GRAPH builds it anew.
        if (done && a.kind == Act::Save) chartLeft_.reset();
        step.boxes = boxes_;
        step.boxes.insert(step.boxes.end(), graphLog_.begin(), graphLog_.end());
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
            clickIn(a.kind == Act::ClickX ? "EDIT1" : "EDIT2", a);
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
            pasteOffer_ = true;
            commandJudgesLeft(a.kind == Act::PasteTwo ? "BUTTON12" : a.kind == Act::PasteX ? "BUTTON13" : "BUTTON14");
            if (!m.rows.empty()) offerExpected_ = m.changed && m.file.kind == entry_model::DataFile::Named;
            const bool cancelled = withZ(a, [&] {
                clickControl(a.kind == Act::PasteTwo ? "BUTTON12" : a.kind == Act::PasteX ? "BUTTON13" : "BUTTON14");
            });
            pasted(a, cancelled);
            return true;
        }
        case Act::NewData:
            // Its question says the data go and the file stays: no offer to save.
            offerExpected_ = false;
            commandJudgesLeft("BUTTON11");
            clickControl("BUTTON11");
            // A new data set has no scale: no divisions are chosen, and no pair.
            if (a.answer == Answer::Yes && !m.rows.empty()) m.divisions = pairCount_ = 0;
            // It writes the title side file of no data file afresh.
            if (a.answer == Answer::Yes) titleFields_.erase(titlePathOf(""));
            m.newData(a.answer == Answer::Yes);
            if (a.answer == Answer::Yes) sheetMayRefuse_ = true;
            if (!m.rows.empty() && a.answer != Answer::Yes) m.focus = Focus::Unknown;
            return true;
        case Act::PairMode:
        case Act::ColumnMode: {
            commandJudgesLeft(a.kind == Act::PairMode ? "CHECK4" : "CHECK5");
            clickControl(a.kind == Act::PairMode ? "CHECK4" : "CHECK5");
            const bool listed = !m.rows.empty();
            m.switchMode(a.kind == Act::PairMode ? Mode::Pair : Mode::Column);
            if (listed) m.focus = Focus::Unknown;
            return true;
        }
        case Act::Deselect:
            commandJudgesLeft("BUTTON15");
            clickControl("BUTTON15");
            m.deselect();
            return true;
        case Act::Calculate: {
            commandJudgesLeft("BUTTON1");
            const bool cancelled = withZ(a, [&] { clickControl("BUTTON1"); });
            if (m.rows.empty() || a.answer != Answer::Yes) {
                m.focus = Focus::Unknown;
                return true;
            }
            // Pairs the calculation cannot use are told before anything
            // changes: the list, its texts, the boxes, the scales and the file
            // stay as they were.
            if (!m.pairsCalculable()) {
                expectBox("BAD DATA", m.completeRows().size() < 2 ? kTooFewPairsText : kNoSpreadText);
                sheetMayRefuse_ = uncalculatedSince_ = true;
                m.calculate();
                m.focus = Focus::Unknown;
                return true;
            }
            // Every row that leaves the list is named by its number before the run.
            if (const std::vector<int> leaving = m.rowsLeavingList(); !leaving.empty())
                expectBox("LEFT OUT", leftOutText(leaving));
            // The run counts the pairs as it packs the list, before it first
            // looks for the Z key.
            pairCount_ = int(m.completeRows().size());
            calculation_ = true;
            m.changed = true;
            if (cancelled) {
                // Told; the results and scales of the calculation begun are
                // gone, and the rows without a pair too: the list was packed
                // before the calculation first looked for the key.
                m.rows = m.completeRows();
                m.tidy();
                m.focus = Focus::Unknown;
                m.divisions = 0;
                // Stopped once the run has looked for the key before, it had
                // taken the decimals of the data.
                if (a.cancelAt >= 2) m.decimals = entry_model::dataDecimals(m.rows);
                expectBox("cansel", kCalcCancelledText);
                sheetMayRefuse_ = uncalculatedSince_ = true;
                return true;
            }
            calculated_ = m.calculate();
            calcRows_ = m.rows;
            // 計算 scales the pairs itself: five divisions, the decimals of the data.
            if (calculated_) {
                m.divisions = 5;
                m.decimals = entry_model::dataDecimals(m.rows);
                unredrawnSinceOpen_ = false;
            }
            return true;
        }
        case Act::Save:
            commandJudgesLeft("BUTTON3");
            clickControl("BUTTON3");
            m.focus = Focus::Window;
            if (m.rows.size() >= 2 && !a.file.empty()) m.saved(dataPath(a.file));
            savedTo_ = m.rows.size() >= 2 && !a.file.empty() ? dataPath(a.file) : std::string();
            return true;
        case Act::Open: {
            if (!a.file.empty() && !m.files.count(dataPath(a.file))) return false;
            // Typed rows, pasted rows or a file's data changed since saved.
            // An empty list without a file has nothing to save; one emptied
            // of a file's rows is not held.
            // A text its gate puts in force is a change to save too.
            commandJudgesLeft("BUTTON2");
            if (!m.rows.empty()) offerExpected_ = m.changed;
            else if (m.file.kind != entry_model::DataFile::Named) offerExpected_ = false;
            const bool cancelled = withZ(a, [&] { clickControl("BUTTON2"); });
            opened(a, cancelled);
            graphAfterOpen(cancelled);
            return true;
        }
        case Act::ScaleEnter:
        case Act::ScaleLeave: {
            if (!m.scaled) return false;
            const int before = refusalsExpected_;
            if (!w_->control(kScaleBoxes[a.row]).enabled()) return false;
            expectedBoxes_ = 0;
            arriveInSettings(kScaleBoxes[a.row], a);
            // An empty text: the box emptied, Ctrl+A and BackSpace.
            const std::string keys = a.text.empty() ? std::string(1, kBackspace) : a.text;
            if (a.kind == Act::ScaleEnter) {
                typeOver(keys, true);
                m.tidy();
                m.headingsFollowTitles();
                const bool gateRaised = gateTakes(a.row, Told::WithTheAct).raised;
                const Model::ScaleEnter r = m.scaleEntered(a.row, a.text, m.divisions);
                if (r.refused) expectBox(kScaleRefusal);
                // The intervals the gate and the Enter raise are told once
                // (rule: one act, one box).
                if (gateRaised || r.tooSmall || r.othersRaised > 0) expectBox(kScaleRefusal);
                // The focus goes on to the next box, which judges nothing.
                if (a.row != entry_model::YStep) m.scalesLeft(true);
            } else {
                typeOver(keys, false);
                m.scales[static_cast<size_t>(a.row)] = a.text;
                m.leftTyped[a.row] = a.text;
                // Left where it is: the next act's click or command takes it.
                if (a.to < 0) {
                    leftThere_ = a.row;
                    m.focus = Focus::Unknown;
                    return true;
                }
                clickIn(kScaleBoxes[a.to], a);
                // The click neither judges nor rewrites it: it waits, as
                // typed, for a command or an Enter.
                m.scalesLeft(true);
            }
            scaleRefused_ = refusalsExpected_ != before;
            m.focus = Focus::Unknown;
            return true;
        }
        case Act::Lambda: {
            if (!w_->control("EDIT34").enabled()) return false;
            expectedBoxes_ = 0;
            arriveInSettings("EDIT34", a, true);
            // The scale check the λ box runs as it takes the focus has no
            // guard on the divisions: blank minimum and interval boxes (an
            // OPEN that gave no data leaves them so, λ still enabled) read 0
            // and an interval of 0.5 in the decimals in use, whatever the
            // calculation that follows ends in.
            // (A box the user emptied is his text left, which λ's Enter judges.)
            for (const int b : {entry_model::XMin, entry_model::XStep, entry_model::YMin, entry_model::YStep}) {
                std::string& t = m.scales[static_cast<size_t>(b)];
                if (entry_model::trim(t).empty() && entry_model::trim(m.accepted[static_cast<size_t>(b)]).empty())
                    t = entry_model::fixed(entry_model::roundTo(entry_model::isInterval(b) ? 0.5 : 0, m.decimals),
                                           m.decimals);
            }
            const std::string lambdaBefore = m.lambda;
            const bool changedBefore = m.changed;
            // λ's Enter passes the gate first, which takes a text left,
            // judged with the divisions shown before the recalculation; what
            // it took is put in force, stored and drawn, with the λ still in
            // force, whatever then comes of the new one.
            const bool leftPutInForce = gateTakes().taken;
            // The Z key held from a look of the calculation on stops it.
            const bool stopped = withZ(a, [&] { typeOver(a.text, true); });
            m.tidy();
            m.headingsFollowTitles();
            if (m.lambdaEntered(a.text)) expectBox("BAD DATA", kBadLambdaText);
            if (leftPutInForce) {
                m.redrawn();
                m.accepted = m.scales;
            }
            m.textsLeftTaken();
            m.focus = Focus::Unknown;
            // No calculation made (none listed, too few pairs, no spread, or
            // stopped): the box, the settings and the side file keep the λ of
            // the results in force, and the change count what it was but for
            // the scale put in force.
            const auto uncalculated = [&] {
                // The side file too: a scale put in force was stored before.
                lambdaPutBack_ = !leftPutInForce;
                m.lambda = lambdaBefore;
                m.changed = changedBefore || leftPutInForce;
                sheetMayRefuse_ = uncalculatedSince_ = true;
            };
            // Lambda's Enter recalculates the complete pairs and changes no
            // row; with too few to calculate it says so and changes nothing.
            if (Model probe = m; probe.completeRows().size() >= 2) {
                probe.rows = probe.completeRows();
                if (probe.calculable() && stopped) {
                    uncalculated();
                    expectBox("cansel", kCalcCancelledText);
                    return true;
                }
                if (probe.calculable()) {
                    m.calculated = probe.rows;
                    calculated_ = true;
                    pairCount_ = int(probe.rows.size());
                    calcRows_ = probe.rows;
                    // The decimals are the data's until the user's first
                    // setting after OPEN, and the scale the automatic one
                    // for them; after it the run keeps the decimals, and
                    // the scale in force where the settings stored hold one
                    // that takes the pairs (or gives way to the automatic one).
                    lambdaAutomatic_ = unredrawnSinceOpen_ || storedScaleGivesWay(m.rows);
                    if (unredrawnSinceOpen_) m.decimals = entry_model::dataDecimals(probe.rows);
                    unredrawnSinceOpen_ = false;
                    return true;
                }
            }
            uncalculated();
            // An empty list has no data at all, which it says as 計算 does.
            if (m.rows.empty()) {
                expectBox("NO DATA", kNoDataText);
                return true;
            }
            expectBox("BAD DATA", m.completeRows().size() < 2 ? kTooFewPairsText : kNoSpreadText);
            return true;
        }
        case Act::Title: {
            if (!w_->control(kTitleBoxes[a.row]).enabled()) return false;
            expectedBoxes_ = 0;
            arriveInSettings(kTitleBoxes[a.row], a, true);
            const std::optional<std::string> unheld = Model::unheldIn(a.text);
            // No key tells a character the files cannot hold (a box between
            // two keys fails the typing): the title's Enter or the next gate
            // tells it, once for the keys that left it there.
            typeOver(a.text, a.to != 0);
            if (unheld) titleRefusedOnce_ = true;
            if (!a.text.empty()) titleLeftUnheld_[static_cast<size_t>(a.row)] = unheld.has_value();
            // Each key stores the title typed so far, in force for every
            // reader and a change to save; it judges nothing, whatever a
            // scale box holds. Nothing typed over the text selected: it stays.
            // Each key writes the title into the data set's side file, which
            // OPEN of the same file then shows; a refused key writes it only
            // where the file's field for the box is not the title in force.
            const std::string held = Model::heldTitle(a.text);
            const bool keysStored = unheld ? held.find(*unheld) > 0 : !a.text.empty();
            const auto st = m.file.kind == entry_model::DataFile::Named ? m.stored.find(m.file.path) : m.stored.end();
            titleWrites_ = keysStored || (a.to != 0 && !unheld) ||
                           (unheld && st != m.stored.end() &&
                            entry_model::trim(a.row == 0 ? st->second.xTitle : st->second.yTitle) !=
                                entry_model::trim(m.titleInForce(a.row)));
            if (!a.text.empty()) m.titleTyped(a.row, a.text);
            m.focus = Focus::Unknown;
            if (a.to == 0) return true;
            // The Enter passes the gate, which takes a scale text left, judged
            // as its own Enter judges it, whatever the title holds, and tells
            // a refused title: this one at each of its Enters.
            gateTakes(-1, Told::AtTheGate, false, a.row, a.text);
            // Enter takes nothing of a refused text.
            if (unheld) {
                m.titleEntered(a.row, a.text);
                return true;
            }
            m.tidy();
            m.titleEntered(a.row, a.text);
            m.headingsFollowTitles();
            // The commit stores the settings shown, the scale texts left in
            // their boxes among them: a refusal after it puts those back.
            if (m.scaled) {
                m.redrawn();
                m.accepted = m.scales;
            }
            m.textsLeftTaken();
            m.focus = Focus::Unknown;
            // The focus goes on to the Y title, or to the X minimum, which judges nothing.
            if (a.row == 1 && m.scaled) m.scalesLeft(true);
            return true;
        }
        case Act::Decimals: {
            if (!m.scaled || decimalsShown() == a.row) return false;
            expectedBoxes_ = 0;
            // Scales that held the pairs calculated hold them in any decimals:
            // the scales in force, not a text left in a box, which the
            // button may refuse and put the scale in force back over.
            decimalsHeld_ = !m.calculated.empty() && m.rows == m.calculated &&
                            fitsTheData({m.accepted.begin(), m.accepted.end()}, m.calculated).empty();
            // A text left on an axis whose scale in force holds the pairs
            // calculated goes back; on one that leaves pairs out it stands,
            // to be stored and drawn, and an interval there is judged first.
            // A text left that the range check refuses stands on either
            // axis, and the button refuses it as every other command does.
            // A decimals button is a command: its gate takes a text left,
            // which is the user's scale, whatever it holds.
            if (m.divisions > 0 && w_->control(windows::main::form::decimalsButton(a.row)).enabled() &&
                gateTakes(-1, Told::AtTheGate, true).taken)
                decimalsHeld_ = false;
            clickControl(windows::main::form::decimalsButton(a.row).c_str());
            m.tidy();
            m.headingsFollowTitles();
            m.decimals = a.row;
            m.changed = true;
            m.focus = Focus::Unknown;
            redrawn_ = true;
            return true;
        }
        case Act::Update:
        case Act::Divisions: {
            if (!m.scaled) return false;
            expectedBoxes_ = 0;
            // The list's item as the model has it, 4 to 10 divisions (-1: none).
            const int before = m.divisions > 0 ? m.divisions - 4 : -1;
            if (a.kind == Act::Update) {
                clickControl("BUTTON6");
            } else {
                // The click gives the list the focus (which checks the
                // scales) and opens it; Escape closes it; the arrow picks.
                QWidget* l = widget("COMBO1");
                clickAt(l, QPoint(l->width() / 2, l->height() / 2));
                if (QWidget* popup = QApplication::activePopupWidget())
                    korvel::testing::userKey(popup, Qt::Key_Escape);
                key(a.row > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, {});
            }
            settle();
            // The list's focus judges nothing; 更新 and the pick pass the gate,
            // judged with the divisions the list then shows. (A pick the
            // range check refuses leaves the divisions as they were.)
            if (a.kind == Act::Divisions) m.scalesLeft(true);
            // The arrow picks the next item or the one before, where there is one.
            const bool picks = a.kind == Act::Divisions && (a.row > 0 ? before + 1 < 7 : before > 0);
            const int shownDivisions = picks ? 4 + before + (a.row > 0 ? 1 : -1) : m.divisions;
            const bool gated = a.kind == Act::Update || picks;
            const Model::Gate g = gated ? model_.gate(shownDivisions) : Model::Gate{};
            // 更新's gate draws what it took before the update; a pick's is
            // drawn by the pick, unless a refusal put the divisions back and
            // ended it: then the gate draws what passed beside the refusal,
            // in the decimals in use (rule: what the gate puts in force is
            // drawn at once, whatever the command then does).
            const bool pickEnded = a.kind == Act::Divisions && g.refused > 0;
            if ((a.kind == Act::Update || pickEnded) && g.taken && m.divisions > 0) {
                model_.gateDrawn(-1);
                gateDrew_ = true;
            }
            for (int i = 0; i < g.refused; ++i) expectBox(kScaleRefusal);
            if (gated) titlesTold();
            const bool pickRefused = a.kind == Act::Divisions && g.refused > 0;
            // A refusal puts the divisions in force back in the list.
            if (a.kind == Act::Divisions && (!picks || pickRefused)) {
                // The refusal tidies the window and shows the titles in force
                // over the list, as the redraw would have, and stores the
                // scale it put back: a change to save.
                if (g.raised) expectBox(kScaleRefusal);
                if (pickRefused) {
                    m.tidy();
                    m.headingsFollowTitles();
                    m.changed = true;
                }
                m.focus = Focus::Unknown;
                return true;
            }
            // The intervals the gate and the pick raise are told once (rule:
            // one act, one box).
            if (m.updated(shownDivisions, picks) > 0 || g.raised) expectBox(kScaleRefusal);
            m.divisions = shownDivisions;
            // Divisions the user picked make the scales his: they need hold the pairs no longer.
            if (a.kind == Act::Divisions) m.ownScales = m.typedScales = true;
            // The redraw tidies the window, as every setting's does.
            m.tidy();
            m.headingsFollowTitles();
            m.focus = Focus::Unknown;
            return true;
        }
        case Act::EditSide: {
            if (m.file.kind != entry_model::DataFile::Named) return false;
            expectedBoxes_ = 0;
            const std::string side = sidePathOf(m.file.path);
            if (a.sideShape != 0) {
                // Read by position, no field of it would be its own: the
                // data set stores no setting, as if it had no side file.
                if (!reshapeSide(side, size_t(a.row), SideShape(a.sideShape))) return false;
                handEdited_[side].insert(bytesOf(side));
                m.stored.erase(m.file.path);
                return true;
            }
            std::string text = a.text;
            // Twice the value the field holds: a text that passes.
            if (text == "*2") {
                const std::string now = sideField(readSideRecord(side), SideField(a.row));
                if (!entry_model::isNumber(now) || !(entry_model::valueOf(now) > 0)) return false;
                text = entry_model::fixed(2 * entry_model::valueOf(now), entry_model::decimalsOf(now));
            }
            if (!editSide(side, size_t(a.row), text)) return false;
            handEdited_[side].insert(bytesOf(side));
            const auto st = m.stored.find(m.file.path);
            if (st == m.stored.end()) return true;
            // A scale edited by hand is the user's, whatever it holds.
            if (a.row >= int(kSideXMin) && a.row <= int(kSideYStep)) st->second.typedScales = true;
            // The decimals and λ a text no choice or box would take leaves
            // as not stored: the data's decimals, λ 1.00.
            const std::string t = entry_model::trim(text);
            if (a.row == int(kSideDecimals))
                st->second.decimals = t.size() == 1 && t[0] >= '0' && t[0] <= '4'
                                          ? t[0] - '0'
                                          : entry_model::dataDecimals(m.files.at(m.file.path));
            if (a.row == int(kSideLambda)) st->second.lambda = entry_model::lambdaText(t).value_or("1.00");
            // The division list's item: one the list has, else none stored (five).
            if (a.row == int(kSideDivisions))
                st->second.divisions = t.size() == 1 && t[0] >= '0' && t[0] <= '6' ? 4 + (t[0] - '0') : 5;
            return true;
        }
        case Act::EditTitles: {
            if (m.file.kind != entry_model::DataFile::Named || a.row < kFirstLevelField || a.row > kCriterionField)
                return false;
            expectedBoxes_ = 0;
            std::string text = a.text;
            if (text == "#") {
                if (m.calculated.empty()) return false;
                text = entry_model::trim(m.calculated[m.calculated.size() / 2].x);
            }
            const std::string path = titlePathOf(m.file.path);
            std::vector<std::string> fields =
                readQuotedRecord(path, kTitleFields).value_or(std::vector<std::string>(kTitleFields));
            fields[size_t(a.row - 1)] = text;
            std::string line;
            for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + quotedField(fields[i]);
            QStringEncoder cp932("windows-31j");
            const QByteArray bytes = cp932(QString::fromStdString(line + "\r\n"));
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.toStdString();
            storeTitleField(path, a.row, text);
            return true;
        }
        case Act::Predict: {
            // Its lines are the last calculation's: none in force (a paste,
            // a calculation refused or stopped since), nothing to do it on.
            if (!w_->control("BUTTON31").enabled() || !sheet_ || pastedSince_ || uncalculatedSince_ ||
                m.calculated.empty())
                return false;
            // A command: its gate first. The window opens on the last
            // calculation's lines; the main window is tidied.
            expectedBoxes_ = 0;
            commandJudgesLeft("BUTTON31");
            clickControl("BUTTON31");
            settle();
            m.focus = Focus::Unknown;
            if (pairCount_ == 0) {
                expectBox("NOT CALCULATE", std::string("相関分析・未計算！！　           ") + "\r\n\r\n" +
                                               "( 必要なデータがありません )                " + "\r\n\r\n");
                return true;
            }
            m.tidy();
            m.focus = Focus::Unknown;
            predictionWindow(a);
            QApplication::setActiveWindow(w_.get());
            settle();
            return true;
        }
        case Act::Export: {
            if (!w_->control("BUTTON28").enabled()) return false;
            // A command: its gate first. Refused while the data set counts no
            // pair (none listed as pairs since it began, or new data); else
            // its question, and はい writes the rows of the list under the
            // titles in force into a file of its own, which the desktop opens.
            expectedBoxes_ = 0;
            commandJudgesLeft("BUTTON28");
            const std::filesystem::path folder = dir_.path().toStdString() + "/EXPORT_F";
            for (const auto& f : std::filesystem::directory_iterator(folder)) std::filesystem::remove(f.path());
            harness_.setClock(QDateTime(QDate(2027, 1, 1), QTime(10, 0, 0)).addSecs(exports_++));
            harness_.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
            stepAnswers_[present::filetext::EXPORT_TITLE] = a.answer;
            const size_t from = shown_.size();
            clickControl("BUTTON28");
            settle();
            stepAnswers_.erase(present::filetext::EXPORT_TITLE);
            harness_.waitForDesktop();
            // The main window, minimised for the spreadsheet, brought back.
            if (w_->isMinimized()) {
                w_->showNormal();
                w_->activateWindow();
                QApplication::setActiveWindow(w_.get());
                settle();
            }
            const bool refused = pairCount_ == 0 ||
                                 (pairCount_ < 0 && std::any_of(shown_.begin() + long(from), shown_.end(), [](const Shown& b) {
                                      return b.title == "NOT CALCULATE";
                                  }));
            if (refused) expectBox("NOT CALCULATE", kNotCalculatedText);
            else expectBox(present::filetext::EXPORT_TITLE, std::string(present::filetext::EXPORT_Q1) + "\r\n\r\n" +
                                                                present::filetext::EXPORT_Q2);
            exported_ = !refused && a.answer == Answer::Yes;
            m.focus = Focus::Unknown;
            return true;
        }
        case Act::Print: {
            // What the page holds is held by the check; the boxes too.
            expectedBoxes_ = -1;
            const std::string pdf = dir_.path().toStdString() + "/PRINTED.pdf";
            QFile::remove(QString::fromStdString(pdf));
            harness_.printToPdf(pdf);
            // Both printers pass the gate first.
            commandJudgesLeft(a.row == 0 ? "BUTTON52" : "BUTTON5");
            clickControl(a.row == 0 ? "BUTTON52" : "BUTTON5");
            harness_.printToPdf({});
            m.focus = Focus::Unknown;
            printed_ = QFile::exists(QString::fromStdString(pdf))
                           ? korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).toStdString()
                           : std::string();
            if (verbose_) std::printf("%s\n", printed_.c_str());
            return true;
        }
        case Act::Graph:
        case Act::Evaluate:
        case Act::Reject:
        case Act::EvaluateReduced:
        case Act::EvaluateReject: {
            if (!w_->control("BUTTON4").enabled()) return false;
            const int divisionsShown = m.divisions;
            const Model::Gate taken = gateTakes();
            const int titlesToldAtGraph = titlesToldAtGate_;
            // What a gate put in force since the last drawing, this one's or
            // an earlier command's that did not draw, is drawn first.
            const bool undrawn = m.undrawn[0] || m.undrawn[1];
            // GRAPH builds the window anew while there is a change to save;
            // else it shows the one RETURN hid as it was left.
            graphRecreated_ = m.changed;
            clickControl("BUTTON4");
            m.focus = Focus::Unknown;
            // Data without a file are saved first: GRAPH says so.
            if (m.file.kind != entry_model::DataFile::Named) {
                expectedBoxes_ = titlesToldAtGraph;
                expectBox("PLEASE SAVE FILE !", kSaveFirstText);
                return true;
            }
            // A text left in a scale box is judged as its Enter judges it and
            // put in force, as 更新 puts it: the graph window draws the scale
            // the boxes show and the side file stores.
            const int raised = taken.refused + (taken.raised ? 1 : 0);
            // Its redraw shows the titles in force over the list, a title
            // typed and left in its box among them.
            if (undrawn) {
                m.updated(divisionsShown, false);
                m.headingsFollowTitles();
            }
            // Those come over the main window, before the graph window opens.
            // The titles the gate told come among them, after its refusals.
            mainBoxesFirst_ = 0;
            for (size_t scales = 0, titles = 0; mainBoxesFirst_ < boxes_.size(); ++mainBoxesFirst_) {
                const bool scale = scaleRefusal(boxes_[mainBoxesFirst_]);
                if (scale && scales < size_t(raised)) ++scales;
                else if (!scale && titles < size_t(titlesToldAtGraph)) ++titles;
                else break;
            }
            platform::FormWindow* g = s_->windows.FORM2_OBJECT.data();
            if (!g || !g->isVisible()) {
                unexpected_ = "the graph window did not open";
                return true;
            }
            // Opening the graph window stores the main window's settings in
            // force with the data set: λ, the titles, the decimals shown (the
            // calculation's choice when the file was saved before it) and the
            // scales made for the pairs listed.
            m.settingsStored();
            graphTyped_ = false;
            inGraphWindow(*g, a);
            const bool rejects = a.kind == Act::Reject || a.kind == Act::EvaluateReduced;
            if (graphFailure_.empty() && !rejects) preview(*g, a, false);
            if (graphFailure_.empty() && (a.kind == Act::Evaluate || a.kind == Act::EvaluateReject))
                inEvalWindow(*g, a);
            if (graphFailure_.empty() && a.kind == Act::Reject) rejectAndSave(*g, a);
            if (graphFailure_.empty() && a.kind == Act::Reject && s_->outliers.GRAPH_OUTLIERS_REMOVED)
                preview(*g, a, true);
            if (graphFailure_.empty() && a.kind == Act::Reject && a.beforeRejection) allPairsAgain(*g);
            if (graphFailure_.empty() && a.kind == Act::EvaluateReduced) evaluateReduced(*g, a);
            // The evaluation window left open by a disagreement in it: the
            // sequence ends there.
            if (s_->windows.FORM3_OBJECT) {
                if (graphFailure_.empty() && !stuck_) graphFailure_ = "the evaluation window is still open";
                return true;
            }
            if (stuck_) return true;
            failKind_ = "graph";
            QWidget* back = g->control("BUTTON7").widget();
            const std::vector<std::string> shownAtReturn = valuesAfterJudgement(*g, kGraphWindow);
            // RETURN with nothing typed beyond a bound refuses nothing; a
            // RETURN refused, the boxes put back, the next one goes.
            // RETURN judges the texts left first; refused, it goes nowhere.
            // Its close box instead, as a window manager sends it: judged
            // as RETURN judges, then its question; はい leaves the window as
            // RETURN does, いいえ stays in it, and RETURN follows.
            // (The window goes once its RETURN or close box has taken it away.)
            const QPointer<platform::FormWindow> live(g);
            const auto up = [&] { return live && live->isVisible(); };
            const auto window = [&]() -> platform::FormWindow& { return live ? *live : *w_; };
            if (a.closeBox && graphFailure_.empty()) {
                const size_t shownBefore = boxes_.size();
                const bool ends = leftRefused(kGraphWindow);
                const int judging = leftMessages(kGraphWindow);
                const bool titleTold = chartTitleToldAtGate(kGraphWindow);
                stepAnswers_[present::filetext::CAN_NOT_END] = a.closeBox == 1 ? Answer::Yes : Answer::No;
                live->close();
                settle();
                stepAnswers_.erase(present::filetext::CAN_NOT_END);
                const bool asked = takeBox(
                    shownBefore, [](const Shown& b) { return b.title == present::filetext::CAN_NOT_END; }, kGraphWindow);
                if (titleTold) takeChartTitleTold(shownBefore, kGraphWindow, "the close box");
                graphBoxes(shownBefore, judging, "the close box");
                leftJudged(window(), kGraphWindow, "the close box", !up());
                if (graphFailure_.empty() && asked == ends)
                    graphFailure_ = ends ? "the close box asked after a refusal of the text left"
                                         : "the close box did not ask";
                else if (graphFailure_.empty() && up() == (asked && a.closeBox == 1))
                    graphFailure_ = std::string("the close box answered ") + (a.closeBox == 1 ? "はい" : "いいえ") +
                                    (up() ? " left the graph window up" : " took the graph window away");
                if (!graphFailure_.empty()) return true;
            }
            for (int tries = 0; tries < 2 && up(); ++tries) {
                const size_t shownBefore = boxes_.size();
                const int judging = leftMessages(kGraphWindow);
                const bool titleTold = chartTitleToldAtGate(kGraphWindow);
                clickAt(back, QPoint(back->width() / 2, back->height() / 2));
                settle();
                if (titleTold) takeChartTitleTold(shownBefore, kGraphWindow, "RETURN");
                graphBoxes(shownBefore, judging, "RETURN");
                leftJudged(window(), kGraphWindow, "RETURN", !up());
            }
            if (up() && graphFailure_.empty()) {
                // Refusals left out as a known fault hold the window: the
                // sequence can go no further.
                stuck_ = true;
                return true;
            }
            // What the window's RETURN left is read back by the window GRAPH
            // opens again on the same list, each value whose it was.
            if (!up() && graphFailure_.empty())
                returned_ = Returned{w_->control("LIST1").revision(), own_[&kGraphWindow],
                                     graphAllPairsBoxes_.value_or(shownAtReturn)};
            // It stores the chart title in force: the box's, unless it holds
            // a character the files cannot hold; then the one last Entered or stored.
            if (!up() && graphFailure_.empty()) {
                chartStored_.reset();
                chartStored_ = chartBox_ && !Model::unheldIn(*chartBox_) ? entry_model::trim(*chartBox_) : chartEntry_;
                // What it stored is the title in force there from now on.
                chartEntry_ = chartStored_;
                // (A title the window built of the axis titles may be stored
                // as none, which builds the same one.)
                if (chartStored_)
                    if (const std::string field = sideField(readSideRecord(sidePathOf(m.file.path)), SideField(15));
                        startingChartTitle(field) != startingChartTitle(*chartStored_))
                        graphFailure_ = "RETURN: the side file's field 15 holds " + inQuotes(field) +
                                        ", the chart title in force " + inQuotes(*chartStored_);
                // RETURN hides the window, which GRAPH shows again as it was
                // left while nothing is to save; the close box, and RETURN
                // from the view of the pairs kept, take it away.
                chartLeft_.reset();
                if (s_->windows.FORM2_OBJECT && !a.closeBox)
                    chartLeft_ = LeftChartTitle{s_->windows.FORM2_OBJECT->control("EDIT17").text(), chartBox_,
                                                chartEntry_, chartTold_};
            }
            if (up() || !w_->isVisible()) unexpected_ = "RETURN did not bring the main window back";
            // (Its boxes showing the pairs kept stand for the scale of all
            // pairs, which the side file holds.)
            else if (graphFailure_.empty())
                graphFailure_ = sideHoldsBoxes(graphAllPairsBoxes_.value_or(shownAtReturn), kGraphWindow, "RETURN");
            m.focus = Focus::Unknown;
            return true;
        }
        }
        return false;
    }


    // ---- the number boxes: the decision levels of the accuracy windows and
    // the values of the 予測値の計算 window ----

    // A window of number boxes as the model follows it: each box's value in
    // force ("" for none) and the text the user left there unjudged, the
    // window's line, and for the levels the criterion in force.
    struct NumberWindow {
        std::string title;  // as the report names it
        bool levels = false;  // decision levels, else values to predict
        std::vector<const char*> boxes, results;
        std::vector<std::string> inForce;
        std::vector<std::optional<std::string>> left;
        double criterion = 5;
        // Each box's line, its slope and intercept (none: no line).
        std::vector<std::optional<std::array<double, 2>>> lines{};
        // The title side file its levels and criterion are stored in; none for values to predict.
        std::string titlePath{};
        int firstField = 0;  // its first level's field
    };
    // ---- the title side file's decision levels and criterion ----
    // Fields 34 to 40 of each title side file as the user's acts left them:
    // the levels an accuracy window's RETURN stored, the criterion its radios
    // stored, a hand edit. A file no writer the model follows has written is
    // read as it stands (none: all fields empty).
    static constexpr int kFirstLevelField = 34, kCriterionField = 40;
    using TitleFields = std::array<std::string, kCriterionField - kFirstLevelField + 1>;
    std::map<std::string, TitleFields> titleFields_;
    TitleFields titleFieldsOf(const std::string& path) const
    {
        if (const auto f = titleFields_.find(path); f != titleFields_.end()) return f->second;
        TitleFields f{};
        if (const std::optional<std::vector<std::string>> r = readQuotedRecord(path, kTitleFields))
            for (size_t k = 0; k < f.size(); ++k) f[k] = (*r)[size_t(kFirstLevelField - 1) + k];
        return f;
    }
    void storeTitleField(const std::string& path, int field, const std::string& text)
    {
        TitleFields f = titleFieldsOf(path);
        f[size_t(field - kFirstLevelField)] = text;
        titleFields_[path] = f;
    }
    // One number as every number box reads it: a sign, digits and at most
    // one decimal point, half-width and full-width blanks around it trimmed
    // (`t` is), nothing else: no exponent, no based number.
    static bool oneNumber(const std::string& t)
    {
        static const std::regex number(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+))");
        return std::regex_match(t, number);
    }
    static constexpr size_t kLevelField = 15;
    std::string numberText(int k) const
    {
        std::string t = kNumberTexts[size_t(k) % std::size(kNumberTexts)];
        if (t != "#") return t;
        const std::vector<Row>& c = model_.calculated;
        return c.empty() ? std::string("5") : entry_model::trim(c[c.size() / 2].x);
    }
    // The one judgement of a text in box k, by its Enter or by the window's
    // gate: a text that is not one number is refused with a word, the value
    // in force back, and so is one beyond the range the lines are computed
    // for (a value to predict with its own word); a level of 0 (or none) is
    // no level, and a value to predict written as 0 otherwise than "0" none
    // (without a word); any other number is in force. What it tells, if
    // anything.
    std::optional<std::string> judgedNumber(NumberWindow& n, size_t k, const std::string& text)
    {
        static const std::string kOutOfRange = "入力値が計算可能範囲を超えています。" + std::string(8, ' ');
        const std::string t = entry_model::trim(text);
        if (!t.empty() && !oneNumber(t)) return std::string(kBadLambdaText);
        // A number is shown and printed whole, in a field of 15 characters.
        if (t.size() > kLevelField) return std::string(kBadLambdaText);
        const double v = entry_model::valueOf(t);
        const bool beyondTheLines = !t.empty() && !(v >= -999999998.0 && v <= 9999999998.0);
        if (beyondTheLines) return n.levels ? std::string(kBadLambdaText) : kOutOfRange;
        if (n.levels) {
            n.inForce[k] = t.empty() || !std::isfinite(v) || v == 0 ? std::string() : text;
            // A level in force is a change to save.
            if (!n.inForce[k].empty()) model_.changed = true;
            return std::nullopt;
        }
        n.inForce[k] = t.empty() || (t != "0" && v == 0) ? std::string() : text;
        return std::nullopt;
    }
    // The texts left in the boxes but `except`, each judged as its Enter
    // would: what they tell, in order.
    std::vector<std::string> numbersLeftJudged(NumberWindow& n, int except = -1)
    {
        std::vector<std::string> told;
        for (size_t k = 0; k < n.boxes.size(); ++k) {
            if (int(k) == except || !n.left[k]) continue;
            const std::string text = *std::exchange(n.left[k], std::nullopt);
            if (const std::optional<std::string> t = judgedNumber(n, k, text)) told.push_back(*t);
        }
        return told;
    }
    // The boxes shown since `from`, one for each text in `told` and nothing
    // else, taken off the act's list.
    void numberBoxesTold(size_t from, const std::vector<std::string>& told, const std::string& when,
                         const std::string& window)
    {
        std::vector<std::string> got;
        for (size_t i = from; i < shown_.size(); ++i) {
            got.push_back(shown_[i].title == "BAD DATA" ? shown_[i].text : shown_[i].title + ": " + shown_[i].text);
            graphLog_.push_back("(" + window + ") " + boxes_[i]);
        }
        boxes_.erase(boxes_.begin() + long(std::min(from, boxes_.size())), boxes_.end());
        shown_.erase(shown_.begin() + long(std::min(from, shown_.size())), shown_.end());
        if (got != told && graphFailure_.empty()) {
            std::string g, t;
            for (const std::string& b : got) g += (g.empty() ? "" : ", ") + inQuotes(b);
            for (const std::string& b : told) t += (t.empty() ? "" : ", ") + inQuotes(b);
            graphFailure_ = when + ": the boxes shown were " + (g.empty() ? std::string("none") : g) + ", the model " +
                            (t.empty() ? std::string("none") : t);
        }
    }
    // Each box shows its value in force, or the text left there; each result
    // box the line's figure at the value in force, or nothing: the value
    // predicted, or the bias in percent, marked ↑ exactly where the figure
    // it shows lies beyond the criterion.
    static std::string numbersDiffer(const NumberWindow& n, platform::FormWindow& w, const std::string& when)
    {
        for (size_t k = 0; k < n.boxes.size(); ++k) {
            const std::string box = w.control(n.boxes[k]).text(), result = entry_model::trim(w.control(n.results[k]).text());
            const std::string want = n.left[k] ? *n.left[k] : n.inForce[k];
            if (entry_model::trim(box) != entry_model::trim(want))
                return when + ": the box " + n.boxes[k] + " reads " + inQuotes(box) + ", the model " + inQuotes(want);
            const std::string t = entry_model::trim(n.inForce[k]);
            // (A key empties the result until its text is judged.)
            if (n.left[k] || t.empty() || !n.lines[k]) {
                if (!result.empty())
                    return when + ": the result " + n.results[k] + " reads " + inQuotes(result) + ", the model none";
                continue;
            }
            const double v = entry_model::valueOf(t);
            const double y = v * (*n.lines[k])[0] + (*n.lines[k])[1];
            std::string shown = result;
            const bool arrow = shown.ends_with("↑");
            if (arrow) shown = entry_model::trim(shown.substr(0, shown.size() - std::string("↑").size()));
            // A figure too wide for its picture is written whole after a %.
            if (!shown.empty() && shown.front() == '%') shown = entry_model::trim(shown.substr(1));
            const double got = entry_model::valueOf(shown);
            const double want2 = n.levels ? std::fabs(y - v) / std::fabs(v) * 100.0 : y;
            // Half a unit of the last digit shown: two decimals for a bias;
            // eight for a value predicted within ±99.9, else four.
            const double half = n.levels ? 0.005 : std::fabs(want2) < 99.9 ? 5e-9 : 5e-5;
            const double tolerance = half + 1e-7 * std::fabs(want2);
            char b[160];
            std::snprintf(b, sizeof b, "%.10g", want2);
            if (shown.empty() || !entry_model::isNumber(shown) || std::fabs(got - want2) > tolerance)
                return when + ": the result " + n.results[k] + " reads " + inQuotes(result) + ", the model " + b;
            if (n.levels && arrow != (got > n.criterion))
                return when + ": the result " + n.results[k] + " reads " + inQuotes(result) + " against the criterion " +
                       std::to_string(int(n.criterion)) + "%";
            if (!n.levels && arrow) return when + ": the result " + n.results[k] + " reads " + inQuotes(result);
        }
        return {};
    }
    // The steps of an act in a window of number boxes, then its RETURN
    // (`back`), which judges the texts left first. `commands`: its clear and
    // its two criteria (levels).
    void numberSteps(platform::FormWindow& w, NumberWindow& n, const std::vector<Act::InNumber>& steps,
                     const char* back, const char* clear = nullptr, const char* radio5 = nullptr,
                     const char* radio2 = nullptr)
    {
        if (graphFailure_.empty()) graphFailure_ = numbersDiffer(n, w, n.title + " as it opens");
        for (const Act::InNumber& in : steps) {
            if (!graphFailure_.empty()) return;
            const size_t from = boxes_.size();
            if (in.box == -1 || in.box == -2) {
                if (!n.levels) continue;
                // A command: the texts left are judged first.
                std::vector<std::string> told = numbersLeftJudged(n);
                const char* control = in.box == -1 ? clear : n.criterion == 5 ? radio2 : radio5;
                if (in.box == -1) stepAnswers_["clear"] = in.enter ? Answer::Yes : Answer::No;
                QWidget* c = w.control(control).widget();
                clickAt(c, in.box == -1 ? QPoint(c->width() / 2, c->height() / 2) : QPoint(8, c->height() / 2));
                settle();
                stepAnswers_.erase("clear");
                if (in.box == -1) {
                    told.push_back("clear: 入力値を消去します。　よろしいですか？　　　　　");
                    if (in.enter)
                        for (std::string& f : n.inForce) f.clear();
                } else {
                    n.criterion = n.criterion == 5 ? 2 : 5;
                    if (!n.titlePath.empty())
                        storeTitleField(n.titlePath, kCriterionField, n.criterion == 2 ? "2.0" : "5.0");
                }
                const std::string when = n.title + ": " + (in.box == -1 ? "its clear" : "the other criterion");
                numberBoxesTold(from, told, when, n.title);
                if (graphFailure_.empty()) graphFailure_ = numbersDiffer(n, w, when);
                continue;
            }
            const size_t k = size_t(in.box) % n.boxes.size();
            const std::string text = numberText(in.text);
            const std::string when = n.title + ": " + n.boxes[k] + " given " + inQuotes(text) + (in.enter ? " and Enter" : " and left");
            QWidget* box = w.control(n.boxes[k]).widget();
            clickAt(box, QPoint(box->width() / 2, box->height() / 2));
            // The click judges nothing.
            numberBoxesTold(from, {}, "a click into " + std::string(n.boxes[k]), n.title);
            typeOver(text, in.enter);
            settle();
            std::vector<std::string> told;
            if (in.enter) {
                // Its Enter is a command: the others left first, then its own.
                told = numbersLeftJudged(n, int(k));
                n.left[k].reset();
                if (const std::optional<std::string> t = judgedNumber(n, k, text)) told.push_back(*t);
            } else if (!text.empty()) {
                // Nothing typed over the text selected (no key but Ctrl+A): it stays.
                n.left[k] = text;
            }
            numberBoxesTold(from, told, when, n.title);
            if (graphFailure_.empty()) graphFailure_ = numbersDiffer(n, w, when);
        }
        if (!graphFailure_.empty()) return;
        const size_t from = boxes_.size();
        const std::vector<std::string> told = numbersLeftJudged(n);
        const QPointer<platform::FormWindow> live(&w);
        QWidget* r = w.control(back).widget();
        clickAt(r, QPoint(r->width() / 2, r->height() / 2));
        settle();
        numberBoxesTold(from, told, n.title + ": its RETURN", n.title);
        if (graphFailure_.empty() && live && live->isVisible()) graphFailure_ = n.title + ": its RETURN left the window up";
    }

    // 予測値の計算 in the main window, once a calculation is in force: its
    // two values to predict, each from the line of its row (the least
    // squares line, the structural relationship with the λ in force), then
    // its RETURN.
    void predictionWindow(const Act& a)
    {
        failKind_ = "prediction";
        platform::FormWindow* p = s_->windows.FORM6_OBJECT.data();
        if (!p || !p->isVisible()) {
            graphFailure_ = "予測値の計算: the window did not open";
            return;
        }
        const std::string l = entry_model::trim(model_.lambda);
        const entry_model::Figures f = entry_model::figuresOf(model_.calculated, l.empty() ? 1.0 : entry_model::valueOf(l));
        NumberWindow n{"予測値の計算", false, {"EDIT39", "EDIT40"}, {"EDIT41", "EDIT42"}, {"", ""}, {std::nullopt, std::nullopt}};
        n.lines = {std::array{f.slope, f.intercept}, std::nullopt};
        if (f.structuralSlope) n.lines[1] = std::array{*f.structuralSlope, *f.structuralIntercept};
        numberSteps(*p, n, a.inNumbers, "BUTTON32");
    }

    // From the evaluation window of all pairs: 正確さを評価する ticked, then
    // one of its accuracy windows (the regression window after its
    // question, which refuses pairs it cannot test), its three decision
    // levels, its clear and criteria, and its RETURN, which stores the
    // levels in force in the title side file.
    void accuracyWindow(platform::FormWindow& e, const Act& a, const std::vector<Row>& kept = {})
    {
        failKind_ = "accuracy";
        if (!accuracyTicked(e) || !graphFailure_.empty()) return;
        const bool regression = a.levelWindow == 1;
        const size_t from = boxes_.size();
        const int judging = leftMessages(kEvalWindow);
        if (regression) stepAnswers_["直線回帰式による正確さの評価"] = Answer::Yes;
        QWidget* b = e.control(regression ? "BUTTON72" : "BUTTON36").widget();
        clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        settle();
        stepAnswers_.erase("直線回帰式による正確さの評価");
        const bool asked =
            regression && takeBox(from, [](const Shown& x) { return x.title == "直線回帰式による正確さの評価"; }, kEvalWindow);
        // Pairs the hypothesis tests cannot judge are told, and no window opens.
        const bool cannot =
            takeBox(from, [](const Shown& x) { return x.title == "caution"; }, kEvalWindow);
        graphBoxes(from, judging, regression ? "直線回帰式による正確さの評価" : "構造関係式による正確さの評価", kEvalWindow);
        if (graphFailure_.empty()) leftJudged(e, kEvalWindow, "the accuracy window's opening");
        if (!graphFailure_.empty()) return;
        if (regression && !asked) {
            graphFailure_ = "直線回帰式による正確さの評価: its question did not come";
            return;
        }
        platform::FormWindow* w = (regression ? s_->windows.FORM7_OBJECT : s_->windows.FORM8_OBJECT).data();
        if (cannot || !w || !w->isVisible()) {
            if (!cannot) graphFailure_ = "the accuracy window did not open";
            else if (w && w->isVisible()) graphFailure_ = "the accuracy window opened after saying it cannot";
            return;
        }
        // Its lines: of all pairs calculated, or of those the evaluation window's own rejection kept.
        const std::string l = entry_model::trim(model_.lambda);
        const entry_model::Figures f =
            entry_model::figuresOf(kept.empty() ? model_.calculated : kept, l.empty() ? 1.0 : entry_model::valueOf(l));
        NumberWindow n{regression ? "直線回帰式による正確さの評価" : "構造関係式による正確さの評価",
                       true,
                       regression ? std::vector<const char*>{"EDIT43", "EDIT46", "EDIT48"}
                                  : std::vector<const char*>{"EDIT50", "EDIT51", "EDIT52"},
                       regression ? std::vector<const char*>{"EDIT44", "EDIT47", "EDIT49"}
                                  : std::vector<const char*>{"EDIT53", "EDIT54", "EDIT55"},
                       {"", "", ""},
                       {std::nullopt, std::nullopt, std::nullopt}};
        const std::optional<std::array<double, 2>> line =
            regression ? std::optional(std::array{f.slope, f.intercept})
            : f.structuralSlope ? std::optional(std::array{*f.structuralSlope, *f.structuralIntercept})
                                : std::nullopt;
        n.lines = {line, line, line};
        const char* radio5 = regression ? "RADIO44" : "RADIO42";
        const char* radio2 = regression ? "RADIO45" : "RADIO43";
        // It opens on what the title side file holds: the criterion 2 where
        // the criterion's field reads as the number 2 (its leading number),
        // else 5; each level stored that is one number, blanks of either
        // width around it trimmed, and fits its printed field, else none.
        n.titlePath = titlePathOf(model_.file.path);
        n.firstField = regression ? kFirstLevelField : kFirstLevelField + 3;
        const TitleFields stored = titleFieldsOf(n.titlePath);
        const std::string criterionField = entry_model::trim(stored.back());
        n.criterion = !criterionField.empty() && std::strtod(criterionField.c_str(), nullptr) == 2 ? 2 : 5;
        if (w->control(radio2).checked() != (n.criterion == 2) || w->control(radio5).checked() != (n.criterion == 5)) {
            graphFailure_ = n.title + " as it opens: the criterion " +
                            (w->control(radio2).checked() ? "2.0%" : w->control(radio5).checked() ? "5.0%" : "none") +
                            " is selected, the title side file's field 40 holding " + inQuotes(stored.back());
            return;
        }
        for (size_t k = 0; k < n.boxes.size(); ++k) {
            const std::string t = entry_model::trim(stored[size_t(n.firstField - kFirstLevelField) + k]);
            n.inForce[k] = oneNumber(t) && t.size() <= kLevelField && entry_model::valueOf(t) != 0 ? t : std::string();
        }
        const QPointer<platform::FormWindow> live(w);
        numberSteps(*w, n, a.inNumbers, regression ? "BUTTON34" : "BUTTON37", regression ? "BUTTON40" : "BUTTON41",
                    radio5, radio2);
        if (!graphFailure_.empty()) return;
        // Its RETURN stores the levels in force, and only those.
        const std::optional<std::vector<std::string>> hdi =
            readQuotedRecord(titlePathOf(model_.file.path), kTitleFields);
        for (size_t k = 0; k < n.boxes.size() && graphFailure_.empty(); ++k) {
            const size_t field = (regression ? 34 : 37) + k;
            const std::string got = hdi ? entry_model::trim((*hdi)[field - 1]) : std::string("(no record)");
            if (got != entry_model::trim(n.inForce[k]))
                graphFailure_ = n.title + ": its RETURN stored " + inQuotes(got) + " in the title side file's field " +
                                std::to_string(field) + ", the level in force " + inQuotes(n.inForce[k]);
            storeTitleField(n.titlePath, int(field), entry_model::trim(n.inForce[k]));
        }
        failKind_ = "evaluation";
        QApplication::setActiveWindow(&e);
        settle();
    }

    // ---- the graph and evaluation windows ----

    // The boxes the window `w` showed since `from`, held to the refusals the
    // act must give (a scale check's, by its text), then taken off the
    // act's list: the main window's checks count only its own.
    int graphBoxes(size_t from, int refusals, const std::string& when, const ScaleWindow& w = kGraphWindow)
    {
        int seen = 0;
        std::string other;
        for (size_t i = from; i < boxes_.size(); ++i) {
            if (scaleRefusal(boxes_[i])) ++seen;
            else if (boxes_[i].starts_with("CAN'T CALCULATE:") && onOneRising()) continue;
            else if (boxes_[i].starts_with("caution !:") && accuracyCautions()) continue;
            else if (other.empty()) other = boxes_[i];
        }
        for (size_t i = from; i < boxes_.size(); ++i) graphLog_.push_back("(" + std::string(w.title) + ") " + boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<long>(from), boxes_.end());
        shown_.erase(shown_.begin() + static_cast<long>(std::min(from, shown_.size())), shown_.end());
        if (!graphFailure_.empty()) return seen;
        // A refusal of what nobody typed there, or of a value typed inside
        // its bounds and accepted before.
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const std::string fault = std::string(w.fault) + (graphTyped_ ? "-accepted-refused" : "-untyped-refusal");
        // Left out: refusals of scales the main window took as typed, or of
        // scales stored after a rejection for the pairs it kept; a value
        // far beyond taken.
        const bool leftOut = seen > refusals ? leave.has(fault.c_str()) ||
                                                   (leave.has("main-scale-refusal") &&
                                                    (model_.typedScales || typedBefore_)) ||
                                                   (leave.has("reduced-scales") && rejected_) ||
                                                   (leave.has("eval-rejection-scales") && evalRejected_)
                                             : leave.has((std::string(w.fault) + "-unbounded").c_str());
        if (!other.empty()) graphFailure_ = when + ": the box " + inQuotes(other) + " came";
        else if (seen != refusals && !leftOut)
            graphFailure_ = when + ": " + std::to_string(seen) + " refusals of the scale check, for " +
                            (refusals ? "the value typed that is beyond its bounds, too small or no number"
                                      : graphTyped_ ? "no value typed beyond its bounds" : "no value typed");
        return seen;
    }
    // The first box since `from` that `is` names taken off the act's list
    // (a question the act answers, say); false when none came.
    bool takeBox(size_t from, const std::function<bool(const Shown&)>& is, const ScaleWindow& w)
    {
        for (size_t i = from; i < boxes_.size() && i < shown_.size(); ++i) {
            if (!is(shown_[i])) continue;
            graphLog_.push_back("(" + std::string(w.title) + ") " + boxes_[i]);
            boxes_.erase(boxes_.begin() + static_cast<long>(i));
            shown_.erase(shown_.begin() + static_cast<long>(i));
            return true;
        }
        return false;
    }

    // Pairs whose Y rises strictly with X (both correlations 1, when the
    // points lie on a line too) can be evaluated no further: the graph
    // window says so. A pair repeated is a tie in both ranks and a point on
    // the line: two points and a copy of one are such pairs too.
    bool onOneRising() const
    {
        std::vector<std::pair<double, double>> p;
        for (const auto& [x, y] : calculatedPairs()) p.push_back({x, y});
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
        for (size_t i = 1; i < p.size(); ++i)
            if (!(p[i].first > p[i - 1].first && p[i].second > p[i - 1].second)) return false;
        return p.size() >= 2;
    }

    // The pairs the windows draw, from the acts the model followed: those
    // the last calculation took (the windows evaluate them, not the list
    // as it stands since), and those a rejection keeps of them: the graph
    // window's screen of |X - Y|, the evaluation window's of the relative
    // differences, each at the line its list prints.
    using Pairs = std::vector<std::array<double, 2>>;
    static Pairs valuesOf(const std::vector<Row>& rows)
    {
        Pairs p;
        for (const Row& r : rows) p.push_back({entry_model::valueOf(r.x), entry_model::valueOf(r.y)});
        return p;
    }
    Pairs calculatedPairs() const { return valuesOf(model_.calculated); }
    Pairs reducedPairs() const { return keptPairs_.value_or(Pairs{}); }
    // The pairs the graph window holds, as its last pass shows them: its
    // panel's N, means and both lines (λ in force) those of the model's
    // pairs, written as the panel writes them, and its scatter plot's
    // markers, on the scale its labels give, where those pairs stand: a
    // marker at each pair well inside the plot, none where no pair puts one.
    std::string pairsShown(const std::string& when, const Pairs& pairs) const
    {
        const bool drew = korvel::testing::lastWindowClear(graphDrawn_) < graphDrawn_.entries().size();
        const std::vector<platform::RecordingCanvas::Entry>& e = drew ? graphDrawn_.entries() : graphShownBefore_;
        const size_t from = drew ? korvel::testing::lastWindowClear(graphDrawn_) : 0;
        if (from == e.size()) return when + ": the graph window shows no drawing";
        const std::string l = entry_model::trim(model_.lambda);
        const double lambda = l.empty() ? 1.0 : entry_model::valueOf(l);
        std::vector<Row> rows;
        for (const auto& [x, y] : pairs) {
            char bx[40], by[40];
            std::snprintf(bx, sizeof bx, "%.17g", x);
            std::snprintf(by, sizeof by, "%.17g", y);
            rows.push_back({bx, by});
        }
        if (std::string f = resultsShownDiffer(e, from, graphPanel(), entry_model::figuresOf(rows, lambda), lambda,
                                               when + ": the graph window's panel");
            !f.empty())
            return f;

        const present::plot::PlotBox& box = present::plot::kGraphScatter.box;
        const AxisLabels labels = axisLabels(e, from, box);
        if (labels.x.size() < 2 || labels.y.size() < 2) return {};
        double xMin = labels.x.front().second, xMax = xMin, yMin = labels.y.front(), yMax = yMin;
        for (const auto& [at, v] : labels.x) xMin = std::min(xMin, v), xMax = std::max(xMax, v);
        for (const double v : labels.y) yMin = std::min(yMin, v), yMax = std::max(yMax, v);
        if (!(xMax > xMin) || !(yMax > yMin)) return {};
        const double w = box.right - box.left, h = box.bottom - box.top;
        std::vector<QPointF> drawn;
        for (size_t i = from; i < e.size(); ++i) {
            const platform::DrawOp& op = e[i].op;
            if (op.kind != platform::DrawOp::Kind::FillCircle) continue;
            for (const QPointF& c : op.centres.empty() ? std::vector<QPointF>{op.p1} : op.centres)
                if (c.x() >= box.left - 5 && c.x() <= box.right + 5 && c.y() >= box.top - 5 && c.y() <= box.bottom + 5)
                    drawn.push_back(c);
        }
        std::vector<QPointF> want;
        for (const auto& [x, y] : pairs)
            want.push_back({box.left + (x - xMin) / (xMax - xMin) * w, box.bottom - (y - yMin) / (yMax - yMin) * h});
        const auto near = [](QPointF a, QPointF b) {
            return std::fabs(a.x() - b.x()) <= 2.5 && std::fabs(a.y() - b.y()) <= 2.5;
        };
        char t[240];
        for (const QPointF& p : drawn)
            if (std::none_of(want.begin(), want.end(), [&](QPointF q) { return near(p, q); })) {
                std::snprintf(t, sizeof t,
                              "the scatter plot draws a pair at %g,%g, where none of the model's %zu pairs stands "
                              "(X %g … %g, Y %g … %g)",
                              p.x(), p.y(), pairs.size(), xMin, xMax, yMin, yMax);
                return when + ": " + t;
            }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const QPointF q = want[i];
            const bool inside =
                q.x() >= box.left + 3 && q.x() <= box.right - 3 && q.y() >= box.top + 3 && q.y() <= box.bottom - 3;
            if (inside && std::none_of(drawn.begin(), drawn.end(), [&](QPointF p) { return near(p, q); })) {
                std::snprintf(t, sizeof t,
                              "the scatter plot draws no pair where the pair %g | %g stands (%g,%g; X %g … %g, "
                              "Y %g … %g)",
                              pairs[i][0], pairs[i][1], q.x(), q.y(), xMin, xMax, yMin, yMax);
                return when + ": " + t;
            }
        }
        return {};
    }

    // The evaluation window draws on its own surface alone, which no test
    // records: the pairs it holds after its rejection are read from the
    // program's table of them.
    Pairs programsReducedPairs() const
    {
        const auto& t = s_->outliers.REDUCED_PAIR_TABLE;
        const long first = std::min<long>(1, long(t.size()));
        return Pairs(t.begin() + first,
                     t.begin() + std::clamp<long>(s_->outliers.REDUCED_COUNT + 1, first, long(t.size())));
    }
    // Empty when the window holds the pairs the model gives it.
    static std::string pairsDiffer(const std::string& what, const Pairs& held, const Pairs& want)
    {
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
        bool same = held.size() == want.size();
        for (size_t i = 0; same && i < held.size(); ++i) same = near(held[i][0], want[i][0]) && near(held[i][1], want[i][1]);
        if (same) return {};
        const auto text = [](const Pairs& p) {
            std::string o;
            for (size_t i = 0; i < p.size() && i < 12; ++i) {
                char b[64];
                std::snprintf(b, sizeof b, "%s%g|%g", i ? " " : "", p[i][0], p[i][1]);
                o += b;
            }
            return (p.size() > 12 ? o + " …" : o) + " (" + std::to_string(p.size()) + ")";
        };
        return what + " holds the pairs " + text(held) + ", the model's are " + text(want);
    }

    // A window's boxes as texts, " / " between them.
    static std::string boxTexts(platform::FormWindow& g, const ScaleWindow& w)
    {
        std::string o;
        for (const char* b : w.boxes) o += (o.empty() ? "" : " / ") + g.control(b).text();
        return o;
    }

    // Every box of the window shows a value, and every pair its difference
    // plot draws lies inside that plot's scales: the mean of the pair from
    // the X minimum over the X divisions, the difference within the Y
    // interval times the Y divisions either side of 0.
    // The graph window's difference plot as its last pass drew it: its X
    // labels end where its boxes put the axis (the minimum and the
    // divisions of the interval), its Y labels at the interval's divisions.
    std::string differenceDrawn(platform::FormWindow& g, const std::string& when) const
    {
        const std::vector<platform::RecordingCanvas::Entry>& e = graphDrawn_.entries();
        const size_t from = korvel::testing::lastWindowClear(graphDrawn_);
        const AxisLabels labels = axisLabels(e, from, present::plot::kGraphDifference.box);
        if (labels.x.size() < 2 || labels.y.empty()) return {};
        const auto value = [&](const char* b) {
            return entry_model::valueOf(entry_model::trim(inForceOf(g, kGraphWindow, b)));
        };
        const auto divisions = [&](const char* combo) {
            platform::Control& c = g.control(combo);
            return c.index() < 0 || c.index() >= c.count() ? 0 : std::atoi(entry_model::trim(c.item(c.index())).c_str());
        };
        double xTop = labels.x.front().second, yTop = labels.y.front();
        for (const auto& [at, v] : labels.x) xTop = std::max(xTop, v);
        for (const double v : labels.y) yTop = std::max(yTop, v);
        const double half = std::pow(10.0, -model_.decimals) / 2 + 1e-9;
        const double xWant = value(kGraphWindow.xMin) + value(kGraphWindow.xStep) * divisions(kGraphWindow.xDivisions);
        const double yWant = std::fabs(value(kGraphWindow.yStep)) * divisions(kGraphWindow.yDivisions);
        if (std::fabs(xTop - xWant) > half || std::fabs(yTop - yWant) > half) {
            char b[200];
            std::snprintf(b, sizeof b, "the difference plot drawn next runs to X %g and Y ±%g, its boxes to %g and ±%g", xTop,
                          yTop, xWant, yWant);
            return when + ": " + b + " (boxes " + boxTexts(g, kGraphWindow) + ")";
        }
        return {};
    }
    // After an interval replaced in a window, the side file its RETURN
    // writes holds the value each of its boxes shows, the one replaced and
    // every other: a field left empty is a box not stored. Scales held for
    // other data than the list shows (a row deleted since the calculation)
    // are stored by no writer: then every field of them is empty.
    std::vector<std::string> boxValues(platform::FormWindow& g, const ScaleWindow& w) const
    {
        std::vector<std::string> v;
        for (const char* b : w.boxes) v.push_back(entry_model::trim(g.control(b).text()));
        return v;
    }
    // A text left that passes as the taker puts it in force: shown in the
    // decimals in use, which the model knows only where the text already
    // has them (an empty text: not known).
    std::string takenAs(const std::string& text) const
    {
        const std::string t = entry_model::trim(text);
        return entry_model::fixed(entry_model::valueOf(t), model_.decimals) == t ? t : std::string();
    }
    // The values in force the window's boxes will hold once its next command
    // has judged the texts left there: a text refused gives way to the value
    // in force beside it, one that passes is in force; an interval put in
    // place of one too small is not known here (empty).
    std::vector<std::string> valuesAfterJudgement(platform::FormWindow& g, const ScaleWindow& w) const
    {
        std::vector<std::string> v = boxValues(g, w);
        const auto texts = left_.find(&w);
        if (texts == left_.end()) return v;
        for (const auto& [k, l] : texts->second) {
            if (l.beyond) v[k] = entry_model::trim(l.inForce);
            else v[k] = l.replaced ? std::string() : takenAs(l.text);
        }
        return v;
    }
    std::string sideHoldsBoxes(const std::vector<std::string>& shown, const ScaleWindow& w, const std::string& when)
    {
        if (replacedIn_.erase(&w) == 0) return {};
        // (After the evaluation window's own rejection its boxes show the
        // pairs it kept, which its RETURN does not store.)
        if (model_.file.kind != entry_model::DataFile::Named || (&w == &kEvalWindow && evalRejected_)) return {};
        const std::optional<SideRecord> side = readSideRecord(sidePathOf(model_.file.path));
        if (!side) return {};
        const bool forListed = model_.scalesForListed;
        for (size_t i = 0; i < shown.size(); ++i) {
            const std::string& box = shown[i];
            if (box.empty()) continue;  // a value the model does not know
            const std::string stored = entry_model::trim((*side)[size_t(w.sideFields[i] - 1)]);
            if (!forListed && !stored.empty())
                return when + ": the side file's field " + std::to_string(w.sideFields[i]) + " holds " +
                       inQuotes(stored) + ", a scale held for data before these";
            if (forListed && (stored.empty() || entry_model::valueOf(box) != entry_model::valueOf(stored)))
                return when + ": the side file's field " + std::to_string(w.sideFields[i]) + " holds " + inQuotes(stored) +
                       ", the " + w.names[i] + " box read " + inQuotes(box);
        }
        return {};
    }

    // The value in force of the box `box` of the window `w`: what it shows,
    // but for a text left there, which the plots do not draw.
    std::string inForceOf(platform::FormWindow& g, const ScaleWindow& w, const char* box) const
    {
        if (const auto texts = left_.find(&w); texts != left_.end())
            for (const auto& [k, l] : texts->second)
                if (w.boxes[k] == std::string(box)) return l.inForce;
        return g.control(box).text();
    }
    // The interval boxes of the graph and evaluation windows with the list
    // each axis is drawn with and the minimum it is drawn from (none: a
    // symmetric axis from 0).
    struct HeldAxis {
        const char *list, *interval, *minimum;
    };
    static const std::vector<HeldAxis>& heldAxes(const ScaleWindow& w)
    {
        static const std::vector<HeldAxis> graph{
            {"COMBO2", "EDIT18", "EDIT20"}, {"COMBO3", "EDIT19", nullptr}, {"COMBO4", "EDIT22", nullptr}};
        static const std::vector<HeldAxis> eval{{"COMBO5", "EDIT29", "EDIT28"},
                                                {"COMBO6", "EDIT30", nullptr},
                                                {"COMBO7", "EDIT32", "EDIT31"},
                                                {"COMBO8", "EDIT33", nullptr}};
        return &w == &kGraphWindow ? graph : eval;
    }
    // What a window's intervals and lists show before an act.
    struct HeldBefore {
        std::map<std::string, std::string> texts;
        std::map<std::string, int> divisions;
        std::set<std::string> typed;  // interval boxes the user set, or left a text in that waits
    };
    // `waiting`: the act leaves the texts left waiting (an Enter in another
    // box), so that none of their intervals is held; else the act's
    // judgement takes them first.
    HeldBefore heldBefore(platform::FormWindow& g, const ScaleWindow& w, bool waiting = false) const
    {
        HeldBefore h;
        for (const HeldAxis& a : heldAxes(w)) {
            h.texts[a.interval] = entry_model::trim(inForceOf(g, w, a.interval));
            if (a.minimum) h.texts[a.minimum] = entry_model::trim(inForceOf(g, w, a.minimum));
            h.divisions[a.list] = listDivisions(g, a.list);
        }
        h.typed = ownOnceJudged(w, waiting);
        return h;
    }
    // The boxes the user set once the window's next command has judged the
    // texts left (`waiting`: they wait on, each one's box counted): a text
    // that passes is his, whether or not its number changed; an interval put
    // in place of one too small is the program's; a text refused leaves its
    // box as it was.
    std::set<std::string> ownOnceJudged(const ScaleWindow& w, bool waiting = false) const
    {
        std::set<std::string> own;
        if (const auto o = own_.find(&w); o != own_.end()) own = o->second;
        const auto texts = left_.find(&w);
        if (texts == left_.end()) return own;
        for (const auto& [k, l] : texts->second) {
            if (waiting) own.insert(w.boxes[k]);
            else if (l.beyond) continue;
            else if (l.replaced) own.erase(w.boxes[k]);
            else own.insert(w.boxes[k]);
        }
        return own;
    }
    static int listDivisions(platform::FormWindow& g, const char* list)
    {
        platform::Control& c = g.control(list);
        return c.index() < 0 || c.index() >= c.count() ? 0 : std::atoi(entry_model::trim(c.item(c.index())).c_str());
    }
    // A pick in a division list, or a minimum's Enter (`changed` names the
    // box), leaves the intervals nobody typed standing: each whose axis
    // reached the largest value its plot draws next from the pairs `next`
    // (as the window's guides give it) before, and no longer does, is told
    // and raised, the program's. How many.
    int heldRaises(platform::FormWindow& g, const ScaleWindow& w, const std::string& changed,
                   const HeldBefore& before, const Pairs& next, std::set<std::string>* raisedBoxes = nullptr)
    {
        const int d = model_.decimals;
        const auto reaches = [d](double from, double step, int n, double top) {
            return n > 0 && entry_model::roundTo(from + entry_model::roundTo(std::fabs(step), d) * n, d) >= top - 1e-9 * std::max(1.0, std::fabs(top));
        };
        int raised = 0;
        for (const HeldAxis& a : heldAxes(w)) {
            if (changed != a.list && !(a.minimum && changed == a.minimum)) continue;
            if (before.typed.count(a.interval)) continue;
            const double step = entry_model::valueOf(before.texts.at(a.interval));
            if (!std::isfinite(step) || step == 0) continue;
            const std::optional<Plotted> plotted = plottedOf(a.interval, next, d);
            if (!plotted) continue;
            const double top = plotted->high;
            const double was = a.minimum ? entry_model::valueOf(before.texts.at(a.minimum)) : 0.0;
            const double now = a.minimum ? entry_model::valueOf(entry_model::trim(g.control(a.minimum).text())) : 0.0;
            if (reaches(was, step, before.divisions.at(a.list), top) && !reaches(now, step, listDivisions(g, a.list), top)) {
                ++raised;
                own_[&w].erase(a.interval);
                if (raisedBoxes) raisedBoxes->insert(a.interval);
            }
        }
        return raised;
    }

    std::string scalesHold(platform::FormWindow& g, const ScaleWindow& w, const std::string& when, bool xTyped,
                           const Pairs& pairs, bool yTyped = false) const
    {
        for (size_t i = 0; i < w.boxes.size(); ++i)
            if (entry_model::trim(g.control(w.boxes[i]).text()).empty())
                return when + ": the " + w.names[i] + " box is blank";
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const auto value = [&](const char* b) { return entry_model::valueOf(entry_model::trim(inForceOf(g, w, b))); };
        const auto divisions = [&](const char* combo) {
            platform::Control& c = g.control(combo);
            if (c.index() < 0 || c.index() >= c.count()) return 0;
            return std::atoi(entry_model::trim(c.item(c.index())).c_str());
        };
        // The difference plot's X axis is the scatter diagram's: scales the
        // user typed there or in the X boxes here are his, whatever they hold.
        // Left out: scales stored after a rejection, made for the pairs it kept.
        const bool reduced = (rejected_ && leave.has("reduced-scales")) ||
                             (evalRejected_ && leave.has("eval-rejection-scales"));
        const bool xOwn = model_.typedScales || typedBefore_ || graphXTyped_ || xTyped || reduced ||
                          // (the evaluation window's divisions are the graph window's)
                          divisionsChosen_.count(std::string(w.fault) + " X") || divisionsChosen_.count("graph X") ||
                          leave.has((std::string(w.fault) + "-means-reach").c_str());
        const double xMin = value(w.xMin);
        const double xMax = xMin + value(w.xStep) * divisions(w.xDivisions);
        const double limit = std::fabs(value(w.yStep)) * divisions(w.yDivisions);
        // A value in force beside a text left that the model does not know
        // (an interval the program put in place of one too small) holds no check.
        const auto known = [&](const char* b) { return !entry_model::trim(inForceOf(g, w, b)).empty(); };
        const bool xKnown = known(w.xMin) && known(w.xStep), yKnown = known(w.yStep);
        const double slack = 1e-9;
        for (const auto& [x, y] : pairs) {
            const double mean = (x + y) / 2, diff = y - x;
            char b[200];
            if (!xOwn && xKnown && (mean < xMin - slack * std::max(1.0, std::fabs(xMin)) ||
                          mean > xMax + slack * std::max(1.0, std::fabs(xMax)))) {
                std::snprintf(b, sizeof b, "the pair %g | %g lies outside the difference plot's X scale %g … %g", x, y,
                              xMin, xMax);
                return when + ": " + b + " (boxes " + boxTexts(g, w) + ")";
            }
            if (!leave.has((std::string(w.fault) + "-reach").c_str()) && !reduced && !yTyped && yKnown &&
                !divisionsChosen_.count(std::string(w.fault) + " Y") && !divisionsChosen_.count("graph Y") &&
                std::fabs(diff) > limit + slack * std::max(1.0, limit)) {
                std::snprintf(b, sizeof b, "the difference %g of the pair %g | %g lies outside ±%g", diff, x, y, limit);
                return when + ": " + b + " (boxes " + boxTexts(g, w) + ")";
            }
        }
        return {};
    }

    // The numbers a plot's last drawing wrote beside its box: the Y labels
    // stand level left of it, the X labels turned below it (each with where
    // it stands along X).
    struct AxisLabels {
        std::vector<std::pair<double, double>> x;  // at, value
        std::vector<double> y;
    };
    static AxisLabels axisLabels(const std::vector<platform::RecordingCanvas::Entry>& e, size_t from,
                                 const present::plot::PlotBox& box)
    {
        using Kind = platform::DrawOp::Kind;
        AxisLabels r;
        for (size_t i = from; i < e.size(); ++i) {
            const platform::DrawOp& op = e[i].op;
            if (op.kind != Kind::Text && op.kind != Kind::TurnedText) continue;
            const std::string t = entry_model::trim(op.text.toStdString());
            if (!entry_model::isNumber(t)) continue;
            const QPointF p = op.p1;
            if (op.kind == Kind::Text && p.x() < box.left && p.x() > box.left - 100 && p.y() >= box.top - 10 &&
                p.y() <= box.bottom)
                r.y.push_back(entry_model::valueOf(t));
            else if (op.kind == Kind::TurnedText && p.y() > box.bottom && p.y() < box.bottom + 100 &&
                     p.x() > box.left - 20 && p.x() < box.right + 5)
                r.x.push_back({p.x(), entry_model::valueOf(t)});
        }
        return r;
    }

    // The means of the pairs and their sums of squares and products about them.
    struct Moments {
        double mx, my, sxx, syy, sxy;
    };
    static Moments moments(const Pairs& pairs)
    {
        const double n = double(pairs.size());
        Moments r{0, 0, 0, 0, 0};
        for (const auto& [x, y] : pairs) r.mx += x, r.my += y;
        r.mx /= n, r.my /= n;
        for (const auto& [x, y] : pairs) {
            r.sxx += (x - r.mx) * (x - r.mx);
            r.syy += (y - r.my) * (y - r.my);
            r.sxy += (x - r.mx) * (y - r.my);
        }
        return r;
    }

    // The graph window's residual plot as its last pass drew it (nothing to
    // hold when the act drew none): the range its Y labels give (the largest
    // of them), the X scale its labels give, and the pairs inside them. Each
    // pair of those the window shows has its standardized residual from their
    // least-squares line over their Syx; it lies inside the range unless the
    // user set the plot's interval or divisions, and is drawn where it puts
    // it, its X on the X scale and its residual from the zero line over the
    // range; no marker stands where none of them puts one.
    std::string residualsHold(platform::FormWindow& g, const std::string& when, const Pairs& pairs, bool kept) const
    {
        if (keptPageLines_ && LeaveOut::fromEnvironment().has("graph-residuals-after-page")) return {};
        using Kind = platform::DrawOp::Kind;
        const std::vector<platform::RecordingCanvas::Entry>& e = graphDrawn_.entries();
        const size_t from = korvel::testing::lastWindowClear(graphDrawn_);
        const size_t n = pairs.size();
        if (from == e.size() || n < 3) return {};
        const auto [mx, my, sxx, syy, sxy] = moments(pairs);
        if (!(sxx > 0)) return {};
        const double b = sxy / sxx, a = my - b * mx;
        double ss = 0;
        for (const auto& [x, y] : pairs) ss += (y - a - b * x) * (y - a - b * x);
        const double syx = std::sqrt(ss / double(n - 2));
        // Pairs on a line (within the sums' rounding) leave no Syx to divide by.
        if (!(syx > 1e-9 * std::sqrt(syy / double(n - 1)))) return {};

        const present::plot::PlotBox& box = present::plot::kGraphResidual.box;
        const double zero = box.zeroY(), half = (box.bottom - box.top) / 2, width = box.right - box.left;
        AxisLabels labels = axisLabels(e, from, box);
        double limit = 0;
        for (const double v : labels.y) limit = std::max(limit, v);
        std::vector<std::pair<double, double>>& xLabels = labels.x;
        std::vector<QPointF> drawn;
        for (size_t i = from; i < e.size(); ++i) {
            const platform::DrawOp& op = e[i].op;
            if (op.kind == Kind::FillCircle) {
                for (const QPointF& c : op.centres.empty() ? std::vector<QPointF>{op.p1} : op.centres)
                    if (c.x() >= box.left - 5 && c.x() <= box.right + 5 && c.y() >= box.top - 5 &&
                        c.y() <= box.bottom + 5)
                        drawn.push_back(c);
            }
        }
        if (!(limit > 0)) return {};
        std::sort(xLabels.begin(), xLabels.end());
        const bool xKnown = xLabels.size() >= 2 && xLabels.back().second > xLabels.front().second;
        const double xMin = xKnown ? xLabels.front().second : 0, xMax = xKnown ? xLabels.back().second : 0;
        // Left out: the view of the pairs kept drawn on the interval stored for all pairs.
        const bool own = residualSet_ || (kept && LeaveOut::fromEnvironment().has("graph-kept-residual-range"));
        char t[240];
        struct Expected {
            double x, y, r;
            bool inside;  // well inside both scales: it must be drawn
        };
        std::vector<Expected> want;
        for (const auto& [x, y] : pairs) {
            const double r = (y - a - b * x) / syx;
            if (!own && std::fabs(r) > limit * (1 + 1e-9)) {
                std::snprintf(t, sizeof t,
                              "the residual %.4g of the pair %g | %g lies outside the residual plot's ±%g", r, x, y,
                              limit);
                return when + ": " + t + " (boxes " + boxTexts(g, kGraphWindow) + ")";
            }
            const double px = xKnown ? box.left + (x - xMin) / (xMax - xMin) * width : 0;
            const double py = zero - r / limit * half;
            const bool inside = std::fabs(r) <= limit && std::fabs(py - zero) <= half - 3 &&
                                (!xKnown || (px >= box.left + 3 && px <= box.right - 3));
            want.push_back({px, py, r, inside});
        }
        const auto near = [&](const Expected& w, QPointF p) {
            return std::fabs(w.y - p.y()) <= 2.5 && (!xKnown || std::fabs(w.x - p.x()) <= 2.5);
        };
        for (const QPointF& p : drawn)
            if (std::none_of(want.begin(), want.end(), [&](const Expected& w) { return near(w, p); })) {
                std::snprintf(t, sizeof t,
                              "the residual plot draws a pair at %g,%g, where no pair's residual from the line "
                              "%.6g + %.6g x over Syx %.6g puts one (±%g)",
                              p.x(), p.y(), a, b, syx, limit);
                return when + ": " + t + " (boxes " + boxTexts(g, kGraphWindow) + ")";
            }
        for (size_t i = 0; i < n; ++i)
            if (want[i].inside &&
                std::none_of(drawn.begin(), drawn.end(), [&](QPointF p) { return near(want[i], p); })) {
                std::snprintf(t, sizeof t,
                              "the residual plot draws no pair where the pair %g | %g, residual %.4g, stands "
                              "(%g,%g; ±%g)",
                              pairs[i][0], pairs[i][1], want[i].r, want[i].x, want[i].y, limit);
                return when + ": " + t + " (boxes " + boxTexts(g, kGraphWindow) + ")";
            }
        return {};
    }

    // The graph window's scatter plot as its last pass drew it (nothing to
    // hold when the act drew none): on the scale its labels give, each
    // segment of the least-squares line (grey, solid) and of the structural
    // line (green, dotted, λ in force) lies on the model's line of the pairs
    // shown, and a line that crosses the plot is drawn.
    std::string linesHold(platform::FormWindow& g, const std::string& when, const Pairs& pairs) const
    {
        if (keptPageLines_ && LeaveOut::fromEnvironment().has("graph-residuals-after-page")) return {};
        using Kind = platform::DrawOp::Kind;
        const std::vector<platform::RecordingCanvas::Entry>& e = graphDrawn_.entries();
        const size_t from = korvel::testing::lastWindowClear(graphDrawn_);
        if (from == e.size() || pairs.size() < 2) return {};
        // The least-squares line, and the structural line of λ in the form
        // that keeps its digits where one pair lies far along X; none where
        // the covariance is but a rounding residue.
        const size_t n = pairs.size();
        const auto [mx, my, sxx, syy, sxy] = moments(pairs);
        if (!(sxx > 0)) return {};
        const std::string l = entry_model::trim(model_.lambda);
        const double lambda = l.empty() ? 1.0 : entry_model::valueOf(l);
        std::optional<std::array<double, 2>> structuralLine;
        if (std::fabs(sxy) > 8.0 * double(n) * std::numeric_limits<double>::epsilon() * std::sqrt(sxx * syy)) {
            const double dd = syy - lambda * sxx, root = std::sqrt(dd * dd + 4 * lambda * sxy * sxy);
            const double b = dd >= 0 ? (dd + root) / (2 * sxy) : 2 * lambda * sxy / (root - dd);
            structuralLine = {my - b * mx, b};
        }
        const std::array<double, 2> leastSquaresLine{my - sxy / sxx * mx, sxy / sxx};
        const present::plot::PlotBox& box = present::plot::kGraphScatter.box;
        const AxisLabels labels = axisLabels(e, from, box);
        std::vector<double> xLabels;
        for (const auto& [at, v] : labels.x) xLabels.push_back(v);
        const std::vector<double>& yLabels = labels.y;
        struct Drawn {
            QPointF a, b;
            bool structural;
        };
        std::vector<Drawn> drawn;
        for (size_t i = from; i < e.size(); ++i) {
            const platform::DrawOp& op = e[i].op;
            if (op.kind != Kind::Line) continue;
            const bool ls = op.outlineRgb == qRgb(128, 128, 128) && op.style == platform::PenStyle::Solid;
            const bool st = op.outlineRgb == qRgb(0, 128, 0) && op.style == platform::PenStyle::Dotted;
            if (!ls && !st) continue;
            // A line reaches past the plot, which cuts it; the legend's stand below it.
            bool crossesBox = false;
            for (int k = 0; k <= 40 && !crossesBox; ++k) {
                const QPointF r = op.p1 + (op.p2 - op.p1) * (k / 40.0);
                crossesBox =
                    r.x() > box.left + 1 && r.x() < box.right - 1 && r.y() > box.top + 1 && r.y() < box.bottom - 1;
            }
            if (crossesBox) drawn.push_back({op.p1, op.p2, st});
        }
        if (xLabels.size() < 2 || yLabels.size() < 2) return {};
        const auto [xLo, xHi] = std::minmax_element(xLabels.begin(), xLabels.end());
        const auto [yLo, yHi] = std::minmax_element(yLabels.begin(), yLabels.end());
        const double xMin = *xLo, xMax = *xHi, yMin = *yLo, yMax = *yHi;
        if (!(xMax > xMin) || !(yMax > yMin)) return {};
        const double w = box.right - box.left, h = box.bottom - box.top;
        const auto at = [&](double x, double y) {
            return QPointF(box.left + (x - xMin) / (xMax - xMin) * w, box.bottom - (y - yMin) / (yMax - yMin) * h);
        };
        char t[300];
        // Left out: the structural line of a calculation made with another λ than the one in force.
        const bool otherLambda = !sheet_ || entry_model::trim(sheet_->lambda) != l;
        for (const bool structural : {false, true}) {
            if (structural && !structuralLine) continue;
            if (structural && otherLambda && LeaveOut::fromEnvironment().has("graph-lambda-uncalculated")) continue;
            const auto [a, b] = structural ? *structuralLine : leastSquaresLine;
            // The line in the plot's pixels: through its points at the scale's ends.
            const QPointF p = at(xMin, a + b * xMin), q = at(xMax, a + b * xMax);
            const double len = std::hypot(q.x() - p.x(), q.y() - p.y());
            if (!(len > 0) || !std::isfinite(len)) continue;
            const auto off = [&](QPointF r) {
                return std::fabs((q.x() - p.x()) * (p.y() - r.y()) - (p.x() - r.x()) * (q.y() - p.y())) / len;
            };
            bool crosses = false;
            for (int k = 1; k < 40 && !crosses; ++k) {
                const QPointF r = p + (q - p) * (k / 40.0);
                crosses = r.y() > box.top + 10 && r.y() < box.bottom - 10;
            }
            int found = 0;
            for (const Drawn& d : drawn) {
                if (d.structural != structural) continue;
                ++found;
                if (off(d.a) <= 2.5 && off(d.b) <= 2.5) continue;
                std::snprintf(t, sizeof t,
                              "the scatter plot draws its %s line from %g,%g to %g,%g, off the line %.6g + %.6g x "
                              "of the pairs shown (X %g … %g, Y %g … %g)",
                              structural ? "structural" : "least-squares", d.a.x(), d.a.y(), d.b.x(), d.b.y(), a, b,
                              xMin, xMax, yMin, yMax);
                return when + ": " + t;
            }
            if (crosses && !found) {
                std::snprintf(t, sizeof t,
                              "the scatter plot draws no %s line, where the line %.6g + %.6g x crosses it",
                              structural ? "structural" : "least-squares", a, b);
                return when + ": " + t;
            }
        }
        return {};
    }

    // A window's outlier screen as its list shows it, against the model's
    // (`mine`): the line it prints is the model's (where the model's figure
    // lies within a rounding error of where its last place turns, either
    // line), and with the window's switch on a row names each pair the
    // model's screen at the line printed marks, by its number and with its
    // figure, in their order, or says there is none. `held`: the model's
    // screen at the line printed, the one the window's buttons, files and
    // pages are held to.
    static std::string screenListed(platform::FormWindow& w, const ListedScreen& l, const entry_model::Screened& mine,
                                    const std::vector<Row>& pairs, const std::string& when,
                                    entry_model::Screened& held)
    {
        platform::Control& list = w.control(l.list);
        std::vector<std::string> rows;
        for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
        const auto lineRow =
            std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(l.lineHead); });
        const std::optional<entry_model::Line> printed =
            lineRow == rows.end() ? std::nullopt : entry_model::lineOf(*lineRow);
        const std::string at = when + ": " + l.list + " ";
        if (!printed)
            return at + "prints no line of its screen" + (rows.empty() ? std::string() : ": " + inQuotes(rows[0]));
        if (*printed == mine.line) held = mine;
        else if (mine.other && *printed == *mine.other) held = l.at(pairs, *mine.other);
        else
            return at + "prints the line " + inQuotes(entry_model::trim(lineRow->substr(lineRow->rfind('|') + 1))) +
                   ", the model's is " + mine.line.text() +
                   (mine.other ? " or " + mine.other->text() : std::string()) + " for " + pairsText(pairs);
        std::vector<std::string> marked;
        for (auto it = lineRow + 1; it != rows.end(); ++it)
            if (it->starts_with("外れ値")) marked.push_back(*it);
        const std::string model = std::to_string(held.outliers.size()) + " pairs marked among " + pairsText(pairs) +
                                  " at " + held.line.text();
        if (!w.control(l.toggle).checked()) {
            if (!marked.empty()) return at + "lists " + inQuotes(marked[0]) + " with " + l.toggle + " not ticked";
            return {};
        }
        if (held.outliers.empty()) {
            if (marked.size() != 1 || !marked[0].starts_with("外れ値はありません"))
                return at + "lists " + std::to_string(marked.size()) + " rows of outliers (" +
                       (marked.empty() ? std::string("none") : inQuotes(marked[0])) + "), the model " + model;
            return {};
        }
        if (marked.size() != held.outliers.size() || marked[0].starts_with("外れ値はありません"))
            return at + "lists " + std::to_string(marked.size()) + " rows of outliers (" +
                   (marked.empty() ? std::string("none") : inQuotes(marked[0])) + "), the model " + model;
        for (size_t k = 0; k < marked.size(); ++k) {
            const std::string& r = marked[k];
            const size_t no = r.find("sample No."), fig = r.find(l.figureHead);
            const int number = no == std::string::npos ? -1 : std::atoi(r.c_str() + no + 10);
            const std::string figure =
                fig == std::string::npos
                    ? std::string()
                    : entry_model::trim(r.substr(fig + std::strlen(l.figureHead),
                                                 r.find(')', fig) - fig - std::strlen(l.figureHead)));
            const size_t i = held.outliers[k];
            const double value = l.figure(pairs[i]);
            // A figure too wide for its picture is written whole behind "%".
            const std::string whole = figure.starts_with('%') ? entry_model::trim(figure.substr(1)) : figure;
            const int places = entry_model::decimalsOf(whole);
            // Written as the program rounds (a half-unit less a thousandth
            // of one rounds up: 0.750499 shows as 0.751), or to the nearest.
            const double shown = entry_model::valueOf(whole);
            const bool written =
                std::fabs(shown - entry_model::roundTo(value, places)) <= 1e-9 * std::max(1.0, std::fabs(shown)) ||
                std::fabs(shown - value) <= 0.5 * std::pow(10.0, -places) * (1 + 1e-9) + 1e-12;
            if (number != int(i) + 1 || !entry_model::isNumber(whole) || !written)
                return at + "lists " + inQuotes(r) + " as outlier " + std::to_string(k + 1) + ", the model pair " +
                       std::to_string(i + 1) + " (" + pairs[i].x + " | " + pairs[i].y + "), " + model;
        }
        return {};
    }

    // The graph window as it shows `pairs` (`kept`: the pairs its rejection
    // kept): its boxes and difference plot, its residual plot as drawn, and
    // showing all pairs, its list's screen (which its page 2 is held to).
    std::string graphHolds(platform::FormWindow& g, const std::string& when, bool xTyped, const Pairs& pairs,
                           bool kept, bool yTyped = false)
    {
        if (std::string f = scalesHold(g, kGraphWindow, when, xTyped, pairs, yTyped); !f.empty()) return f;
        if (std::string f = residualsHold(g, when, pairs, kept); !f.empty()) return f;
        if (std::string f = linesHold(g, when, pairs); !f.empty()) return f;
        if (kept) return {};
        return screenListed(g, kGraphScreen, entry_model::screened(model_.calculated, model_.decimals),
                            model_.calculated, when, graphScreen_);
    }

    // ---- the bounds of the graph and evaluation windows' boxes, from the
    // pairs each window shows ----

    // The bound of a scale box of the graph or evaluation window: five times
    // what the pairs its plot draws give the box's axis, as the window's
    // guides show them (the difference plots: the pair means and the
    // largest difference; the evaluation window's residual plot: the points
    // of the structural line and the largest residual; the graph window's:
    // the largest standardized residual of the least-squares line), and at
    // least one unit of the decimals in use. Nothing: the box is not bounded.
    std::optional<double> pairBound(const std::string& box, const Pairs& pairs, int d) const
    {
        const std::optional<Plotted> p = plottedOf(box, pairs, d);
        const double largest = p ? std::max(std::fabs(p->high), std::fabs(p->low)) : 0.0;
        if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
        return 5 * std::max(largest, std::pow(10.0, -std::clamp(d, 0, 4)));
    }
    // What the pairs a plot draws give the axis of a box, as the window's
    // guides show them: the highest and lowest values along an axis drawn
    // from its minimum, the largest size (and 0) along a symmetric one.
    // Nothing: too few pairs, or no spread, for the figure.
    struct Plotted {
        double high = 0, low = 0;
    };
    std::optional<Plotted> plottedOf(const std::string& box, const Pairs& pairs, int d) const
    {
        if (pairs.empty()) return std::nullopt;
        d = std::clamp(d, 0, 4);
        const double unit = std::pow(10.0, -d);
        const auto symmetric = [](double largest) { return std::optional<Plotted>(Plotted{largest, 0.0}); };
        // A guide of d + 1 decimals; data finer than it (within a unit of d
        // of 0, reading 0) keep their own value.
        const auto guide = [&](double v) {
            const double g = entry_model::roundTo(v, d + 1);
            return g == 0 && v != 0 && std::fabs(v) < unit ? v : g;
        };
        const auto fromMinimum = [](double high, double low) { return std::optional<Plotted>(Plotted{high, low}); };
        double meanMax = -1e300, meanMin = 1e300, diffLargest = 0;
        for (const auto& [x, y] : pairs) {
            meanMax = std::max(meanMax, (x + y) / 2);
            meanMin = std::min(meanMin, (x + y) / 2);
            diffLargest = std::max(diffLargest, std::fabs(y - x));
        }
        if (box == "EDIT20" || box == "EDIT18") return fromMinimum(guide(meanMax), guide(meanMin));
        if (box == "EDIT28" || box == "EDIT29")
            return fromMinimum(entry_model::roundTo(meanMax, 4), entry_model::roundTo(meanMin, 4));
        if (box == "EDIT19" || box == "EDIT30") return symmetric(std::fabs(guide(diffLargest)));
        const size_t n = pairs.size();
        double mx = 0, my = 0;
        for (const auto& [x, y] : pairs) mx += x, my += y;
        mx /= double(n), my /= double(n);
        double sxx = 0, syy = 0, sxy = 0;
        for (const auto& [x, y] : pairs) sxx += (x - mx) * (x - mx), syy += (y - my) * (y - my), sxy += (x - mx) * (y - my);
        if (box == "EDIT22") {
            // The standardized residuals of the least-squares line, rounded to 3.
            if (n < 3 || !(sxx > 0)) return std::nullopt;
            const double b = sxy / sxx, a = my - b * mx;
            double ss = 0;
            for (const auto& [x, y] : pairs) ss += (y - a - b * x) * (y - a - b * x);
            const double syx = std::sqrt(ss / double(n - 2));
            if (!(syx > 0)) return std::nullopt;
            double largest = 0;
            for (const auto& [x, y] : pairs) largest = std::max(largest, std::fabs((y - a - b * x) / syx));
            return symmetric(entry_model::roundTo(largest, 3));
        }
        // The evaluation window's residual plot: the structural line of λ.
        const std::string l = entry_model::trim(model_.lambda);
        const double lambda = l.empty() ? 1.0 : entry_model::valueOf(l);
        if (!(sxy != 0) || n < 2) return std::nullopt;
        // Each figure in the form that keeps its digits where one pair lies
        // far from the others along X (Syy - lambda Sxx then nearly the
        // negative of the root).
        const double dd = syy - lambda * sxx, root = std::sqrt(dd * dd + 4 * lambda * sxy * sxy);
        const double b = dd >= 0 ? (dd + root) / (2 * sxy) : 2 * lambda * sxy / (root - dd), a = my - b * mx;
        if (box == "EDIT31" || box == "EDIT32") {
            double hi = -1e300, lo = 1e300;
            for (const auto& [x, y] : pairs) {
                const double t = x + b * (y - a - b * x) / (lambda + b * b);
                hi = std::max(hi, t), lo = std::min(lo, t);
            }
            return fromMinimum(guide(hi), guide(lo));
        }
        // varX - cov / b, as the determinant over the sum of the roots: Sxx
        // times the least-squares residual sum of squares.
        double residualSs = 0;
        for (const auto& [x, y] : pairs) {
            const double e = (y - my) - sxy / sxx * (x - mx);
            residualSs += e * e;
        }
        const double errorVar = 2 * sxx * residualSs / (syy + lambda * sxx + root) / double(n - 1);
        if (!(errorVar > 0)) return std::nullopt;
        double largest = 0;
        for (const auto& [x, y] : pairs)
            largest = std::max(largest, std::fabs(((y - a) - b * x) / std::sqrt(lambda + b * b) / std::sqrt(errorVar)));
        return symmetric(entry_model::roundTo(entry_model::roundTo(largest, 4), 3));
    }

    // The graph window as it opens, then the act's values typed into its boxes.
    void inGraphWindow(platform::FormWindow& g, const Act& a)
    {
        failKind_ = "graph";
        replacedIn_.clear();
        replacedDrawn_ = false;
        graphAllPairsBoxes_.reset();
        left_.clear();
        own_.clear();
        ownReadBack(g, kGraphWindow, std::exchange(returned_, std::nullopt));
        // Its chart title: shown again as its RETURN left it, or, made anew,
        // the one stored, else one of the axis titles in force.
        const std::string opened = g.control("EDIT17").text();
        if (chartLeft_ && !graphRecreated_) {
            if (opened != chartLeft_->box && graphFailure_.empty())
                graphFailure_ = "the graph window shown again: the chart title reads " + inQuotes(opened) +
                                ", as left " + inQuotes(chartLeft_->box);
            chartBox_ = chartLeft_->typed;
            chartEntry_ = chartLeft_->entry;
            chartTold_ = chartLeft_->told;
        } else {
            chartBox_.reset();
            chartTold_ = false;
            chartOpened_ = entry_model::trim(opened);
            // What it opens with is the title in force there until one is Entered.
            chartEntry_ = chartOpened_;
            if (chartStored_ && graphRecreated_ && chartOpened_ != startingChartTitle(*chartStored_) &&
                graphFailure_.empty())
                graphFailure_ = "the graph window as it opens: the chart title reads " + inQuotes(chartOpened_) +
                                ", the model " + inQuotes(startingChartTitle(*chartStored_));
        }
        chartLeft_.reset();
        // Its opening shows no refusal: nobody typed anything there.
        graphBoxes(std::exchange(mainBoxesFirst_, 0), 0, "the graph window's opening");
        keptPairs_.reset();
        if (graphFailure_.empty()) graphFailure_ = pairsShown("the graph window as it opens", calculatedPairs());
        if (graphFailure_.empty())
            graphFailure_ = graphHolds(g, "the graph window as it opens", false, calculatedPairs(), false);
        typeIntoBoxes(g, kGraphWindow, a.inGraph, graphXTyped_, calculatedPairs());
    }

    // The graph and evaluation windows' RETURN: the data list's revision
    // then, the boxes the user had set, and the values it stored (as own_
    // and the boxes).
    struct Returned {
        std::uint64_t list = 0;
        std::set<std::string> own;
        std::vector<std::string> shown;
    };
    // A window opened again on the list its RETURN left (`r`) reads back
    // what that RETURN stored: each value it reads back as it was (the same
    // number in the decimals in use) is whose it was; anything else, the
    // program's.
    void ownReadBack(platform::FormWindow& g, const ScaleWindow& w, const std::optional<Returned>& r)
    {
        if (!r || r->list != w_->control("LIST1").revision()) return;
        for (size_t k = 0; k < w.boxes.size() && k < r->shown.size(); ++k) {
            const char* box = w.boxes[k];
            const std::string now = entry_model::trim(g.control(box).text());
            if (r->own.count(box) && !r->shown[k].empty() && !now.empty() &&
                entry_model::valueOf(entry_model::fixed(entry_model::valueOf(r->shown[k]), model_.decimals)) ==
                    entry_model::valueOf(now))
                own_[&w].insert(box);
        }
    }

    // ---- the texts left in the graph and evaluation windows' boxes ----

    // The boxes' texts as a refusal puts them back: the value in force of
    // each box a text was left in, the others as they show; `keepLeft`: but
    // for the texts left in boxes other than `judged`, which wait on.
    std::vector<std::string> inForceTexts(platform::FormWindow& g, const ScaleWindow& w, bool keepLeft = false,
                                          std::optional<size_t> judged = {}) const
    {
        std::vector<std::string> t;
        const auto texts = left_.find(&w);
        for (size_t k = 0; k < w.boxes.size(); ++k) {
            const bool left = texts != left_.end() && texts->second.count(k);
            t.push_back(left && (!keepLeft || judged == k) ? texts->second.at(k).inForce : g.control(w.boxes[k]).text());
        }
        return t;
    }
    static std::string joined(const std::vector<std::string>& t)
    {
        std::string o;
        for (const std::string& b : t) o += (o.empty() ? "" : " / ") + (b.empty() ? std::string("(any)") : b);
        return o;
    }
    // The boxes read `want` (an empty text: a value the model does not know).
    static bool boxesRead(platform::FormWindow& g, const ScaleWindow& w, const std::vector<std::string>& want)
    {
        for (size_t k = 0; k < w.boxes.size() && k < want.size(); ++k)
            if (!want[k].empty() && entry_model::trim(g.control(w.boxes[k]).text()) != entry_model::trim(want[k]))
                return false;
        return true;
    }
    // The boxes the window's judgement of the texts left shows, with the
    // intervals nobody typed that the command raises after it (`raises`):
    // each refusal, told as its box comes back, and one act's intervals too
    // small told once (`tooSmall`: the act's own Enter put one in place too).
    int leftMessages(const ScaleWindow& w, int raises = 0, bool tooSmall = false) const
    {
        int refusals = 0;
        if (const auto texts = left_.find(&w); texts != left_.end())
            for (const auto& [k, l] : texts->second) {
                if (l.replaced) tooSmall = true;
                if (l.beyond) ++refusals;
            }
        return refusals + (tooSmall || raises > 0 ? 1 : 0);
    }
    // The graph window's next command is refused, and does not run.
    bool leftRefused(const ScaleWindow& w) const
    {
        const auto texts = left_.find(&w);
        if (&w != &kGraphWindow || texts == left_.end()) return false;
        return std::any_of(texts->second.begin(), texts->second.end(), [](const auto& l) { return l.second.beyond; });
    }
    // The window's command has judged the texts left in its boxes: a text
    // refused is back to its value in force (a refusal in the graph window
    // drew it afresh), an interval too small gave way to one of at least a
    // unit, stored and drawn, and a text that passes is in force, shown in
    // the decimals in use. `gone`: the command took the window away (its
    // RETURN), whose boxes are not read. `putBack`: what a box refused shows
    // instead of its value in force (the scale of all pairs, which a command
    // that leaves the evaluation window's kept pairs' view draws). True when
    // an interval was replaced.
    bool leftJudged(platform::FormWindow& g, const ScaleWindow& w, const std::string& when, bool gone = false,
                    const std::vector<std::string>* putBack = nullptr)
    {
        const auto found = left_.find(&w);
        if (found == left_.end() || found->second.empty()) return false;
        // The refusal draws the window afresh: a change of the data set's settings.
        if (leftRefused(w)) model_.changed = true;
        own_[&w] = ownOnceJudged(w);
        const std::map<size_t, LeftText> texts = std::move(found->second);
        left_.erase(found);
        if (!graphFailure_.empty()) return false;
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const auto left = [&](const char* what) { return leave.has((std::string(w.fault) + what).c_str()); };
        const bool loose =
            (rejected_ && leave.has("reduced-scales")) || (evalRejected_ && leave.has("eval-rejection-scales"));
        bool replaced = false;
        for (const auto& [k, l] : texts) {
            const char* name = w.boxes[k];
            const std::string shown = gone ? std::string() : entry_model::trim(g.control(name).text());
            if (l.beyond) {
                const std::string back = entry_model::trim(putBack ? (*putBack)[k] : l.inForce);
                if (!gone && !back.empty() && shown != back && !left("-restore") && !loose && graphFailure_.empty())
                    graphFailure_ = when + ": the " + w.names[k] + " box reads " + inQuotes(shown) + ", refused " +
                                    inQuotes(l.text) + ", back to " + inQuotes(back);
                continue;
            }
            graphTyped_ = true;
            // What the gate takes counts as a change to save, as its Enter
            // would (rule: what the gate puts in force is counted at once).
            model_.changed = true;
            if (l.replaced) {
                if (!gone && !(entry_model::valueOf(shown) >= 1) && graphFailure_.empty())
                    graphFailure_ = when + ": the " + w.names[k] + " box reads " + inQuotes(shown) + " for " +
                                    inQuotes(l.text) + ", below one unit of the decimals in use";
                // Stored at once, whatever the command goes on to do.
                model_.changed = true;
                replacedIn_.insert(&w);
                if (&w == &kGraphWindow) replacedDrawn_ = true;
                replaced = true;
                continue;
            }
            if (!gone && std::fabs(entry_model::valueOf(shown) - entry_model::valueOf(l.text)) >
                             std::pow(10.0, -model_.decimals) / 2 + 1e-12 &&
                !left("-typed-rewritten") && !loose && graphFailure_.empty())
                graphFailure_ = when + ": the " + w.names[k] + " box reads " + inQuotes(shown) + " for " +
                                inQuotes(l.text) + " left there";
            if (!l.changed) continue;
            leftAccepted_ = true;
            if (l.xTyped && (name == std::string(w.xMin) || name == std::string(w.xStep))) *l.xTyped = true;
            if (&w == &kGraphWindow && name == std::string("EDIT22")) residualSet_ = true;
        }
        return replaced;
    }

    // Values typed into a window's boxes and clicks on its list: a value
    // inside its bounds is shown in the decimals in use, one far beyond them
    // is refused and every box goes back to what it showed. `xTyped`: a
    // scale of the difference plot's X axis typed there. `allPairsNext`:
    // set while the evaluation window still shows the pairs its rejection
    // kept after the steps, to what its boxes show once a command draws all
    // pairs (a box refused then shows their scale, or the value set in the
    // view).
    void typeIntoBoxes(platform::FormWindow& g, const ScaleWindow& w, const std::vector<Act::InGraph>& steps,
                       bool& xTyped, const Pairs& pairsAtStart,
                       std::optional<std::vector<std::string>>* allPairsNext = nullptr, bool allPairsDrawn = false)
    {
        // After the evaluation window's own rejection it shows the pairs it
        // kept until it draws again (`allPairsDrawn`: its 再計算 has): an
        // Enter, a refused one too, or a division picked draws all pairs, on
        // the scales they had but for the values set in the view. An Enter
        // is judged for all pairs.
        Pairs shownPairs = pairsAtStart;
        bool keptView = &w == &kEvalWindow && evalRejected_ && !allPairsDrawn;
        std::vector<std::optional<std::string>> setInView(w.boxes.size());
        const auto leaveKeptView = [&] {
            if (!keptView) return;
            keptView = false;
            shownPairs = calculatedPairs();
            // A text left in a box waits on as the view ends, and what is in
            // force beside it is what all pairs are drawn with (or a value set
            // in the view), no longer the view's own scale.
            if (const auto texts = left_.find(&w); texts != left_.end())
                for (auto& [k, l] : texts->second) l.inForce = setInView[k].value_or(evalAllPairsBoxes_[k]);
        };
        std::vector<double> opening;
        for (const char* b : w.boxes) opening.push_back(entry_model::valueOf(entry_model::trim(g.control(b).text())));
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const auto left = [&](const char* what) { return leave.has((std::string(w.fault) + what).c_str()); };
        leftAccepted_ = false;
        // A difference Y interval the user typed in the kept pairs' view is
        // his zoom: drawn with all pairs afterwards, it need not hold them.
        bool yTyped = false;
        // The window as drawn after a step: the graph window's residual plot
        // and list besides the boxes and the difference plot.
        const auto holds = [&](const std::string& when) {
            if (&w == &kGraphWindow) return graphHolds(g, when, xTyped, shownPairs, false, yTyped);
            return scalesHold(g, w, when, xTyped, shownPairs, yTyped);
        };
        for (const Act::InGraph& in : steps) {
            if (!graphFailure_.empty()) return;
            const size_t from = boxes_.size();
            // COPY: a command, which judges the texts left first (a refusal
            // in the graph window ends it before its question), then asks;
            // はい puts the plot's picture on the clipboard, いいえ leaves the
            // clipboard as it was. (Not in the kept pairs' view, whose
            // drawings the model leaves to the commands that end it.)
            if (in.box == -4) {
                if (w.copies.empty() || keptView) continue;
                const size_t k = size_t(in.to) % w.copies.size();
                const char* name = w.copies[k];
                const Answer answer = in.how % 2 ? Answer::Yes : Answer::No;
                const std::string when = std::string("COPY ") + name + " of the " + w.title;
                const bool ends = leftRefused(w);
                const int judging = leftMessages(w);
                const bool titleTold = chartTitleToldAtGate(w);
                constexpr const char* kBefore = "(the clipboard before COPY)";
                platform::setClipboardText(kBefore);
                stepAnswers_["COPY"] = answer;
                QWidget* c = g.control(name).widget();
                clickAt(c, QPoint(c->width() / 2, c->height() / 2));
                settle();
                stepAnswers_.erase("COPY");
                const std::string question = std::string(w.copyLines[k]) + std::string(6, ' ') + "\r\nよろしいですか？";
                const bool asked = takeBox(from, [&](const Shown& b) { return b.title == "COPY" && b.text == question; }, w);
                if (titleTold) takeChartTitleTold(from, w, when);
                graphBoxes(from, judging, when, w);
                if (!graphFailure_.empty()) return;
                if (leftJudged(g, w, when) && &w == &kGraphWindow && graphFailure_.empty()) {
                    graphFailure_ = differenceDrawn(g, when);
                    replacedDrawn_ = false;
                }
                if (!graphFailure_.empty()) return;
                const QImage picture = platform::clipboardImage();
                if (asked == ends)
                    graphFailure_ = when + (ends ? ": it asked after a refusal of the text left" : ": its question did not come");
                else if (asked && answer == Answer::Yes && picture.isNull())
                    graphFailure_ = when + ", はい: the clipboard holds no picture";
                else if (!(asked && answer == Answer::Yes) && (!picture.isNull() || platform::clipboardText() != kBefore))
                    graphFailure_ = when + ": the clipboard changed";
                if (graphFailure_.empty()) graphFailure_ = holds(when);
                continue;
            }
            // The chart title typed over, key by key: no key brings a box.
            // Its Enter is a command of the window: the texts left are judged
            // (a refusal does not end it), a title the files cannot hold is
            // told, and one they can hold is the title in force.
            if (in.box == -5) {
                if (!w.chartTitle) continue;
                const std::string text = kChartTitles[size_t(in.how) % std::size(kChartTitles)];
                const std::string when = "the chart title given " + inQuotes(text) + (in.enter ? " and Enter" : " and left");
                QWidget* box = g.control(w.chartTitle).widget();
                clickAt(box, QPoint(box->width() / 2, box->height() / 2));
                graphBoxes(from, 0, "a click into the chart title box", w);
                if (!graphFailure_.empty()) return;
                const int judging = leftMessages(w);
                typeOver(text, in.enter);
                settle();
                // Nothing typed over the text selected (no key but Ctrl+A): it stays.
                const std::string boxed = text.empty() && !in.enter ? chartBox_.value_or(g.control(w.chartTitle).text()) : text;
                if (!(text.empty() && !in.enter)) chartTold_ = false;
                chartBox_ = boxed;
                const bool unheld = Model::unheldIn(boxed).has_value();
                if (in.enter) {
                    if (unheld) takeChartTitleTold(from, w, when);
                    graphBoxes(from, judging, when, w);
                    if (!graphFailure_.empty()) return;
                    if (leftJudged(g, w, when) && graphFailure_.empty()) {
                        graphFailure_ = differenceDrawn(g, when);
                        replacedDrawn_ = false;
                    }
                    if (!unheld) chartEntry_ = entry_model::trim(text);
                } else {
                    graphBoxes(from, 0, when, w);
                }
                if (!graphFailure_.empty()) return;
                if (entry_model::trim(g.control(w.chartTitle).text()) != entry_model::trim(boxed))
                    graphFailure_ = when + ": the box reads " + inQuotes(g.control(w.chartTitle).text()) + ", typed " +
                                    inQuotes(boxed);
                if (graphFailure_.empty()) graphFailure_ = holds(when);
                continue;
            }
            if (in.box <= -2) {
                const std::vector<const char*>& controls = in.box == -2 ? w.divisionLists : w.updates;
                if (controls.empty()) continue;
                const char* name = controls[size_t(in.to) % controls.size()];
                QWidget* c = g.control(name).widget();
                const int before = g.control(name).index();
                // A pick or 更新 is a command: it judges the texts left first.
                const bool zoom = left_.count(&w) && std::any_of(left_[&w].begin(), left_[&w].end(),
                                                                 [](const auto& l) { return l.second.zoom; });
                const HeldBefore held = heldBefore(g, w);
                clickAt(c, QPoint(c->width() / 2, c->height() / 2));
                if (in.box == -2) {
                    // The click opens the list; Escape closes it; the arrow picks.
                    if (QWidget* popup = QApplication::activePopupWidget())
                        korvel::testing::userKey(popup, Qt::Key_Escape);
                    key(in.how % 2 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, {});
                }
                settle();
                const std::string when = std::string(in.box == -2 ? "a pick in " : "a click on 更新 ") + name +
                                         " of the " + w.title;
                // (A list whose pick chose no other item gives no command.)
                const bool judged = in.box == -3 || g.control(name).index() != before;
                // A pick made also holds the intervals nobody typed to the
                // pairs, a text refused there put back among them.
                std::set<std::string> raisedBoxes;
                // (A pick goes on after a refusal of a text left: the list
                // shows the divisions picked, which are drawn.)
                const int raises =
                    in.box == -2 && g.control(name).index() != before
                        ? heldRaises(g, w, name, held, keptView ? calculatedPairs() : shownPairs, &raisedBoxes)
                        : 0;
                const std::vector<std::string> inForceBefore = inForceTexts(g, w);
                graphBoxes(from, judged ? leftMessages(w, raises) : raises, when, w);
                if (!graphFailure_.empty()) return;
                // Drawn with all pairs after the kept pairs' view, a box
                // refused shows their scale, or the value set in the view;
                // one the pick raised shows what the model does not know.
                std::vector<std::string> putBack;
                for (size_t k = 0; k < w.boxes.size(); ++k)
                    putBack.push_back(raisedBoxes.count(w.boxes[k]) ? std::string()
                                      : keptView ? setInView[k].value_or(evalAllPairsBoxes_[k])
                                                 : inForceBefore[k]);
                if (judged && leftJudged(g, w, when, false, &putBack) && &w == &kGraphWindow &&
                    graphFailure_.empty()) {
                    graphFailure_ = differenceDrawn(g, when);
                    replacedDrawn_ = false;
                }
                if (judged && zoom) yTyped = true;
                if (!graphFailure_.empty()) return;
                // The window gone: a run it cannot make (told, and left out).
                if (&w == &kEvalWindow && !s_->windows.FORM3_OBJECT) return;
                // A redraw with other divisions, or 更新: a change of the data set's settings.
                if (in.box == -3 || g.control(name).index() != before) {
                    model_.changed = true;
                    leaveKeptView();
                }
                // Divisions the user picked for the difference plot are his
                // scale: the axis need hold the pairs no longer (nor at the
                // openings after, which the side file gives them).
                if (in.box == -2 && g.control(name).index() != before) {
                    if (name == std::string(w.xDivisions)) divisionsChosen_.insert(std::string(w.fault) + " X");
                    if (name == std::string(w.yDivisions)) divisionsChosen_.insert(std::string(w.fault) + " Y");
                    // The residual plot's divisions the user picked are his
                    // range, which need hold every pair no longer.
                    if (&w == &kGraphWindow && name == std::string("COMBO4")) residualSet_ = true;
                }
                graphFailure_ = holds(when);
                continue;
            }
            if (in.box < 0) {
                QListView* l = static_cast<QListView*>(g.control(w.list).widget());
                if (l->model() && l->model()->rowCount() > 0)
                    clickAt(l->viewport(), l->visualRect(l->model()->index(0, 0)).center());
                graphBoxes(from, 0, std::string("a click on the ") + w.title + "'s list", w);
                continue;
            }
            const size_t i = static_cast<size_t>(in.box);
            const char* name = w.boxes[i];
            QWidget* box = g.control(name).widget();
            clickAt(box, QPoint(box->width() / 2, box->height() / 2));
            graphBoxes(from, 0, std::string("a click into the ") + w.names[i] + " box", w);
            if (!graphFailure_.empty()) return;
            // What a refusal of an Enter here puts back: this box's value in
            // force, the texts left in the others waiting on.
            const std::vector<std::string> before = inForceTexts(g, w, true, i);
            std::map<size_t, LeftText>& texts = left_[&w];
            const std::optional<LeftText> waiting = texts.count(i) ? std::optional(texts.at(i)) : std::nullopt;
            const std::string inForce = waiting ? waiting->inForce : g.control(name).text();
            // Inside the bounds: the value the box shows, or from what the
            // window opened with, a minimum an interval lower or an interval
            // twice as large.
            const double now = entry_model::valueOf(entry_model::trim(g.control(name).text()));
            const int by = w.lowerBy[i];
            const double first = opening[i], step = by >= 0 ? std::fabs(opening[size_t(by)]) : 0.0;
            const int d = model_.decimals;
            std::string text;
            if (in.how == 2) text = by >= 0 ? "-99999999" : "99999999";
            else if (in.how == 1) text = entry_model::fixed(by >= 0 ? first - step : 2 * std::fabs(first), d);
            else text = entry_model::fixed(now, d);
            // A minimum an interval lower or an interval twice as large that
            // the guides the windows show put beyond its bounds (a scale taken
            // from the main window's, far wider than the pairs the plot
            // holds) is not inside: the value shown is.
            // After the evaluation window's own rejection a value is judged
            // for the pairs its next drawing draws, whichever way it leaves
            // its box: all pairs, as every act that draws there draws them.
            const std::optional<double> bound = pairBound(name, keptView ? calculatedPairs() : shownPairs, d);
            if (in.how == 1 && bound && std::fabs(entry_model::valueOf(text)) >= *bound * (1 - 1e-9))
                text = entry_model::fixed(now, d);
            // Just inside the bound: a few hundredths short of it, cut to the
            // decimals in use (a minimum below zero).
            // Just beyond it: a few hundredths past it, refused.
            if (in.how == 3 || in.how == 4) {
                const double unit = std::pow(10.0, d);
                const double near = !bound ? 0.0
                                    : in.how == 3 ? std::floor(*bound * 0.96 * unit) / unit
                                                  : std::ceil(*bound * 1.04 * unit) / unit;
                text = near > 0 ? entry_model::fixed(by >= 0 ? -near : near, d) : entry_model::fixed(now, d);
            }
            // For data in whole numbers: half a unit, below one unit of the
            // decimals as typed, is too small and replaced; 0, which stands
            // for no interval, is refused as beyond the bounds; a half above
            // the value shown passes and is rounded.
            bool replaced = false, zero = false;
            if (in.how >= 5 && in.how <= 7 && d == 0 && bound && by < 0) {
                replaced = in.how == 6;
                zero = in.how == 5;
                text = in.how == 5 ? "0" : in.how == 6 ? "0.5" : entry_model::fixed(std::floor(now), 0) + ".5";
                if (in.how == 7 && !(now >= 1 && now + 1 < *bound * (1 - 1e-9))) text = entry_model::fixed(now, d);
            }
            bool beyond = in.how == 2 || (in.how == 4 && bound) || zero;
            // The value a text left there shows, typed again: judged as that
            // text, or, rounded to whole numbers below a unit, too small.
            if (waiting && text == entry_model::fixed(now, d) && in.how != 2 && in.how != 4 && !replaced) {
                if (entry_model::valueOf(text) == entry_model::valueOf(waiting->text)) {
                    beyond = waiting->beyond;
                    replaced = waiting->replaced;
                } else if (d == 0 && by < 0 && bound && std::fabs(entry_model::valueOf(text)) < 1) {
                    (entry_model::valueOf(text) == 0 ? beyond : replaced) = true;
                }
            }
            const size_t drawnBefore = graphDrawn_.entries().size();
            // An Enter is a command: its judgement takes the texts left in the
            // other boxes first.
            const HeldBefore held = heldBefore(g, w, !in.enter);
            typeOver(text, in.enter);
            if (!in.enter) {
                QWidget* next = g.control(w.boxes[size_t(in.to)]).widget();
                clickAt(next, QPoint(next->width() / 2, next->height() / 2));
            }
            settle();
            const std::string when = std::string("the ") + w.names[i] + " box given " + inQuotes(text) +
                                     (in.enter ? " and Enter" : " and left");
            const bool unbounded = !bound;
            const bool changedHere = !beyond && (in.how != 0 || waiting);
            if (!in.enter) {
                // The click into the next box judges nothing: no message
                // between it and the keys typed after it, and the text
                // waits as typed for the window's next command, the value in
                // force typed again too, which the command then makes his.
                graphBoxes(from, 0, when, w);
                if (!graphFailure_.empty()) return;
                if (entry_model::trim(g.control(name).text()) != entry_model::trim(text))
                    graphFailure_ = when + ": the box reads " + inQuotes(g.control(name).text()) +
                                    ", the text left there " + inQuotes(text);
                // A Y interval typed in the kept pairs' view is the user's
                // zoom once a command takes it, the number in force typed
                // again too (rule: a key typed makes the text his, whatever
                // number it reads).
                texts[i] = LeftText{text,     inForce,      beyond && !unbounded,
                                    replaced, changedHere, keptView && name == std::string(w.yStep) && !beyond,
                                    &xTyped};
                if (graphFailure_.empty()) graphFailure_ = holds(when);
                continue;
            }
            // An Enter judges the texts left in the other boxes, each refusal
            // told, then its own box, a text left there among it; one act's
            // intervals too small are told once. A minimum entered that moves
            // its axis holds the interval nobody typed to the pairs.
            texts.erase(i);
            // The Enter's gate takes a Y interval left in the kept pairs'
            // view as the user's zoom, whatever becomes of the Enter's own box.
            const bool zoomLeft = std::any_of(texts.begin(), texts.end(), [](const auto& l) { return l.second.zoom; });
            const bool minimumEntered = by >= 0 && !(beyond && !unbounded);
            std::set<std::string> raisedBoxes;
            const int raises =
                minimumEntered ? heldRaises(g, w, name, held, keptView ? calculatedPairs() : shownPairs, &raisedBoxes)
                               : 0;
            const int othersTold = leftMessages(w, raises);
            const int refused =
                graphBoxes(from, leftMessages(w, raises, replaced) + (beyond && !unbounded ? 1 : 0), when, w) -
                othersTold;
            if (!graphFailure_.empty()) return;
            {
                // Drawn with all pairs after the kept pairs' view, a box
                // refused shows their scale, or the value set in the view;
                // one the minimum's Enter raised after shows what the model
                // does not know.
                std::vector<std::string> putBack = inForceTexts(g, w);
                for (size_t k = 0; k < w.boxes.size(); ++k) {
                    if (raisedBoxes.count(w.boxes[k])) putBack[k].clear();
                    else if (keptView) putBack[k] = setInView[k].value_or(evalAllPairsBoxes_[k]);
                }
                leftJudged(g, w, when, false, &putBack);
                if (!graphFailure_.empty()) return;
                if (zoomLeft) yTyped = true;
            }
            // The program's interval in place of one too small: at least one
            // unit (never 0), holding the pairs, and what the plot drawn
            // next and the side file hold.
            if (replaced) {
                if (!(entry_model::valueOf(entry_model::trim(g.control(name).text())) >= 1))
                    graphFailure_ = when + ": the box reads " + inQuotes(g.control(name).text()) +
                                    ", below one unit of the decimals in use";
                if (graphFailure_.empty()) graphFailure_ = holds(when);
                // The interval put in place is stored at once, however the
                // box was left: a change of the data set's settings. It is
                // the program's.
                model_.changed = true;
                graphTyped_ = true;
                own_[&w].erase(name);
                replacedIn_.insert(&w);
                if (keptView && in.enter) leaveKeptView();
                else if (keptView) setInView[i] = g.control(name).text();
            }
            if (replaced) replacedDrawn_ = &w == &kGraphWindow;
            const size_t cleared = korvel::testing::lastWindowClear(graphDrawn_);
            if (graphFailure_.empty() && replacedDrawn_ && &w == &kGraphWindow && cleared >= drawnBefore &&
                cleared < graphDrawn_.entries().size()) {
                graphFailure_ = differenceDrawn(g, when);
                replacedDrawn_ = false;
            }
            if (replaced || !graphFailure_.empty()) continue;
            // A value far beyond taken, left out as a known fault: the
            // sequence can go no further.
            if (beyond && refused == 0) {
                stuck_ = true;
                return;
            }
            // A refusal left out as a known fault: the boxes went back.
            if (!beyond && refused > 0) continue;
            // A setting entered is a change of the data set's settings, in
            // either window, and so is a refusal in the graph window, which
            // draws it afresh; a value accepted as the focus left its box is
            // stored at RETURN without counting.
            if (in.enter || (beyond && &w == &kGraphWindow)) model_.changed = true;
            if (!beyond) graphTyped_ = true;
            // An Enter of a number makes it the user's, the number in force
            // typed again as well: his zoom, which need hold the pairs no
            // longer.
            const bool users = !beyond && (in.enter || changedHere);
            if (users && (name == std::string(w.xMin) || name == std::string(w.xStep))) xTyped = true;
            if (users && keptView && name == std::string(w.yStep)) yTyped = true;
            if (users && &w == &kGraphWindow && name == std::string("EDIT22")) residualSet_ = true;
            if (beyond) {
                // A refusal puts back its own box's value in force; with Enter
                // in the kept pairs' view, what all pairs are drawn with then.
                // The others hold what the Enter's judgement took.
                std::vector<std::string> expected(w.boxes.size());
                expected[i] = before[i];
                if (keptView && in.enter) {
                    expected[i] = setInView[i].value_or(evalAllPairsBoxes_[i]);
                    leaveKeptView();
                }
                if (!boxesRead(g, w, expected) && !left("-restore") && !(leftAccepted_ && left("-restore-stored")) &&
                    !(evalRejected_ && leave.has("eval-rejection-scales")))
                    graphFailure_ = when + ": the boxes read " + boxTexts(g, w) + ", before it " + joined(expected);
                else graphFailure_ = holds(when);
                continue;
            }
            const double shown = entry_model::valueOf(entry_model::trim(g.control(name).text()));
            // The number entered is the user's, whether or not it changed: an
            // Enter on the value the kept pairs' view is drawn with too, all
            // pairs then drawn with it.
            own_[&w].insert(name);
            if (std::fabs(shown - entry_model::valueOf(text)) > std::pow(10.0, -d) / 2 + 1e-12 &&
                !left("-typed-rewritten") && !(rejected_ && leave.has("reduced-scales")) &&
                !(evalRejected_ && leave.has("eval-rejection-scales")))
                graphFailure_ = when + ": the box reads " + inQuotes(g.control(name).text());
            if (graphFailure_.empty() && &w == &kGraphWindow)
                graphFailure_ = residualsHold(g, when, shownPairs, false);
            if (keptView && in.enter) leaveKeptView();
            else if (keptView && entry_model::valueOf(text) != now) setInView[i] = g.control(name).text();
        }
        if (allPairsNext && keptView) {
            std::vector<std::string> next;
            for (size_t k = 0; k < w.boxes.size(); ++k) next.push_back(setInView[k].value_or(evalAllPairsBoxes_[k]));
            *allPairsNext = next;
        }
    }

    // 測定法の比較実験評価 in the graph window, はい to its question: the
    // evaluation window (its first run made on new samples), the act's values
    // typed into its boxes, its RETURN back to the graph window as the user
    // left it. Pairs it cannot evaluate are told instead.
    void inEvalWindow(platform::FormWindow& g, const Act& a)
    {
        left_.erase(&kEvalWindow);
        own_.erase(&kEvalWindow);
        // The command judges the texts left in the graph window first: a
        // refusal ends it before its question.
        const int judging = leftMessages(kGraphWindow);
        const bool typedInGraph = graphTyped_ || (left_.count(&kGraphWindow) && !left_[&kGraphWindow].empty());
        failKind_ = "evaluation";
        const size_t from = boxes_.size();
        QWidget* button = g.control("BUTTON20").widget();
        clickAt(button, QPoint(button->width() / 2, button->height() / 2));
        settle();
        graphTyped_ = false;
        const bool asked = takeBox(from, [](const Shown& b) { return b.title == kEvalQuestionTitle; }, kEvalWindow);
        // Pairs the bootstrap cannot judge, or parameters its run cannot be
        // made with (the run's error, the window gone again).
        const bool cannot = takeBox(
            from,
            [](const Shown& b) {
                return (b.title == "caution" &&
                        std::find(std::begin(kNotForBootstrapTexts), std::end(kNotForBootstrapTexts), b.text) !=
                            std::end(kNotForBootstrapTexts)) ||
                       (b.title.starts_with("ERR:") && b.text == kBootstrapErrorText);
            },
            kEvalWindow);
        platform::FormWindow* e = s_->windows.FORM3_OBJECT.data();
        const int refused = graphBoxes(from, judging, "測定法の比較実験評価", kEvalWindow);
        if (!graphFailure_.empty()) return;
        leftJudged(g, kGraphWindow, "測定法の比較実験評価");
        graphTyped_ = false;
        if (!graphFailure_.empty()) return;
        // The graph window as the user left it, which the evaluation
        // window's RETURN brings back.
        const std::string graphShown = boxTexts(g, kGraphWindow);
        if (refused > 0 && !asked) {
            graphTyped_ = typedInGraph;
            return;
        }
        if (!asked) graphFailure_ = "測定法の比較実験評価: its question did not come";
        else if (cannot && e) graphFailure_ = "測定法の比較実験評価: the evaluation window opened after saying it cannot";
        else if (!cannot && (!e || !e->isVisible()))
            graphFailure_ = "測定法の比較実験評価: the evaluation window did not open";
        if (!graphFailure_.empty() || cannot) {
            graphTyped_ = typedInGraph;
            return;
        }
        ownReadBack(*e, kEvalWindow, std::exchange(evalReturned_, std::nullopt));
        bool xTyped = false;
        graphFailure_ = scalesHold(*e, kEvalWindow, "the evaluation window as it opens", xTyped, calculatedPairs());
        typeIntoBoxes(*e, kEvalWindow, a.inEval, xTyped, calculatedPairs());
        if (!graphFailure_.empty() || stuck_) return;
        if (a.kind == Act::Evaluate && a.levelWindow) accuracyWindow(*e, a);
        if (!graphFailure_.empty() || stuck_ || !s_->windows.FORM3_OBJECT) return;
        if (a.kind == Act::EvaluateReject && !rejectInEvaluation(*e, a, xTyped)) {
            graphTyped_ = typedInGraph;
            failKind_ = "graph";
            return;
        }
        // After its own rejection, the window's boxes and lists on the pairs
        // it kept. Its run draws them on the scales in force where those
        // hold them, each whose it was; a box it gives a value of its own is
        // the program's.
        if (evalRejected_) {
            if (!graphFailure_.empty()) return;
            // An accuracy window on the pairs it kept.
            if (a.levelWindow) accuracyWindow(*e, a, keptRows_);
            if (!graphFailure_.empty() || stuck_ || !s_->windows.FORM3_OBJECT) return;
            for (size_t k = 0; k < kEvalWindow.boxes.size() && k < evalAllPairsBoxes_.size(); ++k)
                if (entry_model::trim(e->control(kEvalWindow.boxes[k]).text()) !=
                    entry_model::trim(evalAllPairsBoxes_[k]))
                    own_[&kEvalWindow].erase(kEvalWindow.boxes[k]);
            std::optional<std::vector<std::string>> allPairsNext;
            typeIntoBoxes(*e, kEvalWindow, a.inEvalAfter, xTyped, reducedPairs(), &allPairsNext);
            if (!graphFailure_.empty() || stuck_) return;
            if (s_->windows.FORM3_OBJECT) evalPreview(*e, a);
            if (!graphFailure_.empty()) return;
            if (s_->windows.FORM3_OBJECT && a.recalculated &&
                !recalculateAll(*e, a, xTyped, allPairsNext ? &*allPairsNext : nullptr)) {
                graphTyped_ = typedInGraph;
                if (graphFailure_.empty()) failKind_ = "graph";
                return;
            }
            if (!graphFailure_.empty()) return;
            // The run drew all pairs: what is typed and picked now is judged for them.
            if (s_->windows.FORM3_OBJECT && a.recalculated == 1)
                typeIntoBoxes(*e, kEvalWindow, a.inEvalRecalc, xTyped, calculatedPairs(), nullptr, true);
            if (!graphFailure_.empty() || stuck_) return;
        }
        const size_t back = boxes_.size();
        QWidget* ret = e->control("BUTTON21").widget();
        const std::vector<std::string> shownAtReturn = valuesAfterJudgement(*e, kEvalWindow);
        // Its RETURN judges the texts left first, and goes on.
        const int judgingAtReturn = leftMessages(kEvalWindow);
        clickAt(ret, QPoint(ret->width() / 2, ret->height() / 2));
        settle();
        graphBoxes(back, judgingAtReturn, "the evaluation window's RETURN", kEvalWindow);
        if (!graphFailure_.empty()) return;
        leftJudged(*e, kEvalWindow, "the evaluation window's RETURN", true);
        evalReturned_ = Returned{w_->control("LIST1").revision(), own_[&kEvalWindow], shownAtReturn};
        graphFailure_ = sideHoldsBoxes(shownAtReturn, kEvalWindow, "the evaluation window's RETURN");
        if (!graphFailure_.empty()) return;
        if (s_->windows.FORM3_OBJECT || !g.isVisible())
            graphFailure_ = "the evaluation window's RETURN did not bring the graph window back";
        else if (boxTexts(g, kGraphWindow) != graphShown)
            graphFailure_ = "the evaluation window's RETURN: the graph window's boxes read " +
                            boxTexts(g, kGraphWindow) + ", before it " + graphShown;
        graphTyped_ = typedInGraph;
        failKind_ = "graph";
    }

    // 印刷 in the evaluation window after its own rejection: its preview on
    // the accuracy page of the structural relationship, each page button the
    // act names in turn, its RETURN back to the window; nothing refused or
    // told on the way. Its pages draw the pairs kept and leave their lines in
    // the results: every drawing of all pairs after the view reads all pairs'
    // lines all the same.
    void evalPreview(platform::FormWindow& e, const Act& a)
    {
        walkPreview(e, a.evalPages, kEvalPreview, false, a.refusedBeforeEvalPrint);
    }

    // 再計算 in the evaluation window after its own rejection, はい to its
    // question: a run on new samples of all pairs, which ends the view of the
    // pairs kept. Nothing is refused, and all pairs are drawn inside the
    // difference plot's scales but for those the user set (`xTyped`, his Y
    // interval, which the run leaves as it was, and divisions set in the
    // view). The run cancelled by the Z key takes the window away, back to
    // the graph window (false). `allPairs`: what the boxes show as all pairs
    // are drawn, where the view of the pairs kept still stood, which a text
    // refused then shows.
    bool recalculateAll(platform::FormWindow& e, const Act& a, const bool& xTyped,
                        const std::vector<std::string>* allPairs = nullptr)
    {
        failKind_ = "evaluation";
        const size_t from = boxes_.size();
        QWidget* b = e.control("BUTTON25").widget();
        // The Z key from the question's answer on: the run's first look sees it.
        bool answered = false;
        if (a.recalculated == 2) harness_.cancelWhen([&] { return answered = answered || boxes_.size() > from; });
        const int judging = leftMessages(kEvalWindow);
        // What the user's zoom reads before the run: a text left there that
        // passes, or the value in force (a text refused comes back to what
        // leftJudged holds).
        const size_t yBox = size_t(std::find(kEvalWindow.boxes.begin(), kEvalWindow.boxes.end(),
                                             std::string_view(kEvalWindow.yStep)) -
                                   kEvalWindow.boxes.begin());
        const auto yLeft = left_.find(&kEvalWindow);
        const bool yRefused = yLeft != left_.end() && yLeft->second.count(yBox) && yLeft->second.at(yBox).beyond;
        const double yBefore = entry_model::valueOf(entry_model::trim(e.control(kEvalWindow.yStep).text()));
        clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        settle();
        harness_.cancelWhen({});
        const bool asked = takeBox(
            from, [](const Shown& box) { return box.title == kRecalcTitle; }, kEvalWindow);
        graphBoxes(from, judging, "再計算 in the evaluation window", kEvalWindow);
        if (!graphFailure_.empty()) return true;
        leftJudged(e, kEvalWindow, "再計算 in the evaluation window", !s_->windows.FORM3_OBJECT, allPairs);
        if (!graphFailure_.empty()) return true;
        if (!asked) {
            graphFailure_ = "再計算 in the evaluation window: its question did not come";
            return true;
        }
        model_.changed = true;
        if (a.recalculated == 2) {
            if (s_->windows.FORM3_OBJECT)
                graphFailure_ = "再計算 in the evaluation window: the window stayed after its run was cancelled";
            return false;
        }
        if (!s_->windows.FORM3_OBJECT || !e.isVisible()) {
            graphFailure_ = "再計算 in the evaluation window: the window went";
            return false;
        }
        // Whose the difference Y interval is, as the judgements so far left
        // it (this command's of the texts left among them): one the user
        // set is his zoom, which need not hold all pairs, though its number
        // be the one the view of the pairs kept was drawn with and its Enter
        // changed nothing.
        const bool yTyped = own_[&kEvalWindow].count(kEvalWindow.yStep) > 0;
        if (yTyped) {
            // The run's drawing of all pairs leaves his zoom as he set it.
            const double now = entry_model::valueOf(entry_model::trim(e.control(kEvalWindow.yStep).text()));
            if (!yRefused && !(std::fabs(now - yBefore) <= std::pow(10.0, -model_.decimals) / 2 + 1e-12)) {
                graphFailure_ = "the evaluation window after 再計算: the difference Y interval the user set reads " +
                                inQuotes(e.control(kEvalWindow.yStep).text());
                return true;
            }
        }
        graphFailure_ =
            scalesHold(e, kEvalWindow, "the evaluation window after 再計算", xTyped, calculatedPairs(), yTyped);
        return true;
    }

    // 精密さを評価する ticked (an option of the program's that stays so), then
    // 外れ値の棄却 as the pairs calculated call for it, はい to its question
    // and to the offer to save, with the act's name: the file holds exactly
    // the pairs the window keeps, in their order, as the pairs calculated
    // read, and the window draws them inside its scales.
    // The window's check boxes and option buttons as they read.
    static std::map<std::string, bool> ticksOf(platform::FormWindow& g)
    {
        std::map<std::string, bool> t;
        for (const std::string& n : g.controlNames())
            if (platform::Control& c = g.control(n);
                c.kind() == platform::Kind::Check || c.kind() == platform::Kind::Radio)
                t[n] = c.checked();
        return t;
    }
    // A command the gate ended leaves every check box and option button of
    // its window as it was before it, its own among them.
    static std::string ticksKept(platform::FormWindow& g, const std::map<std::string, bool>& before,
                                 const std::string& when)
    {
        for (const auto& [name, was] : ticksOf(g))
            if (const auto b = before.find(name); b != before.end() && b->second != was)
                return when + ": " + name + " reads " + (was ? "ticked" : "unticked") +
                       " after a refusal ended the command";
        return {};
    }

    void rejectAndSave(platform::FormWindow& g, const Act& a)
    {
        failKind_ = "reduced file";
        platform::Control& tick = g.control("CHECK1");
        if (!tick.checked()) {
            const size_t from = boxes_.size();
            QWidget* t = tick.widget();
            const int judging = leftMessages(kGraphWindow);
            const bool ends = leftRefused(kGraphWindow);
            const std::map<std::string, bool> ticks = ticksOf(g);
            clickAt(t, QPoint(8, t->height() / 2));
            settle();
            // A refusal of a text left ends the command.
            graphBoxes(from, judging, "ticking 精密さを評価する");
            leftJudged(g, kGraphWindow, "ticking 精密さを評価する");
            if (ends && graphFailure_.empty() && !LeaveOut::fromEnvironment().has("graph-refused-tick"))
                graphFailure_ = ticksKept(g, ticks, "ticking 精密さを評価する");
            if (ends || !graphFailure_.empty()) return;
            if (!tick.checked()) {
                graphFailure_ = "精密さを評価する is not ticked after a click on it";
                return;
            }
            graphFailure_ = graphHolds(g, "the graph window after 精密さを評価する", false, calculatedPairs(), false);
            if (!graphFailure_.empty()) return;
        }
        // The screen its list shows, the model's at the line it prints.
        entry_model::Screened want;
        graphFailure_ = screenListed(g, kGraphScreen, entry_model::screened(model_.calculated, model_.decimals),
                                     model_.calculated, "外れ値の棄却", want);
        if (!graphFailure_.empty()) return;
        const bool enabled = g.control("BUTTON26").enabled();
        if (enabled == want.outliers.empty()) {
            graphFailure_ = std::string("外れ値の棄却 is ") + (enabled ? "enabled" : "not enabled") + ", the model finds " +
                            std::to_string(want.outliers.size()) + " outliers among " + pairsText(model_.calculated);
            return;
        }
        if (!enabled) return;
        const std::string path = a.file.empty() ? std::string() : dataPath(reducedName(a.file));
        const bool replaced = !path.empty() && path != dataPath(a.file) && QFile::exists(QString::fromStdString(path));
        const size_t from = boxes_.size();
        rejected_ = true;
        QWidget* reject = g.control("BUTTON26").widget();
        const int judging = leftMessages(kGraphWindow);
        const bool ends = leftRefused(kGraphWindow);
        const std::vector<std::string> allPairs = valuesAfterJudgement(g, kGraphWindow);
        const std::map<std::string, bool> ticks = ticksOf(g);
        clickAt(reject, QPoint(reject->width() / 2, reject->height() / 2));
        settle();
        const auto titled = [](const char* t) { return [t](const Shown& b) { return b.title == t; }; };
        const bool asked = takeBox(from, titled(kRejectTitle), kGraphWindow);
        const bool offered = takeBox(from, titled(kReducedSaveTitle), kGraphWindow);
        const bool dialog = takeBox(from, [](const Shown& b) { return b.title.empty(); }, kGraphWindow);
        const bool replaceAsked = takeBox(from, titled(kReplaceTitle), kGraphWindow);
        // Pairs kept without a spread in X or in Y cannot be calculated: said
        // after the question, and the window stays on all pairs.
        const bool keptCalculable = want.kept.size() >= 2 && !entry_model::Model::allEqual(want.kept, entry_model::Box::X) &&
                                    !entry_model::Model::allEqual(want.kept, entry_model::Box::Y);
        const bool cannot = takeBox(
            from, [](const Shown& b) { return b.title == "BAD DATA" && b.text == kNoSpreadText; }, kGraphWindow);
        graphBoxes(from, judging, "外れ値の棄却");
        if (!graphFailure_.empty()) return;
        // A rejection made draws the pairs kept on their own scales: what the
        // texts left came to is then the scale of all pairs, kept aside.
        leftJudged(g, kGraphWindow, "外れ値の棄却", !ends && asked && !cannot);
        if (ends) rejected_ = false;
        if (ends && graphFailure_.empty()) graphFailure_ = ticksKept(g, ticks, "外れ値の棄却");
        if (ends || !graphFailure_.empty()) return;
        if (asked && cannot != !keptCalculable) {
            graphFailure_ = std::string("外れ値の棄却: the pairs kept, ") + pairsText(want.kept) +
                            (cannot ? ", were refused as without spread" : ", have no spread and were taken");
            return;
        }
        if (cannot) {
            rejected_ = false;
            if (s_->outliers.GRAPH_OUTLIERS_REMOVED || offered || dialog)
                graphFailure_ = "外れ値の棄却: the window left all pairs after saying it cannot calculate the pairs kept";
            else
                graphFailure_ = graphHolds(g, "the graph window after the refused rejection", false, calculatedPairs(), false);
            return;
        }
        if (!asked || !offered || !dialog) {
            graphFailure_ = std::string("外れ値の棄却: ") + (!asked ? "its question" : !offered ? "the offer to save" : "the save dialog") +
                            " did not come";
            return;
        }
        if (replaced != replaceAsked) {
            graphFailure_ = "外れ値の棄却: " + baseName(path) + (replaced ? " exists, and no question to replace it came"
                                                                      : " does not exist, and a question to replace it came");
            return;
        }
        keptPairs_ = valuesOf(want.kept);
        graphAllPairsBoxes_ = allPairs;
        graphFailure_ = pairsShown("the graph window after the rejection", reducedPairs());
        if (graphFailure_.empty())
            graphFailure_ = graphHolds(g, "the graph window after the rejection", false, reducedPairs(), true);
        if (!graphFailure_.empty() || path.empty()) return;
        // The file read back: every line a pair, the pairs the window kept.
        const ReadBack file = readBack(path);
        Pairs read;
        for (const Row& r : file.valueLines) read.push_back({entry_model::valueOf(r.x), entry_model::valueOf(r.y)});
        const std::string holds = baseName(path) + " holds " + pairsText(file.valueLines);
        const bool blank = std::any_of(file.valueLines.begin(), file.valueLines.end(),
                                       [](const Row& r) { return !r.complete(); });
        if (file.lines != file.valueLines.size() || blank)
            graphFailure_ = holds + " in " + std::to_string(file.lines) + " lines: a line holds no pair";
        else if (read != reducedPairs())
            graphFailure_ = holds + ", the graph window keeps " + std::to_string(reducedPairs().size()) + " pairs";
        else if (file.valueLines != want.kept)
            graphFailure_ = holds + ", the pairs calculated without their outliers are " + pairsText(want.kept);
    }

    // 棄却前 after the rejection: all pairs drawn again inside the scales,
    // nothing refused, and a change of the settings.
    void allPairsAgain(platform::FormWindow& g)
    {
        if (!s_->outliers.GRAPH_OUTLIERS_REMOVED || !g.control("BUTTON43").enabled()) return;
        failKind_ = "graph";
        const size_t from = boxes_.size();
        QWidget* b = g.control("BUTTON43").widget();
        const int judging = leftMessages(kGraphWindow);
        const bool ends = leftRefused(kGraphWindow);
        const std::map<std::string, bool> ticks = ticksOf(g);
        clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        settle();
        graphBoxes(from, judging, "棄却前");
        if (!graphFailure_.empty()) return;
        leftJudged(g, kGraphWindow, "棄却前");
        if (ends && graphFailure_.empty()) graphFailure_ = ticksKept(g, ticks, "棄却前");
        if (ends || !graphFailure_.empty()) return;
        graphAllPairsBoxes_.reset();
        model_.changed = true;
        graphFailure_ = graphHolds(g, "the graph window after 棄却前", false, calculatedPairs(), false);
    }

    // ---- the graph window's preview ----

    // 印刷 in the graph window: its preview on page 1, each page button the
    // act names in turn, its RETURN back to the graph window; nothing refused
    // or told on the way. Page 2 of all pairs names in its note the pairs the
    // graph window's list marks. A page of the pairs kept (`kept`) leaves
    // their lines in the results, from which the graph window's next redraw
    // from the stored results draws (left out as a known fault).
    void preview(platform::FormWindow& g, const Act& a, bool kept)
    {
        if (!a.pages.empty() && kept) keptPageLines_ = true;
        walkPreview(g, a.pages, kGraphPreview, !kept, a.refusedBeforePrint && !kept);
    }

    // A window's 印刷 and its preview, as the user walks them.
    struct PreviewOf {
        const char *print, *back;  // the window's 印刷, the preview's RETURN
        const char* name;          // "the graph window's preview"
        const ScaleWindow& window;
        QPointer<platform::FormWindow> records::WindowRegistry::*object;
    };
    inline static const PreviewOf kGraphPreview{"BUTTON19", "BUTTON53", "the graph window's preview", kGraphWindow,
                                                &records::WindowRegistry::FORM12_OBJECT};
    inline static const PreviewOf kEvalPreview{"BUTTON22", "BUTTON63", "the evaluation window's preview", kEvalWindow,
                                               &records::WindowRegistry::FORM14_OBJECT};

    // The preview opened by the window's 印刷 (the first of `pages` is the
    // page it opens on), each later page's button in turn (one not offered
    // is passed over; page 2's note held to the list when `notes`), its
    // RETURN back to the window. `refused`: first a text no box takes left
    // in the difference plot's X interval box, which 印刷 refuses (told
    // once, the boxes back as they were) before it opens the preview with
    // the scale in force.
    void walkPreview(platform::FormWindow& w, const std::vector<int>& pages, const PreviewOf& of, bool notes,
                     bool refused = false)
    {
        if (pages.empty()) return;
        failKind_ = &of.window == &kEvalWindow ? "evaluation" : "graph";
        const auto press = [this](QWidget* b) {
            clickAt(b, QPoint(b->width() / 2, b->height() / 2));
            settle();
        };
        const std::string windowName = of.window.title;
        size_t from = boxes_.size();
        if (refused) {
            press(w.control(of.window.xStep).widget());
            graphBoxes(from, 0, std::string("a click into the ") + windowName + "'s difference X interval box", of.window);
            if (!graphFailure_.empty()) return;
            // Left there: it waits for 印刷, a text left there before among it.
            const size_t k = size_t(std::find_if(of.window.boxes.begin(), of.window.boxes.end(),
                                                 [&](const char* b) { return b == std::string(of.window.xStep); }) -
                                    of.window.boxes.begin());
            std::map<size_t, LeftText>& texts = left_[&of.window];
            const std::string inForce = texts.count(k) ? texts.at(k).inForce : w.control(of.window.xStep).text();
            typeOver("2z", false);
            settle();
            texts[k] = LeftText{"2z", inForce, true};
            from = boxes_.size();
        }
        // 印刷 judges the texts left first: a refusal is told, the values in
        // force put back, and the preview opens with them, in either window.
        const int judging = leftMessages(of.window);
        const std::string when = "印刷 in the " + windowName + (refused ? " after 「2z」 left" : "");
        press(w.control(of.print).widget());
        graphBoxes(from, judging, when, of.window);
        if (!graphFailure_.empty()) return;
        leftJudged(w, of.window, when);
        if (!graphFailure_.empty()) return;
        platform::FormWindow* p = (s_->windows.*of.object).data();
        if (!p || !p->isVisible()) {
            graphFailure_ = "印刷 in the " + windowName + ": its preview did not open";
            return;
        }
        for (size_t k = 1; k < pages.size() && graphFailure_.empty(); ++k) {
            const present::pages::PageSpec* slot = present::pages::pageSlot(pages[k]);
            platform::Control& button = p->control(slot->pageButton);
            if (!button.enabled()) continue;
            from = boxes_.size();
            press(button.widget());
            const std::string when = "page " + std::to_string(slot->page) + " of " + of.name;
            graphBoxes(from, 0, when, of.window);
            if (graphFailure_.empty() && slot->page == 2 && notes) graphFailure_ = noteDiffers(*p, when);
        }
        if (!graphFailure_.empty()) return;
        from = boxes_.size();
        press(p->control(of.back).widget());
        graphBoxes(from, 0, std::string(of.name) + "'s RETURN", of.window);
        if (graphFailure_.empty() && ((s_->windows.*of.object) || !w.isVisible()))
            graphFailure_ = std::string(of.name) + "'s RETURN did not bring the window back";
    }

    // Page 2 as the preview shows all pairs (drawn again from the records,
    // which a page's drawing only reads): while 外れ値を識別する is ticked,
    // its note of the outliers gives their count and numbers, those the
    // graph window's list marks; none while it marks none.
    std::string noteDiffers(platform::FormWindow& preview, const std::string& when) const
    {
        platform::RecordingCanvas page = korvel::testing::pageRecorder(present::pages::Medium::Preview);
        present::pages::pageSlot(2)->drawing(
            page, present::pages::pageDevice(2, present::pages::Medium::Preview, s_->report), *s_);
        const std::vector<QString> texts = page.texts();
        std::string count;
        std::vector<int> numbers;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].startsWith(QStringLiteral("外れ値があります"))) continue;
            count = texts[i].toStdString();
            if (i + 1 < texts.size() && texts[i + 1].startsWith(QStringLiteral("Sample No.")))
                for (size_t k = i + 2; k < texts.size(); ++k) {
                    bool ok = false;
                    const int v = texts[k].toInt(&ok);
                    if (!ok) break;
                    numbers.push_back(v);
                }
            break;
        }
        std::vector<int> want;
        if (preview.control("CHECK9").checked())
            for (const size_t i : graphScreen_.outliers) want.push_back(int(i) + 1);
        const std::string wantCount =
            want.empty() ? std::string() : "外れ値があります ( " + std::to_string(want.size()) + " 例 ) ：";
        if (count == wantCount && numbers == want) return {};
        std::string listed;
        for (const int v : numbers) listed += " " + std::to_string(v);
        std::string marked;
        for (const int v : want) marked += " " + std::to_string(v);
        return when + ": its note reads " + (count.empty() ? std::string("nothing") : inQuotes(count)) + listed +
               ", the graph window's list marks" + (marked.empty() ? std::string(" none") : marked) + " at " +
               graphScreen_.line.text();
    }

    // ---- the evaluation window after a rejection ----

    // The rejection in the graph window and its save, then the evaluation
    // window from the reduced view: it evaluates all pairs, and neither it
    // nor its RETURN refuses a value nobody typed; the graph window comes
    // back in the reduced view as the user left it.
    void evaluateReduced(platform::FormWindow& g, const Act& a)
    {
        rejectAndSave(g, a);
        if (!graphFailure_.empty() || !s_->outliers.GRAPH_OUTLIERS_REMOVED || !g.isVisible()) return;
        preview(g, a, true);
        if (!graphFailure_.empty()) return;
        inEvalWindow(g, a);
    }

    // 正確さを評価する left ticked: each run of the evaluation window on
    // pairs correlated at 0.975 or more ends with its caution.
    bool accuracyCautions() const { return records::optionOn(s_->option(files::ACCURACY_OPTION)); }

    // In the evaluation window: 正確さを評価する ticked (an option of the
    // program's that stays so), then its own 外れ値の棄却 where it lists
    // outliers, はい, and the offer to save the pairs kept with the act's
    // name. Nothing nobody typed is refused; the file holds exactly the pairs
    // the window kept; the window draws them inside its difference plot's
    // scales (those of its X axis the user typed are his, whatever they
    // hold: `xTyped`, which a text left and taken by its tick sets). False
    // when the window is gone after it (pairs kept
    // that it cannot evaluate): there is no RETURN to press.
    // 正確さを評価する ticked in the evaluation window, where it is not: a
    // command, which judges the texts left first, and a change of the data
    // set's settings, as an Enter there is. False when the window went.
    bool accuracyTicked(platform::FormWindow& e)
    {
        platform::Control& tick = e.control("CHECK3");
        if (tick.checked()) return true;
        const size_t from = boxes_.size();
        QWidget* t = tick.widget();
        const int judging = leftMessages(kEvalWindow);
        clickAt(t, QPoint(8, t->height() / 2));
        settle();
        graphBoxes(from, judging, "ticking 正確さを評価する", kEvalWindow);
        if (graphFailure_.empty()) leftJudged(e, kEvalWindow, "ticking 正確さを評価する", !s_->windows.FORM3_OBJECT);
        model_.changed = true;
        if (!s_->windows.FORM3_OBJECT) return false;
        if (graphFailure_.empty() && !tick.checked()) graphFailure_ = "正確さを評価する is not ticked after a click on it";
        return true;
    }
    bool rejectInEvaluation(platform::FormWindow& e, const Act& a, const bool& xTyped)
    {
        failKind_ = "evaluation";
        if (!accuracyTicked(e)) return !graphFailure_.empty();
        if (!graphFailure_.empty()) return true;
        // 外れ値の棄却 offered exactly when the pairs evaluated hold outliers
        // of the relative differences.
        entry_model::Screened want;
        graphFailure_ = screenListed(e, kEvalScreen, entry_model::relativeScreened(model_.calculated),
                                     model_.calculated, "the evaluation window's 外れ値の棄却", want);
        if (!graphFailure_.empty()) return true;
        if (e.control("BUTTON27").enabled() == want.outliers.empty()) {
            graphFailure_ = std::string("the evaluation window's 外れ値の棄却 is ") +
                            (want.outliers.empty() ? "enabled" : "not enabled") + ", the model finds " +
                            std::to_string(want.outliers.size()) + " outliers among " + pairsText(model_.calculated);
            return true;
        }
        if (!e.control("BUTTON27").enabled()) return true;
        // The name the save gives the file: the mark _JB in it.
        const auto named = [](const std::string& given) {
            if (given.find("_JB") != std::string::npos) return given;
            const size_t dot = given.rfind('.');
            return dot == std::string::npos ? given + "_JB.CSV" : given.substr(0, dot) + "_JB" + given.substr(dot);
        };
        const std::string path = a.file.empty() ? std::string() : dataPath(named(a.file));
        const bool replaced = !path.empty() && path != dataPath(a.file) && QFile::exists(QString::fromStdString(path));
        const size_t from = boxes_.size();
        // Its boxes as they show all pairs once the command has judged the
        // texts left: a text refused back to its value in force, one that
        // passes in force; an interval put in place of one too small the
        // model does not know.
        evalAllPairsBoxes_ = inForceTexts(e, kEvalWindow);
        if (const auto texts = left_.find(&kEvalWindow); texts != left_.end())
            for (const auto& [k, l] : texts->second)
                evalAllPairsBoxes_[k] = l.beyond ? l.inForce : l.replaced ? std::string() : takenAs(l.text);
        const int judging = leftMessages(kEvalWindow);
        QWidget* reject = e.control("BUTTON27").widget();
        clickAt(reject, QPoint(reject->width() / 2, reject->height() / 2));
        settle();
        const auto titled = [](const char* t) { return [t](const Shown& b) { return b.title == t; }; };
        const bool asked = takeBox(from, titled(kRejectTitle), kEvalWindow);
        // The pairs kept cannot be evaluated: said, and back to the graph window.
        const bool cannot = takeBox(
            from, [](const Shown& b) { return b.title == "BAD DATA" && b.text == kCannotRejectText; }, kEvalWindow);
        const bool offered = takeBox(from, titled(kReducedSaveTitle), kEvalWindow);
        const bool dialog = takeBox(from, [](const Shown& b) { return b.title.empty(); }, kEvalWindow);
        const bool replaceAsked = takeBox(from, titled(kReplaceTitle), kEvalWindow);
        graphBoxes(from, judging, "the evaluation window's 外れ値の棄却", kEvalWindow);
        if (!graphFailure_.empty()) return true;
        // (The pairs kept drawn since, the boxes are not read.)
        leftJudged(e, kEvalWindow, "the evaluation window's 外れ値の棄却", true);
        if (!asked) {
            graphFailure_ = "the evaluation window's 外れ値の棄却: its question did not come";
            return true;
        }
        if (cannot) {
            if (s_->windows.FORM3_OBJECT) graphFailure_ = "the evaluation window stayed after saying it cannot";
            return false;
        }
        if (!s_->windows.FORM3_OBJECT) {
            graphFailure_ = "the evaluation window's 外れ値の棄却: the window went";
            return false;
        }
        if (!offered || !dialog) {
            graphFailure_ = std::string("the evaluation window's 外れ値の棄却: ") +
                            (!offered ? "the offer to save" : "the save dialog") + " did not come";
            return true;
        }
        if (replaced != replaceAsked) {
            graphFailure_ = "the evaluation window's 外れ値の棄却: " + baseName(path) +
                            (replaced ? " exists, and no question to replace it came"
                                      : " does not exist, and a question to replace it came");
            return true;
        }
        evalRejected_ = true;
        keptPairs_ = valuesOf(want.kept);
        keptRows_ = want.kept;
        graphFailure_ = pairsDiffer("the evaluation window after its rejection", programsReducedPairs(), reducedPairs());
        if (graphFailure_.empty())
            graphFailure_ =
                scalesHold(e, kEvalWindow, "the evaluation window after its rejection", xTyped, reducedPairs());
        if (!graphFailure_.empty() || path.empty()) return true;
        Pairs read;
        const ReadBack file = readBack(path);
        for (const Row& r : file.valueLines) read.push_back({entry_model::valueOf(r.x), entry_model::valueOf(r.y)});
        if (file.lines != file.valueLines.size() || read != reducedPairs())
            graphFailure_ = baseName(path) + " holds " + pairsText(file.valueLines) + ", the evaluation window keeps " +
                            std::to_string(reducedPairs().size()) + " pairs";
        return true;
    }

    // The act's click or keys, with the Z key held from the look it names.
    // True when the program looked for it there, and so was cancelled.
    bool withZ(const Act& a, const std::function<void()>& act)
    {
        int looks = 0;
        bool cancelled = false;
        if (a.cancelAt) harness_.cancelWhen([&] { return cancelled = cancelled || ++looks >= a.cancelAt; });
        act();
        harness_.cancelWhen({});
        return cancelled;
    }

    // A click into a settings box, whose arrival checks the scale boxes
    // once there are scales to check; a text left that the range check
    // refuses waits for the next taker. Where keys follow at once (a title,
    // λ), no box may come at the click: a box up then would take them.
    void arriveInSettings(const char* box, const Act& a, bool keysFollow = false)
    {
        const size_t before = platform::dialogScript().shown.size();
        clickIn(box, a);
        const bool refuses = model_.scaled && model_.scalesLeft(true);
        if (refuses) expectBox(kScaleRefusal);
        const auto& shown = platform::dialogScript().shown;
        if (keysFollow && !refuses && shown.size() > before && typedPast_.empty())
            typedPast_ = "the click into " + std::string(box) + " showed 「" + firstLine(shown.back().text) +
                         "」, which would take the keys typed at once after it";
    }
    // A command runs the scale check first: a text left that the range
    // check refuses, which the moves of the focus left as typed, is refused
    // there (nothing else is left for it to refuse).
    // True when it refuses one.
    // Every command of the main window (an enabled control's) and every
    // Enter passes its gate first, which takes every text left (rule: no
    // command judges a text without taking it). True when it refused one.
    bool commandJudgesLeft(const char* control, int except = -1)
    {
        if (!w_->control(control).enabled()) return false;
        return gateTakes(except).refused > 0;
    }
    // Whether the gate's raise is told at once or with the act's own.
    enum class Told { AtTheGate, WithTheAct };
    // `drawsItself`: a division pick or a decimals button, which draws what
    // the gate took in the divisions or decimals it puts in force.
    // `titleEntered`: the title whose Enter passes the gate, its keys having
    // typed `enteredText` over the text selected.
    Model::Gate gateTakes(int except = -1, Told told = Told::AtTheGate, bool drawsItself = false,
                          int titleEntered = -1, const std::string& enteredText = {})
    {
        const Model::Gate g = model_.gate(model_.divisions, except);
        // What it took is the user's scale, drawn whatever it holds: at once,
        // with the titles in force over the list, as the redraw shows them;
        // the raise is told once the boxes show it.
        if (g.taken && !drawsItself && model_.divisions > 0) {
            model_.gateDrawn(except);
            model_.headingsFollowTitles();
            gateDrew_ = true;
        }
        for (int i = 0; i < g.refused; ++i) expectBox(kScaleRefusal);
        // The titles are told after the scale boxes' refusals, and before
        // the raise, which comes once the gate has passed.
        titlesToldAtGate_ = titlesTold(titleEntered, enteredText);
        if (g.raised && told == Told::AtTheGate) expectBox(kScaleRefusal);
        if (g.taken) typedBefore_ = true;
        if (g.taken && !model_.rows.empty()) unredrawnSinceOpen_ = false;
        return g;
    }
    // The graph window's chart title holds a character the files cannot
    // hold that no gate has told since its keys: the command's gate tells it
    // (true), once.
    bool chartTitleToldAtGate(const ScaleWindow& w)
    {
        if (&w != &kGraphWindow || !chartBox_ || !Model::unheldIn(*chartBox_) || chartTold_) return false;
        chartTold_ = true;
        return true;
    }
    // The box that tells the chart title's character taken off the act's
    // list; a disagreement where it did not come.
    void takeChartTitleTold(size_t from, const ScaleWindow& w, const std::string& when)
    {
        chartTold_ = true;
        const std::optional<std::string> c = chartBox_ ? Model::unheldIn(*chartBox_) : std::nullopt;
        if (!c) return;
        const std::string text = unheldText(*c);
        if (!takeBox(from, [&](const Shown& b) { return b.text == text; }, w) && graphFailure_.empty())
            graphFailure_ = when + ": no box told the chart title's 「" + *c + "」";
    }
    // The chart title a graph window opens with: the one stored, else one
    // made of the axis titles in force, each marked where it is not the
    // axis's name.
    std::string startingChartTitle(const std::string& stored) const
    {
        if (!entry_model::trim(stored).empty()) return entry_model::trim(stored);
        const std::string x = entry_model::trim(model_.titleInForce(0)), y = entry_model::trim(model_.titleInForce(1));
        return "相関性：" + x + (x == "X-axis" ? "" : "(X)") + " vs " + y + (y == "Y-axis" ? "" : "(Y)");
    }

    // The gate tells a title box that holds a character the files cannot
    // hold, naming the first such character: once for the keys that left it
    // there, and at each Enter of its own (`entered`, whose keys typed
    // `enteredText` over the text selected). The count told.
    int titlesTold(int entered = -1, const std::string& enteredText = {})
    {
        int told = 0;
        for (int r = 0; r < 2; ++r) {
            bool& left = titleLeftUnheld_[static_cast<size_t>(r)];
            const std::optional<std::string> unheld =
                firstUnheldIn(r == entered ? enteredText : r == 0 ? model_.xTitle : model_.yTitle);
            if (unheld && (left || r == entered)) {
                expectBox("BAD DATA", unheldText(*unheld));
                ++told;
            }
            left = false;
        }
        return told;
    }
    static std::optional<std::string> firstUnheldIn(const std::string& t)
    {
        std::optional<std::string> first;
        size_t at = std::string::npos;
        for (const char* c : {"\u00E9", "\u00FC"})
            if (const size_t i = t.find(c); i < at) {
                at = i;
                first = c;
            }
        return first;
    }
    // A box the act must show, by its title (kScaleRefusal: the scale
    // check's, by its text), and its whole text.
    void expectBox(const std::string& title, const std::string& text = {})
    {
        expectedTitles_.push_back(title);
        expectedTexts_.push_back(text);
        if (title == kScaleRefusal) ++refusalsExpected_;
        else if (expectedBoxes_ >= 0) ++expectedBoxes_;
    }

    // What the offer to save did, when it came: false when the command ends there.
    // A data set without a file is saved under the name the dialog is given.
    bool offerTaken(const Act& a)
    {
        Model& m = model_;
        if (!offerAsked_) return true;
        if (a.offer == Answer::Cancel) return false;
        if (a.offer != Answer::Yes) {
            // No, at OPEN and at a paste alike: the file's side file goes back
            // to what it was when opened or last saved, whatever the command
            // does next (a paste refused after it still leaves it restored).
            m.restoreStored();
            return true;
        }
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
            m.divisions = pairCount_ = 0;
            sheetMayRefuse_ = pastedSince_ = true;
            return;
        }
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const entry_model::Pasted p =
            a.kind == Act::PasteTwo ? entry_model::pasteTwoColumns(a.text) : entry_model::pasteOneColumn(a.text);
        if (p.refused) {
            // A refusal changes nothing but what it tells (left out: its λ).
            if (leave.has("refused-paste-lambda")) m.lambda = w_->text("EDIT34");
            return;
        }
        sheetMayRefuse_ = pastedSince_ = true;
        begunWith_.reset();
        if (a.kind == Act::PasteTwo) m.pastedPairs(p.pairs), begunWith_ = p.pairs;
        else m.pastedColumn(a.kind == Act::PasteX ? Box::X : Box::Y, p.column, !leave.has("neither-row"));
        // A paste of both columns counts its pairs; the model does not follow
        // what one of a column leaves of the count.
        pairCount_ = a.kind == Act::PasteTwo ? int(p.pairs.size()) : -1;
    }

    void opened(const Act& a, bool cancelled)
    {
        Model& m = model_;
        m.focus = Focus::Unknown;
        // Typed data with no file: once saved, no file is opened (the open
        // dialog does not come).
        if (!offerTaken(a) || !openDialog_ || a.file.empty()) return;
        // The side file OPEN reads is the one after the offer's answer: いいえ
        // puts back what the file held as opened, a scale edited by hand
        // into it among them, which is the user's (rule: whose a value is
        // comes from what the user did, never from a writer since).
        typedBefore_ = typedBefore_ || openedTyped(a);
        if (cancelled) {
            // Told; the window holds a new, empty data set, and no value of
            // the data before is left behind.
            expectBox("cansel", kOpenCancelledText);
            openCancelled_ = true;
            m.emptyDataSet();
            m.divisions = pairCount_ = 0;
            m.lambda = "1.00";
            calculation_ = true;
            return;
        }
        m.opened(dataPath(a.file));
        calculation_ = !m.badFiles.count(dataPath(a.file)) && m.holdsLines(dataPath(a.file));
        // Its calculation counts the pairs it lists; a file of none gives no data set.
        if (calculation_) pairCount_ = m.file.kind == entry_model::DataFile::Named ? int(m.completeRows().size()) : 0;
        // OPEN starts the count of the user's changes of the graph again;
        // the redraw of scales stored with the file is the first.
        if (calculation_) unredrawnSinceOpen_ = !(m.calculable() && openedOwnScales_);
        // A file as the test wrote it: the lines it holds that give no pair
        // are told, a heading aside.
        if (calculation_)
            for (const Fixture& f : fixtures())
                if (!f.told.empty() && dataPath(f.name) == dataPath(a.file) && bytesOf(dataPath(a.file)) == f.bytes)
                    expectBox("LEFT OUT", fileLeftOutText(f));
        if (calculation_) m.passed.clear();  // the calculation judges its scales afresh
        // OPEN calculates the pairs it lists.
        calculated_ = !m.badFiles.count(dataPath(a.file)) && m.holdsLines(dataPath(a.file)) && m.calculable();
        if (calculated_) {
            calcRows_ = m.calculated = m.rows;
            // Left out: the stored scales of a file saved with scales of data before.
            reopenedStale_ = true;
            // A file whose side file stores scales of its own is drawn with
            // them, in the divisions and decimals stored with them (a stored
            // item no list has, or no decimals a button has, read as none:
            // five, the data's); one without, in five divisions and the
            // decimals of its data. Scales stored for other pairs than the
            // file gives may give way to the automatic ones.
            const auto st = m.stored.find(m.file.path);
            const bool own = openedOwnScales_ && st != m.stored.end();
            m.divisions = own ? st->second.divisions : 5;
            m.decimals = own ? st->second.decimals : entry_model::dataDecimals(m.rows);
        } else if (calculation_) {
            // The run refuses pairs too few or without spread after it took
            // the decimals of their data (a file of no pair gives no data
            // set at all); the data stand refused, with no divisions chosen.
            m.divisions = 0;
            if (!m.completeRows().empty()) m.decimals = entry_model::dataDecimals(m.rows);
        }
    }

    // OPEN of a file whose side file records that the graph window was used
    // goes on to that window once its pairs are calculated, and only then;
    // the user comes back with its RETURN.
    void graphAfterOpen(bool cancelled)
    {
        platform::FormWindow* g = s_->windows.FORM2_OBJECT.data();
        const bool up = g && g->isVisible();
        bool expected = !cancelled && calculated_ && graphSideOpened_;
        // Scales stored for other pairs than the file gives may give way to
        // the automatic scale of these, and the window does not come up.
        if (const auto st = model_.stored.find(model_.file.path);
            expected && st != model_.stored.end() && st->second.madeFor != model_.calculated)
            expected = up;
        if (up != expected) {
            unexpected_ = up ? "the graph window came up after OPEN, its side file recording no use of it"
                             : "the graph window did not come up after OPEN of a file whose side file records it";
            return;
        }
        if (!up) return;
        QWidget* back = g->control("BUTTON7").widget();
        clickAt(back, QPoint(back->width() / 2, back->height() / 2));
        settle();
        if (g->isVisible() || !w_->isVisible()) unexpected_ = "RETURN did not bring the main window back";
        model_.focus = Focus::Unknown;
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
        for (const char* n : kScaleBoxes) v.push_back(w_->text(n));
        return v;
    }
    entry_model::Scales scalesNow()
    {
        entry_model::Scales v;
        for (size_t i = 0; i < v.size(); ++i) v[i] = w_->text(kScaleBoxes[i]);
        return v;
    }
    // The decimals button checked, -1 for none.
    int decimalsShown()
    {
        for (int d = 0; d <= windows::main::form::kMaxDecimals; ++d)
            if (w_->control(windows::main::form::decimalsButton(d)).checked()) return d;
        return -1;
    }
    int divisions()
    {
        platform::Control& c = w_->control("COMBO1");
        if (c.index() < 0 || c.index() >= c.count()) return 0;
        return std::max(0, std::atoi(entry_model::trim(c.item(c.index())).c_str()));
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
        s.lambda = w_->text("EDIT34");
        s.xTitle = w_->text("EDIT6");
        s.yTitle = w_->text("EDIT11");
        s.xCopy = w_->text("EDIT9");
        s.yCopy = w_->text("EDIT14");
        s.decimals = decimalsShown();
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
        // Left out with the moving bound: the bounds of scales shown for data
        // before the list's (after a paste, say), which the program takes
        // from the data last calculated.
        const bool settingsAct = a.kind == Act::ScaleEnter || a.kind == Act::ScaleLeave || a.kind == Act::Lambda ||
                                 a.kind == Act::Title || a.kind == Act::Decimals || a.kind == Act::Update ||
                                 a.kind == Act::Divisions;
        const bool staleBounds = leave.has("moving-bound") && staleBefore_ && settingsAct && !calculated_;
        const bool scalesHeld = !leave.has("scale") && !staleBounds;
        if (staleBounds) {
            model_.scales = model_.accepted = scalesNow();
            model_.focus = Focus::Unknown;
        }
        int refusals = 0;
        for (const std::string& b : boxes_) {
            if (!scaleRefusal(b)) continue;
            if (scalesHeld && ++refusals > refusalsExpected_)
                return "scale: a scale box was refused though no value typed into one was beyond its bounds: " + b;
            // Left out: the refusal has put the focus into a scale box.
            model_.focus = Focus::Unknown;
        }
        // Left out with the moving bound: a value accepted that the model's
        // bound (the data and the maximum the program chose) refuses; the
        // program also counts the ends of the scale it chose.
        if (scalesHeld && leave.has("moving-bound") && refusals < refusalsExpected_) {
            model_.scales = model_.accepted = scalesNow();
            model_.focus = Focus::Unknown;
        } else if (scalesHeld && refusals < refusalsExpected_)
            return "scale: " + std::to_string(refusals) + " refusals of the scale check, the model " +
                   std::to_string(refusalsExpected_);
        if (!graphFailure_.empty()) return failKind_ + ": " + graphFailure_;
        if (stuck_) return {};
        if (!unexpected_.empty()) return "question: an unexpected question: " + unexpected_;
        if (!typedPast_.empty()) return "keys: " + typedPast_;
        // Left out as graph-setting-paste-offer: a scale accepted in the graph
        // window is a change OPEN offers to save, and a paste does not.
        const bool pasteOfferLeftOut = pasteOffer_ && !offerAsked_ && leave.has("graph-setting-paste-offer");
        if (!leave.has("offer") && offerExpected_ && *offerExpected_ != offerAsked_ && !pasteOfferLeftOut)
            return std::string("offer: ") + (offerAsked_ ? "an offer to save came, with nothing to save"
                                                         : "no offer to save came, with changes not saved");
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
        if (std::string b = boxesDiffer(); !b.empty()) return b;
        if (a.kind == Act::Print)
            if (std::string p = printDiffers(a); !p.empty()) return p;
        if (a.kind == Act::Export)
            if (std::string e = exportDiffers(); !e.empty()) return e;
        if (calculation_) adoptCalculated(s);
        // A stored scale that gave way to the automatic one in λ's
        // recalculation: five divisions, the decimals in force. (OPEN's is
        // told as its dialog reads the side file: a stored scale it takes
        // is drawn in the divisions and decimals stored.)
        automaticAfter_ = false;
        if (calculated_ && a.kind == Act::Lambda && lambdaAutomatic_) {
            model_.divisions = 5;
            automaticAfter_ = true;
        }
        if (calculation_ && !calculated_) {
            sheetMayRefuse_ = uncalculatedSince_ = true;
            begunWith_ = model_.completeRows();
        }
        // λ's recalculation shows the headings as the side file has them; a
        // heading is no title chosen (one a new data set declined reset reads
        // the axis's name while the title in force stays).
        if (a.kind == Act::Lambda) {
            model_.xCopy = s.xCopy;
            model_.yCopy = s.yCopy;
            // Its calculation fills the title boxes from the titles stored,
            // as 計算 does, but for a text being mended.
            if (calculated_ && !calculation_) model_.titlesCalculated();
        }
        const bool setting = a.kind == Act::Lambda || a.kind == Act::Decimals || a.kind == Act::ScaleEnter ||
                             (a.kind == Act::Title && titleWrites_) || a.kind == Act::Update ||
                             a.kind == Act::Divisions;
        if (setting && !step.skipped && !lambdaPutBack_) model_.settingsStored();
        // Left out: a refused title committed later, cut short, by another
        // act (the headings, the boxes and the side file show it).
        if (titleRefusedOnce_ && leave.has("title-refused-committed-later")) {
            model_.xTitle = s.xTitle, model_.yTitle = s.yTitle, model_.xCopy = s.xCopy, model_.yCopy = s.yCopy;
            model_.titlesSet();
        }
        if (std::string b = settingsDiffer(s, scalesHeld); !b.empty()) return b;
        if (std::string t = titlesReadDiffer(a, setting || a.kind == Act::Title); !t.empty()) return t;
        // A title's keys store the scale in force: a text left in a scale box
        // without Enter, which no command has taken, is not it.
        if (a.kind == Act::Title && a.to == 0 && titleWrites_ && m.scaled && m.file.kind == entry_model::DataFile::Named)
            if (const std::optional<SideRecord> f = readSideRecord(sidePathOf(m.file.path))) {
                const std::pair<SideField, int> fields[] = {{kSideXMin, entry_model::XMin},
                                                            {kSideXStep, entry_model::XStep},
                                                            {kSideYMin, entry_model::YMin},
                                                            {kSideYStep, entry_model::YStep}};
                for (const auto& [field, box] : fields) {
                    const std::string got = sideField(f, field), want = entry_model::trim(m.inForce(box));
                    if (!got.empty() && entry_model::valueOf(got) != entry_model::valueOf(want))
                        return "side file: " + baseName(sidePathOf(m.file.path)) + " stores the " + kScaleNames[box] +
                               " " + inQuotes(got) + " after " + describe(a) + ", the scale in force " + inQuotes(want);
                }
            }
        // The λ in force is what every writer stores, at once: never a text
        // in its box that no calculation was made with. A λ put back leaves
        // the side file as it was, which need not hold the λ in force: the
        // answer No to an offer to save put back the file as opened, and the
        // command it came with (a refused paste) kept the data set.
        // (A file edited by hand since the last writer is left as edited by
        // a λ put back, its λ field as the user left it, whatever the
        // program reads it as.)
        const auto hand = handEdited_.find(sidePathOf(m.file.path));
        const bool asEdited = hand != handEdited_.end() && hand->second.count(bytesOf(hand->first));
        if (a.kind == Act::Lambda && m.file.kind == entry_model::DataFile::Named && m.stored.count(m.file.path) &&
            !(lambdaPutBack_ && asEdited))
            if (const std::optional<SideRecord> f = readSideRecord(sidePathOf(m.file.path))) {
                const std::string got = sideField(f, kSideLambda),
                                  want = entry_model::trim(lambdaPutBack_ ? m.stored.at(m.file.path).lambda : m.lambda);
                if (got != want && !(want.empty() && got == "1.00"))
                    return "side file: " + baseName(sidePathOf(m.file.path)) + " holds λ " + inQuotes(got) +
                           " after " + describe(a) + (lambdaPutBack_ ? ", which held λ " : ", the λ in force ") +
                           inQuotes(want);
            }
        // Nothing a writer stores was left unjudged: every interval the side
        // file holds passes the lower limit for the pairs calculated. (A
        // title's keys store the scale in force, held above: one accepted
        // for the pairs before a λ's recalculation of rows typed since is
        // the user's until a command judges it.)
        const bool graphs = a.kind == Act::Graph || a.kind == Act::Evaluate || a.kind == Act::Reject ||
                            a.kind == Act::EvaluateReduced || a.kind == Act::EvaluateReject;
        // (Nor is a side file as the user edited it by hand, which no writer
        // has written since.)
        if ((setting || graphs || (a.kind == Act::Title && a.to != 0)) && m.file.kind == entry_model::DataFile::Named &&
            !m.calculated.empty() && scalesHeld && !leave.has("stale-scales") && !asEdited)
            if (std::string f = storedIntervalsHold(readSideRecord(sidePathOf(m.file.path)), m.calculated); !f.empty())
                return "side file: " + baseName(sidePathOf(m.file.path)) + " stores the " + f +
                       ", whose divisions span less than a fifteenth of the pairs calculated";
        if (a.kind == Act::Decimals) {
            if (decimalsHeld_ && scalesHeld)
                if (std::string f = fitsTheData(s.scales, m.calculated); !f.empty())
                    return f + " (shown in other decimals)";
            model_.decimalsShownAnew(scalesNow());
        }
        const bool bound = m.file.kind == entry_model::DataFile::Named;
        if (s.file != (bound ? m.file.path : std::string()))
            return "file: the data set belongs to " + (s.file.empty() ? std::string("no file") : baseName(s.file)) +
                   ", the model " + (bound ? baseName(m.file.path) : fileText(m.file));
        if (std::string c = caretOutOfView(); !c.empty()) return c;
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
            // The pairs calculated are the rows listed, as the window shows them.
            const std::vector<Row>& rows = calcRows_;
            if (std::string f = figuresDiffer(rows); !f.empty()) return f;
            sheet_ = Sheet{rows, model_.lambda};
            sheetMayRefuse_ = pastedSince_ = uncalculatedSince_ = false;
            // 計算 always scales the axes itself, and so does OPEN of a file
            // that stores no scales of its own: the decimals of the data,
            // five divisions, and the scales the rules give for the pairs.
            if (scalesHeld && !leave.has("auto-scales") &&
                (a.kind == Act::Calculate || (a.kind == Act::Open && !openedOwnScales_) || automaticAfter_))
                if (std::string f = automaticScalesDiffer(s, rows, model_.decimals); !f.empty()) return f;
            // Left out: scales stored for data before these, which a
            // reopened file or λ's recalculation shows.
            const bool stale = (reopenedStale_ || staleBefore_) && leave.has("stale-scales");
            // Scales the user typed are shown as typed, whatever they hold.
            if (typedBefore_) model_.typedScales = true;
            const std::string f = fitsTheData(s.scales, rows);
            if (!f.empty() && scalesHeld && !stale && !typedBefore_) return f;
            model_.fitted(scalesNow(), model_.decimals, true, a.kind != Act::Lambda);
            if (!f.empty() && !typedBefore_) model_.ownScales = false;  // still those of data before
        }
        if (std::string f = sideFileDiffers(a, s); !f.empty()) return f;
        return {};
    }

    // What the calculation of 計算 and OPEN shows of the settings: lambda
    // and the titles from the data set's side file (1.00 and those shown
    // without one), the decimals of the data until the user chose them;
    // a refusal empties lambda and the scales, as the data stand refused.
    void adoptCalculated(const Seen& s)
    {
        Model& m = model_;
        const auto st = m.file.kind == entry_model::DataFile::Named ? m.stored.find(m.file.path) : m.stored.end();
        const std::string lambdaStored = st == m.stored.end() || st->second.lambda.empty() ? "1.00" : st->second.lambda;
        if (s.lambda == lambdaStored || s.lambda.empty()) m.lambda = s.lambda;
        // Left out: OPEN of a file with no pair shows the λ of a data set erased before.
        if (!calculated_ && current_.kind == Act::Open && LeaveOut::fromEnvironment().has("open-no-data-lambda"))
            m.lambda = s.lambda;
        if (calculated_ && !LeaveOut::fromEnvironment().has("calc-titles")) {
            // The titles as the boxes held them, blanks around them gone,
            // shown over the list too; the decimals those of the data, or
            // those stored with the data set's own scales.
            // The calculation fills the boxes from the titles stored, but
            // for a text being mended.
            m.titlesCalculated();
            // Shown over the list too, whether the scales are those stored
            // or the automatic ones.
            m.headingsFollowTitles();
        } else if (calculated_) {
            m.xTitle = s.xTitle;
            m.yTitle = s.yTitle;
            m.xCopy = s.xCopy;
            m.yCopy = s.yCopy;
        } else {
            titlesUncalculated();
        }
        if (!calculated_) {
            m.scales = m.accepted = {};
            m.scaled = false;
        }
    }

    // The title boxes and headings OPEN's calculation leaves when it does not
    // run: a list of no row stops it before them (as OPEN put them); a run
    // stopped with the Z key leaves a new data set, its titles the axes'
    // names, over the list too; fewer than
    // two pairs (lines of one value listed, and left out by the run) are too
    // few, and the boxes and headings name the axes; pairs without spread
    // leave the data to be corrected, the title boxes emptied with the
    // scales and the headings as they were.
    void titlesUncalculated()
    {
        Model& m = model_;
        const size_t pairs = m.completeRows().size();
        if (current_.kind != Act::Open || (pairs == 0 && m.kept.empty() && !openCancelled_)) return;
        if (pairs < 2 || openCancelled_) {
            m.xTitle = m.xCopy = "X-axis";
            m.yTitle = m.yCopy = "Y-axis";
        } else {
            m.xTitle = m.yTitle = "";
        }
    }

    // The file EXPORT wrote, read as a spreadsheet reads it: two lines of
    // headings, the titles in force in the second, then a line for each row
    // of the list, its number, X and Y as the list shows them.
    std::string exportDiffers() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& f : std::filesystem::directory_iterator(dir_.path().toStdString() + "/EXPORT_F"))
            files.push_back(f.path());
        if (!exported_) return files.empty() ? std::string() : "export: a file was written: " + files[0].filename().string();
        if (files.size() != 1) return "export: " + std::to_string(files.size()) + " files were written";
        std::ifstream in(files[0], std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(in)), {});
        QStringDecoder cp932("windows-31j");
        const std::string text = QString(cp932(QByteArray::fromStdString(raw))).toStdString();
        // The cells of a line, a quoted cell's commas and doubled quotes its own.
        const auto cells = [](const std::string& line) {
            std::vector<std::string> c(1);
            bool quoted = false;
            for (size_t i = 0; i < line.size(); ++i) {
                const char ch = line[i];
                if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') c.back() += line[++i];
                else if (ch == '"') quoted = !quoted;
                else if (ch == ',' && !quoted) c.emplace_back();
                else c.back() += ch;
            }
            return c;
        };
        std::vector<std::vector<std::string>> lines;
        std::stringstream ls(text);
        for (std::string line; std::getline(ls, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(cells(line));
        }
        const Model& m = model_;
        const auto cell = [&](size_t line, size_t k) {
            return line < lines.size() && k < lines[line].size() ? entry_model::trim(lines[line][k]) : std::string("(none)");
        };
        const std::string x = entry_model::trim(m.titleInForce(0)), y = entry_model::trim(m.titleInForce(1));
        if (cell(1, 2) != x || cell(1, 3) != y)
            return "export: the file is headed " + inQuotes(cell(1, 2)) + " / " + inQuotes(cell(1, 3)) +
                   ", the titles in force " + inQuotes(x) + " / " + inQuotes(y);
        if (lines.size() != m.rows.size() + 2)
            return "export: the file holds " + std::to_string(lines.size() - std::min<size_t>(2, lines.size())) +
                   " rows, the list " + std::to_string(m.rows.size());
        for (size_t i = 0; i < m.rows.size(); ++i)
            if (cell(i + 2, 1) != std::to_string(i + 1) || cell(i + 2, 2) != entry_model::trim(m.rows[i].x) ||
                cell(i + 2, 3) != entry_model::trim(m.rows[i].y))
                return "export: its line " + std::to_string(i + 3) + " reads " + inQuotes(cell(i + 2, 1)) + " " +
                       inQuotes(cell(i + 2, 2)) + " " + inQuotes(cell(i + 2, 3)) + ", the list's row " +
                       std::to_string(i + 1) + " " + m.rows[i].x + " | " + m.rows[i].y;
        return {};
    }

    // The boxes shown against those the act must show: their number where
    // the model knows it, and each title it names.
    std::string boxesDiffer() const
    {
        int shown = 0;
        std::multiset<std::string> titles;
        for (size_t i = 0; i < boxes_.size(); ++i) {
            const Shown& b = shown_[i];
            if (scaleRefusal(boxes_[i])) {
                if (b.title != "BAD DATA" || (b.text != kOutOfRangeText && b.text != kTooSmallText))
                    return "boxes shown: the scale check's box " + inQuotes(b.title) + " reads " + inQuotes(b.text);
                continue;
            }
            ++shown;
            titles.insert(boxes_[i].substr(0, boxes_[i].find(':')));
        }
        for (size_t e = 0; e < expectedTitles_.size(); ++e) {
            const std::string& t = expectedTitles_[e];
            if (t == kScaleRefusal) continue;
            auto it = titles.find(t);
            if (it == titles.end()) return "boxes shown: no box " + inQuotes(t) + " came";
            titles.erase(it);
            const std::string& want = expectedTexts_[e];
            if (want.empty()) continue;
            const bool said = std::any_of(shown_.begin(), shown_.end(),
                                          [&](const Shown& b) { return b.title == t && b.text == want; });
            if (!said) {
                std::string texts;
                for (const Shown& b : shown_)
                    if (b.title == t) texts += (texts.empty() ? "" : ", ") + inQuotes(b.text);
                return "boxes shown: the box " + inQuotes(t) + " reads " + texts + ", the model " + inQuotes(want);
            }
        }
        if (expectedBoxes_ >= 0 && shown != expectedBoxes_)
            return "boxes shown: " + std::to_string(shown) + " boxes, the model " + std::to_string(expectedBoxes_);
        return {};
    }

    // Lambda, the titles with their copies, the decimals and the scale
    // boxes as texts.
    std::string settingsDiffer(const Seen& s, bool scalesHeld)
    {
        Model& m = model_;
        if (const int n = divisions(); n != m.divisions)
            return "divisions: the division list shows " + std::to_string(n) + ", the model " +
                   std::to_string(m.divisions);
        if (s.lambda != m.lambda) return "lambda: the λ box reads " + inQuotes(s.lambda) + ", the model " + inQuotes(m.lambda);
        if (s.xTitle != m.xTitle || s.yTitle != m.yTitle || s.xCopy != m.xCopy || s.yCopy != m.yCopy)
            return "titles: the titles read " + inQuotes(s.xTitle) + " / " + inQuotes(s.yTitle) + " (copies " +
                   inQuotes(s.xCopy) + " / " + inQuotes(s.yCopy) + "), the model " + inQuotes(m.xTitle) + " / " +
                   inQuotes(m.yTitle) + " (copies " + inQuotes(m.xCopy) + " / " + inQuotes(m.yCopy) + ")";
        if (redrawn_) {
            // Shown in other decimals, the scales stay those of the data they were made for.
            const bool own = m.ownScales;
            m.fitted(scalesNow(), m.decimals, false);
            m.ownScales = own;
        }
        if (s.decimals != m.decimals)
            return "decimals: the decimals button " + std::to_string(s.decimals) + " is checked, the model " +
                   std::to_string(m.decimals);
        if (calculated_ || !scalesHeld) return {};
        // Left out: a check of blank scale boxes writes numbers into them.
        if (m.scales == entry_model::Scales{} && LeaveOut::fromEnvironment().has("blank-scales")) return {};
        // What a scale act shows in the maximum boxes follows from the
        // others; a refusal's restore is held where it is not left out.
        // The redraw that follows a setting shows the maxima anew.
        const bool typed = current_.kind == Act::ScaleEnter || current_.kind == Act::ScaleLeave ||
                           current_.kind == Act::Title || current_.kind == Act::Lambda ||
                           current_.kind == Act::Decimals || current_.kind == Act::Update ||
                           current_.kind == Act::Divisions || current_.kind == Act::Graph ||
                           current_.kind == Act::Evaluate || current_.kind == Act::Reject ||
                           current_.kind == Act::EvaluateReduced || current_.kind == Act::EvaluateReject ||
                           gateDrew_;
        if (typed) {
            m.scales[entry_model::XMax] = s.scales[entry_model::XMax];
            m.scales[entry_model::YMax] = s.scales[entry_model::YMax];
            if (scaleRefused_ && LeaveOut::fromEnvironment().has("scale-restore")) m.scales = scalesNow();
        }
        for (size_t i = 0; i < s.scales.size(); ++i)
            if (s.scales[i] != m.scales[i])
                return std::string("scale: the ") + kScaleNames[i] + " box reads " + inQuotes(s.scales[i]) +
                       ", the model " + inQuotes(m.scales[i]);
        if (typed) m.accepted[entry_model::XMax] = m.scales[entry_model::XMax],
                   m.accepted[entry_model::YMax] = m.scales[entry_model::YMax];
        return maximaDiffer(s);
    }

    // The boxes of an axis whose scale is the one in force show where it
    // ends: the maximum is the minimum and the divisions the list shows of
    // the interval, in the decimals in use.
    std::string maximaDiffer(const Seen& s)
    {
        const Model& m = model_;
        const int n = m.divisions;
        if (!m.scaled || n <= 0) return {};
        for (const auto& [lo, step, hi] : {std::array{entry_model::XMin, entry_model::XStep, entry_model::XMax},
                                           std::array{entry_model::YMin, entry_model::YStep, entry_model::YMax}}) {
            const auto value = [](const std::string& t) { return entry_model::valueOf(entry_model::trim(t)); };
            if (entry_model::trim(s.scales[hi]).empty() || entry_model::trim(s.scales[step]).empty()) continue;
            if (m.undrawn[size_t(lo == entry_model::XMin ? 0 : 1)]) continue;
            if (value(s.scales[lo]) != value(m.accepted[lo]) || value(s.scales[step]) != value(m.accepted[step]))
                continue;
            const double end = entry_model::roundTo(value(s.scales[lo]) + n * value(s.scales[step]), m.decimals);
            if (std::fabs(end - value(s.scales[hi])) > 1e-9 * std::max(1.0, std::fabs(end)))
                return std::string("scale: the ") + kScaleNames[hi] + " box reads " + inQuotes(s.scales[hi]) +
                       " beside " + inQuotes(s.scales[lo]) + " and " + std::to_string(n) + " intervals of " +
                       inQuotes(s.scales[step]) + ", which end at " + entry_model::fixed(end, m.decimals);
        }
        return {};
    }

    // The titles in force as the readers of the boxes take them: the side
    // file a setting has just written (the refusal of a title rewrites it
    // too), and the titles the monitor plot draws with.
    std::string titlesReadDiffer(const Act& a, bool stores) const
    {
        const Model& m = model_;
        const bool leftOut = titleRefusedOnce_ && LeaveOut::fromEnvironment().has("title-refused-committed-later");
        if (stores && !leftOut && m.file.kind == entry_model::DataFile::Named) {
            const auto st = m.stored.find(m.file.path);
            const std::optional<SideRecord> f = readSideRecord(sidePathOf(m.file.path));
            if (st != m.stored.end() && f) {
                const std::string want[] = {entry_model::trim(st->second.xTitle), entry_model::trim(st->second.yTitle)};
                const std::string got[] = {sideField(f, kSideXTitle), sideField(f, kSideYTitle)};
                if (got[0] != want[0] || got[1] != want[1])
                    return "side file: " + baseName(sidePathOf(m.file.path)) + " holds the titles " + inQuotes(got[0]) +
                           " / " + inQuotes(got[1]) + " after " + describe(a) + ", the titles in force " +
                           inQuotes(want[0]) + " / " + inQuotes(want[1]);
            }
        }
        if (!m.scaled || m.rows.empty() || (titleRefusedOnce_ && LeaveOut::fromEnvironment().has("title-refused-plotted")))
            return {};
        const present::plot::MonitorInput plot =
            windows::main::calc::monitorInput(*w_, windows::main::calc::MonitorSource::Redraw);
        const std::string want[] = {entry_model::trim(m.titleInForce(0)), entry_model::trim(m.titleInForce(1))};
        if (entry_model::trim(plot.xTitle) != want[0] || entry_model::trim(plot.yTitle) != want[1])
            return "plot: the monitor plot draws the titles " + inQuotes(plot.xTitle) + " / " + inQuotes(plot.yTitle) +
                   ", the titles in force " + inQuotes(want[0]) + " / " + inQuotes(want[1]);
        return {};
    }

    // The scales and decimals a calculation chooses itself for its pairs.
    // `d`: the decimals they are scaled in (those of the data but for λ's
    // recalculation after the user's change of the graph).
    std::string automaticScalesDiffer(const Seen& s, const std::vector<Row>& rows, int d) const
    {
        if (s.decimals != d)
            return "auto-scale: the decimals button " + std::to_string(s.decimals) + " is checked, the model " +
                   std::to_string(d);
        const std::string l = entry_model::trim(model_.lambda);
        const double lambda = l.empty() ? 1.0 : entry_model::valueOf(l);
        const entry_model::Figures fig = entry_model::figuresOf(rows, lambda);
        double xs = 1e300, xl = -1e300, ys = 1e300, yl = -1e300;
        bool below = false;
        for (const Row& r : rows) {
            const double x = entry_model::valueOf(r.x), y = entry_model::valueOf(r.y);
            xs = std::min(xs, x), xl = std::max(xl, x), ys = std::min(ys, y), yl = std::max(yl, y);
            below = below || x < 0 || y < 0;
        }
        // Below zero the X axis holds what the plots beside draw on it: the
        // pairs' means and the points of the structural line they are
        // attributed to.
        if (below)
            for (const Row& r : rows) {
                const double x = entry_model::valueOf(r.x), y = entry_model::valueOf(r.y);
                std::vector<double> v = {(x + y) / 2};
                if (fig.structuralSlope) {
                    // A point within the residue of the terms it is made of
                    // (a millionth of a millionth of their size) of a decimal
                    // of up to six places is that decimal: the pair's X as
                    // written, for a pair on the line.
                    const double a = *fig.structuralIntercept, b = *fig.structuralSlope;
                    const double t = entry_model::attributedX(r, a, b, lambda);
                    const double terms = std::max({std::fabs(x), std::fabs(y), std::fabs(a), std::fabs(b * x)});
                    const double written = std::nearbyint(t * 1e6) / 1e6;
                    v.push_back(std::fabs(t - written) <= 1e-12 * terms ? (written == 0 ? 0.0 : written) : t);
                }
                for (double t : v)
                    if (std::isfinite(t)) xs = std::min(xs, t), xl = std::max(xl, t);
            }
        // A value computed a rounding error either side of a unit of the
        // last decimal may take the axis either way (a point of the line a
        // rounding error beyond the largest X may widen the interval).
        const auto differs = [&](size_t from, double lo, double hi) -> std::string {
            const double e = 1e-9 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
            const std::array<std::array<double, 2>, 4> shifts = {{{0, 0}, {-e, -e}, {e, e}, {0, e}}};
            std::string first;
            for (const auto& [loShift, hiShift] : shifts)
                for (double slack : {1e-9, 0.0}) {
                    const entry_model::AxisScale a = entry_model::autoScale(lo + loShift, hi + hiShift, d, 5, slack);
                    const std::array<double, 3> want = {a.min, a.step, a.max};
                    std::string f;
                    for (size_t i = 0; i < 3 && f.empty(); ++i)
                        if (s.scales[from + i] != entry_model::fixed(want[i], d))
                            f = std::string("auto-scale: the ") + kScaleNames[from + i] + " box reads " +
                                inQuotes(s.scales[from + i]) + ", the rules give " +
                                inQuotes(entry_model::fixed(want[i], d)) + " for the pairs calculated";
                    if (f.empty()) return {};
                    if (first.empty()) first = f;
                }
            return first;
        };
        if (std::string f = differs(entry_model::XMin, xs, xl); !f.empty()) return f;
        return differs(entry_model::YMin, ys, yl);
    }

    // Whether `shown` is the text `write` makes of the model's figures, or
    // of figures a rounding error either side of them: an intercept is the
    // difference of terms far larger than itself when X lies far from 0 (a
    // mean X of 452,407 by a slope of 0.00035), and the program's sums and
    // the model's part ways in the last eight digits, which turns a place
    // shown only where the figure stands at its turn.
    // A figure too wide for its picture is written with all its digits:
    // then the figures the text shows, its last numbers, are read back,
    // each within half its last place and that error of the model's, and
    // written again as the text.
    template <class Write>
    static bool writtenAs(const std::string& shown, const std::vector<double>& figures, const Write& write)
    {
        const auto tolerance = [&](size_t i) { return 1e-7 * std::max(1.0, std::fabs(figures[i])); };
        int ways = 1;
        for (size_t i = 0; i < figures.size(); ++i) ways *= 3;
        for (int w = 0; w < ways; ++w) {
            std::vector<double> v = figures;
            for (size_t i = 0, code = size_t(w); i < v.size(); ++i, code /= 3)
                v[i] += (double(code % 3) - 1) * tolerance(i);
            if (write(v) == shown) return true;
        }
        if (figures.empty()) return false;
        static const QRegularExpression number(QStringLiteral("[-+]?[0-9]+(\\.[0-9]*)?"));
        std::vector<std::string> numbers;
        for (auto it = number.globalMatch(QString::fromStdString(shown)); it.hasNext();)
            numbers.push_back(it.next().captured(0).toStdString());
        if (numbers.size() < figures.size()) return false;
        std::vector<double> read;
        for (size_t i = 0; i < figures.size(); ++i) {
            const std::string& t = numbers[numbers.size() - figures.size() + i];
            const size_t point = t.find('.');
            const double place = point == std::string::npos ? 1.0 : std::pow(10.0, -double(t.size() - point - 1));
            read.push_back(std::strtod(t.c_str(), nullptr));
            if (!(std::fabs(read.back() - figures[i]) <= place / 2 + tolerance(i))) return false;
        }
        return write(read) == shown;
    }

    // The last level text a drawing wrote at (x, y), after `from`.
    static std::optional<std::string> lastTextAt(const std::vector<platform::RecordingCanvas::Entry>& e, size_t from,
                                                 double x, double y)
    {
        std::optional<std::string> found;
        for (size_t i = from; i < e.size(); ++i)
            if (e[i].op.kind == platform::DrawOp::Kind::Text && e[i].op.p1 == QPointF(x, y))
                found = e[i].op.text.toStdString();
        return found;
    }

    // Where a window writes its results text, a line `step` below the one
    // before, and the captions of the lines the model speaks of: N, the
    // means, the least-squares line and the structural line.
    struct ResultsPlace {
        int x, y, step;
        std::string n, meanX, meanY, line, structural;
    };
    static const ResultsPlace& mainResults()
    {
        static const ResultsPlace place{330,
                                        210,
                                        30,
                                        "標本数　　　" + std::string(37, ' ') + "N  = ",
                                        "平均値(X-axis)" + std::string(30, ' ') + "MEAN_X  = ",
                                        "平均値(Y-axis)" + std::string(30, ' ') + "MEAN_Y  = ",
                                        "直線回帰式(linear regression)   　　" + std::string(10, ' ') + "   y  = ",
                                        "直線関係式(linear structural relationship)    " + std::string("   y' = ")};
        return place;
    }
    static const ResultsPlace& graphPanel()
    {
        static const ResultsPlace place{530,
                                        540,
                                        14,
                                        "標本数                N  = ",
                                        "平均値(X)        MEAN_X  = ",
                                        "平均値(Y)        MEAN_Y  = ",
                                        "直線回帰式   　       y  = ",
                                        "直線関係式            y' = "};
        return place;
    }

    // A results text as a window shows it (each line last written at its
    // place) against the model's figures of the pairs it speaks of, written
    // as the results text writes them: N, the means, the least-squares line
    // and, where the model has one, the structural line of λ.
    static std::string resultsShownDiffer(const std::vector<platform::RecordingCanvas::Entry>& e, size_t from,
                                          const ResultsPlace& place, const entry_model::Figures& want, double lambda,
                                          const std::string& where)
    {
        using Value = std::function<std::string(const std::vector<double>&)>;
        struct Line {
            int k;  // its row among the lines
            const char* name;
            const std::string& caption;
            std::vector<double> figures;
            Value value;
        };
        const Value count = [&](const std::vector<double>&) { return entry_model::countText(want.n); };
        const Value figure = [](const std::vector<double>& v) { return entry_model::figureText(v[0]); };
        const auto equation = [](const char* tail) -> Value {
            return [tail](const std::vector<double>& v) { return entry_model::lineText(v[0], v[1], tail); };
        };
        std::vector<Line> lines = {
            {0, "N", place.n, {}, count},
            {1, "MEAN_X", place.meanX, {want.meanX}, figure},
            {2, "MEAN_Y", place.meanY, {want.meanY}, figure},
            {5, "least-squares line", place.line, {want.intercept, want.slope}, equation(" x ")}};
        if (const std::optional<double> b = want.structuralSlope)
            lines.push_back(
                {7, "structural line", place.structural, {*want.structuralIntercept, *b}, equation(" x'")});
        for (const Line& l : lines) {
            const int y = place.y + place.step * l.k;
            const auto write = [&](const std::vector<double>& v) { return l.caption + l.value(v); };
            const std::optional<std::string> shown = lastTextAt(e, from, place.x, y);
            char lam[40];
            std::snprintf(lam, sizeof lam, " (λ %.10g)", lambda);
            if (!shown)
                return where + " shows no " + l.name + ", the model's reads " + inQuotes(write(l.figures)) +
                       (l.k == 7 ? lam : "");
            if (!writtenAs(*shown, l.figures, write))
                return where + " shows " + inQuotes(*shown) + " as its " + l.name + ", the model's reads " +
                       inQuotes(write(l.figures)) + (l.k == 7 ? lam : "");
        }
        return {};
    }

    // The pairs calculated, with the λ in force, as the main window shows
    // them after the calculation: each sample's row of its table (its
    // count, largest, smallest, mean and standard deviation), then N, the
    // means and both lines of the results text.
    std::string figuresDiffer(const std::vector<Row>& rows) const
    {
        const std::string l = entry_model::trim(model_.lambda);
        const double lambda = l.empty() ? 1.0 : entry_model::valueOf(l);
        const std::vector<platform::RecordingCanvas::Entry>& e = calcDrawn_.entries();
        const char* const labels[] = {"  X-axis   ", "  Y-axis   "};
        const double rowsAt[] = {120, 139};
        for (int side = 0; side < 2; ++side) {
            std::vector<double> v;
            for (const Row& r : rows) v.push_back(entry_model::valueOf(side ? r.y : r.x));
            double max = -1e300, min = 1e300, mean = 0, ss = 0;
            for (const double x : v) max = std::max(max, x), min = std::min(min, x), mean += x;
            if (!v.empty()) mean /= double(v.size());
            for (const double x : v) ss += (x - mean) * (x - mean);
            const double sd = v.size() >= 2 ? std::sqrt(ss / double(v.size() - 1)) : 0.0;
            const auto write = [&](const std::vector<double>& f) {
                return entry_model::sampleRow(labels[side], v.size(), max, min, f[0], f[1]);
            };
            const std::optional<std::string> shown = lastTextAt(e, 0, 320, rowsAt[side]);
            if (!shown || !writtenAs(*shown, {mean, sd}, write))
                return "calculation: the table of the samples " +
                       (shown ? "shows " + inQuotes(*shown) : std::string("shows no row")) + ", the model's of " +
                       pairsText(rows) + " reads " + inQuotes(write({mean, sd}));
        }
        return resultsShownDiffer(e, 0, mainResults(), entry_model::figuresOf(rows, lambda), lambda,
                                  "figures: the main window");
    }

    // A printer's page against the model: refused only while no calculation
    // is in force for the data set (a new one begun since), otherwise the
    // last calculation whole: its N, means, both lines, r and rs on the
    // results sheet, its pairs under its N on the listing, and the titles
    // in force over both.
    std::string printDiffers(const Act& a) const
    {
        const LeaveOut& leave = LeaveOut::fromEnvironment();
        const char* name = a.row == 0 ? "the results sheet" : "the pair listing";
        // Refused with no pairs at all, or with pairs no calculation has
        // taken yet (a paste, a calculation refused or stopped).
        const auto refusal = std::find_if(shown_.begin(), shown_.end(), [](const Shown& b) {
            return b.title == "NOT CALCULATE" && (b.text == kNotCalculatedText || b.text == kCalculateFirstText);
        });
        const bool refused = refusal != shown_.end();
        const bool asked = std::any_of(shown_.begin(), shown_.end(), [](const Shown& b) { return b.title == kSheetTitle; });
        if (refused) {
            if (!printed_.empty()) return std::string("print: ") + name + " printed after its refusal";
            // Its second line names what the list lacks: any pair, or their calculation.
            const std::vector<Row> listed = model_.completeRows();
            if (refusal->text != (listed.empty() ? kNotCalculatedText : kCalculateFirstText))
                return std::string("print: ") + name + " refused with " + inQuotes(refusal->text) + ", the list holding " +
                       pairsText(listed);
            if (!sheetMayRefuse_)
                return std::string("print: ") + name + " refused, the calculation of " + pairsText(sheet_->rows) +
                       " in force";
            return {};
        }
        // Pairs pasted are no calculation's: a sheet of the one before would
        // speak of pairs the list no longer shows.
        if (pastedSince_) return std::string("print: ") + name + " printed after a paste without 計算\n" + printed_;
        if (a.row == 0 && !asked) return "print: 計算結果の印刷 did not ask whether to print all pairs";
        if (printed_.empty()) return std::string("print: ") + name + " printed nothing, and said nothing";
        if (!sheet_ && a.row == 0) return std::string("print: ") + name + " printed with no calculation made\n" + printed_;
        const QString page = QString::fromStdString(printed_);
        const auto found = [&](const char* pattern) {
            return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::MultilineOption).match(page);
        };
        const auto told = [&](const std::string& what) {
            return "print: " + std::string(name) + " " + what + "\n" + printed_;
        };
        // Titles: the last committed, trimmed, whatever a box holds.
        if (!(titleRefusedOnce_ && leave.has("title-refused-printed"))) {
            const QRegularExpressionMatch t = found("相 関 性 ：(.*)$");
            const std::string want = entry_model::trim(model_.titleInForce(0)) + " vs " +
                                     entry_model::trim(model_.titleInForce(1));
            // The page's words as one line, however many blanks stand
            // between them (an empty title leaves " vs " short of its blanks).
            const std::string got = QString::fromStdString(t.captured(1).toStdString()).simplified().toStdString();
            const std::string wanted = QString::fromStdString(want).simplified().toStdString();
            // The line is printed whole on one line: long titles run off the
            // paper's edge, some sixty columns on or more.
            int columns = 0;
            for (const QChar ch : t.captured(0))
                columns += ch.unicode() < 0x80 || (ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F) ? 1 : 2;
            const bool offThePaper = columns >= 60 && wanted.starts_with(got);
            if (!t.hasMatch() || (got != wanted && !offThePaper))
                return told("is headed " + inQuotes(t.captured(0).toStdString()) + ", the titles in force " +
                            inQuotes(want));
        }
        if (a.row == 1) {
            // Each pair by its number, X and Y, as many as N: the pairs of
            // the last calculation, or those a paste of both columns listed.
            std::map<size_t, Row> listed;
            const QString value = QStringLiteral("([-+]?[0-9.]+(?:[eE][-+]?[0-9]+)?)");
            QRegularExpression pair(QStringLiteral("(?:^|\\s)(\\d+) +") + value + QStringLiteral(" +") + value +
                                    QStringLiteral("(?=\\s|$)"));
            for (auto it = pair.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch p = it.next();
                listed[p.captured(1).toULongLong()] = {p.captured(2).toStdString(), p.captured(3).toStdString()};
            }
            const QRegularExpressionMatch n = found("Ｎ\\s+： (\\d+)");
            const auto differ = [&](const std::vector<Row>& rows) -> std::string {
                if (!n.hasMatch() || n.captured(1).toULongLong() != rows.size())
                    return "prints N " + n.captured(1).toStdString() + " over " + std::to_string(rows.size()) + " pairs";
                for (size_t i = 0; i < rows.size(); ++i) {
                    const auto it = listed.find(i + 1);
                    if (it == listed.end() || entry_model::valueOf(it->second.x) != entry_model::valueOf(rows[i].x) ||
                        entry_model::valueOf(it->second.y) != entry_model::valueOf(rows[i].y))
                        return "lists pair " + std::to_string(i + 1) + " as " +
                               (it == listed.end() ? std::string("nothing") : it->second.x + " | " + it->second.y) +
                               ", not " + rows[i].x + " | " + rows[i].y;
                }
                if (listed.count(rows.size() + 1)) return "lists more pairs than its N";
                return {};
            };
            const std::string calculated = sheet_ ? differ(sheet_->rows) : std::string("(no calculation)");
            if (calculated.empty()) return {};
            const std::string asListed =
                sheetMayRefuse_ && begunWith_ ? differ(*begunWith_) : std::string("(no data set begun since)");
            if (asListed.empty()) return {};
            return told(calculated + (sheet_ ? ", the last calculation's " + pairsText(sheet_->rows) : std::string()) +
                        "; as the pairs the data set began with " + asListed);
        }
        const std::vector<Row>& rows = sheet_->rows;
        const std::string l = entry_model::trim(sheet_->lambda);
        const entry_model::Figures want = entry_model::figuresOf(rows, l.empty() ? 1.0 : entry_model::valueOf(l));
        // A figure as printed, within half a unit of its last decimal (or
        // the sums' own error, far from 0, or that of sums of values of
        // `size`: a mean of a million and minus a million lies where its
        // printed text rounds to within what their sum's last bits hold). A
        // figure wider than its picture is printed whole after a "%".
        const auto differs = [&](const QString& printedText, double v, double size = 0) {
            QString t = printedText;
            t.remove(QLatin1Char('+'));
            t.remove(QLatin1Char('%'));
            t = t.trimmed();
            bool ok = false;
            const double p = t.toDouble(&ok);
            const qsizetype dot = t.indexOf(QLatin1Char('.'));
            const double half = 0.5 * std::pow(10.0, -(dot < 0 ? 0 : int(t.size() - dot - 1)));
            return !ok || std::fabs(p - v) > std::max({half * (1 + 1e-9), 1e-7 * std::fabs(v), half + 1e-12 * size});
        };
        const char* number = "(%? ?[-+]?[0-9]+\\.?[0-9]*)";
        // A sample's row: N, then its maximum, minimum, mean and SD in four
        // decimals, which may run into each other when they are wide.
        const auto sample = [&](const char* axis) {
            const QRegularExpressionMatch row = found((std::string(axis) + " {2,}(\\d+) +(.*)$").c_str());
            std::vector<QString> v;
            static const QRegularExpression figure(QStringLiteral("[-+]?[0-9]*\\.[0-9]{4}"));
            for (auto it = figure.globalMatch(row.captured(2)); it.hasNext();) v.push_back(it.next().captured(0));
            return std::pair{row.hasMatch() ? row.captured(1) : QString(), v};
        };
        const auto [xN, xs] = sample("X-axis");
        const auto [yN, ys] = sample("Y-axis");
        if (xN.toULongLong() != want.n || yN.toULongLong() != want.n || xs.size() < 3 || ys.size() < 3)
            return told("prints N " + xN.toStdString() + " / " + yN.toStdString() + ", the calculation " +
                        std::to_string(want.n));
        const auto sizeOf = [&](bool x) {
            double size = 0;
            for (const Row& r : rows) size = std::max(size, std::fabs(entry_model::valueOf(x ? r.x : r.y)));
            return size * static_cast<double>(rows.size());
        };
        if (differs(xs[2], want.meanX, sizeOf(true)) || differs(ys[2], want.meanY, sizeOf(false)))
            return told("prints the means " + xs[2].toStdString() + " / " + ys[2].toStdString() +
                        ", the calculation's " + std::to_string(want.meanX) + " / " + std::to_string(want.meanY));
        const QRegularExpressionMatch r = found((std::string("pearson correlation coefficient\\)： +") + number).c_str());
        const QRegularExpressionMatch rs = found((std::string("\\(rs\\) +： +") + number).c_str());
        if (!r.hasMatch() || differs(r.captured(1), want.r) || (rs.hasMatch() && differs(rs.captured(1), want.rs)))
            return told("prints r " + r.captured(1).toStdString() + ", rs " + rs.captured(1).toStdString() +
                        ", the calculation's " + std::to_string(want.r) + ", " + std::to_string(want.rs));
        const QRegularExpressionMatch ls = found((std::string("\\by = +") + number + " *" + number + " x").c_str());
        if (!ls.hasMatch() || differs(ls.captured(1), want.intercept) || differs(ls.captured(2), want.slope))
            return told("prints the least-squares line " + ls.captured(0).toStdString());
        const QRegularExpressionMatch st = found((std::string("y' = +") + number + " *" + number + " x'").c_str());
        if (want.structuralSlope && (!st.hasMatch() || differs(st.captured(1), *want.structuralIntercept) ||
                                     differs(st.captured(2), *want.structuralSlope)))
            return told("prints the structural line " + st.captured(0).toStdString());
        return {};
    }

    // The scales the program chose for pairs it calculated hold them all:
    // Y from its minimum to its maximum, and X too when no value is below
    // zero (below it the X axis also holds what the plots beside draw on it).
    static std::string fitsTheData(const std::vector<std::string>& sc, const std::vector<Row>& rows)
    {
        if (rows.empty()) return {};
        const auto value = [](const std::string& t) { return entry_model::valueOf(entry_model::trim(t)); };
        bool negative = false;
        for (const Row& r : rows) negative = negative || value(r.x) < 0 || value(r.y) < 0;
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 && negative) continue;
            const size_t lo = axis == 0 ? entry_model::XMin : entry_model::YMin;
            const size_t hi = axis == 0 ? entry_model::XMax : entry_model::YMax;
            for (const Row& r : rows) {
                const double v = value(axis == 0 ? r.x : r.y);
                if (entry_model::trim(sc[lo]).empty() || v < value(sc[lo]) - 1e-9 || v > value(sc[hi]) + 1e-9)
                    return std::string("scale: the ") + (axis == 0 ? "X" : "Y") + " scale " + sc[lo] + " … " +
                           sc[hi] + " does not hold the value " + (axis == 0 ? r.x : r.y) + " calculated";
            }
        }
        return {};
    }

    // The caret of the box with the focus stands in its one line's view,
    // and every box one line high shows its text on that one line: a text
    // wider than the box goes on to the right, never onto a line below.
    std::string caretOutOfView() const
    {
        for (QPlainTextEdit* b : w_->findChildren<QPlainTextEdit*>()) {
            if (!b->isVisible() || b->height() >= 2 * b->fontMetrics().lineSpacing()) continue;
            const QTextLayout* l = b->document()->firstBlock().layout();
            if (b->document()->blockCount() > 1 || (l && l->lineCount() > 1))
                return "view: " + b->objectName().toStdString() + " shows " +
                       inQuotes(b->toPlainText().toStdString()) + " on more than its one line";
        }
        auto* e = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        if (!e) return {};
        const QRect c = e->cursorRect(), v = e->viewport()->rect();
        if (c.top() < v.top() - 1 || c.bottom() > v.bottom() + 1)
            return "view: the caret of " + e->objectName().toStdString() + " stands out of the box's view";
        return {};
    }

    // The main window's intervals a side file stores, each judged as its
    // Enter judges it for `pairs` (in the decimals and divisions stored with
    // it): empty when every one passes the lower limit, else what fails.
    static std::string storedIntervalsHold(const std::optional<SideRecord>& side, const std::vector<Row>& pairs)
    {
        std::vector<Row> complete;
        for (const Row& r : pairs)
            if (r.complete()) complete.push_back(r);
        const std::string dt = entry_model::trim(sideField(side, kSideDecimals));
        const int d = dt.size() == 1 && dt[0] >= '0' && dt[0] <= '4' ? dt[0] - '0' : entry_model::dataDecimals(pairs);
        const std::string nt = entry_model::trim(sideField(side, kSideDivisions));
        const int n = nt.size() == 1 && nt[0] >= '0' && nt[0] <= '6' ? nt[0] - '0' + 4 : 5;
        for (const auto& [field, axis] : {std::pair{kSideXStep, 0}, std::pair{kSideYStep, 1}}) {
            const std::string t = entry_model::trim(sideField(side, field));
            if (t.empty() || !entry_model::isNumber(t)) continue;
            // A stored interval that shows as 0 is none (OPEN takes the automatic scale).
            const long long units = entry_model::roundedUnits(t, d).value_or(0);
            if (units == 0) continue;
            if (Model::spansTooLittle(units, d, n, axis, complete))
                return std::string(axis == 0 ? "X" : "Y") + " interval " + inQuotes(t) + " in " + std::to_string(n) +
                       " divisions";
        }
        return {};
    }

    // Whether OPEN reads the main window's scale a side file stores as one:
    // a minimum no box could take (not one number), an interval its Enter
    // would refuse (none, 0, not one number, below 0, beyond any bound) or
    // that shows as 0 in the decimals stored, or no division picked, is
    // read as none stored.
    // Whether a recalculation takes the automatic scale (five divisions,
    // whatever division was picked): the data set's side file stores no
    // main-window scale (none yet, or a row typed or pasted since let it
    // go), one no box would take, or an interval whose divisions span less
    // than a fifteenth of the values the list shows on its axis (a row of
    // one value among them, which the recalculation keeps listed).
    bool storedScaleGivesWay(const std::vector<Row>& listed) const
    {
        const Model& m = model_;
        // (A data set of no file keeps its settings in the side file of no
        // name, in the program's folder.)
        const bool named = m.file.kind == entry_model::DataFile::Named;
        const std::optional<SideRecord> side =
            readSideRecord(named ? sidePathOf(m.file.path) : dir_.path().toStdString() + "/.VSC");
        if (sideField(side, kSideXMin).empty()) return true;
        if (!storedScaleReadable(side, named ? baseName(m.file.path) : std::string())) return true;
        for (const int axis : {0, 1}) {
            std::vector<Row> values;
            for (const Row& r : listed)
                if (!entry_model::trim(axis == 0 ? r.x : r.y).empty())
                    values.push_back({axis == 0 ? r.x : "0", axis == 1 ? r.y : "0"});
            if (!storedIntervalsHold(side, values).empty()) return true;
        }
        return false;
    }
    bool storedScaleReadable(const std::optional<SideRecord>& side, const std::string& file) const
    {
        const std::string dt = entry_model::trim(sideField(side, kSideDecimals));
        const auto rows = model_.files.find(dataPath(file));
        const int d = dt.size() == 1 && dt[0] >= '0' && dt[0] <= '4'
                          ? dt[0] - '0'
                          : (rows == model_.files.end() ? 0 : entry_model::dataDecimals(rows->second));
        // No division picked (what the program writes while it has no
        // scale): a scale stored beside it was never drawn, and is none.
        if (sideField(side, kSideDivisions) == "-1") return false;
        for (const auto& [minField, stepField] : {std::pair{kSideXMin, kSideXStep}, std::pair{kSideYMin, kSideYStep}}) {
            const std::string min = sideField(side, minField), step = sideField(side, stepField);
            if (entry_model::notOneNumber(min)) return false;
            if (step.empty() || entry_model::notOneNumber(step)) return false;
            const double v = entry_model::valueOf(step);
            // Far beyond what any data a box takes can widen a bound to.
            if (!(v > 0) || v >= 5 * 999999.0 * 5) return false;
            if (entry_model::roundedUnits(step, d).value_or(0) == 0) return false;
        }
        return true;
    }

    // After SAVE or OPEN, the data set's side file holds the settings shown:
    // lambda, the titles, the decimals, and scales only of its own.
    std::string sideFileDiffers(const Act& a, const Seen& s) const
    {
        const bool saved = a.kind == Act::Save && !savedTo_.empty(), opened = a.kind == Act::Open && calculation_;
        if (!(saved || opened) || model_.file.kind != entry_model::DataFile::Named) return {};
        const auto st = model_.stored.find(model_.file.path);
        if (st == model_.stored.end()) return {};
        const std::string side = sidePathOf(model_.file.path);
        // A side file as the user edited it by hand, which OPEN read and no
        // writer has written since, holds what he wrote.
        const auto hand = handEdited_.find(side);
        const bool asEdited = opened && hand != handEdited_.end() && hand->second.count(bytesOf(side));
        const std::optional<SideRecord> f = readSideRecord(side);
        const entry_model::Stored& want = st->second;
        const auto t = [&](SideField k) { return sideField(f, k); };
        // An empty λ box (data the calculation refused) is stored empty or as 1.00.
        const bool lambdaHeld = t(kSideLambda) == want.lambda || (want.lambda.empty() && t(kSideLambda) == "1.00");
        const bool titlesHeld = (t(kSideXTitle) == want.xTitle && t(kSideYTitle) == want.yTitle) ||
                                (titleRefusedOnce_ && LeaveOut::fromEnvironment().has("title-refused-committed-later"));
        if (!asEdited && (!lambdaHeld || !titlesHeld ||
                          (!t(kSideDecimals).empty() && t(kSideDecimals) != std::to_string(want.decimals))))
            return "side file: " + baseName(side) + " holds λ " + inQuotes(t(kSideLambda)) + ", titles " +
                   inQuotes(t(kSideXTitle)) + " / " + inQuotes(t(kSideYTitle)) + ", decimals " +
                   inQuotes(t(kSideDecimals)) + "; the model λ " + inQuotes(want.lambda) + ", titles " +
                   inQuotes(want.xTitle) + " / " + inQuotes(want.yTitle) + ", decimals " +
                   std::to_string(want.decimals);
        // A file opened with scales of its own shows them in the decimals
        // last in force for it; scales stored for other pairs than the file
        // gives (pairs typed and never saved) may be refused for the
        // automatic scale of those it gives, in their own decimals.
        if (opened && openedOwnScales_ && want.madeFor == model_.calculated && s.decimals != want.decimals)
            return "side file: OPEN of " + baseName(model_.file.path) + " shows " + std::to_string(s.decimals) +
                   " decimals, the data set's last were " + std::to_string(want.decimals);
        if (LeaveOut::fromEnvironment().has("stale-scales") || asEdited) return {};
        const SideField scaleFields[] = {kSideXMin, kSideXStep, kSideYMin, kSideYStep};
        const entry_model::ScaleBox boxes[] = {entry_model::XMin, entry_model::XStep, entry_model::YMin,
                                               entry_model::YStep};
        for (size_t i = 0; i < 4; ++i) {
            const std::string v = t(scaleFields[i]);
            if (v.empty()) continue;
            // (A scale edited into the file by hand is the user's.)
            if (!want.ownScales && !want.typedScales)
                return "side file: " + baseName(side) + " stores the " + kScaleNames[boxes[i]] + " " + inQuotes(v) +
                       ", shown for data before these";
        }
        return {};
    }

    bool verbose_, behind_;
    QTemporaryDir dir_;
    QString oldCwd_;
    platform::RecordingCanvas graphDrawn_;  // the graph window's passes since the act began
    platform::RecordingCanvas calcDrawn_;   // the main window's tables and results since the act began
    std::vector<platform::RecordingCanvas::Entry> graphShownBefore_;  // the graph window's last pass before the act
    // A side file's bytes as each hand edit left them: the answer いいえ to the
    // offer to save puts back the file as it was opened, an edit before that
    // among them, and no writer has written it since.
    std::map<std::string, std::set<std::string>> handEdited_;
    // The windows where an interval too small was replaced since GRAPH, and
    // whether the graph window's next drawing is yet to be held to it.
    std::set<const ScaleWindow*> replacedIn_;
    bool replacedDrawn_ = false;
    // A text the user left in a scale box of the graph or evaluation window
    // without Enter waits there as typed, and nobody stores it, until the
    // window's next command judges it (an Enter in that box judges it as its
    // own instead). What the typing told the model of it, by box.
    struct LeftText {
        std::string text;         // as typed
        std::string inForce;      // the box's value in force beside it, as the box showed it
        bool beyond = false;      // the bounds refuse it
        bool replaced = false;    // an interval too small, which gives way to one that holds the pairs
        bool changed = false;     // another value than the one the box showed
        bool zoom = false;        // a difference Y interval set in the evaluation window's kept pairs' view
        bool* xTyped = nullptr;   // the window's "a scale of the difference plot's X axis typed"
    };
    std::map<const ScaleWindow*, std::map<size_t, LeftText>> left_;
    // The boxes of the graph and evaluation windows whose value in force the
    // user set: by an Enter the box took, or a text of his a command's
    // judgement passed. The window's opening, a rejection's run, an interval
    // put in place of one too small and a raise make a box the program's.
    std::map<const ScaleWindow*, std::set<std::string>> own_;
    // The graph window's chart title: what the user typed into its box since
    // the window opened (none: the box shows what it opened with,
    // `chartOpened_`), whether its character the files cannot hold was told
    // since its keys, the title last Entered there or opened with, and what
    // the side file and the next opening hold (none: an act of the main
    // window since whose effect on it the model does not follow).
    std::optional<std::string> chartBox_, chartEntry_, chartStored_;
    std::string chartOpened_;
    bool chartTold_ = false;
    // The chart title as RETURN left the hidden window (none: the model does
    // not know it is there), and whether GRAPH builds the window anew (a
    // change to save): else it shows it again as it was.
    struct LeftChartTitle {
        std::string box;
        std::optional<std::string> typed, entry;
        bool told = false;
    };
    std::optional<LeftChartTitle> chartLeft_;
    bool graphRecreated_ = true;
    // The questions of a step in the graph or evaluation window, by title,
    // each answered once as the step says.
    std::map<std::string, Answer> stepAnswers_;
    int exports_ = 0;  // EXPORTs made: each file is stamped a second after the last
    bool exported_ = false;  // the act's EXPORT wrote its file
    // The pairs the data set counts, as the calculations and pastes of both
    // columns left it (-1: not followed), which EXPORT needs.
    int pairCount_ = 0;
    std::optional<Returned> returned_, evalReturned_;
    bool leftAccepted_ = false;  // a value left in a box was taken by a command since the window's values began
    int leftThere_ = -1;  // the scale box a text was left in where it is, the focus still there
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return in ? std::string((std::istreambuf_iterator<char>(in)), {}) : std::string("\x01(none)");
    }
    ProgramHarness harness_;
    std::unique_ptr<records::Session> s_;
    std::unique_ptr<windows::main::form::MainForm> w_;
    Model model_;
    Act current_ = make(Act::ClickX);
    std::vector<std::string> boxes_;
    std::optional<bool> offerExpected_;  // whether the act must offer to save first; nothing: not held
    bool pasteOffer_ = false;            // the offer held is a paste's
    bool offerAsked_ = false, saveDialog_ = false, openDialog_ = false, calculated_ = false, closing_ = false;
    bool graphSideOpened_ = false;  // the file chosen at OPEN records the graph window's use
    bool openedOwnScales_ = false;  // the file opened stores scales of its own
    size_t mainBoxesFirst_ = 0;     // boxes GRAPH showed over the main window before its window opened
    std::string unexpected_, savedTo_;
    std::string typedPast_;  // keys typed after a box one of them showed
    bool lambdaPutBack_ = false;  // λ's Enter made no calculation and left the side file as it was
    bool titleWrites_ = false;    // a title's keys or Enter wrote the side file
    std::string graphFailure_;            // the first disagreement in the graph window or those over it
    std::string failKind_ = "graph";      // where it came: the graph or evaluation window, the rejection's file
    std::vector<std::string> graphLog_;  // the boxes it showed
    bool graphTyped_ = false;             // a value was typed into one of its boxes
    // A scale typed into the difference plot's X boxes is the user's, and
    // the side file keeps it for the openings after: from then on the X
    // axis need not hold the pairs.
    bool graphXTyped_ = false;
    std::set<std::string> divisionsChosen_;  // the difference plots' axes whose divisions the user picked
    bool rejected_ = false;  // a rejection was made, whose window stores its scales at RETURN
    bool evalRejected_ = false;  // the evaluation window made its own rejection in this act
    std::vector<std::string> evalAllPairsBoxes_;  // its boxes as they showed all pairs, before it
    // The graph window's boxes as they showed all pairs before its rejection,
    // while it shows the pairs kept: the scale its RETURN stores.
    std::optional<std::vector<std::string>> graphAllPairsBoxes_;
    std::optional<Pairs> keptPairs_;
    std::vector<Row> keptRows_;  // the pairs the evaluation window's own rejection kept              // the pairs the last rejection kept, as the model's screen says
    entry_model::Screened graphScreen_;           // the graph window's screen as its list last showed all pairs
    bool residualSet_ = false;                    // the user set the graph window's residual interval or divisions
    bool keptPageLines_ = false;  // a page of the pairs kept left its lines for the graph window's next plain redraw
    bool stuck_ = false;                  // a fault left out holds the sequence where it is
    int expectedBoxes_ = -1;
    // The titles of boxes the act must show, the scale refusals among them;
    // the pairs the act calculates; whether it redraws the scales in other
    // decimals, and whether the scale check refused.
    std::vector<std::string> expectedTitles_, expectedTexts_;
    std::vector<Shown> shown_;
    int refusalsExpected_ = 0;
    std::vector<Row> calcRows_;
    bool decimalsHeld_ = false;  // the scales held the pairs calculated before a decimals button
    bool titleRefusedOnce_ = false;  // a title was refused in the sequence
    // A title's keys left a character the files cannot hold in its box, which
    // no gate has told since (X, Y).
    std::array<bool, 2> titleLeftUnheld_{};
    int titlesToldAtGate_ = 0;  // by the last gate
    std::string printed_;            // the words of the page a printer printed, laid out
    // The last calculation, which the printers print, and whether a new
    // data set has begun since (a paste among the ways).
    struct Sheet {
        std::vector<Row> rows;
        std::string lambda;
    };
    std::optional<Sheet> sheet_;
    bool sheetMayRefuse_ = true, pastedSince_ = false, uncalculatedSince_ = false;
    // The pairs a data set not calculated began with (OPEN's, a paste of
    // both columns'), which the pair listing may print under their N.
    std::optional<std::vector<Row>> begunWith_;
    bool redrawn_ = false, scaleRefused_ = false, reopenedStale_ = false;
    // The act's gate drew what it took, whatever the command then does.
    bool gateDrew_ = false;
    bool calculation_ = false;  // 計算 or OPEN ran the calculation, whatever its end
    bool openCancelled_ = false;  // OPEN stopped with the Z key
    // λ's recalculation scales the pairs itself (the automatic scale in five
    // divisions), else it keeps the scale in force or gives way to that one.
    bool lambdaAutomatic_ = false;
    bool automaticAfter_ = false;  // the act's calculation showed the automatic scale
    // OPEN scaled the pairs itself and no setting has redrawn them since:
    // λ's recalculation takes the decimals of the data again.
    bool unredrawnSinceOpen_ = false;
    bool staleBefore_ = false;       // the scales shown before the act were made for data before
    bool typedBefore_ = false;       // the user typed scales for the data set, or the file opened stores such

    bool openedTyped(const Act& a) const
    {
        if (a.kind != Act::Open || a.file.empty()) return false;
        const auto st = model_.stored.find(dataPath(a.file));
        return st != model_.stored.end() && st->second.typedScales;
    }
};

// ---- the random sequences ----

class Generator {
public:
    Generator(uint64_t seed, const LeaveOut& leave)
        : rng_(seed), leave_(leave), afterRejection_(seed ^ 0x90a90a90a90aULL)
    {
        added_.seed(seed ^ 0xad0ad0ad0ad0ULL);
        refusedTitles_.seed(seed ^ 0x7e577e577e57ULL);
        nearBound_.seed(seed ^ 0xb0b0b0b0b0b0ULL);
        keptPages_.seed(seed ^ 0x7a9e57a9e57aULL);
        left_ = between(8, 60);
        follow_.seed(seed ^ 0x5DEECE66DULL);
        small_.seed(seed ^ 0x15015015015ULL);
        calculated_.seed(seed ^ 0xca1c0ca1c0ca1ULL);
        handEdits_.seed(seed ^ 0xed17ed17ed17ULL);
        emptied_.seed(seed ^ 0xe3971ede3971ULL);
        sideFields_.seed(seed ^ 0x5ede5ede5edeULL);
        sideShapes_.seed(seed ^ 0x5a9e5a9e5a9eULL);
        probes_.seed(seed ^ 0x9e0be9e0be9eULL);
        newActs_.seed(seed ^ 0xc0b1ec0b1ec0ULL);
        numbers_.seed(seed ^ 0x4e0b4e0b4e0bULL);
        titleEdits_.seed(seed ^ 0x4d1e4d1e4d1eULL);
    }

    // The next act, chosen to fit what the model shows; nothing once the
    // sequence has its length.
    std::optional<Act> operator()(const Model& m)
    {
        // An accuracy window held back for a hand edit of its title side file opens now.
        if (pending_) return std::exchange(pending_, std::nullopt);
        std::optional<Act> a = drawn(m);
        // Now and then the title side file edited by hand first: a level of
        // the window's, or the criterion. (A stream of its own.)
        if (a && a->levelWindow && m.file.kind == entry_model::DataFile::Named && !leave_.has("title-edits") &&
            titleEditChance(0.5)) {
            pending_ = a;
            return titlesEdited(a->levelWindow);
        }
        return a;
    }

private:
    std::optional<Act> drawn(const Model& m)
    {
        if (left_-- <= 0) return std::nullopt;
        if (std::optional<Act> a = following(m)) return a;
        // Now and then EXPORT TO EXCEL, and 予測値の計算. (Streams of their own.)
        if (!leave_.has("export") && newChance(0.03)) return make(Act::Export, {}, -1, newChance(0.8) ? Answer::Yes : Answer::No);
        if (const bool predicts = numbersChance(0.03); predicts && !leave_.has("predict") && !m.calculated.empty()) {
            Act p = make(Act::Predict);
            p.inNumbers = numberSteps(2, false);
            return p;
        }
        Act a = next(m);
        followedBy(a, m);
        return a;
    }

    // ---- acts that follow others: a scale text left, then a decimals
    // button; a pair far from the others, then GRAPH ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed always gave.
    enum class Then {
        Nothing,
        TakesLeft,
        Decimals,
        Graph,
        Print,
        RefusedTitle,
        ReadsTitles,
        PlainRedraw,
        RefusedRedraw,
        OwnRejection,
        Emptying,
        OnEmptied,
        PlainGraph,
        RefusedOnCommitted,
        NewDataNo,
        TitleAfterLeft,
        LambdaStopped,
        OpenEdited,
        GraphEdited
    };
    bool followChance(double p) { return std::uniform_real_distribution<double>(0, 1)(follow_) < p; }
    void followedBy(const Act& a, const Model& m)
    {
        // A calculation, then now and then the evaluation window's own
        // rejection, or the list emptied.
        if ((a.kind == Act::Calculate || a.kind == Act::Open) && then_ == Then::Nothing) {
            const double p = std::uniform_real_distribution<double>(0, 1)(calculated_);
            if (p < 0.35) then_ = Then::OwnRejection;
            else if (p < 0.6 && !leave_.has("update")) then_ = Then::Emptying;
        }
        if (a.kind == Act::ScaleLeave && !leave_.has("decimals") && followChance(0.35)) then_ = Then::Decimals;
        // An interval left without Enter, then a command that takes it (or
        // stores nothing of it).
        if (a.kind == Act::ScaleLeave && entry_model::isInterval(a.row) && then_ == Then::Nothing && smallChance(0.6))
            then_ = Then::TakesLeft;
        // A printer after a paste, a deletion or a refused title.
        const bool pasted = a.kind == Act::PasteTwo || a.kind == Act::PasteX || a.kind == Act::PasteY;
        const bool deleted = a.kind == Act::DoubleClickRow && a.answer == Answer::Yes;
        const bool refused = a.kind == Act::Title && a.to != 0 && Model::unheldIn(a.text);
        if ((pasted || deleted || refused) && !leave_.has("print") && followChance(0.5)) then_ = Then::Print;
        // A refused title left in its box, then one to three acts that read the titles.
        if (a.kind == Act::Title && Model::unheldIn(a.text) && then_ == Then::Nothing && refusedChance(0.85)) {
            then_ = Then::ReadsTitles;
            readsLeft_ = std::uniform_int_distribution<int>(1, 3)(refusedTitles_);
        }
        // A paste puts the axes' names into the title boxes and leaves the
        // headings: a title refused then gives way to the pasted set's, the
        // more often where the headings show another.
        const bool otherHeadings = m.xCopy != "X-axis" || m.yCopy != "Y-axis";
        if (pasted && then_ == Then::Nothing && !leave_.has("title") && !leave_.has("title-chars") &&
            refusedChance(otherHeadings ? 0.6 : 0.15))
            then_ = Then::RefusedTitle;
        // A page of the pairs kept, then other decimals and GRAPH: the graph
        // window's redraw from the stored results, which the page wrote.
        const bool keptPages = (a.kind == Act::Reject || a.kind == Act::EvaluateReduced) && !a.pages.empty();
        if (keptPages && then_ == Then::Nothing && !leave_.has("decimals") && followChance(0.7))
            then_ = Then::PlainRedraw;
        afterKeptPages(a);
        // A title committed, then one refused on its axis and データ入力・新規
        // answered いいえ before the acts that read the titles.
        const bool committed =
            a.kind == Act::Title && a.to != 0 && !Model::unheldIn(a.text) && !entry_model::trim(a.text).empty();
        if (committed && then_ == Then::Nothing && !leave_.has("title-chars") && !leave_.has("new-data") &&
            addedChance(0.5)) {
            then_ = Then::RefusedOnCommitted;
            committedAxis_ = a.row;
        }
        // A scale text left without Enter, then a title typed key by key
        // (which judges nothing of it; its Enter takes it), or λ's Enter
        // stopped with the Z key (which takes it first).
        if (a.kind == Act::ScaleLeave && then_ == Then::Nothing && !leave_.has("title") && handChance(0.35))
            then_ = Then::TitleAfterLeft;
        if (a.kind == Act::ScaleLeave && then_ == Then::Nothing && !leave_.has("lambda") && handChance(0.2))
            then_ = Then::LambdaStopped;
    }
    // ---- intervals emptied or made 0, in the main window's boxes and in
    // the graph and evaluation windows' ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 emptied_;
    bool emptiedChance(double p) { return std::uniform_real_distribution<double>(0, 1)(emptied_) < p; }
    // An interval box emptied (Ctrl+A, BackSpace: the act's empty text), or 0 typed.
    std::string emptiedText() { return emptiedChance(0.65) ? std::string() : std::string("0"); }
    // A scale text left where it is (no click out of its box), which the
    // next command or Enter takes.
    bool takeRefused_ = false;
    // The act that takes a text left: an Enter in a title, λ or another
    // scale box, 更新, the division list, a decimals button, a printer, SAVE, GRAPH.
    Act takerOfLeft(const Model& m)
    {
        const auto one = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(emptied_); };
        const bool named = m.file.kind == entry_model::DataFile::Named;
        std::vector<int> kinds = {0, 1, 2, 3, 4, 5, 6};
        if (named) kinds.push_back(7);
        if (named && !leave_.has("graph")) kinds.insert(kinds.end(), {8, 8});
        switch (kinds[size_t(one(int(kinds.size())))]) {
        case 0: {
            Act t = make(Act::Title, emptiedChance(0.5) ? "Glucose" : "INR (POC)", one(2));
            t.to = 1;
            return t;
        }
        case 1: return make(Act::Lambda, emptiedChance(0.5) ? "2" : "1.5");
        case 2: {
            int b;
            do b = entry_model::kJudgedBoxes[size_t(one(4))];
            while (m.leftIn(b));
            return make(Act::ScaleEnter, m.scales[size_t(b)], b);
        }
        case 3: return make(Act::Update);
        case 4: return make(Act::Divisions, {}, emptiedChance(0.5) ? 1 : -1);
        case 5: return make(Act::Decimals, {}, (m.decimals + 1 + one(windows::main::form::kMaxDecimals)) % (windows::main::form::kMaxDecimals + 1));
        case 6: return make(Act::Print, {}, one(2), Answer::Yes);
        case 7: {
            Act save = make(Act::Save);
            save.file = baseName(m.file.path);
            return save;
        }
        default: return graphAct(m);
        }
    }
    // ---- side files edited by hand, titles after a scale text left, λ
    // stopped, and scale texts that are not one number ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 handEdits_;
    bool handChance(double p) { return std::uniform_real_distribution<double>(0, 1)(handEdits_) < p; }
    template <class T>
    const T& handPick(const std::vector<T>& v)
    {
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(handEdits_)];
    }
    // The Z key from a look of λ's calculation on, now and then.
    void stopNowAndThen(Act& a)
    {
        if (handChance(0.15)) a.cancelAt = handChance(0.5) ? 1 : std::uniform_int_distribution<int>(2, 40)(handEdits_);
    }
    std::optional<Act> handEdited(Then then, const Model& m)
    {
        const bool named = m.file.kind == entry_model::DataFile::Named;
        if (then == Then::TitleAfterLeft) {
            Act t = make(Act::Title, handPick<std::string>({"Glucose", "Résumé", "Na é K", "Na ü", "", "Method B"}),
                         handChance(0.5) ? 1 : 0);
            if (handChance(0.5)) t.to = 0;
            return t;
        }
        if (then == Then::LambdaStopped) {
            Act l = make(Act::Lambda, handPick<std::string>({"2", "0.5", "1.5"}));
            l.cancelAt = handChance(0.5) ? 1 : std::uniform_int_distribution<int>(2, 40)(handEdits_);
            return l;
        }
        if (then == Then::OpenEdited && named) {
            Act open = make(Act::Open);
            open.file = baseName(m.file.path);
            open.offer = handChance(0.7) ? Answer::No : Answer::Yes;
            // A field the graph or evaluation window reads at its opening:
            // that window after the OPEN.
            if (editedFor_ != Act::Open) then_ = Then::GraphEdited;
            return open;
        }
        if (then == Then::GraphEdited && named && m.scaled && !leave_.has("graph")) {
            const Act::Kind k = std::exchange(editedFor_, Act::Open);
            return graphAct(m, k == Act::Evaluate && leave_.has("evaluation") ? Act::Graph : k);
        }
        editedFor_ = Act::Open;
        // A scale text left without Enter (an interval too small, a value far
        // beyond its bounds, one that passes, a text not one number), then a
        // title typed key by key or λ's Enter stopped with the Z key.
        if (then == Then::Nothing && m.scaled && handChance(0.08)) {
            const int b = handPick<int>({entry_model::XStep, entry_model::YStep, entry_model::XMin, entry_model::YMin});
            const double now = std::fabs(entry_model::valueOf(entry_model::trim(m.scales[size_t(b)])));
            std::string text = handPick<std::string>({"99999999", "0.2z", "2,5",
                                                      entry_model::fixed(now > 0 ? 2 * now : 1, m.decimals)});
            if (entry_model::isInterval(b) && handChance(0.5))
                if (std::optional<std::string> t = tooSmallInterval(m, b)) text = *t;
            if (entry_model::isInterval(b) && !leave_.has("emptied") && emptiedChance(0.3)) text = emptiedText();
            Act a = make(Act::ScaleLeave, text, b);
            a.to = b == entry_model::XMin ? entry_model::YMin : entry_model::XMin;
            then_ = !leave_.has("lambda") && handChance(0.3) ? Then::LambdaStopped : Then::TitleAfterLeft;
            // Now and then left where it is: the click into the title or λ
            // that follows leaves it, or a command takes it at once.
            if (!leave_.has("left-there") && emptiedChance(0.5)) {
                a.to = -1;
                takeRefused_ = true;
                if (emptiedChance(0.35)) then_ = Then::Nothing;
            }
            return a;
        }
        // A side file of the data set's edited by hand, then OPEN of its data
        // file: a main-window scale no box would take reads as none stored.
        // (A file that stores scales of its own: the checks of the side file
        // hold one without them to fields the program left empty. And no
        // change to save: what the answer No to the offer would put back of
        // a file edited meanwhile is no act of the user's in the program.)
        if (then == Then::Nothing && named && !m.changed && m.stored.count(m.file.path) &&
            m.stored.at(m.file.path).ownScales && !leave_.has("open") &&
            !leave_.has("hand-edit") && handChance(0.3)) {
            const int field = handPick<int>({kSideXMin, kSideXStep, kSideYMin, kSideYStep, kSideXStep, kSideYStep});
            const bool interval = field == kSideXStep || field == kSideYStep;
            const std::string text =
                interval ? handPick<std::string>({"0", "", "abc", "0.2z", "0,3", "-2.0", "0.00001", "99999999", "1E15",
                                                  "2", " 5.0 "})
                         : handPick<std::string>({"abc", "1z", "2,5", "0", "-1"});
            then_ = Then::OpenEdited;
            // Now and then a record of the wrong length (a stream of its own
            // too), read at OPEN, then by the graph or evaluation window.
            if (!leave_.has("side-shapes") && shapeChance(0.2)) {
                Act e = make(Act::EditSide);
                e.sideShape = std::uniform_int_distribution<int>(kFieldDeleted, kCutShort)(sideShapes_);
                // (Cut in the last field, the record still holds 28.)
                e.row = std::uniform_int_distribution<int>(1, int(kSideFields) - 1)(sideShapes_);
                editedFor_ = shapeChance(0.5) ? Act::Graph : Act::Evaluate;
                return e;
            }
            // Now and then another field a window reads at OPEN, GRAPH or its
            // own opening (a stream of its own: the sequences stay what they
            // were but for these).
            if (!leave_.has("side-fields") && sideChance(0.5)) {
                const SideEdit& e = kSideEdits[std::uniform_int_distribution<size_t>(0, std::size(kSideEdits) - 1)(sideFields_)];
                editedFor_ = e.field >= 8 && e.field <= 15 ? Act::Graph : e.field >= 17 && e.field <= 26 ? Act::Evaluate : Act::Open;
                return make(Act::EditSide, e.text, e.field);
            }
            return make(Act::EditSide, text, field);
        }
        return std::nullopt;
    }
    // ---- COPY, the chart title and the close box in the graph window, and
    // EXPORT: a stream of their own ----
    std::mt19937_64 newActs_;
    bool newChance(double p) { return std::uniform_real_distribution<double>(0, 1)(newActs_) < p; }
    int newBetween(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(newActs_); }
    void insertStep(std::vector<Act::InGraph>& steps, const Act::InGraph& in)
    {
        steps.insert(steps.begin() + newBetween(0, int(steps.size())), in);
    }
    Act withNewSteps(Act g)
    {
        // (Each drawn whatever is left out: a sequence without one is the
        // one its seed gives with it but for that act.)
        const Act::InGraph copy{-4, newBetween(0, 3), true, newBetween(0, 2)},
            evalCopy{-4, newBetween(0, 3), true, newBetween(0, 2)};
        const bool copies = newChance(0.25), evalCopies = newChance(0.2), titled = newChance(0.3);
        const int closes = newChance(0.2) ? (newChance(0.7) ? 1 : 2) : 0;
        if (copies && !leave_.has("copy")) insertStep(g.inGraph, copy);
        if (evalCopies && !leave_.has("copy") && (g.kind == Act::Evaluate || g.kind == Act::EvaluateReject))
            insertStep(g.inEval, evalCopy);
        if (!leave_.has("close-box")) g.closeBox = closes;
        if (titled && !leave_.has("chart-title")) {
            Act::InGraph t{-5, newBetween(0, int(std::size(kChartTitles)) - 1), newChance(0.6), 0};
            // A title the files cannot hold left without Enter is told by the
            // next command: here RETURN or the close box, which follow it.
            const bool unheld = Model::unheldIn(kChartTitles[size_t(t.how)]).has_value();
            if (unheld && !t.enter && !(g.kind == Act::Graph && g.pages.empty())) t.enter = true;
            if (unheld && !t.enter) g.inGraph.push_back(t);
            else insertStep(g.inGraph, t);
        }
        return g;
    }

    // ---- the number boxes: 予測値の計算 and the accuracy windows ----
    std::mt19937_64 numbers_;
    bool numbersChance(double p) { return std::uniform_real_distribution<double>(0, 1)(numbers_) < p; }
    int numbersBetween(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(numbers_); }
    // A few steps over `boxes` boxes, with Enter or left; for the levels
    // now and then their clear or the other criterion.
    // ---- the title side file edited by hand before an accuracy window ----
    std::mt19937_64 titleEdits_;
    std::optional<Act> pending_;
    bool titleEditChance(double p) { return std::uniform_real_distribution<double>(0, 1)(titleEdits_) < p; }
    int titleEditBetween(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(titleEdits_); }
    Act titlesEdited(int window)
    {
        if (titleEditChance(0.25)) return make(Act::EditTitles, kStoredCriteria[titleEditBetween(0, int(std::size(kStoredCriteria)) - 1)], 40);
        const int texts = leave_.has("level-texts") ? kOneNumberLevels : int(std::size(kStoredLevelTexts));
        return make(Act::EditTitles, kStoredLevelTexts[titleEditBetween(0, texts - 1)],
                    (window == 1 ? 34 : 37) + titleEditBetween(0, 2));
    }
    std::vector<Act::InNumber> numberSteps(int boxes, bool commands)
    {
        std::vector<Act::InNumber> steps;
        for (int i = 0, n = numbersBetween(1, 5); i < n; ++i) {
            const int texts = leave_.has("level-texts") ? kOneNumberTexts : int(std::size(kNumberTexts));
            Act::InNumber in{numbersBetween(0, boxes - 1), numbersBetween(0, texts - 1),
                             numbersChance(0.6)};
            if (commands && numbersChance(0.2)) in.box = numbersChance(0.5) ? -1 : -2;
            steps.push_back(in);
        }
        return steps;
    }
    Act withLevels(Act g)
    {
        const bool levels = numbersChance(0.5);
        const int window = numbersBetween(1, 2);
        const std::vector<Act::InNumber> steps = numberSteps(3, true);
        // (After the evaluation window's own rejection too: on the pairs it kept.)
        const bool kind = g.kind == Act::Evaluate || (g.kind == Act::EvaluateReject && !leave_.has("levels-kept"));
        if (levels && kind && !leave_.has("levels")) {
            g.levelWindow = window;
            g.inNumbers = steps;
        }
        return g;
    }

    // ---- acts that show whose a value is ----
    std::mt19937_64 probes_;
    bool probeChance(double p) { return std::uniform_real_distribution<double>(0, 1)(probes_) < p; }
    // ---- records of the wrong length ----
    std::mt19937_64 sideShapes_;
    bool shapeChance(double p) { return std::uniform_real_distribution<double>(0, 1)(sideShapes_) < p; }
    // ---- other fields of the side file edited by hand ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 sideFields_;
    bool sideChance(double p) { return std::uniform_real_distribution<double>(0, 1)(sideFields_) < p; }
    // The window that reads the field edited, after OPEN (Open: OPEN itself).
    Act::Kind editedFor_ = Act::Open;
    // A field and a text a hand-editing user may leave there: texts its box
    // or list would refuse (0, blank, letters, a comma, a letter after the
    // number, negatives, a division beyond the list), and one that passes
    // ("*2": twice the value the field holds; for the decimals 0, for λ 2.00;
    // a division count of the list's own).
    struct SideEdit {
        int field;
        const char* text;
    };
    static constexpr SideEdit kSideEdits[] = {
        {7, "-1"},    {7, "abc"},  {7, "9"},    {7, "2,5"},  {7, ""},    {7, "1"},
        {9, "0"},     {9, ""},     {9, "abc"},  {9, "2,5"},  {9, "2z"},  {9, "-1"},  {9, "*2"},
        {10, "-1"},   {10, "abc"}, {11, "0"},   {11, "abc"}, {11, "2z"}, {11, "-5"}, {11, "*2"},
        {12, "-1"},   {12, "abc"}, {13, "0"},   {13, "abc"}, {13, "*2"}, {14, "-1"},
        {16, "abc"},  {16, "9"},   {16, "-1"},  {16, ""},    {16, "2,5"}, {16, "0"},
        {17, "abc"},  {18, "0"},   {18, "abc"}, {18, "2,5"}, {18, "*2"}, {19, "-1"},
        {20, "0"},    {20, "2z"},  {21, "abc"}, {22, "abc"}, {23, "0"},  {23, ""},   {24, "-1"},
        {25, "0"},    {25, "abc"}, {26, "9"},
        {27, "0"},    {27, ""},    {27, "abc"}, {27, "-1"},  {27, "2,5"}, {27, "2z"}, {27, "2.00"},
    };
    // A page of the pairs the evaluation window's rejection kept, however
    // the window was left, then other decimals or a refused scale and GRAPH:
    // the graph window's redraw from the stored results, which the page
    // wrote.
    void afterKeptPages(const Act& a)
    {
        if (a.kind == Act::EvaluateReject && !a.evalPages.empty() && then_ == Then::Nothing &&
            std::uniform_real_distribution<double>(0, 1)(keptPages_) < 0.8)
            then_ = !leave_.has("decimals") && std::uniform_real_distribution<double>(0, 1)(keptPages_) < 0.5
                        ? Then::PlainRedraw
                        : Then::RefusedRedraw;
    }
    // ---- after a calculation: the evaluation window's own rejection where
    // the pairs call for it, or the list emptied row by row and its scale
    // set on no rows ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 calculated_;
    bool calculatedChance(double p) { return std::uniform_real_distribution<double>(0, 1)(calculated_) < p; }
    std::optional<Act> afterCalculation(Then then, const Model& m)
    {
        const bool named = m.file.kind == entry_model::DataFile::Named;
        const bool rejecting =
            !leave_.has("graph") && !leave_.has("evaluation") && !leave_.has("evaluation-rejection");
        if (then == Then::OwnRejection && rejecting && named && m.scaled &&
            !entry_model::relativeScreened(m.calculated).outliers.empty()) {
            Act g = graphAct(m, Act::EvaluateReject);
            afterKeptPages(g);
            return g;
        }
        // Pairs with no such outlier: now and then a file of pairs with one.
        if (then == Then::OwnRejection && rejecting && !leave_.has("open") && calculatedChance(0.5)) {
            Act a = make(Act::Open);
            a.file = std::array{"OUTLIER.CSV", "ENZYME.CSV",
                                "BASE.CSV"}[std::uniform_int_distribution<size_t>(0, 2)(calculated_)];
            a.offer = calculatedChance(0.5) ? Answer::No : Answer::Yes;
            a.offerFile = "C.CSV";
            then_ = Then::OwnRejection;
            return a;
        }
        if (then == Then::Emptying && m.scaled && !m.calculated.empty() && !m.rows.empty() && m.rows.size() <= 8) {
            // Every row goes, however long the sequence was to be.
            if (!emptyingRows_) left_ += int(m.rows.size()) + 2;
            emptyingRows_ = true;
            then_ = Then::Emptying;
            return make(Act::DoubleClickRow, {}, 0, Answer::Yes);
        }
        if (then == Then::Emptying && std::exchange(emptyingRows_, false) && m.scaled && m.rows.empty()) {
            // The list emptied since the calculation: its divisions picked,
            // or an interval set, which the maxima and the graph window reach.
            then_ = Then::OnEmptied;
            const int b = calculatedChance(0.5) ? entry_model::XStep : entry_model::YStep;
            if (calculatedChance(0.6) || leave_.has("scale-typing"))
                return make(Act::Divisions, {}, calculatedChance(0.5) ? 1 : -1);
            const double now = std::fabs(entry_model::valueOf(entry_model::trim(m.scales[size_t(b)])));
            std::string text = entry_model::fixed(now > 0 ? 2 * now : 1, m.decimals);
            if (calculatedChance(0.3))
                if (std::optional<std::string> t = tooSmallInterval(m, b)) text = *t;
            Act a = make(calculatedChance(0.6) ? Act::ScaleEnter : Act::ScaleLeave, text, b);
            a.to = b == entry_model::XStep ? entry_model::YMin : entry_model::XMin;
            // Left without Enter: a command takes it.
            if (a.kind == Act::ScaleLeave) then_ = Then::TakesLeft;
            return a;
        }
        if (then == Then::OnEmptied && m.scaled) {
            // λ's Enter on the emptied list: there are no data, and nothing changes.
            if (!leave_.has("lambda") && handChance(0.2)) return make(Act::Lambda, handPick<std::string>({"2", "0.5"}));
            const int k = std::uniform_int_distribution<int>(0, 9)(calculated_);
            if (k < 4 && named && !leave_.has("graph")) return graphAct(m);
            if (k < 6) return make(Act::Divisions, {}, calculatedChance(0.5) ? 1 : -1);
            if (k < 8 && !leave_.has("decimals"))
                return make(Act::Decimals, {}, (m.decimals + 1) % (windows::main::form::kMaxDecimals + 1));
            if (k < 9) return make(Act::Update);
            return make(Act::Print, {}, calculatedChance(0.5) ? 0 : 1, Answer::Yes);
        }
        emptyingRows_ = false;
        return std::nullopt;
    }
    bool emptyingRows_ = false;

    std::optional<Act> following(const Model& m)
    {
        const Then then = std::exchange(then_, Then::Nothing);
        if (then == Then::Nothing && std::exchange(takeRefused_, false) && m.scaled && m.leftInBoxes())
            return takerOfLeft(m);
        if (then == Then::OwnRejection || then == Then::Emptying || then == Then::OnEmptied)
            if (std::optional<Act> a = afterCalculation(then, m)) return a;
        if (then == Then::TakesLeft && m.scaled)
            if (std::optional<Act> t = takesLeft(m)) return t;
        if (then == Then::Decimals && m.scaled) {
            Act a = make(Act::Decimals);
            a.row = std::uniform_int_distribution<int>(0, windows::main::form::kMaxDecimals)(follow_);
            return a;
        }
        if (then == Then::Print) return printAct();
        if (then == Then::RefusedOnCommitted) {
            Act t = make(Act::Title, refusedTitle(added_), committedAxis_);
            if (addedChance(0.35)) t.to = 0;
            then_ = Then::NewDataNo;
            return t;
        }
        if (then == Then::NewDataNo) {
            then_ = Then::ReadsTitles;
            readsLeft_ = std::uniform_int_distribution<int>(1, 3)(added_);
            return make(Act::NewData, {}, -1, Answer::No);
        }
        if (then == Then::PlainRedraw && m.scaled) {
            then_ = Then::PlainGraph;
            return make(Act::Decimals, {}, (m.decimals + 1) % (windows::main::form::kMaxDecimals + 1));
        }
        if (then == Then::RefusedRedraw && m.scaled) {
            then_ = Then::PlainGraph;
            const int b = std::array{entry_model::XMin, entry_model::XStep, entry_model::YMin,
                                     entry_model::YStep}[std::uniform_int_distribution<size_t>(0, 3)(keptPages_)];
            return make(Act::ScaleEnter, "abc", b);
        }
        if (then == Then::PlainGraph && !leave_.has("graph") && m.file.kind == entry_model::DataFile::Named &&
            m.scaled)
            return make(Act::Graph);
        if (then == Then::RefusedTitle) {
            Act t = make(Act::Title, refusedTitle(), std::uniform_int_distribution<int>(0, 1)(refusedTitles_));
            if (refusedChance(0.35)) t.to = 0;
            then_ = Then::ReadsTitles;
            readsLeft_ = std::uniform_int_distribution<int>(1, 3)(refusedTitles_);
            return t;
        }
        if (then == Then::ReadsTitles) {
            // Now and then データ入力・新規 answered いいえ first: the headings
            // name the axes, and the titles in force stay the last committed.
            if (!emptying_ && !leave_.has("new-data") && addedChance(0.25)) {
                then_ = Then::ReadsTitles;
                return make(Act::NewData, {}, -1, Answer::No);
            }
            // Now and then the list emptied first, row by row: the redraw
            // then shows the titles in force over the empty list only.
            const size_t rows = m.rows.size();
            if (m.scaled && rows > 0 && (emptying_ || (rows <= 6 && refusedChance(0.4)))) {
                emptying_ = true;
                then_ = Then::ReadsTitles;
                return make(Act::DoubleClickRow, {}, 0, Answer::Yes);
            }
            if (std::exchange(emptying_, false) && m.scaled) {
                // The list emptied: a redraw, which has nothing to draw but the headings.
                if (--readsLeft_ > 0) then_ = Then::ReadsTitles;
                if (refusedChance(0.5)) return make(Act::Decimals, {}, (m.decimals + 1) % (windows::main::form::kMaxDecimals + 1));
                return make(refusedChance(0.5) ? Act::Update : Act::Divisions, {}, refusedChance(0.5) ? 1 : -1);
            }
            if (--readsLeft_ > 0) then_ = Then::ReadsTitles;
            return readsTitles(m);
        }
        if (then == Then::Graph && !leave_.has("graph") && m.file.kind == entry_model::DataFile::Named && m.scaled)
            return graphAct(m, !leave_.has("evaluation") && followChance(0.5) ? Act::Evaluate : Act::Graph);
        if (std::optional<Act> h = handEdited(then, m)) return h;
        // A pair far from the others, typed into the X box and the Y box.
        const bool typingPairs = m.focus == Focus::X && m.mode == Mode::Pair && m.sel < 0;
        if (!typingPairs || m.completeRows().empty() || !followChance(0.04)) return std::nullopt;
        const std::vector<Row> rows = m.completeRows();
        const double size = std::max(Model::listedSize(0, rows), Model::listedSize(1, rows));
        if (!(size > 0)) return std::nullopt;
        // 10^4 to 10^6 times their size, within what a box takes.
        const double times = std::pow(10.0, std::uniform_real_distribution<double>(4, 6)(follow_));
        const int d = std::uniform_int_distribution<int>(0, 3)(follow_);
        const double far = std::min(size * times, 999999.0) * (followChance(0.2) ? -1 : 1);
        const std::string near = rows[rows.size() / 2].y;
        const std::string farText = entry_model::fixed(far, d);
        const bool farX = followChance(0.7);
        if (followChance(0.8)) then_ = Then::Graph;
        return make(Act::Keys, std::string(1, kSelectAll) + (farX ? farText : near) + kEnter + kSelectAll +
                                   (farX ? near : farText) + kEnter);
    }
    std::mt19937_64 follow_;
    Then then_ = Then::Nothing;
    Act printAct()
    {
        const bool sheet = followChance(0.6);
        return make(Act::Print, {}, sheet ? 0 : 1, followChance(0.7) ? Answer::Yes : Answer::No);
    }
    // ---- a refused title left in its box, and the acts that read it ----
    // Drawn from a stream of their own, so that a sequence that types no
    // refused title is the one its seed always gave.
    std::mt19937_64 refusedTitles_;
    int readsLeft_ = 0;
    bool emptying_ = false;
    std::string refusedTitle() { return refusedTitle(refusedTitles_); }
    static std::string refusedTitle(std::mt19937_64& from)
    {
        static const char* const kRefused[] = {"Résumé", "Na ü", "Naé", "Glucose é", "éclair"};
        return kRefused[std::uniform_int_distribution<size_t>(0, std::size(kRefused) - 1)(from)];
    }
    bool refusedChance(double p) { return std::uniform_real_distribution<double>(0, 1)(refusedTitles_) < p; }
    // An act that stores, draws or prints the titles in force: the settings
    // writers (a decimals button, 更新, the division list, a scale's or λ's
    // Enter, the other title's commit), SAVE and OPEN, the printers, GRAPH.
    Act readsTitles(const Model& m)
    {
        const auto one = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(refusedTitles_); };
        const bool named = m.file.kind == entry_model::DataFile::Named;
        std::vector<int> kinds = {4, 5, 6, 7};
        if (m.scaled) kinds.insert(kinds.end(), {0, 0, 1, 2, 3});
        if (named) kinds.insert(kinds.end(), {8, 9});
        if (named && m.scaled && !leave_.has("graph")) kinds.push_back(10);
        switch (kinds[size_t(one(int(kinds.size())))]) {
        case 0: return make(Act::Decimals, {}, one(windows::main::form::kMaxDecimals + 1));
        case 1: return make(refusedChance(0.5) ? Act::Update : Act::Divisions, {}, refusedChance(0.5) ? 1 : -1);
        case 2: {
            // A scale's own text with Enter: stored as it stands.
            const int b = std::array{entry_model::XMin, entry_model::XStep, entry_model::YMin, entry_model::YStep}[size_t(one(4))];
            return make(Act::ScaleEnter, m.scales[size_t(b)], b);
        }
        case 3: return make(Act::Lambda, refusedChance(0.5) ? "2" : "0.5");
        case 4: {
            Act t = make(Act::Title, refusedChance(0.5) ? "Method B" : "", one(2));
            t.to = 1;
            return t;
        }
        case 5:
        case 6: return make(Act::Print, {}, one(2), refusedChance(0.7) ? Answer::Yes : Answer::No);
        case 7: {
            Act save = make(Act::Save);
            save.file = named && refusedChance(0.6) ? baseName(m.file.path) : "B.CSV";
            return save;
        }
        case 8: {
            Act open = make(Act::Open);
            open.file = baseName(m.file.path);
            open.offer = refusedChance(0.5) ? Answer::Yes : Answer::No;
            return open;
        }
        case 9: {
            Act save = make(Act::Save);
            save.file = baseName(m.file.path);
            return save;
        }
        default: return make(Act::Graph);  // its opening stores the settings in force
        }
    }
    // ---- intervals too small for the data, typed and left without Enter,
    // and the commands that take them ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 small_;
    bool smallChance(double p) { return std::uniform_real_distribution<double>(0, 1)(small_) < p; }
    // An interval whose divisions span less than a fifteenth of the largest
    // value calculated on the axis: one unit of the decimals below the least
    // that passes, or a fraction of it.
    std::optional<std::string> tooSmallInterval(const Model& m, int b)
    {
        const double top = m.largest(entry_model::axisOf(b));
        if (m.calculated.empty() || !(top > 0) || m.divisions <= 0) return std::nullopt;
        const double perUnit = std::pow(10.0, m.decimals);
        const double least = std::ceil(top / 15 / m.divisions * perUnit - 1e-9) / perUnit;
        const int k = std::uniform_int_distribution<int>(0, 3)(small_);
        const double v = k == 0 && least > 1 / perUnit ? least - 1 / perUnit : least * std::array{0.5, 0.5, 0.1, 0.02}[size_t(k)];
        return entry_model::fixed(v, m.decimals);
    }
    // A command after an interval left: one that takes the boxes to store or
    // draw them, or one that stores nothing of them.
    std::optional<Act> takesLeft(const Model& m)
    {
        const auto one = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(small_); };
        const bool named = m.file.kind == entry_model::DataFile::Named;
        std::vector<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (named) kinds.insert(kinds.end(), {10, 11});
        if (named && !leave_.has("graph")) kinds.insert(kinds.end(), {12, 12, 12});
        switch (kinds[size_t(one(int(kinds.size())))]) {
        case 0:
        case 1: {
            Act t = make(Act::Title, smallChance(0.5) ? "Glucose" : "", one(2));
            t.to = smallChance(0.7) ? 1 : 0;  // Enter, or the keys left there
            return t;
        }
        case 2: return make(Act::Lambda, smallChance(0.5) ? "1.5" : "2");
        case 3: {
            // Enter in another box with its own text, or a minimum typed.
            const int b = std::array{entry_model::XMin, entry_model::XStep, entry_model::YMin, entry_model::YStep}[size_t(one(4))];
            const bool minimum = !entry_model::isInterval(b) && smallChance(0.4);
            std::string text = m.scales[size_t(b)];
            if (minimum) text = entry_model::fixed(m.largest(entry_model::axisOf(b)) / 100, m.decimals);
            return make(Act::ScaleEnter, text, b);
        }
        case 4: return make(Act::Update);
        case 5: return make(Act::Divisions, {}, smallChance(0.5) ? 1 : -1);
        case 6: return make(Act::Decimals, {}, (m.decimals + 1 + one(windows::main::form::kMaxDecimals)) % (windows::main::form::kMaxDecimals + 1));
        case 7: return make(Act::Print, {}, one(2), Answer::Yes);
        case 8:
        case 9: {
            if (leave_.has("calculate")) return make(Act::Update);
            Act calc = make(Act::Calculate);
            calc.answer = Answer::Yes;
            return calc;
        }
        case 10: {
            Act save = make(Act::Save);
            save.file = baseName(m.file.path);
            return save;
        }
        case 11: {
            Act open = make(Act::Open);
            open.file = baseName(m.file.path);
            open.offer = smallChance(0.5) ? Answer::Yes : Answer::No;
            return open;
        }
        default: return graphAct(m);
        }
    }
    // ---- end of the acts that follow others ----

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
        // Now and then data far below zero, or one pair far below the
        // others (its axes reach further down than five times their top).
        const int shape = between(0, 99);
        const auto value = [&](int i, bool y) {
            if (shape < 12) return "-" + std::to_string(between(200, 5000)) + ".5";
            // Thousandths, below zero or across it.
            if (shape >= 90) {
                char b[16];
                std::snprintf(b, sizeof b, "%.3f", between(shape < 95 ? -150 : -40, shape < 95 ? -5 : 60) / 1000.0);
                return std::string(b);
            }
            if (shape < 22 && i == 0 && y) return "-" + std::to_string(between(100000, 999999));
            if (shape < 22) return std::to_string(between(1, 160));
            return pastedValue(true);
        };
        for (int i = 0, n = pastedCount(); i < n; ++i)
            t += value(i, false) + pick<std::string>({",", "\t", " "}) + value(i, true) + "\r\n";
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

    // A value for a scale box: well inside its axis's bounds (in the
    // decimals in use or one more), a zero or negative interval, or one far
    // beyond any bound.
    std::string scaleText(const Model& m, int b)
    {
        const int k = between(0, 99);
        const bool bounded = m.bound(entry_model::axisOf(b)).has_value();
        if (k < 12 && bounded) return pick<std::string>({"1E15", "-1E15", "99999999"});
        const bool interval = entry_model::isInterval(b);
        if (interval && k < 22) return pick<std::string>({"0", "0.0", "-0"});
        const int d = m.decimals, shown = chance(0.7) || d == 4 ? d : d + 1;
        // Near a bound: a few hundredths inside it, or beyond it.
        if (k < 34 && bounded) {
            const double near = *m.bound(entry_model::axisOf(b)) * pick<double>({0.96, 1.04});
            return entry_model::fixed(interval || chance(0.5) ? near : -near, d);
        }
        const double unit = std::pow(10.0, -d);
        double v;
        if (interval) {
            const double now = std::fabs(entry_model::valueOf(entry_model::trim(m.scales[static_cast<size_t>(b)])));
            const double base = now > 0 ? now : unit * 10;
            v = base * pick<double>({1, 2, 3, base / 2 >= unit ? 0.5 : 1.5});
            // Well inside the bounds: an interval beyond them is typed as one far beyond.
            if (const std::optional<double> bound = m.bound(entry_model::axisOf(b)); bound && v > *bound / 2)
                v = std::max(unit, std::floor(*bound / 10 / unit) * unit);
            if (chance(0.2)) v = -v;
        } else {
            const std::optional<double> bound = m.bound(entry_model::axisOf(b));
            const double lim = bound ? *bound / 10 : 1000;
            v = std::uniform_real_distribution<double>(-lim, lim)(rng_);
        }
        std::string t = entry_model::fixed(v, shown);
        if (shown > d && t.back() == '5') t.back() = '4';  // no value halfway between two shown
        return t;
    }

    // A click anywhere in the box, now and then at its middle.
    Act anywhere(Act a)
    {
        if (chance(0.5)) return a;
        a.px = chance(0.2) ? pick<int>({0, 100}) : between(0, 100);
        a.py = chance(0.2) ? pick<int>({0, 100}) : between(0, 100);
        return a;
    }

    Act settingsAct(const Model& m)
    {
        Act a = make(Act::Keys);
        a.px = between(0, 100);
        a.py = between(0, 100);
        // Lambda's Enter on rows too few to calculate, now and then: it must
        // say so and change nothing.
        const bool few = m.completeRows().size() < 2 && chance(0.4);
        const int k = few ? 50 : between(0, 99);
        if (k < 45 && m.scaled && !leave_.has("scale-typing")) {
            a.kind = chance(0.7) ? Act::ScaleEnter : Act::ScaleLeave;
            a.row = pick<int>({entry_model::XMin, entry_model::XStep, entry_model::YMin, entry_model::YStep});
            a.text = scaleText(m, a.row);
            if (entry_model::isInterval(a.row) && smallChance(0.3))
                if (std::optional<std::string> t = tooSmallInterval(m, a.row)) a.text = *t;
            // Now and then a text that is not one number to its end.
            if (handChance(0.08)) a.text = handPick<std::string>({"0.2z", "2,5", "1z", "abc"});
            // Now and then an interval emptied, or 0 typed over it.
            if (entry_model::isInterval(a.row) && !leave_.has("emptied") && emptiedChance(0.12)) a.text = emptiedText();
            do a.to = pick<int>({entry_model::XMin, entry_model::XStep, entry_model::YMin, entry_model::YStep});
            while (a.to == a.row);
            return a;
        }
        if (k < 65 && !leave_.has("lambda")) {
            a.kind = Act::Lambda;
            a.text = pick<std::string>({"2", "0.5", "1.5", "3.25", "1000", " 2 ", "0", "-1", "1001", "abc",
                                        "12345.6789", "2", "0.25"});
            stopNowAndThen(a);
            // Left out: lambda's Enter on rows it cannot calculate all of.
            if (leave_.has("lambda-incomplete") && !m.calculable()) return make(Act::Deselect);
            return a;
        }
        if (k < 80 && !leave_.has("title")) {
            a.kind = Act::Title;
            a.row = between(0, 1);
            a.text = pick<std::string>({"Glucose", "  mg/dL  ", "", "ALT U/L", "Method B", "X"});
            // Now and then a title with characters beyond ASCII: the micro
            // sign (kept as μ), one the files cannot hold, half-width
            // katakana; and titles of 62 and 63 bytes in the files, the last
            // double-byte character or katakana straddling 62.
            if (!leave_.has("title-chars") && chance(0.5))
                a.text = pick<std::string>({"µg/L", "Résumé", "  ｸﾞﾙｺｰｽ ｶﾞｽ  ", "Na ü",
                                            "血糖 Glucose oxidase/peroxidase method, venous plasma, mg/dLµ",
                                            "血糖 Glucose oxidase/peroxidase method, venous plasma, mg/dL.値",
                                            "静脈血漿 ｸﾞﾙｺｰｽ GOD-POD method, fasting plasma, mg/dL (ref.)ｱﾙ",
                                            "静脈血漿 ｸﾞﾙｺｰｽ GOD-POD method, fasting plasma, mg/dL (ref.)ｱﾙﾌ"});
            // Often a title the files cannot hold, now and then left in its
            // box without Enter.
            if (!leave_.has("title-chars") && refusedChance(0.35))
                a.text = refusedTitle();
            if (Model::unheldIn(a.text) && refusedChance(0.35)) a.to = 0;
            // Now and then a title wider than its box, left there without Enter.
            if (chance(0.25)) {
                a.to = 0;
                a.text = pick<std::string>({"Glucose oxidase method mg/dL", "Reference analyser, serum ALT U/L"});
            }
            return a;
        }
        if (k < 88 && m.scaled && !leave_.has("update") && chance(0.6)) {
            a.kind = chance(0.5) ? Act::Update : Act::Divisions;
            a.row = chance(0.5) ? 1 : -1;
            return a;
        }
        if (k < 92 && m.scaled && !leave_.has("decimals")) {
            a.kind = Act::Decimals;
            a.row = between(0, windows::main::form::kMaxDecimals);
            return a;
        }
        if (!leave_.has("graph")) return graphAct(m);
        return make(Act::Deselect);
    }

    // GRAPH, a few values typed into the graph window's boxes or a click on
    // its list, and its RETURN; or on from there into the evaluation
    // window, with values typed into its boxes, or to the rejection with
    // its save under a name.
    Act graphAct(const Model& m, Act::Kind kind = Act::Graph)
    {
        // The evaluation window's own rejection asked for: an evaluation that makes it.
        const bool ownRejection = kind == Act::EvaluateReject;
        if (ownRejection) kind = Act::Evaluate;
        Act g = make(kind);
        if (kind == Act::Reject) {
            const std::string own = baseName(m.file.path);
            g.file = chance(0.1) ? "" : chance(0.5) ? own.substr(0, own.rfind('.')) + "_JK.CSV" : "R.CSV";
            g.beforeRejection = !leave_.has("graph-lists") && chance(0.4);
        }
        if (leave_.has("graph-boxes")) return withRefusedPrint(withPages(afterRejection(m, g, ownRejection)));
        g.inGraph = boxSteps(kGraphWindow, kind == Act::Graph ? 3 : 1);
        if (kind == Act::Evaluate) g.inEval = boxSteps(kEvalWindow, 3);
        g = withPages(afterRejection(m, g, ownRejection));
        // For data in whole numbers now and then 0 or a half typed into an
        // interval box (a stream of its own: the sequences stay what they
        // were but for these values).
        if (m.decimals == 0 && !leave_.has("halves"))
            for (auto [steps, w] : {std::pair{&g.inGraph, &kGraphWindow}, std::pair{&g.inEval, &kEvalWindow}})
                for (Act::InGraph& in : *steps)
                    if (in.box >= 0 && w->lowerBy[size_t(in.box)] < 0 && in.how != 2 && emptiedChance(0.3))
                        in.how = std::array{5, 6, 6, 7}[size_t(std::uniform_int_distribution<int>(0, 3)(emptied_))];
        return withLevels(withNewSteps(withRefusedPrint(g)));
    }
    // Now and then a text no box takes left before a window's 印刷.
    Act withRefusedPrint(Act g)
    {
        if (leave_.has("print-refused")) return g;
        if (!g.pages.empty()) g.refusedBeforePrint = emptiedChance(0.3);
        if (!g.evalPages.empty()) g.refusedBeforeEvalPrint = emptiedChance(0.3);
        return g;
    }

    // ---- 印刷 in the graph window, the data on a rounding edge of the
    // screen's line, a title refused after one committed and データ入力・新規
    // いいえ before the acts that read it ----
    // Drawn from a stream of their own, so that a sequence that has none of
    // them is the one its seed gives without them.
    std::mt19937_64 added_;
    int committedAxis_ = 0;  // the axis of the title last committed
    bool addedChance(double p) { return std::uniform_real_distribution<double>(0, 1)(added_) < p; }
    // Now and then 印刷 in the graph window and a page or two of its
    // preview; after the rejection's save, the pages of the pairs kept.
    Act withPages(Act g)
    {
        if (leave_.has("preview")) return g;
        const bool rejects = g.kind == Act::Reject || g.kind == Act::EvaluateReduced;
        if (!addedChance(rejects ? 0.5 : 0.25)) return g;
        g.pages = {1};
        for (int i = 0, n = std::uniform_int_distribution<int>(0, 2)(added_); i < n; ++i)
            g.pages.push_back(addedChance(0.5) ? 2 : std::uniform_int_distribution<int>(3, 6)(added_));
        return g;
    }

    // ---- the evaluation window after a rejection ----
    // A rejection goes on into the evaluation window from the reduced view,
    // and an evaluation makes its own rejection, drawn from a stream of
    // their own: the sequences of every seed stay what they were but for
    // these acts.
    Act afterRejection(const Model& m, Act g, bool ownRejection = false)
    {
        const auto chanceHere = [this](double p) { return std::uniform_real_distribution<double>(0, 1)(afterRejection_) < p; };
        if (g.kind == Act::Reject && !leave_.has("evaluation-reduced") && !leave_.has("evaluation") &&
            chanceHere(0.6)) {
            g.kind = Act::EvaluateReduced;
            if (!leave_.has("graph-boxes")) g.inEval = boxSteps(kEvalWindow, 2, afterRejection_);
        } else if (g.kind == Act::Evaluate && !leave_.has("evaluation-rejection") &&
                   (ownRejection || chanceHere(0.5))) {
            g.kind = Act::EvaluateReject;
            if (!leave_.has("graph-boxes")) g.inEvalAfter = boxSteps(kEvalWindow, 2, afterRejection_);
            // In the kept pairs' view now and then a value just inside the
            // bound of all pairs, which every act there draws: judged for
            // the kept pairs it might be refused, or taken and refused later.
            // (A stream of its own: the sequences stay what they were but for these values.)
            for (Act::InGraph& in : g.inEvalAfter)
                if (in.box >= 0 && in.how != 2 && std::uniform_real_distribution<double>(0, 1)(nearBound_) < 0.6)
                    in.how = std::uniform_real_distribution<double>(0, 1)(nearBound_) < 0.5 ? 3 : 4;
            const std::string own = baseName(m.file.path);
            g.file = chanceHere(0.1) ? "" : chanceHere(0.5) ? own.substr(0, own.rfind('.')) + "_JB.CSV" : "RB.CSV";
            // Now and then a page or two of the pairs kept, then 再計算 or
            // not. (A stream of its own: the sequences stay what they were
            // but for these.)
            const auto chanceOfPages = [this](double p) {
                return std::uniform_real_distribution<double>(0, 1)(keptPages_) < p;
            };
            if (!leave_.has("preview") && chanceOfPages(0.6)) {
                g.evalPages = {7};
                for (int i = 0, n = std::uniform_int_distribution<int>(0, 2)(keptPages_); i < n; ++i)
                    g.evalPages.push_back(std::uniform_int_distribution<int>(8, 11)(keptPages_));
            }
            if (chanceOfPages(0.3)) g.recalculated = chanceOfPages(0.7) ? 1 : 2;
            // After the run now and then a pick of fewer divisions of the
            // difference Y axis, which shows whose its interval is, and a
            // step or two more. (A stream of its own.)
            if (g.recalculated == 1 && !leave_.has("graph-lists") && probeChance(0.6)) {
                g.inEvalRecalc = {Act::InGraph{-2, 0, true, 1}};
                if (!leave_.has("graph-boxes"))
                    for (const Act::InGraph& in : boxSteps(kEvalWindow, 2, probes_)) g.inEvalRecalc.push_back(in);
            }
        }
        return g;
    }
    std::vector<Act::InGraph> boxSteps(const ScaleWindow& w, int most) { return boxSteps(w, most, rng_); }
    std::vector<Act::InGraph> boxSteps(const ScaleWindow& w, int most, std::mt19937_64& rng)
    {
        const auto between = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
        std::vector<Act::InGraph> steps;
        const int boxes = static_cast<int>(w.boxes.size());
        for (int i = 0, n = between(0, most); i < n; ++i) {
            Act::InGraph in;
            in.box = chance(0.15) ? -1 : between(0, boxes - 1);
            const int hows[] = {0, 1, 1, 2};
            in.how = hows[between(0, 3)];
            in.enter = chance(0.6);
            do in.to = between(0, boxes - 1);
            while (in.to == in.box);
            // Now and then a division list or 更新 instead.
            if (!leave_.has("graph-lists") && chance(0.2)) {
                in.box = chance(0.65) || w.updates.empty() ? -2 : -3;
                in.to = between(0, 3);
            }
            steps.push_back(in);
        }
        return steps;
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
            {m.sel >= 0 ? 25 : 12, [&] { return anywhere(make(Act::ClickX)); }},
            {m.sel >= 0 ? 25 : 10, [&] { return anywhere(make(Act::ClickY)); }},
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
            c.push_back({2, [&] {
                             Act a = make(Act::Calculate, {}, -1, chance(0.8) ? Answer::Yes : Answer::No);
                             if (!leave_.has("calc-cancel") && chance(0.1)) a.cancelAt = between(1, 12);
                             return a;
                         }});
        c.push_back({5, [&] { return settingsAct(m); }});
        if (!leave_.has("print")) c.push_back({2, [&] { return printAct(); }});
        if (!leave_.has("graph") && m.file.kind == entry_model::DataFile::Named && m.scaled) {
            c.push_back({1, [&] { return graphAct(m); }});
            if (!leave_.has("evaluation")) c.push_back({4, [&] { return graphAct(m, Act::Evaluate); }});
            // The rejection mostly where the pairs calculated have an outlier.
            if (!leave_.has("rejection"))
                c.push_back({entry_model::screened(m.calculated, m.decimals).outliers.empty() ? 2 : 8,
                             [&] { return graphAct(m, Act::Reject); }});
        }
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
                                 "A.CSV",     "B.CSV",        "C.CSV",     "",         "BELOW.CSV",
                                 "ACROSS.CSV", "BIG.CSV",     "BELOW.CSV", "FARBELOW.CSV", "FARBELOW.CSV",
                                 "DPH.CSV",   "DPH.CSV",      "MILLI.CSV", "SIX.CSV",      "OUTLIER.CSV",
                                 "OUTLIER.CSV"};
                             do a.file = pick(named);
                             while ((a.file == "BAD.CSV" || a.file == "BIG.CSV") && leave_.has("bad-file"));
                             a.offer = offer();
                             a.offerFile = saveName(m);
                             // The Z key held from OPEN's first look on: while it reads the file.
                             if (!leave_.has("open-cancel") && chance(0.2)) a.cancelAt = 1;
                             // Now and then ten-thousandths on a rounding edge of the screen's line.
                             if (addedChance(0.15)) a.file = "EDGE.CSV";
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
    std::mt19937_64 afterRejection_;  // the acts after a rejection
    std::mt19937_64 nearBound_;       // values just inside a bound after the evaluation window's rejection
    std::mt19937_64 keptPages_;       // the pages of the pairs the evaluation window's rejection kept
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
    o << "  recorded (for tests/data/recorded_sequences.txt):\nseed " << seed << "\n" << record(acts);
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
// The sequences that once found a fault, each played by a block (the i-th
// by block i mod the blocks) before its own sequences, whatever
// KORVEL_ENTRY_FROM says: the acts its seed played when it found it, as
// tests/data/recorded_sequences.txt keeps them.
struct RecordedSequence {
    uint64_t seed;
    std::vector<Act> acts;
};
const std::vector<RecordedSequence>& recordedSequences()
{
    static const std::vector<RecordedSequence> all = [] {
        std::ifstream in(KORVEL_TEST_DATA "/recorded_sequences.txt", std::ios::binary);
        if (!in) throw std::runtime_error("no file " KORVEL_TEST_DATA "/recorded_sequences.txt");
        std::vector<RecordedSequence> o;
        std::string acts;
        const auto flush = [&] {
            if (!o.empty()) o.back().acts = recorded(acts);
            acts.clear();
        };
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("#")) continue;
            if (line.starts_with("seed ")) {
                flush();
                o.push_back({std::stoull(line.substr(5)), {}});
            } else acts += line + "\n";
        }
        flush();
        return o;
    }();
    return all;
}

class RandomEntry : public ::testing::TestWithParam<int> {};

TEST_P(RandomEntry, EveryActAgreesWithTheModel)
{
    const LeaveOut& leave = LeaveOut::fromEnvironment();
    const QByteArray one = qgetenv("KORVEL_ENTRY_SEED");
    if (!one.isEmpty()) {
        if (GetParam() != 0) GTEST_SKIP() << "one seed replayed in block 0";
        const uint64_t seed = one.toULongLong();
        // A seed kept with its acts plays them; another, what the generator draws for it.
        const std::vector<RecordedSequence>& kept = recordedSequences();
        const auto r = std::find_if(kept.begin(), kept.end(), [&](const RecordedSequence& k) { return k.seed == seed; });
        const Outcome o = r != kept.end() ? playFresh(r->acts, behindFor(seed), true) : playSeed(seed, leave, true);
        // The acts it played, in the form kRecordedFaults keeps them.
        if (envInt("KORVEL_ENTRY_RECORD", 0)) {
            std::vector<Act> acts;
            for (const Step& s : o.steps)
                if (!s.closing) acts.push_back(s.act);
            std::printf("[ recorded ] {%llu, R\"(\n%s)\"},\n", static_cast<unsigned long long>(seed),
                        record(acts).c_str());
        }
        if (!o.failure.empty())
            ADD_FAILURE() << o.failure << "\n" << told(seed, shrink(ranActs(o, o.failedAt), o.kind, behindFor(seed)));
        return;
    }
    const int runs = envInt("KORVEL_ENTRY_RUNS", kRunsPerBlock);
    const uint64_t from = static_cast<uint64_t>(envInt("KORVEL_ENTRY_FROM", 1)) + uint64_t(GetParam()) * 1000000u;
    const bool keepGoing = envInt("KORVEL_ENTRY_KEEP_GOING", 0) != 0;
    const bool noShrink = envInt("KORVEL_ENTRY_NO_SHRINK", 0) != 0;
    // The recorded sequences, then the seeds drawn afresh (no acts of their own).
    std::vector<std::pair<uint64_t, const std::vector<Act>*>> seeds;
    const std::vector<RecordedSequence>& kept = recordedSequences();
    for (size_t i = 0; i < kept.size(); ++i)
        if (int(i % kBlocks) == GetParam()) seeds.push_back({kept[i].seed, &kept[i].acts});
    for (int i = 0; i < runs; ++i) seeds.push_back({from + static_cast<uint64_t>(i), nullptr});
    int passed = 0, failed = 0;
    for (const auto& [seed, acts] : seeds) {
        const Outcome o = acts ? playFresh(*acts, behindFor(seed)) : playSeed(seed, leave);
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

// Each known fault by a sequence of its own that shows it, played while its
// name is not left out: the faults the random sequences find, each told in
// a few acts.
struct FaultCase {
    const char* fault;
    std::vector<Act> acts;
};

Act openFile(const char* name)
{
    Act a = make(Act::Open);
    a.file = name;
    return a;
}
Act titleLeft(int axis, const char* text);
Act openOffering(const char* name, Answer offer)
{
    Act a = openFile(name);
    a.offer = offer;
    return a;
}
Act scaleTyped(int box, const char* text)
{
    Act a = make(Act::ScaleEnter, text, box);
    return a;
}
Act pasted(const char* columns)
{
    Act a = make(Act::PasteTwo, columns);
    a.offer = Answer::No;
    return a;
}
Act graphWith(std::vector<Act::InGraph> in)
{
    Act a = make(Act::Graph);
    a.inGraph = std::move(in);
    return a;
}

Act evaluateWith(std::vector<Act::InGraph> inGraph, std::vector<Act::InGraph> inEval)
{
    Act a = graphWith(std::move(inGraph));
    a.kind = Act::Evaluate;
    a.inEval = std::move(inEval);
    return a;
}
Act rejectAs(const char* name, std::vector<int> pages = {})
{
    Act a = make(Act::Reject);
    a.file = name;
    a.pages = std::move(pages);
    return a;
}
Act savedAs(const char* name)
{
    Act a = make(Act::Save);
    a.file = name;
    return a;
}
Act pastedY(const char* column)
{
    Act a = make(Act::PasteY, column);
    a.offer = Answer::No;
    return a;
}
Act lambdaTyped(const char* text) { return make(Act::Lambda, text); }
Act printed(int printer, Answer all = Answer::Yes) { return make(Act::Print, {}, printer, all); }
Act decimalsAt(int d) { return make(Act::Decimals, {}, d); }
Act scaleLeft(int box, const char* text, int to)
{
    Act a = make(Act::ScaleLeave, text, box);
    a.to = to;
    return a;
}
// The evaluation window's own rejection (its save cancelled), then `after` in its boxes.
Act evaluationRejecting(std::vector<Act::InGraph> after)
{
    Act a = make(Act::EvaluateReject);
    a.inEvalAfter = std::move(after);
    return a;
}

Act titlesEdited(int field, const char* text) { return make(Act::EditTitles, text, field); }
// The evaluation window, then the accuracy window `window` (1: the
// regression's, 2: the structural relationship's) and `steps` in it.
Act levelsWith(int window, std::vector<Act::InNumber> steps, Act::Kind kind = Act::Evaluate)
{
    Act a = make(kind);
    a.levelWindow = window;
    a.inNumbers = std::move(steps);
    return a;
}

std::vector<FaultCase> faultCases()
{
    return {
        // A stored level after a full-width blank opens as that level; the
        // exponent and a level longer than its field are refused at Enter.
        {"level-texts",
         {openFile("OUTLIER.CSV"), titlesEdited(34, "\u3000" "6.5"),
          levelsWith(1, {{1, 10, true}, {2, 16, true}, {0, 11, false}})}},
        // Six pairs across zero, on -10 … 15: the X minimum's bound is 5 × 15;
        // a minimum of 15 accepted makes the maximum 40, and the bound must not
        // follow it to 5 × 40.
        {"moving-bound",
         {openFile("SIX.CSV"), scaleTyped(entry_model::XMin, "15"), scaleTyped(entry_model::XMin, "80")}},
        // Thousandths: the automatic intervals are refused at the first click.
        {"graph-untyped-refusal", {openFile("DPH.CSV"), graphWith({{2, 0, true, 0}})}},
        // The pairs' means beyond the scatter diagram's X axis (0 … 20 for X
        // up to 18.8, means up to 23.6).
        {"graph-means-reach", {openFile("PLAIN.CSV"), graphWith({})}},
        // A residual interval typed and left for another box, then a value
        // refused there: the boxes go back to the interval left.
        {"graph-restore", {openFile("PLAIN.CSV"), graphWith({{3, 1, false, 1}, {1, 2, true, 0}})}},
        // A value typed and left in the graph window, then a paste: the
        // paste offers to save the setting first.
        // The rejection's RETURN stores the scales of the pairs kept: the
        // next opening draws 60,75 (a difference of 15) beyond ±1.0.
        {"reduced-scales", {openFile("OUTLIER.CSV"), rejectAs("R.CSV"), graphWith({})}},
        // A minimum of -72 the main window accepts (5 × 15), which the graph
        // window's difference plot takes and its check refuses (5 × the
        // pairs' means, 12.05) at a click into a box.
        {"main-scale-refusal",
         {openFile("SIX.CSV"), scaleTyped(entry_model::XMin, "-72.0"), graphWith({{3, 0, false, 0}})}},
        // An Enter stores the difference Y interval 0.52; 1.04 left for
        // another box is accepted; the refusal of 99999999 there puts back 0.52.
        {"graph-restore-stored",
         {openFile("SMALL.CSV"), graphWith({{3, 0, true, 0}, {2, 1, false, 1}, {2, 2, true, 0}})}},
        // Differences in thousandths: the residual X minimum takes -99999999.
        {"eval-unbounded", {openFile("MILLI.CSV"), evaluateWith({}, {{3, 2, true, 0}})}},
        {"graph-setting-paste-offer",
         {openFile("DPH.CSV"), graphWith({{2, 1, false, 3}}), pasted("-0.114\t-0.130\r\n-0.058\t-0.075\r\n")}},
        // A file of Y values alone (no pair) opened after a calculation: λ and
        // the titles stay usable on no data, and λ's Enter writes 0 and an
        // interval into the blank scale boxes.
        {"blank-scales",
         {pastedY("285\r\n298.1\r\n20\r\n"), savedAs("A.CSV"), pasted("132,-372751\r\n89,42\r\n73\t66\r\n"),
          make(Act::Calculate), openFile("A.CSV"), lambdaTyped("0.5"), make(Act::Title, "T", 1)}},
        // λ 2 set for pasted pairs (a data set without a file) is read back
        // by OPEN of a file that gives no pair: the empty data set shows it.
        {"open-no-data-lambda",
         {pastedY("285\r\n298.1\r\n"), savedAs("A.CSV"), pasted("1,2\r\n3,5\r\n4,4\r\n"), make(Act::Calculate),
          lambdaTyped("2"), openFile("A.CSV")}},
        // The scale stored for Y values up to 4.75 (0 … 5 in five divisions),
        // drawn again by λ's recalculation: the Y minimum's bound stays 5 × 5,
        // not 5 × the end of an automatic scale in six divisions (5.52).
        {"stored-scale-bound",
         {openFile("SMALL.CSV"), scaleTyped(entry_model::YStep, "1"), lambdaTyped("0.25"),
          scaleTyped(entry_model::YMin, "26")}},
        // Two pairs typed and calculated (X 0.00 / 21.00 / 105.00), both rows
        // deleted, an X interval of 111.00 accepted: the refusal of an X
        // minimum of 962.00 puts back 111.00, not the 21.00 drawn last.
        // A title refused for é, then the decimals button: the heading and
        // the side file keep the title in force, the "R" its key stored
        // before é, not the text refused.
        {"title-refused-committed-later",
         {openFile("PLAIN.CSV"), make(Act::Title, "Résumé", 0), decimalsAt(2), savedAs("PLAIN.CSV")}},
        // The results sheet after a refused Y title prints the title in force.
        {"title-refused-printed", {openFile("PLAIN.CSV"), make(Act::Title, "Résumé", 1), printed(0)}},
        // A one-column paste after 計算: the sheet prints the calculation
        // whole or is refused, not its N and means beside r = 0.
        {"print-after-paste",
         {openFile("PLAIN.CSV"), pastedY("9.9\r\n19.8\r\n30.1\r\n39.7\r\n50.2\r\n60.3\r\n69.9\r\n80.4\r\n"),
          printed(0)}},
        // OPEN of pairs without spread in X (its calculation refused): the
        // sheet prints r = 0 and lines of 0 beside their N and means.
        {"print-without-calculation", {openFile("FLAT.CSV"), printed(0)}},
        // An X minimum of 38.8 left, stored by a title's Enter; 9.3 left
        // after it: the decimals button shows 38.8000, which leaves X = 10 out.
        {"main-scale-copies",
         {openFile("OUTLIER.CSV"), scaleLeft(entry_model::XMin, "38.8", entry_model::YStep), make(Act::Title, "", 0),
          scaleLeft(entry_model::XMin, "9.3", entry_model::YStep), decimalsAt(4)}},
        // The evaluation window's own rejection, then a value far beyond in
        // its difference X interval with Enter: the refusal draws all pairs
        // again, and the boxes show their scales (a Y interval of 2.0, not
        // the 0.1 of the pairs kept).
        {"eval-rejection-scales", {openFile("OUTLIER.CSV"), evaluationRejecting({{1, 2, true, 0}})}},
        // A title committed, then one refused for é, then データ入力・新規
        // answered いいえ: the results sheet heads its page with the title in
        // force, not the axis's name the list's heading takes.
        {"new-data-no-title",
         {openFile("PLAIN.CSV"), make(Act::Title, "Glucose", 0), make(Act::Title, "Résumé", 0),
          make(Act::NewData, {}, -1, Answer::No), printed(0)}},
        // The rejection on OUTLIER.CSV and page 1 of the pairs kept, then
        // other decimals and GRAPH: its residual plot of all pairs stands on
        // their own line, not on the kept pairs' line the page left.
        {"graph-residuals-after-page",
         {openFile("OUTLIER.CSV"), rejectAs("R.CSV", {1}), decimalsAt(2), graphWith({})}},
        // EDGE.CSV and a pair far from it, calculated, then the rejection of
        // that pair: the view of the pairs kept draws its residual plot on
        // the interval of all pairs (0.6048), beyond whose ±2.4192 their
        // residual -3.026 of 1.7596 | 1.6593 lies.
        {"graph-kept-residual-range",
         {openFile("EDGE.CSV"), make(Act::ClickX), make(Act::Keys, "140.02\n98.7\n"), make(Act::Calculate),
          rejectAs("R.CSV")}},
        // SMALL.CSV calculated (λ 1), three of its rows deleted, λ 1000
        // entered, whose calculation one pair cannot make: the graph window
        // draws the structural line of λ 1 (y' = 0.0971 + 10.3674 x') with
        // 「(λ= 1000.00 )」, whose line is y' = 0.1304 + 10.2485 x'.
        {"graph-lambda-uncalculated",
         {openFile("SMALL.CSV"), make(Act::DoubleClickRow, {}, 0), make(Act::DoubleClickRow, {}, 0),
          make(Act::DoubleClickRow, {}, 0), scaleTyped(entry_model::XStep, "0.22"), lambdaTyped("1000"),
          graphWith({})}},
        // "Résumé" refused in the Y title box, stored as "R" by the save the
        // offer makes, which OPEN puts into the box: "Résumé" typed over it
        // again is told at its Enter.
        {"title-refusal-unsaid",
         {openFile("ENZYME.CSV"), make(Act::Title, "Résumé", 1), openOffering("ENZYME.CSV", Answer::Yes),
          make(Act::Title, "Résumé", 1)}},
        // "éclair" typed over "Na ü" refused and left in the box: its é is told.
        {"title-refusal-unsaid", {openFile("PLAIN.CSV"), titleLeft(1, "Na ü"), titleLeft(1, "éclair")}},
        {"emptied-restore",
         {make(Act::ClickX), make(Act::Keys, "5\n156.85\n88.8\n38.21\n"), make(Act::Calculate),
          make(Act::DoubleClickRow, {}, 0), make(Act::DoubleClickRow, {}, 0),
          scaleTyped(entry_model::XStep, "111.00"), scaleTyped(entry_model::XMin, "962.00")}},
    };
}

// An accuracy window opens on its title side file: the levels its RETURN
// stored or a hand edit left (blanks around a number trimmed, a text that is
// no number as none), the criterion of field 40 (2 however written, else 5)
// or of its radio clicked since; on all pairs, or on those the evaluation
// window's own rejection kept.
TEST(RandomEntrySequences, AnAccuracyWindowOpensOnTheLevelsAndCriterionItsTitleSideFileHolds)
{
    const std::vector<std::vector<Act>> ways = {
        {openFile("OUTLIER.CSV"), titlesEdited(34, " 8.0 "), titlesEdited(36, "abc"), titlesEdited(40, "2.00"),
         levelsWith(1, {{1, 8, true}, {-2, 0, true}}), levelsWith(1, {})},
        {openFile("PLAIN.CSV"), titlesEdited(38, "-3"), titlesEdited(40, "abc"), levelsWith(2, {{0, 9, false}}),
         titlesEdited(39, "7x"), levelsWith(2, {{-2, 0, true}}), levelsWith(1, {})},
        {openFile("OUTLIER.CSV"), titlesEdited(37, "#"), titlesEdited(40, "2"),
         levelsWith(2, {{1, 8, true}}, Act::EvaluateReject), levelsWith(2, {})},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// GRAPH and its RETURN store the graph window's scales in the side file:
// OPEN of that file again goes on to the graph window, in front of the main
// window, with the window behind as without.
TEST(RandomEntrySequences, OpenGoesOnToTheGraphWindowItsSideFileRecords)
{
    for (const bool behind : {false, true}) {
        const Outcome o = playFresh({openFile("PLAIN.CSV"), graphWith({}), openFile("PLAIN.CSV"),
                                     scaleTyped(entry_model::XMin, "-9.66")},
                                    behind);
        EXPECT_TRUE(o.failure.empty()) << (behind ? "behind: " : "") << o.failure;
    }
}

// The evaluation window from the graph window: nothing refused at its
// opening, a click into its boxes or its RETURN; a value shown, one inside
// its bounds and one far beyond (refused, the boxes put back), with Enter or
// left for another box; the graph window as the user left it.
TEST(RandomEntrySequences, TheEvaluationWindowRefusesOnlyWhatWasTypedBeyond)
{
    for (const char* file : {"PLAIN.CSV", "DPH.CSV", "SIX.CSV", "OUTLIER.CSV"}) {
        const Outcome o = playFresh({openFile(file),
                                     evaluateWith({{2, 1, true, 0}}, {{0, 1, true, 0},
                                                                      {5, 1, false, 1},
                                                                      {2, 2, true, 0},
                                                                      {3, 2, false, 4},
                                                                      {-1, 0, true, 0},
                                                                      {4, 0, true, 0}})},
                                    false, true);
        EXPECT_TRUE(o.failure.empty()) << file << ": " << o.failure;
    }
}

// A value left in the evaluation window that its RETURN's gate takes is
// stored and counts as a change to save, as its Enter would: OPEN after it
// offers to save; after a visit with nothing typed, or only a value refused,
// it asks nothing.
TEST(RandomEntrySequences, AValueLeftInTheEvaluationWindowIsStoredAndOffered)
{
    for (const bool typed : {true, false}) {
        Act again = openFile("SIX.CSV");
        again.offer = Answer::No;
        const Outcome o = playFresh(
            {openFile("PLAIN.CSV"),
             evaluateWith({}, typed ? std::vector<Act::InGraph>{{4, 1, false, 1}}
                                    : std::vector<Act::InGraph>{{4, 0, false, 1}, {1, 2, false, 0}, {-1, 0, true, 0}}),
             again},
            true, true);
        EXPECT_TRUE(o.failure.empty()) << (typed ? "typed: " : "nothing typed: ") << o.failure;
    }
}

// A refusal in the evaluation window puts back a value it accepted as the
// focus left its box, in that box too: the last accepted texts, with Enter
// or with the focus leaving again.
TEST(RandomEntrySequences, ARefusalInTheEvaluationWindowPutsBackAValueLeftThere)
{
    for (const bool enter : {true, false}) {
        const Outcome o =
            playFresh({openFile("PLAIN.CSV"), evaluateWith({}, {{0, 1, false, 5}, {0, 2, enter, 4}, {4, 1, false, 1},
                                                                 {4, 2, enter, 1}})},
                      false, true);
        EXPECT_TRUE(o.failure.empty()) << (enter ? "Enter: " : "left: ") << o.failure;
    }
}

// The rejection's file holds the pairs the graph window kept: after the
// opening's calculation, and after a deletion or a correction of a row
// without 計算 (the window evaluates the pairs calculated, not the list's).
TEST(RandomEntrySequences, TheRejectionsFileHoldsThePairsTheGraphWindowKept)
{
    Act correctX = make(Act::Keys, std::string(1, kSelectAll) + "25" + kEnter);
    const std::vector<std::vector<Act>> ways = {
        {openFile("OUTLIER.CSV"), rejectAs("OUTLIER_JK.CSV")},
        {openFile("OUTLIER.CSV"), make(Act::DoubleClickRow, {}, 0), rejectAs("R.CSV")},
        {openFile("OUTLIER.CSV"), make(Act::ClickRow, {}, 1), make(Act::ClickX), correctX, rejectAs("R.CSV")},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// The printers print the last calculation whole and the titles in force:
// after a deletion without 計算, after λ's recalculation, with titles beyond
// ASCII (µ kept as μ, half-width katakana) and of 62 and 63 bytes, whole.
TEST(RandomEntrySequences, ThePrintersPrintTheLastCalculationAndTheTitlesInForce)
{
    const std::vector<std::vector<Act>> ways = {
        {openFile("PLAIN.CSV"), make(Act::DoubleClickRow, {}, 0), printed(0), printed(1)},
        {openFile("OUTLIER.CSV"), lambdaTyped("2"), printed(0, Answer::No), printed(1)},
        {openFile("SMALL.CSV"), make(Act::Title, "µg/L", 0), make(Act::Title, "  ｸﾞﾙｺｰｽ ｶﾞｽ  ", 1), printed(0)},
        {openFile("ACROSS.CSV"), make(Act::Title, "血糖 Glucose oxidase/peroxidase method, venous plasma, mg/dL.値", 0),
         make(Act::Title, "静脈血漿 ｸﾞﾙｺｰｽ GOD-POD method, fasting plasma, mg/dL (ref.)ｱﾙ", 1), printed(1),
         printed(0)},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// A paste puts X-axis and Y-axis back into the title boxes while the
// headings keep the title committed before: a title refused after it gives
// way to what its keys stored before the refused character ("Na"), or with
// the refused character first to the pasted set's title, never to the
// heading of the set before.
TEST(RandomEntrySequences, ARefusedTitleAfterAPasteGivesWayToThePastedSetsTitle)
{
    for (const char* refused : {"Na ü", "ü Na"}) {
        const Outcome o =
            playFresh({pasted("156 -268475\r\n92,129\r\n1 140\r\n99 13\r\n17 23\r\n"), make(Act::Calculate),
                       make(Act::Title, "Glucose", 1), pasted("-329.5\t-1604.5\r\n"), make(Act::Title, refused, 1),
                       scaleTyped(entry_model::YStep, "99999999")},
                      false, true);
        EXPECT_TRUE(o.failure.empty()) << refused << ": " << o.failure;
    }
}

// A title typed and left in its box without Enter.
Act titleLeft(int axis, const char* text)
{
    Act a = make(Act::Title, text, axis);
    a.to = 0;
    return a;
}
Act deleted(int row) { return make(Act::DoubleClickRow, {}, row); }

// A title refused for a character the files cannot hold, with Enter or left
// in its box, and then each reader of the titles: the settings writers (a
// decimals button, the division list, 更新, a scale's and λ's Enter, the
// other title's commit), SAVE and OPEN of the file saved, the monitor plot,
// the printers, and the side file rewritten at the refusal itself. Each
// takes the title in force, which the keys before the character refused
// stored (the title before them when that character came first), never the
// text refused.
TEST(RandomEntrySequences, ARefusedTitleLeavesTheTitleInForceToEveryReader)
{
    Act divisions = make(Act::Divisions, {}, 1), update = make(Act::Update);
    const std::vector<std::vector<Act>> ways = {
        // the side file at the refusal, after a title committed before
        {openFile("PLAIN.CSV"), make(Act::Title, "Glucose", 0), make(Act::Title, "Résumé", 0)},
        {openFile("PLAIN.CSV"), titleLeft(1, "Method B"), titleLeft(1, "Na ü"), openFile("PLAIN.CSV")},
        // the settings writers, and the monitor plot after each redraw
        {openFile("PLAIN.CSV"), make(Act::Title, "Résumé", 0), decimalsAt(2), divisions, update},
        {openFile("SMALL.CSV"), titleLeft(1, "Na ü"), scaleTyped(entry_model::YStep, "1.00"), lambdaTyped("2"),
         make(Act::Title, "Method X", 0)},
        // SAVE of a data set with no file, and of the file opened; OPEN of it again
        {pasted("12.5,13.1\r\n20.5,19.9\r\n31.0,32.2\r\n"), make(Act::Calculate), make(Act::Title, "Résumé", 0),
         savedAs("A.CSV"), openFile("A.CSV")},
        {openFile("PLAIN.CSV"), titleLeft(0, "Résumé"), savedAs("PLAIN.CSV"), openFile("PLAIN.CSV")},
        // SAVE after a value typed, which clears what was stored of the
        // settings, then under a new name: the new side file takes the title
        // in force, not a blank
        {openFile("PLAIN.CSV"), make(Act::ClickX), make(Act::Keys, "0.\n"), make(Act::Title, "Glucose é", 0),
         savedAs("PLAIN.CSV"), savedAs("C.CSV")},
        {openFile("SMALL.CSV"), make(Act::ClickX), make(Act::Keys, "2.5\n3.75\n"), titleLeft(1, "Na ü"),
         savedAs("SMALL.CSV"), savedAs("C.CSV"), openFile("C.CSV")},
        // SAVE after a paste, which puts the axes' names into the title boxes
        // while what was stored of the title committed before stays
        {openFile("PLAIN.CSV"), make(Act::Title, "Glucose", 0), pasted("5.5,6.1\r\n8.25,7.5\r\n"),
         make(Act::Title, "Résumé", 0), savedAs("A.CSV"), openFile("A.CSV")},
        // a refused character typed first: the title committed before stays
        {openFile("PLAIN.CSV"), make(Act::Title, "Glucose", 0), make(Act::Title, "éclair", 0), decimalsAt(2),
         savedAs("PLAIN.CSV"), openFile("PLAIN.CSV")},
        // the printers
        {openFile("PLAIN.CSV"), make(Act::Title, "Na ü", 1), printed(0), printed(1)},
        {openFile("ACROSS.CSV"), titleLeft(0, "Résumé"), printed(1), printed(0, Answer::No)},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// The headings over a list emptied by deletions while a title box holds a
// text the files cannot hold: a redraw with nothing to draw shows the titles
// in force over the list (what the keys before the refused character stored,
// the one committed before, or the axis's name), not the text refused.
TEST(RandomEntrySequences, TheHeadingsOfAnEmptyListShowTheTitlesInForce)
{
    const std::vector<Act> emptied = {openFile("SMALL.CSV"), deleted(0), deleted(0), deleted(0), deleted(0)};
    const std::vector<std::vector<Act>> after = {
        {make(Act::Title, "Résumé", 0), decimalsAt(1)},
        {make(Act::Title, "Glucose", 1), titleLeft(1, "Na ü"), make(Act::Update)},
        {titleLeft(0, "Résumé"), make(Act::Title, "Na ü", 1), decimalsAt(3), make(Act::Divisions, {}, 1)},
        {make(Act::Title, "Glucose", 1), titleLeft(1, "ü Na"), decimalsAt(2)},
    };
    for (size_t i = 0; i < after.size(); ++i) {
        std::vector<Act> acts = emptied;
        acts.insert(acts.end(), after[i].begin(), after[i].end());
        const Outcome o = playFresh(acts, i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// After the evaluation window's own rejection it shows the pairs it kept
// until its next drawing, which draws all pairs: a value is judged for all
// pairs whichever way it leaves its box, a value just inside their bound
// taken by every act after it, one just beyond refused at once.
TEST(RandomEntrySequences, AfterTheEvaluationsRejectionAValueIsJudgedForThePairsDrawnNext)
{
    // (The pair 60,75 is the one outlier of the relative differences.)
    for (const int box : {0, 1, 2, 3, 4, 5})
        for (const int how : {3, 4})
            for (const bool enter : {false, true}) {
                const Act::InGraph typed{box, how, enter, box == 0 ? 1 : 0}, pick{-2, 1, true, 0};
                const Act evaluated = evaluationRejecting({typed, pick});
                const Outcome o = playFresh({openFile("OUTLIER.CSV"), evaluated}, enter, false);
                EXPECT_TRUE(o.failure.empty()) << describe(evaluated) << ": " << o.failure;
            }
}

// The difference Y interval of the pairs the evaluation window's rejection
// kept (0.1, the pair 60,75 left out 15 apart) set by the user as it stands,
// by its Enter or left for 印刷, 再計算 or a pick in another division list
// to take: his zoom, which the next drawing of all pairs keeps, the
// rejected pair off the plot.
TEST(RandomEntrySequences, TheKeptPairsDifferenceIntervalSetAsItStandsIsTheUsersZoomForAllPairs)
{
    struct Way {
        std::vector<Act::InGraph> steps;
        std::vector<int> pages;
        int recalculated;
    };
    const Act::InGraph entered{2, 0, true, 0}, leftForXMin{2, 0, false, 0}, leftForXStep{2, 0, false, 1};
    const Way ways[] = {
        {{entered}, {7}, 1},
        {{entered}, {}, 1},
        {{leftForXMin}, {7, 8}, 1},
        {{leftForXStep}, {}, 1},
        {{leftForXMin, {-2, 1, true, 0}}, {}, 0},
        {{leftForXStep, {-2, 1, true, 3}}, {}, 0},
    };
    for (const Way& w : ways) {
        Act evaluated = evaluationRejecting(w.steps);
        evaluated.evalPages = w.pages;
        evaluated.recalculated = w.recalculated;
        const Outcome o = playFresh({openFile("OUTLIER.CSV"), evaluated}, false);
        EXPECT_TRUE(o.failure.empty()) << describe(evaluated) << ": " << o.failure;
    }
}

// Intervals too small for the pairs, one with Enter, one left for 更新:
// each gives way to the least whose divisions from the minimum in force
// reach the axis's largest value (X from 10.0 to 18.8, Y from 0.0 to
// 28.4), as the monitor, the graph window and the next OPEN show it.
TEST(RandomEntrySequences, AnIntervalTooSmallGivesWayToOneWhoseAxisReachesThePairs)
{
    const Outcome o =
        playFresh({openFile("PLAIN.CSV"), scaleTyped(entry_model::XMin, "10"), scaleTyped(entry_model::XStep, "0.1"),
                   scaleLeft(entry_model::YStep, "0.1", entry_model::XMin), make(Act::Update), graphWith({}),
                   openFile("PLAIN.CSV")},
                  false);
    EXPECT_TRUE(o.failure.empty()) << o.failure;
}

// Ten-thousandths whose line the list prints a little below four times the
// mean: the pair at the printed line is marked in the list, offered to
// 外れ値の棄却 and left out of its file, and named in the note of page 2; the
// page of the pairs kept, and the graph window's next opening, draw each
// pair's residual where its own line puts it.
TEST(RandomEntrySequences, TheScreenJudgesAtTheLineItsListPrints)
{
    Act pages = graphWith({});
    pages.pages = {1, 2};
    const Outcome o = playFresh({openFile("EDGE.CSV"), rejectAs("R.CSV", {1, 2}), pages, graphWith({})}, false, true);
    EXPECT_TRUE(o.failure.empty()) << o.failure;
}

// The evaluation window's own rejection on OUTLIER.CSV (60,75 left out),
// pages of the pairs kept (the structural relationship's alone, with the
// regression's, with the residual and scatter plots'), the window left by
// its RETURN, after 再計算, or by 再計算's run cancelled; then other
// decimals or a refused scale, and GRAPH: the graph window drawn again from
// the stored results draws every pair's residual from the line of all
// eight, and both lines of all eight.
TEST(RandomEntrySequences, AfterAPageOfTheEvaluationsKeptPairsAllPairsAreDrawnOnTheirOwnLines)
{
    struct Case {
        std::vector<int> pages;
        int recalculated;
        Act between;
    };
    const Act refused = scaleTyped(entry_model::XStep, "abc");
    const Case cases[] = {
        {{7}, 0, decimalsAt(2)},   {{7, 8}, 0, refused}, {{7, 8}, 1, decimalsAt(2)},
        {{7, 10, 11}, 1, refused}, {{7}, 2, refused},    {{7, 8}, 2, decimalsAt(0)},
    };
    for (const Case& c : cases) {
        Act evaluated = evaluationRejecting({});
        evaluated.evalPages = c.pages;
        evaluated.recalculated = c.recalculated;
        const Outcome o = playFresh({openFile("OUTLIER.CSV"), evaluated, c.between, graphWith({})}, false);
        EXPECT_TRUE(o.failure.empty()) << describe(evaluated) << ", " << describe(c.between) << ": " << o.failure;
    }
}

// SMALL.CSV calculated, its four rows deleted, then its divisions picked
// or an interval set on the empty list, GRAPH and other decimals: the
// maxima reach the divisions and intervals the boxes show, and the graph
// window draws them.
TEST(RandomEntrySequences, OnAListEmptiedSinceTheCalculationItsScaleIsTakenWhole)
{
    const std::vector<Act> sets[] = {
        {make(Act::Divisions, {}, 1)},
        {make(Act::Divisions, {}, -1), make(Act::Divisions, {}, -1)},
        {scaleTyped(entry_model::XStep, "0.20")},
        {scaleLeft(entry_model::YStep, "2.00", entry_model::XMin), make(Act::Update)},
    };
    for (const std::vector<Act>& set : sets) {
        std::vector<Act> acts = {openFile("SMALL.CSV")};
        for (int i = 0; i < 4; ++i) acts.push_back(make(Act::DoubleClickRow, {}, 0));
        acts.insert(acts.end(), set.begin(), set.end());
        acts.insert(acts.end(), {graphWith({}), decimalsAt(3)});
        const Outcome o = playFresh(acts, false);
        EXPECT_TRUE(o.failure.empty()) << describe(set.front()) << ": " << o.failure;
    }
}

Act sideEdited(int field, const char* text) { return make(Act::EditSide, text, field); }

// A side file edited by hand, then OPEN of its data file: a main-window
// interval no Enter would take (0, none, letters, not one number to its
// end, below 0, beyond any bound, 0 in the decimals stored) or a minimum no
// box could take reads as no scale stored, and the file opens on the
// automatic scale without a word; one written back as it stood is read.
TEST(RandomEntrySequences, OpenReadsAStoredScaleNoBoxWouldTakeAsNoneStored)
{
    struct Edit {
        int field;
        const char* text;
    };
    const Edit edits[] = {
        {kSideXStep, "5.0"}, {kSideXStep, "0"},    {kSideXStep, ""},    {kSideXStep, "abc"},     {kSideXStep, "0.2z"},
        {kSideXStep, "0,3"}, {kSideXStep, "-2.0"}, {kSideXStep, "0.04"}, {kSideXStep, "99999999"},
        {kSideYStep, "0"},   {kSideYStep, "1z"},   {kSideYStep, "-5"},   {kSideYStep, "1E15"},   {kSideYStep, " "},
        {kSideXMin, "abc"},  {kSideXMin, "1z"},    {kSideYMin, "2,5"},   {kSideYMin, "x"},
    };
    for (const Edit& e : edits) {
        const Outcome o = playFresh({openFile("PLAIN.CSV"), scaleTyped(entry_model::XStep, "5.0"), savedAs("PLAIN.CSV"),
                                     sideEdited(e.field, e.text), openFile("PLAIN.CSV")},
                                    e.field % 2 == 0, false);
        EXPECT_TRUE(o.failure.empty()) << "field " << e.field << " " << inQuotes(e.text) << ": " << o.failure;
    }
}

// Titles typed key by key after a scale text left without Enter (an
// interval too small, a value beyond its bounds, one that passes, a text
// that is not one number), with Enter or left, among them titles the files
// cannot hold: no key judges the scale, Enter takes it, and the writers
// store the scale in force meanwhile.
TEST(RandomEntrySequences, ATitlesKeysJudgeNoScaleTextLeftAndItsEnterTakesIt)
{
    const struct {
        int box;
        const char* text;
    } left[] = {{entry_model::XStep, "0.1"}, {entry_model::YStep, "0.1"}, {entry_model::XMin, "99999999"},
                {entry_model::XStep, "2.0"}, {entry_model::YMin, "0.2z"},  {entry_model::XStep, "2,5"}};
    const char* titles[] = {"Glucose", "Résumé", "Na é K"};
    for (const auto& l : left)
        for (const char* title : titles)
            for (const bool enter : {false, true}) {
                Act t = make(Act::Title, title, l.box == entry_model::YStep ? 1 : 0);
                if (!enter) t.to = 0;
                const Outcome o = playFresh({openFile("PLAIN.CSV"),
                                             scaleLeft(l.box, l.text, l.box == entry_model::YMin ? entry_model::XMin : entry_model::YMin), t,
                                             make(Act::Update), savedAs("PLAIN.CSV"), openFile("PLAIN.CSV")},
                                            enter, false);
                EXPECT_TRUE(o.failure.empty()) << l.text << ", " << describe(t) << ": " << o.failure;
            }
}

// λ's Enter whose calculation is not made: stopped with the Z key after a
// scale text left (the text put in force first, with the λ in force), or
// on a list emptied since the calculation. The box, the settings and the
// side file keep the λ in force, its field checked at once.
TEST(RandomEntrySequences, ALambdaNotCalculatedLeavesTheLambdaInForceEverywhere)
{
    Act stopped = lambdaTyped("2");
    stopped.cancelAt = 1;
    const std::vector<std::vector<Act>> ways = {
        {openFile("PLAIN.CSV"), scaleLeft(entry_model::XStep, "0.1", entry_model::YMin), stopped},
        {openFile("PLAIN.CSV"), scaleLeft(entry_model::YMin, "2.0", entry_model::XMin), stopped, savedAs("PLAIN.CSV")},
        {openFile("SMALL.CSV"), deleted(0), deleted(0), deleted(0), deleted(0), lambdaTyped("2"),
         savedAs("SMALL.CSV")},
        {openFile("SMALL.CSV"), deleted(0), deleted(0), deleted(0), deleted(0),
         scaleLeft(entry_model::YStep, "2.00", entry_model::XMin), lambdaTyped("0.5"), make(Act::Update)},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// λ's recalculation draws the scale the data set stores, in its divisions,
// where it holds every value listed; else the automatic scale in five
// divisions: a row of one value typed since (which lets the stored scale go,
// and which the list keeps), a data set of no file with nothing stored;
// a scale text its gate took is stored first, and stays.
TEST(RandomEntrySequences, LambdasRecalculationKeepsTheStoredScaleWhereItHoldsTheListedValues)
{
    const char* pairs = "-0.086,-0.114\r\n-0.023,-0.092\r\n-0.083\t-0.142\r\n-0.091,-0.054\r\n";
    const std::vector<std::vector<Act>> ways = {
        {openFile("SMALL.CSV"), make(Act::Divisions, {}, -1), lambdaTyped("2")},
        {make(Act::ColumnMode), openFile("SMALL.CSV"), make(Act::Divisions, {}, -1), make(Act::ClickX),
         make(Act::Keys, "277.457\n"), lambdaTyped("2")},
        {openFile("DPH.CSV"), pasted(pairs), make(Act::Divisions, {}, -1), lambdaTyped("2")},
        {pasted(pairs), make(Act::Calculate), scaleLeft(entry_model::XStep, "0.001", -1), lambdaTyped("0.5")},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        const Outcome o = playFresh(ways[i], i % 2 == 1, true);
        EXPECT_TRUE(o.failure.empty()) << "way " << i + 1 << ": " << o.failure;
    }
}

// The model's lower limit rounds an interval from its digits as the program
// rounds the value (INT(v × 10^d + 0.501)): both turn at the same written
// digits, the texts just short of the turn and on it among them.
TEST(RandomEntryModel, AnIntervalRoundsAtTheWrittenDigitsTheProgramRoundsAt)
{
    for (const char* t : {"0.499", "0.4990", "0.49901", "0.4989", "1.2349", "1.23499", "1.235", "0.0499", "0.00499",
                          "2.0049", "2.00499", "12.3449", "0.5", "1.5E-1", "2.5E1", "0.000499", "999.9995"})
        for (int d = 0; d <= 4; ++d) {
            const double program = numeric::roundR(entry_model::valueOf(t), d) * std::pow(10.0, d);
            EXPECT_EQ(entry_model::roundedUnits(t, d), std::optional<long long>(std::llround(program)))
                << t << " in " << d << " decimals";
        }
}

// The model writes a results figure by the rules of its picture: rounded
// half away from zero on its 15 digits (1.00005 is a double just below the
// half), "-" kept where a figure below zero reads 0, a signed picture's "+"
// for 0, and a figure too wide for its picture whole behind "%".
TEST(RandomEntryModel, AResultsFigureIsWrittenByTheRulesOfItsPicture)
{
    const std::string b(6, ' ');
    const struct {
        std::string written, want;
    } cases[] = {
        {entry_model::countText(12), "     12"},
        {entry_model::figureText(1.00005), b + "1.0001"},
        {entry_model::figureText(2.50004), b + "2.5000"},
        {entry_model::figureText(-0.00004), "     -0.0000"},
        {entry_model::figureText(-0.0), b + "0.0000"},
        {entry_model::figureText(-12.5), "    -12.5000"},
        {entry_model::lineText(1.5, 0, " x "), b + "1.5000" + b + "+0.0000 x "},
        {entry_model::lineText(0, -0.00004, " x'"), b + "0.0000" + b + "-0.0000 x'"},
        {entry_model::lineText(-1234567, 1234567, " x "), "%-1234567+1234567.0000 x "},
        {entry_model::figureText(12345678), "% 12345678"},
        {entry_model::lineText(0, 12345678.25, " x "), b + "0.0000%+12345678.25 x "},
        {entry_model::figureText(9999999.99996), "% 9999999.99996"},
        {entry_model::figureText(1e15), "% 1D+015"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.want);
}

// An interval emptied or made 0 in the main window, for data in whole
// numbers, below 1 and across zero, left for each taker (a click into
// another box, its own Enter, or left where it is for GRAPH, 更新, the
// division list, a title's Enter, a decimals button, SAVE, both printers,
// λ's Enter): refused once, the last accepted scale back in the boxes, the
// monitor plot, the side file and the next OPEN.
TEST(RandomEntrySequences, AnEmptiedOrZeroIntervalIsRefusedByEveryTaker)
{
    Act titleEntered = make(Act::Title, "Glucose", 0);
    titleEntered.to = 1;
    const std::vector<Act> takers = {make(Act::Graph),      make(Act::Update),  make(Act::Divisions, {}, 1),
                                     titleEntered,          decimalsAt(3),      savedAs("DATA.CSV"),
                                     printed(0),            printed(1),         lambdaTyped("2")};
    const char* files[] = {"ANALYSER.CSV", "SMALL.CSV", "ACROSS.CSV"};
    int k = 0;
    for (const char* text : {"", "0"})
        for (int way = -2; way < int(takers.size()); ++way, ++k) {
            const int box = k % 2 ? entry_model::YStep : entry_model::XStep;
            std::vector<Act> acts = {openFile(files[k % 3]), savedAs("DATA.CSV")};
            if (way == -2) acts.push_back(scaleLeft(box, text, box == entry_model::XStep ? entry_model::YMin : entry_model::XMin));
            else if (way == -1) acts.push_back(scaleTyped(box, text));
            else acts.insert(acts.end(), {scaleLeft(box, text, -1), takers[size_t(way)]});
            acts.insert(acts.end(), {make(Act::Update), savedAs("DATA.CSV"), openFile("DATA.CSV")});
            const Outcome o = playFresh(acts, k % 4 == 1, false);
            EXPECT_TRUE(o.failure.empty()) << files[k % 3] << ", " << describe(acts[2]) << ", then "
                                           << describe(acts[3]) << ": " << o.failure;
        }
}

// A text the range check refuses left where it is in a scale box, then a
// click into a title or λ and its keys at once: no box comes at the click,
// every key reaches the box clicked, and the next taker (the title's Enter,
// λ's Enter, or 更新 after keys without Enter) refuses the text left.
TEST(RandomEntrySequences, KeysTypedAtOnceAfterAClickGoToTheBoxClickedWhateverTheScaleBoxesHold)
{
    const struct {
        int box;
        const char* text;
    } left[] = {{entry_model::XStep, "0"},        {entry_model::YStep, ""},   {entry_model::XMin, "99999999"},
                {entry_model::YStep, "0,5"},      {entry_model::XStep, "2z"}, {entry_model::YMin, "1z"}};
    int k = 0;
    for (const auto& l : left)
        for (const int then : {0, 1, 2}) {
            Act t = then == 2 ? lambdaTyped("1.5") : make(Act::Title, "INR (POC)", k % 2);
            if (then == 0) t.to = 0;
            const Outcome o = playFresh({openFile("PLAIN.CSV"), scaleLeft(l.box, l.text, -1), t, make(Act::Update),
                                         savedAs("PLAIN.CSV"), openFile("PLAIN.CSV")},
                                        ++k % 2 == 0, false);
            EXPECT_TRUE(o.failure.empty()) << inQuotes(l.text) << " left, " << describe(t) << ": " << o.failure;
        }
}

// For data in whole numbers, 0 and half a unit typed into each interval box
// of the graph and evaluation windows, with Enter or left: told as too
// small and replaced by an interval of at least one unit that holds the
// pairs, the same in the box, the plot drawn next and the side file; a half
// above a unit passes, rounded. Then 印刷 after a text no box takes: told,
// and the preview opens on the scale in force.
TEST(RandomEntrySequences, ZeroOrAHalfInTheGraphWindowsIsReplacedForWholeNumbers)
{
    int k = 0;
    for (const int how : {5, 6, 7})
        for (const int box : {1, 2, 3}) {
            const Act::InGraph in{box, how, k % 2 == 0, box == 1 ? 2 : 1};
            const Act::InGraph eval{std::array{1, 2, 4, 5}[size_t(k % 4)], how, k % 2 == 1, 0};
            Act a = evaluateWith({in, {-1, 0, true, 0}}, {eval, {0, 0, true, 0}});
            const Outcome o = playFresh({openFile("ANALYSER.CSV"), a, savedAs("ANALYSER.CSV"), a}, ++k % 2 == 0, false);
            EXPECT_TRUE(o.failure.empty()) << describe(a) << ": " << o.failure;
        }
    Act print = graphWith({});
    print.pages = {1};
    print.refusedBeforePrint = true;
    Act evalPrint = make(Act::EvaluateReject);
    evalPrint.evalPages = {7};
    evalPrint.refusedBeforeEvalPrint = true;
    for (const Act& a : {print, evalPrint}) {
        const Outcome o = playFresh({openFile("ENZYME.CSV"), a}, false, false);
        EXPECT_TRUE(o.failure.empty()) << describe(a) << ": " << o.failure;
    }
}

// A field of the side file that a window reads at OPEN, GRAPH or its own
// opening, edited by hand beside a stored scale: a text its box or list
// would refuse reads as not stored (the automatic scale, the default), and
// no window draws an axis whose maximum is its minimum; one that passes is
// taken.
TEST(RandomEntrySequences, AStoredFieldNoBoxWouldTakeReadsAsNotStored)
{
    const struct {
        int field;
        const char* text;
    } edits[] = {
        {7, "-1"},  {7, "abc"},  {7, "9"},   {7, "1"},    {9, "0"},   {9, ""},     {9, "abc"},  {9, "2,5"},
        {9, "*2"},  {10, "-1"},  {11, "0"},  {11, "2z"},  {11, "-5"}, {11, "*2"},  {13, "abc"}, {14, "-1"},
        {16, "2,5"}, {16, "abc"}, {16, "0"},  {18, "0"},   {18, "*2"}, {20, "abc"}, {23, ""},    {25, "0"},
        {26, "9"},  {27, "0"},   {27, ""},   {27, "abc"}, {27, "-1"}, {27, "2z"},  {27, "2.00"},
    };
    for (const auto& e : edits) {
        const Act::Kind reads = e.field >= 17 && e.field <= 26 ? Act::Evaluate : Act::Graph;
        const Outcome o = playFresh({openFile("ENZYME.CSV"), make(reads), savedAs("ENZYME.CSV"),
                                     sideEdited(e.field, e.text), openFile("ENZYME.CSV"), make(reads)},
                                    e.field % 2 == 0, false);
        EXPECT_TRUE(o.failure.empty()) << "field " << e.field << " " << inQuotes(e.text) << ": " << o.failure;
    }
}

// A side file whose record is not the 28 fields every writer writes, as an
// editor leaves it (at its first field or amid the others), then OPEN of its
// data file, which recorded the graph window's use, and the window that
// reads it: no setting stored at all, the automatic scales, λ 1.00, and the
// graph window left to GRAPH.
TEST(RandomEntrySequences, ARecordOfTheWrongLengthStoresNoSetting)
{
    for (const int field : {1, 9})
        for (int shape = kFieldDeleted; shape <= kCutShort; ++shape)
            for (const Act::Kind reads : {Act::Graph, Act::Evaluate}) {
                Act edit = sideEdited(field, "");
                edit.sideShape = shape;
                const Outcome o = playFresh({openFile("ENZYME.CSV"), make(Act::Graph), savedAs("ENZYME.CSV"), edit,
                                             openFile("ENZYME.CSV"), make(reads)},
                                            shape % 2 == 0, false);
                EXPECT_TRUE(o.failure.empty()) << describe(edit) << ": " << o.failure;
            }
}

TEST(RandomEntryFaults, EachKnownFaultHasASequenceThatShowsIt)
{
    const LeaveOut& leave = LeaveOut::fromEnvironment();
    for (const FaultCase& c : faultCases()) {
        if (leave.has(c.fault)) continue;
        const Outcome o = playFresh(c.acts, false, true);
        EXPECT_TRUE(o.failure.empty()) << c.fault << ": " << o.failure;
    }
}

}  // namespace
