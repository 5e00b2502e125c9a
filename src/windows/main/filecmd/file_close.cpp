// Close requests that reach the graph or the evaluation window: the program
// is not ended there; on the user's Yes the window's scale boxes are stored
// in the settings side file, both result windows go and the main window
// comes back.
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "present/file_text.h"
#include "present/file_texts.h"
#include "windows/main/form/main_form.h"
#include "core/files/side_files.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/records/session.h"
#include "windows/main/params/settings_writers.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"

#include <span>

namespace windows::main::filecmd {

using present::ResultWindow;
using records::Session;
using windows::main::form::MainForm;
using windows::main::params::VscWriter;
using windows::main::params::writeVscFile;

namespace {

enum class BoxForm { Text, ZeroRuleText, Index };

struct StoredBox {
    files::VscEntry::Id entry;  // entry of SettingsRecord.SETTINGS
    const char* name;           // control of the window
    BoxForm form;
};

using E = files::VscEntry;

constexpr StoredBox GRAPH_BOXES[] = {
    {E::GRAPH_DIFF_X_MIN, "EDIT20", BoxForm::Text},
    {E::GRAPH_DIFF_X_INTERVAL, "EDIT18", BoxForm::ZeroRuleText},
    {E::GRAPH_DIFF_X_DIVISIONS, "COMBO2", BoxForm::Index},
    {E::GRAPH_DIFF_Y_INTERVAL, "EDIT19", BoxForm::ZeroRuleText},
    {E::GRAPH_DIFF_Y_DIVISIONS, "COMBO3", BoxForm::Index},
    {E::GRAPH_RESID_Y_INTERVAL, "EDIT22", BoxForm::ZeroRuleText},
    {E::GRAPH_RESID_Y_DIVISIONS, "COMBO4", BoxForm::Index},
    {E::GRAPH_TITLE, "EDIT17", BoxForm::Text},
};

constexpr StoredBox EVAL_BOXES[] = {
    {E::EVAL_DIFF_X_MIN, "EDIT28", BoxForm::Text},        {E::EVAL_DIFF_X_INTERVAL, "EDIT29", BoxForm::Text},
    {E::EVAL_DIFF_X_DIVISIONS, "COMBO5", BoxForm::Index}, {E::EVAL_DIFF_Y_INTERVAL, "EDIT30", BoxForm::Text},
    {E::EVAL_DIFF_Y_DIVISIONS, "COMBO6", BoxForm::Index}, {E::EVAL_RESID_X_MIN, "EDIT31", BoxForm::Text},
    {E::EVAL_RESID_X_INTERVAL, "EDIT32", BoxForm::Text},  {E::EVAL_RESID_X_DIVISIONS, "COMBO7", BoxForm::Index},
    {E::EVAL_RESID_Y_INTERVAL, "EDIT33", BoxForm::Text},  {E::EVAL_RESID_Y_DIVISIONS, "COMBO8", BoxForm::Index},
};

std::span<const StoredBox> boxesOf(ResultWindow w)
{
    if (w == ResultWindow::Graph) return GRAPH_BOXES;
    return EVAL_BOXES;
}

std::string shownText(platform::Control& c) { return windows::main::filecmd::withoutLineBreaks(c.text()); }

bool readsAsZero(const std::string& text) { return numeric::readValue(text, numeric::Overflow::SignedInfinity) == 0; }

void queryClose(MainForm& m, ResultWindow which, platform::FormWindow& window, platform::Event& e)
{
    e.cancel = true;  // the request itself never closes the window
    const std::string text = std::string(present::filetext::CLOSE_1) + "\r\n" + present::filetext::CLOSE_2 +
                             "\r\n\r\n" + present::filetext::CLOSE_3;
    if (platform::msgBox(&window, text, present::filetext::CAN_NOT_END, platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::Answer::Yes)
        return;
    // A side file that cannot be written is reported; the user still gets
    // the main window back rather than being held in this one.
    storeResultWindowSettings(m, which, window);
    // Left this way as by their RETURN, each window that GRAPH or
    // 測定法の比較実験評価 opens again on this list reads back what was
    // stored, each value whose it was: an interval the user typed stays his.
    const std::uint64_t list = m.control("LIST1").revision();
    m.s.graphWindow.returnedOnList = list;
    m.s.evalWindow.returnedOnList = list;
    // Both windows go, and with them any view of the pairs a rejection
    // kept, as their RETURN leaves it: the results and scales set aside for
    // all pairs come back, so that the next window drawn, on these data or
    // on others opened since, draws all pairs on scales that hold them.
    records::leaveReducedView(m.s, records::KeptView::Evaluation);
    records::leaveReducedView(m.s, records::KeptView::Graph);
    windows::main::filecmd::unloadWindow(m.s.windows.FORM3_OBJECT);
    windows::main::filecmd::unloadWindow(m.s.windows.FORM2_OBJECT);
    m.setWindowEnabled(true);
    m.setTopMost(true);
    m.show();
}

}  // namespace

bool storeResultWindowSettings(MainForm& m, ResultWindow which, platform::FormWindow& window, bool zeroRule)
{
    Session& s = m.s;
    for (const StoredBox& b : boxesOf(which)) {
        platform::Control& c = window.control(b.name);
        std::string value;
        if (b.form == BoxForm::Index) {
            value = std::to_string(c.index());
        } else {
            // A scale box stores its value in force, never a text the user
            // left there that no taker has judged. A scale the reduced view
            // chose for the pairs kept is not the data set's.
            records::PlotScale::Box* box = records::scaleBoxNamed(s, b.name);
            const std::string shown = box ? box->text : shownText(c);
            value = records::allPairsScaleText(s, b.name, shown);
            if (zeroRule && b.form == BoxForm::ZeroRuleText && readsAsZero(value)) {
                // An interval of 0 would draw no ticks: the smallest step shown.
                if (auto half = numeric::formatX(0.5, s.data.DECIMAL_PLACES)) {
                    if (value == shown && box) {
                        box->text = numeric::trim(*half);
                        if (!box->pending) c.setText(box->text);
                    }
                    value = *half;
                }
            }
            // A title the file cannot hold (told as it was typed) leaves the
            // title stored before it.
            value = present::textInForce(numeric::trim(value), s.settings.SETTINGS[b.entry]);
        }
        s.settings.SETTINGS[b.entry] = value;
    }
    const files::WriteResult r =
        writeVscFile(m, VscWriter::ResultWindow, windows::main::filecmd::settingsFilePath(s));
    if (!r) reportWriteFailure(m, r);
    return static_cast<bool>(r);
}

void FORM2_QUERYCLOSE(MainForm& m, platform::FormWindow& form2, platform::Event& e)
{
    queryClose(m, ResultWindow::Graph, form2, e);
}

void FORM3_QUERYCLOSE(MainForm& m, platform::FormWindow& form3, platform::Event& e)
{
    queryClose(m, ResultWindow::Evaluation, form3, e);
}

}  // namespace windows::main::filecmd
