// Close requests that reach the graph or the evaluation window: the program
// is not ended there; on the user's Yes the window's scale boxes are stored
// in the settings side file, both result windows go and the main window
// comes back.
#include "filecmd/file_commands.h"
#include "filecmd/file_support.h"
#include "filecmd/file_texts.h"
#include "mainform/main_form.h"
#include "files/side_files.h"
#include "numeric/number_format.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"

#include <span>

namespace korvel {

namespace {

enum class BoxForm { Text, ZeroRuleText, Index };

struct StoredBox {
    int entry;         // entry of SettingsRecord.SETTINGS
    const char* name;  // control of the window
    BoxForm form;
};

constexpr StoredBox GRAPH_BOXES[] = {
    {8, "EDIT20", BoxForm::Text},          {9, "EDIT18", BoxForm::ZeroRuleText},
    {10, "COMBO2", BoxForm::Index},        {11, "EDIT19", BoxForm::ZeroRuleText},
    {12, "COMBO3", BoxForm::Index},        {13, "EDIT22", BoxForm::ZeroRuleText},
    {14, "COMBO4", BoxForm::Index},        {15, "EDIT17", BoxForm::Text},
};

constexpr StoredBox EVAL_BOXES[] = {
    {31, "EDIT28", BoxForm::Text},  {32, "EDIT29", BoxForm::Text},  {33, "COMBO5", BoxForm::Index},
    {34, "EDIT30", BoxForm::Text},  {35, "COMBO6", BoxForm::Index}, {36, "EDIT31", BoxForm::Text},
    {37, "EDIT32", BoxForm::Text},  {38, "COMBO7", BoxForm::Index}, {39, "EDIT33", BoxForm::Text},
    {40, "COMBO8", BoxForm::Index},
};

std::span<const StoredBox> boxesOf(ResultWindow w)
{
    if (w == ResultWindow::Graph) return GRAPH_BOXES;
    return EVAL_BOXES;
}

std::string shownText(plat::Control& c) { return filecmd::withoutLineBreaks(c.text()); }

bool readsAsZero(const std::string& text)
{
    try {
        return num::val(text) == 0;
    } catch (const num::OverflowError&) {
        return false;
    }
}

void queryClose(MainForm& m, ResultWindow which, plat::FormWindow& window, plat::Event& e)
{
    e.cancel = true;  // the request itself never closes the window
    const std::string text = std::string(filetext::CLOSE_1) + "\r\n" + filetext::CLOSE_2 + "\r\n\r\n" + filetext::CLOSE_3;
    if (plat::msgBox(&window, text, filetext::CAN_NOT_END, plat::Buttons::YesNo, plat::Icon::Question) !=
        plat::Answer::Yes)
        return;
    // A side file that cannot be written is reported; the user still gets
    // the main window back rather than being held in this one.
    storeResultWindowSettings(m, which, window);
    filecmd::unloadWindow(m.s.windows.FORM3_OBJECT);
    filecmd::unloadWindow(m.s.windows.FORM2_OBJECT);
    m.setWindowEnabled(true);
    m.setTopMost(true);
    m.show();
}

}  // namespace

bool storeResultWindowSettings(MainForm& m, ResultWindow which, plat::FormWindow& window, bool zeroRule)
{
    Session& s = m.s;
    for (const StoredBox& b : boxesOf(which)) {
        plat::Control& c = window.control(b.name);
        std::string value;
        if (b.form == BoxForm::Index) {
            value = std::to_string(c.index());
        } else {
            if (zeroRule && b.form == BoxForm::ZeroRuleText && readsAsZero(shownText(c))) {
                // An interval of 0 would draw no ticks: the smallest step shown.
                if (auto half = num::formatX(0.5, s.data.DECIMAL_PLACES)) c.setText(num::trim(*half));
            }
            value = num::trim(shownText(c));
        }
        s.settings.SETTINGS[static_cast<size_t>(b.entry)] = value;
    }
    s.settings.MAIN_DIVISIONS = num::trim(s.settings.SETTINGS[7]);
    const files::WriteResult r = files::writeSettingsFile(
        filecmd::settingsFilePath(s), s.settings.toFields(s.stats.LAMBDA_TEXT, s.graphWindow.PRECISION_LIMIT, true));
    if (!r) filecmd::reportWriteFailure(m, r);
    return static_cast<bool>(r);
}

void FORM2_QUERYCLOSE(MainForm& m, plat::FormWindow& form2, plat::Event& e)
{
    queryClose(m, ResultWindow::Graph, form2, e);
}

void FORM3_QUERYCLOSE(MainForm& m, plat::FormWindow& form3, plat::Event& e)
{
    queryClose(m, ResultWindow::Evaluation, form3, e);
}

}  // namespace korvel
