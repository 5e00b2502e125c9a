// The start of the evaluation window: captions and fonts, the fixed drawing,
// the scale boxes and division lists from the settings side file, the
// accuracy option, then the first run on new samples.
#include "windows/evaluation/eval_start.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "present/main_window.h"
#include "present/window_chrome.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_handlers.h"
#include "windows/evaluation/eval_figures.h"
#include "windows/evaluation/eval_layout.h"
#include "core/files/fixed_record_file.h"
#include "core/numeric/numeric.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "platform/system.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace windows::evaluation {

using present::MainWindow;
using present::SETID;
using records::DataSet;
using records::Session;
using records::SettingsRecord;

namespace {

struct Caption {
    const char* control;
    int size;
    const char* text;
};
// All in the Mincho face, in the order the start sets them.
constexpr Caption kButtons[] = {
    {"BUTTON21", 20, "RETURN"},
    {"BUTTON22", 16, "印 刷"},
    {"BUTTON23", 12, "更 新"},
    {"BUTTON24", 12, "更 新"},
    {"BUTTON25", 16, "再計算"},
    {"BUTTON27", 16, "外れ値の棄却"},
    {"BUTTON36", 14, "医学的意思決定濃度による評価"},
    {"BUTTON44", 16, "？"},
    {"BUTTON49", 16, "COPY"},
    {"BUTTON50", 16, "COPY"},
    {"BUTTON51", 16, "COPY"},
    {"BUTTON72", 14, "直線回帰式による正確さの評価"},
};

const std::vector<std::string> kSevenItems = {" 4", " 5", " 6", " 7", " 8", " 9", "10"};
const std::vector<std::string> kFourItems = {" 4", " 6", " 8", "10"};

// The item a stored index names in `list`, or nothing.
std::optional<int> storedItemOf(const platform::Control& list, const std::string& text)
{
    return present::scale::storedItem(text, static_cast<std::size_t>(list.count()));
}

// The data file as named on disk when known, else the stem with ".CSV".
std::string dataFileText(const DataSet& d)
{
    if (numeric::isBlank(d.DATA_BASE_PATH)) return {};
    if (!numeric::isBlank(d.DATA_FILE_PATH)) return numeric::trim(d.DATA_FILE_PATH);
    return numeric::trim(d.DATA_BASE_PATH) + ".CSV";
}

// The window's scales as the side file gives them, nothing typed yet; the
// first run draws them and makes them its own pairs'.
void fillBoxes(EvalForm& f, const files::SettingsFields& fields)
{
    Session& s = f.m.s;
    const int d = s.data.DECIMAL_PLACES;
    records::ViewScales& scales = s.evalWindow.scales;
    scales.allPairs.reset();
    scales.shown.difference.decimals = scales.shown.residual.decimals = d;
    const auto show = [&](const EvalBox& b, const std::string& text) {
        f.setText(b.name, text);
        records::PlotScale::Box& box = scaleOf(s, b);
        box.name = b.name;
        box.text = numeric::trim(text);
        box.pending.reset();
        box.typed = false;
    };
    for (const EvalBox& b : kEvalBoxes) {
        // A stored value no box could show, or that its Enter would refuse
        // (not one number, an interval of 0), reads as not stored, as in the
        // main and graph windows: the run draws the automatic scale, and the
        // box shows it. So does an interval below 0, which no writer stores
        // (Enter stores its size) and which would run the axis backwards.
        const auto stored = [&](files::VscField::Id field) {
            const auto v = present::scale::storedValue(fields[field], d);
            return v && !(b.kind == EvalBoxKind::Interval && *v <= 0) ? v : std::nullopt;
        };
        std::string text = stored(b.fallbackField) ? numeric::trim(fields[b.fallbackField]) : std::string();
        if (const auto v = stored(b.storedField))
            if (auto t = numeric::formatX(numeric::roundR(*v, d), d)) text = numeric::trim(*t);
        show(b, text);
    }
    // An empty or zero residual Y interval cannot be drawn.
    const EvalBox& residY = kEvalBoxes.back();
    if (numeric::readValue(f.text(residY.name), numeric::Overflow::SignedInfinity) <= 0)
        if (auto half = halfInterval(d)) show(residY, *half);
}

void fillLists(EvalForm& f, const files::SettingsFields& fields)
{
    const SettingsRecord& rec = f.m.s.settings;
    for (const EvalList& l : kEvalLists) {
        platform::Control& list = f.control(l.name);
        list.setFont(present::plot::kGothicFace, 16);
        list.setItems(l.sevenItems ? kSevenItems : kFourItems);
        // The list's own field selects its item; one that names none (the
        // -1 stored where no item was chosen, a hand-edited text) reads as
        // not stored: the item of the fallback's field, else the first. An
        // axis of no divisions would end where it starts.
        const std::string& fallback =
            l.fallbackField == files::VscField::MAIN_DIVISIONS ? rec.MAIN_DIVISIONS : fields[l.fallbackField];
        list.setIndex(storedItemOf(list, fields[l.storedField]).value_or(storedItemOf(list, fallback).value_or(0)));
    }
}

}  // namespace

