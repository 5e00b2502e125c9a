#include "windows/main/entry/entry_common.h"

#include <algorithm>
#include <array>

#include "windows/main/entry/list_row.h"
#include "core/numeric/text.h"
#include "core/stats/at_once.h"
#include "platform/dialogs.h"

namespace windows::main::entry {

using present::Command;
using records::DataSet;
using records::MAX_PAIRS;
using windows::main::form::MainForm;

const std::string& slot(const std::vector<std::string>& v, int i)
{
    static const std::string empty;
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : empty;
}

void setSlot(std::vector<std::string>& v, int i, std::string s)
{
    if (i < 0) return;
    if (static_cast<size_t>(i) >= v.size()) v.resize(static_cast<size_t>(i) + 1);
    v[static_cast<size_t>(i)] = std::move(s);
}

void emptyColumn(std::vector<std::string>& v) { emptyColumnBeyond(v, 0); }

void emptyColumnBeyond(std::vector<std::string>& v, size_t n)
{
    // Emptied where it stands: a column of 40,000 texts, or one empty
    // already, is not built anew.
    v.resize(std::max(static_cast<size_t>(MAX_PAIRS), n) + 2);
    v[0].clear();
    for (size_t i = std::min(n, v.size() - 1) + 1; i < v.size(); ++i)
        if (!v[i].empty()) v[i].clear();
}

int leadingFilled(const std::vector<std::string>& v)
{
    int n = 0;
    while (n < MAX_PAIRS && !numeric::isBlank(slot(v, n + 1))) ++n;
    return n;
}

void rebuildList(MainForm& m, int n)
{
    // Each row written into the list's own string: a keyed pair rebuilds
    // every row, and none is built twice nor allocated again.
    const DataSet& d = m.s.data;
    m.control("LIST1").setItems(
        static_cast<size_t>(n > 0 ? n : 0),
        [&d](size_t k, std::string& row) {
            const int i = static_cast<int>(k) + 1;
            DataListRow::assign(row, i, slot(d.X_TEXT, i), slot(d.Y_TEXT, i));
        },
        stats::inParts);
}

bool divisionChosen(MainForm& m)
{
    platform::Control& c = m.control("COMBO1");
    return c.index() >= 0 && !numeric::isBlank(c.text());
}

void startIndicatorTimer(MainForm& m)
{
    platform::Timer& t = m.timer("TIMER1");
    if (t.interval() <= 0) t.setInterval(800);
    t.setEnabled(true);
}

void forgetFileAndResults(MainForm& m)
{
    DataSet& d = m.s.data;
    d.DATA_FILE_PATH.clear();
    d.DATA_BASE_PATH.clear();
    d.DATA_NAME.clear();
    d.keptLines = {};
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.s.forgetCalculation();
}

void emptyDataSet(MainForm& m)
{
    DataSet& d = m.s.data;
    emptyColumn(d.PASTED_X_COLUMN);
    emptyColumn(d.PASTED_Y_COLUMN);
    d.PAIR_COUNT = 0;
    d.LIST_ROW_COUNT = 0;
    d.Y_ROW_COUNT = 0;
    emptyColumn(d.X_TEXT);
    emptyColumn(d.Y_TEXT);
    m.control("LIST1").clear();
    forgetFileAndResults(m);
    m.s.settings.MAIN_DIVISIONS.clear();
    // The λ was the emptied data set's: the next data start from the
    // default, and the box shows the λ in force.
    m.s.stats.LAMBDA_TEXT = std::string(LAMBDA_DEFAULT);
    m.setText("EDIT34", std::string(LAMBDA_DEFAULT));
}

void resetMainBoxes(MainForm& m)
{
    m.setText("EDIT4", "");
    m.setText("EDIT34", std::string(LAMBDA_DEFAULT));
    m.control("EDIT34").setEnabled(false);
    struct Axis {
        const char *title, *copy;
        std::string_view name;
        std::array<const char*, 3> scale;  // minimum, interval, maximum
    };
    for (const Axis& a : {Axis{"EDIT6", "EDIT9", AXIS_X, {"EDIT8", "EDIT7", "EDIT10"}},
                          Axis{"EDIT11", "EDIT14", AXIS_Y, {"EDIT13", "EDIT12", "EDIT15"}}}) {
        m.setText(a.title, std::string(a.name));
        m.control(a.title).setEnabled(false);
        m.setText(a.copy, std::string(a.name));
        for (const char* n : a.scale) {
            m.setText(n, "");
            m.control(n).setEnabled(false);
        }
    }
    m.s.mainGraph.scale.forgetValues();
    m.control("COMBO1").setIndex(-1);
    for (const char* n : {"COMBO1", "BUTTON4", "BUTTON6"}) m.control(n).setEnabled(false);
}

void inform(MainForm& m, std::string_view text, std::string_view title)
{
    platform::msgBox(&m, std::string(text), std::string(title), platform::Buttons::OK, platform::Icon::Information);
}

bool offerToSave(MainForm& m)
{
    if (m.s.app.CHANGE_COUNT <= 0 || numeric::isBlank(m.s.data.DATA_FILE_PATH)) return true;
    const platform::Answer a =
        platform::msgBox(&m, "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ", "保存",
                         platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (a == platform::Answer::Cancel) return false;
    if (a == platform::Answer::Yes) {
        m.nav().run(Command::KIOKU, m);
        // A save that could not write has said so and kept the change count:
        // the data in memory are not replaced.
        return m.s.app.CHANGE_COUNT <= 0;
    }
    // No: the opened files go back to what they were when opened, through the
    // one snapshot store, which writes only into the files it was taken from.
    m.nav().run(Command::DATA_RESTORE, m);
    return true;
}

}  // namespace windows::main::entry
