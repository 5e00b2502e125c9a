// The decision-level panel of FORM7 and FORM8: three levels, the bias of the
// window's line at each, the criterion it is judged by, and the levels kept in
// the title side file.
#include "windows/accuracy/decision_panel.h"

#include <cmath>
#include <vector>

#include "windows/accuracy/accuracy_texts.h"
#include "windows/accuracy/accuracy_windows.h"
#include "windows/accuracy/fit_lines.h"
#include "present/write_failure.h"
#include "core/files/side_files.h"
#include "present/window_chrome.h"
#include "core/numeric/text.h"
#include "core/numeric/number_read.h"
#include "present/scale_rules.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "present/plot/accuracy_text.h"
#include "core/records/session.h"

namespace windows::accuracy {

using platform::CommitBlanks;
using platform::splitCommit;
using present::installFocusRedirects;
using present::reportWriteFailure;

namespace {

using present::plot::AccuracyForm;

struct LevelRow {
    AccuracyForm form;
    int level;
    const char* levelBox;
    const char* resultBox;
    int field;  // of the title record
    const char* nextBox;
};
const LevelRow kLevels[] = {
    {AccuracyForm::Regression, 1, "EDIT43", "EDIT44", files::REGRESSION_LEVEL1, "EDIT46"},
    {AccuracyForm::Regression, 2, "EDIT46", "EDIT47", files::REGRESSION_LEVEL2, "EDIT48"},
    {AccuracyForm::Regression, 3, "EDIT48", "EDIT49", files::REGRESSION_LEVEL3, "EDIT43"},
    {AccuracyForm::Relation, 1, "EDIT50", "EDIT53", files::RELATION_LEVEL1, "EDIT51"},
    {AccuracyForm::Relation, 2, "EDIT51", "EDIT54", files::RELATION_LEVEL2, "EDIT52"},
    {AccuracyForm::Relation, 3, "EDIT52", "EDIT55", files::RELATION_LEVEL3, "EDIT50"},
};

struct PanelRow {
    AccuracyForm form;
    const char* clearButton;
    const char* returnButton;
    const char* radio5;
    const char* radio2;
};
const PanelRow kPanels[] = {
    {AccuracyForm::Regression, "BUTTON40", "BUTTON34", "RADIO44", "RADIO45"},
    {AccuracyForm::Relation, "BUTTON41", "BUTTON37", "RADIO42", "RADIO43"},
};

const PanelRow& panelOf(AccuracyForm form) { return kPanels[form == AccuracyForm::Regression ? 0 : 1]; }

std::vector<const LevelRow*> levelsOf(AccuracyForm form)
{
    std::vector<const LevelRow*> rows;
    for (const LevelRow& r : kLevels)
        if (r.form == form) rows.push_back(&r);
    return rows;
}

// A level as the panel reads it, blanks of both widths around it aside: a
// number beyond a double counts as none.
double levelValue(std::string_view text)
{
    const double v = numeric::readValue(numeric::trimmed(text), numeric::Overflow::SignedInfinity);
    return std::isfinite(v) ? v : 0.0;
}

records::PlotScale::Box& levelInForce(LevelWindow& w, const LevelRow& r) { return *w.s.accuracyBoxes.box(r.levelBox); }

// The bias at the level in force, into the level's result box.
void evaluate(LevelWindow& w, const LevelRow& r)
{
    platform::Control& result = w.control(r.resultBox);
    const double x0 = levelValue(levelInForce(w, r).text);
    if (x0 == 0.0) {
        result.setText("");
        return;
    }
    const stats::LineFit fit = FIT_LINES(w.s, evaluationSource(w.s));
    const bool regression = r.form == AccuracyForm::Regression;
    if (!(regression ? fit.LS_LINE_AVAILABLE : fit.DEMING_LINE_AVAILABLE)) {
        result.setText("");
        return;
    }
    const auto bias = regression ? stats::biasPercent(fit.LS_INTERCEPT, fit.LS_SLOPE, x0)
                                 : stats::biasPercent(fit.DEMING_INTERCEPT, fit.DEMING_SLOPE, x0);
    // A bias too wide for the box is shown smaller, never cut.
    result.setTextWhole(bias ? present::plot::biasResultText(*bias, w.s.decision.BIAS_LIMIT_TEXT) : std::string());
}

// The one judgement of a level's text, by its Enter or by the window's gate
// (`entered` false), which takes it as the Enter would but moves no focus.
// One number other than 0 is in force and evaluated, a change to save; a
// level of 0 or an emptied box leaves no level, with a beep; a text that is
// no level (not one number, wider than the pages print, beyond the lines) is
// refused with a word, the level in force back with its bias. A level keeps
// the blanks typed before it, as the title file stores it; every reader
// takes the number without the blanks around it.
void takeLevel(LevelWindow& w, const LevelRow& r, const std::string& text, bool entered)
{
    platform::Control& box = w.control(r.levelBox);
    records::PlotScale::Box& level = levelInForce(w, r);
    if (!numeric::isBlank(text) && present::plot::x0Refusal(text)) {
        platform::msgBox(&w, present::kBadValueText, present::kBadDataTitle, platform::Buttons::OK,
                         platform::Icon::Information);
        box.setText(level.text);
        evaluate(w, r);
        if (entered) box.setFocus();
        return;
    }
    if (levelValue(text) == 0.0) {
        platform::beep();
        box.setText("");
        level.text.clear();
        evaluate(w, r);
        return;
    }
    box.setText(text);
    level.text = text;
    evaluate(w, r);
    if (entered) w.control(r.nextBox).setFocus();
    ++w.s.app.CHANGE_COUNT;
}

void levelChanged(LevelWindow& w, const LevelRow& r)
{
    w.control(r.resultBox).setText("");
    platform::Control& box = w.control(r.levelBox);
    const auto committed = splitCommit(box.text(), CommitBlanks::Keep);
    if (!committed) {
        // A key: the text waits, unjudged, for its Enter or the window's gate.
        levelInForce(w, r).keyed(box.text());
        return;
    }
    box.setText(*committed);
    w.takeFocus();
    takeLevel(w, r, *committed, true);
}

void clearPanel(LevelWindow& w)
{
    if (platform::msgBox(&w, windows::accuracy::acctext::CLEAR_QUESTION, windows::accuracy::acctext::CLEAR_TITLE,
                         platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    const auto rows = levelsOf(w.form);
    for (const LevelRow* r : rows) {
        w.control(r->levelBox).setText("");
        levelInForce(w, *r).text.clear();
        w.control(r->resultBox).setText("");
    }
    w.control(rows.front()->levelBox).setFocus();
}

// The radios and the criterion in memory; no click event, no write.
void showCriterion(LevelWindow& w, stats::BiasCriterion criterion)
{
    const PanelRow& p = panelOf(w.form);
    const bool two = criterion == stats::BiasCriterion::TwoPercent;
    w.control(two ? p.radio2 : p.radio5).setChecked(true);
    w.control(two ? p.radio5 : p.radio2).setChecked(false);
    w.s.decision.BIAS_LIMIT_TEXT = present::plot::biasCriterionText(criterion);
}

void criterionClicked(LevelWindow& w, bool two)
{
    const PanelRow& p = panelOf(w.form);
    if (!w.control(two ? p.radio2 : p.radio5).checked()) return;
    const stats::BiasCriterion criterion = two ? stats::BiasCriterion::TwoPercent : stats::BiasCriterion::FivePercent;
    showCriterion(w, criterion);
    const files::TitleUpdate u =
        w.s.store.updateTitles(w.s.hdiPath(), {{files::BIAS_LIMIT, present::plot::biasCriterionText(criterion)}});
    // The choice holds for the rest of the run even when it could not be kept.
    if (!u.write) reportWriteFailure(w, u.write);
    // Every level in force is judged again, stored or not, so that no result
    // stays judged against the old criterion.
    for (const LevelRow* r : levelsOf(w.form)) evaluate(w, *r);
}

void returnClicked(LevelWindow& w)
{
    std::vector<files::TitleField> levels;
    for (const LevelRow* r : levelsOf(w.form))
        levels.push_back({r->field, files::storedLevelText(levelInForce(w, *r).text)});
    const files::TitleUpdate u = w.s.store.updateTitles(w.s.hdiPath(), levels);
    if (!u.write) reportWriteFailure(w, u.write);
    returnFromLevelWindow(w);
}

}  // namespace

void ISIKETTEI(LevelWindow& w, int level)
{
    for (const LevelRow* r : levelsOf(w.form))
        if (r->level == level) evaluate(w, *r);
}

void restoreLevels(LevelWindow& w)
{
    const files::TitleFields stored = w.s.store.titles(w.s.hdiPath()).fields;
    showCriterion(w, stats::biasCriterionOf(stored[files::BIAS_LIMIT - 1]));
    for (const LevelRow* r : levelsOf(w.form)) {
        // A stored level no level box would take opens as no level, without
        // a word.
        const std::string level = present::plot::storedLevel(stored[static_cast<std::size_t>(r->field - 1)]);
        records::PlotScale::Box& inForce = levelInForce(w, *r);
        inForce.text = level;
        inForce.pending.reset();
        if (level.empty()) continue;
        // The box gets its text before the result is written.
        w.control(r->levelBox).setText(level);
        evaluate(w, *r);
    }
}

void installLevelPanel(LevelWindow& w)
{
    LevelWindow* win = &w;
    for (const LevelRow* r : levelsOf(w.form)) {
        w.control(r->resultBox).setDisplayOnly(true);
        w.on(std::string(r->levelBox) + "_CHANGE", [win, r] { levelChanged(*win, *r); });
        w.on(std::string(r->levelBox) + "_SETFOCUS", [win, r] { entryBoxFocus(*win, r->levelBox); });
    }
    installFocusRedirects(w);
    // A command (clear, a criterion, RETURN), a close request and a level's
    // Enter take what was left in the other level boxes first, so that what
    // passes is evaluated and shown before the command goes on and nothing
    // unjudged is ever stored or printed.
    std::vector<std::string> boxes;
    for (const LevelRow* r : levelsOf(w.form)) boxes.push_back(r->levelBox);
    gateNumberBoxes(w, boxes, [win](const std::string& box, const std::string& text) {
        for (const LevelRow* r : levelsOf(win->form))
            if (box == r->levelBox) takeLevel(*win, *r, text, false);
    });
    const PanelRow& p = panelOf(w.form);
    w.on(std::string(p.clearButton) + "_ON", [win] { clearPanel(*win); });
    w.on(std::string(p.radio5) + "_ON", [win] { criterionClicked(*win, false); });
    w.on(std::string(p.radio2) + "_ON", [win] { criterionClicked(*win, true); });
    w.on(std::string(p.returnButton) + "_ON", [win] { returnClicked(*win); });
}

}  // namespace windows::accuracy