files::SettingsFields readEvalSettings(EvalForm& f)
{
    Session& s = f.m.s;
    const files::SettingsRead read = f.m.nav().settingsInUse(f.m);
    if (read.found) s.settings.MAIN_DIVISIONS = read.fields[files::VscField::MAIN_DIVISIONS];
    s.graphWindow.PRECISION_LIMIT = files::storedPrecisionLimit(read.fields);
    return read.fields;
}

void FORM3_START(EvalForm& f)
{
    MainWindow& m = f.m;
    Session& s = m.s;
    s.outliers.EVAL_OUTLIERS_REMOVED = false;
    s.evalWindow.EVAL_REDRAW_ONLY = 0;
    platform::SurfaceCanvas& c = f.canvas();
    c.clear(present::plot::windowColour());
    SETID(f, false);

    for (const Caption& b : kButtons) {
        platform::Control& button = f.control(b.control);
        button.setFont(present::plot::kMinchoFace, b.size);
        button.setText(b.text);
    }

    for (const char* e : {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33", "EDIT35"})
        f.control(e).setFont(present::plot::kGothicFace, 16);
    f.countInForce = kReplicationDefault;
    f.setText("EDIT35", f.countInForce);
    f.control("EDIT45").setFont(present::plot::kGothicFace, 10);
    f.setText("EDIT45", dataFileText(s.data));

    const files::SettingsFields fields = readEvalSettings(f);
    // Opened again on the list its RETURN left, the window reads back the
    // scales that RETURN stored: what its first run shows as it was keeps
    // whose it was.
    const records::WindowScales returned = s.evalWindow.scales.shown;
    const std::uint64_t listed = f.m.control("LIST1").revision();
    const bool again = listed != 0 && std::exchange(s.evalWindow.returnedOnList, 0) == listed;
    fillBoxes(f, fields);
    fillLists(f, fields);

    platform::Control& list = f.control("LIST3");
    list.setFont(present::plot::kGothicFace, 13);
    list.widget()->resize(480, 69);

    platform::Control& check = f.control("CHECK3");
    check.setFont(present::plot::kGothicFace, 12);
    check.setText(" 正確さを評価する");
    const bool on = accuracyOn(s.option(files::ACCURACY_OPTION));
    s.evalWindow.ACCURACY_SWITCH = on;
    check.setChecked(on);
    setAccuracyButtons(f, on);

    drawEvalLayout(c, s.mainGraph.X_AXIS_TITLE, s.mainGraph.Y_AXIS_TITLE);
    c.flush();
    f.markDirty();

    platform::pause(20);
    if (runBoot(f, BootMode::NewSamples) && again)
        present::scale::keepWhoseReadBack(s.evalWindow.scales.shown, returned, s.data.DECIMAL_PLACES);
}

}  // namespace windows::evaluation
