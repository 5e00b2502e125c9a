#include "windows/main/params/settings_writers.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "windows/main/form/main_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "core/numeric/cp932.h"
#include "core/numeric/numeric.h"
#include "present/file_text.h"
#include "present/plot/monitor_plot.h"
#include "present/scale_rules.h"
#include "windows/main/params/scale_check.h"

namespace windows::main::params {

using records::Session;
using windows::main::form::MainForm;
using windows::main::form::checkedDecimals;
namespace {

using files::VscEntry;
using files::VscField;

enum class TitlesFrom { Entries, Boxes, Typed };

// A set of fields, one bit per VscField.
using FieldSet = std::bitset<files::SETTINGS_FIELD_COUNT>;

// A writer's row.
struct Policy {
    TitlesFrom titles;
    FieldSet emptyFields;  // fields written empty
    FieldSet asStanding{};  // fields written from their entries untrimmed
    bool trimDecimalPlaces = false;
    bool divisionsFromEntry = false;  // MAIN_DIVISIONS taken from its entry first
};

FieldSet fields(std::initializer_list<VscField::Id> ks)
{
    FieldSet b;
    for (VscField::Id k : ks) b.set(k);
    return b;
}

FieldSet allFieldsBut(std::initializer_list<VscField::Id> keep)
{
    FieldSet b;
    b.set();
    for (VscField::Id k : keep) b.reset(k);
    return b;
}

using F = VscField;

// The scales of the record: each window's minima and intervals, which place
// its plots on the values of the data they were made for. The division
// counts (grid lines, right for any data), the titles, the decimals, lambda
// and the precision limit are no scales.
const FieldSet& dataScaleFields()
{
    static const FieldSet b =
        fields({F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL, F::GRAPH_DIFF_X_MIN,
                F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_RESID_Y_INTERVAL, F::EVAL_DIFF_X_MIN,
                F::EVAL_DIFF_X_INTERVAL, F::EVAL_DIFF_Y_INTERVAL, F::EVAL_RESID_X_MIN, F::EVAL_RESID_X_INTERVAL,
                F::EVAL_RESID_Y_INTERVAL});
    return b;
}

const Policy& policyOf(VscWriter w)
{
    static const Policy kioku1{TitlesFrom::Entries, {}};
    static const Policy midaKesu{TitlesFrom::Entries, fields({F::GRAPH_TITLE})};
    static const Policy kesuVsc{TitlesFrom::Boxes,
                                allFieldsBut({F::AXIS_X_TITLE, F::AXIS_Y_TITLE, F::GRAPH_TITLE, F::LAMBDA_TEXT})};
    static const Policy syokika{TitlesFrom::Entries, {}};
    static const Policy scaleRecord{
        TitlesFrom::Boxes,
        fields({F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL, F::MAIN_DIVISIONS,
                F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_X_DIVISIONS, F::DECIMAL_PLACES_SETTING}),
        fields({F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_DIFF_Y_DIVISIONS, F::GRAPH_RESID_Y_INTERVAL,
                F::GRAPH_RESID_Y_DIVISIONS})};
    static const Policy calcStart{
        TitlesFrom::Boxes, allFieldsBut({F::AXIS_X_TITLE, F::AXIS_Y_TITLE, F::LAMBDA_TEXT, F::PRECISION_LIMIT})};
    static const Policy resultWindow{TitlesFrom::Entries, {}, {}, true, true};
    static const Policy save{TitlesFrom::Boxes, {}, {}, true, true};
    static const Policy reducedSave{TitlesFrom::Typed, {}, {}, true, true};
    switch (w) {
    case VscWriter::Kioku1: return kioku1;
    case VscWriter::MidaKesu: return midaKesu;
    case VscWriter::KesuVsc: return kesuVsc;
    case VscWriter::Syokika: return syokika;
    case VscWriter::ScaleRecord: return scaleRecord;
    case VscWriter::CalcStart: return calcStart;
    case VscWriter::ResultWindow: return resultWindow;
    case VscWriter::Save: return save;
    case VscWriter::ReducedSave: return reducedSave;
    }
    return kioku1;
}

std::string& entry(MainForm& m, VscEntry::Id e) { return m.s.settings.SETTINGS[e]; }

// Each title box with its axis (the title in force it gives way to) and the
// field of the side file that keeps it.
struct TitleHeading {
    std::string_view box;
    size_t axis;
    VscField::Id field;
    const char* heading;  // the copy over the list
    const char* name;     // the axis's name, its title when none is given
};
constexpr TitleHeading kTitleHeadings[] = {{"EDIT6", 0, VscField::AXIS_X_TITLE, "EDIT9", "X-axis"},
                                           {"EDIT11", 1, VscField::AXIS_Y_TITLE, "EDIT14", "Y-axis"}};

const TitleHeading& headingOf(std::string_view box)
{
    for (const TitleHeading& t : kTitleHeadings)
        if (t.box == box) return t;
    throw std::logic_error("no title box " + std::string(box));
}

// The boxes of each axis and the entries that store their values in force.
struct ScaleAxis {
    records::ScaleBox min, step;
    const char* maxBox;
    VscEntry::Id minEntry, stepEntry;
};
constexpr ScaleAxis kScaleAxes[] = {
    {records::ScaleBox::XMin, records::ScaleBox::XInterval, "EDIT10", VscEntry::MAIN_X_MIN, VscEntry::MAIN_X_INTERVAL},
    {records::ScaleBox::YMin, records::ScaleBox::YInterval, "EDIT15", VscEntry::MAIN_Y_MIN, VscEntry::MAIN_Y_INTERVAL}};

const records::PlotScale::Box& scaleBox(MainForm& m, records::ScaleBox b) { return m.s.mainGraph.scale[b]; }

// An interval in force that reads as 0 shows the default step first, never
// over a text that waits for a taker.
void putDefaultSteps(MainForm& m)
{
    for (const ScaleAxis& a : kScaleAxes) applyDefaultStep(m, scaleBox(m, a.step).name);
}

// Entries 1-7 and 16 from the values in force of the main window's boxes,
// COMBO1 and the decimal places, as every main-window writer stores them
// before it writes.
void storeMainEntries(MainForm& m)
{
    for (const TitleHeading& t : kTitleHeadings)
        entry(m, files::settingsEntryOf(t.field)) = titleForRecord(titleInForce(m, t.box));
    for (const ScaleAxis& a : kScaleAxes) {
        entry(m, a.minEntry) = scaleBox(m, a.min).text;
        entry(m, a.stepEntry) = scaleBox(m, a.step).text;
    }
    m.s.settings.MAIN_DIVISIONS = divisionsIndexText(m);
    entry(m, VscEntry::MAIN_DIVISIONS) = m.s.settings.MAIN_DIVISIONS;
    entry(m, VscEntry::DECIMAL_PLACES_SETTING) = numeric::str(m.s.data.DECIMAL_PLACES_SETTING);
}

void keepTypedTitles(MainForm& m)
{
    m.s.mainGraph.X_AXIS_TITLE = titleInForce(m, "EDIT6");
    m.s.mainGraph.Y_AXIS_TITLE = titleInForce(m, "EDIT11");
}

}  // namespace

std::string titleInForce(MainForm& m, std::string_view box)
{
    // A title is one line: a line break a paste brought joins its lines.
    return numeric::withoutLineBreaks(
        present::textInForce(m.text(std::string(box)), m.s.mainGraph.titlesInForce[headingOf(box).axis]));
}

void showTitlesInForce(MainForm& m)
{
    for (const TitleHeading& t : kTitleHeadings) m.setText(t.heading, numeric::trim(titleInForce(m, t.box)));
    // The monitor plot names its axes with them too.
    const std::array<std::string, 2> inForce{titleInForce(m, "EDIT6"), titleInForce(m, "EDIT11")};
    if (!m.monitorTitles || *m.monitorTitles == inForce) return;
    present::plot::drawMonitorTitlesAgain(m.canvas(), inForce[0], inForce[1]);
    m.monitorTitles = inForce;
    m.markDirty();
}

void showStoredTitles(MainForm& m, const files::SettingsFields& stored)
{
    for (const TitleHeading& t : kTitleHeadings) {
        const std::string box(t.box);
        if (!cp932::firstUnheld(m.text(box))) {
            const std::string& title = stored[t.field];
            if (!numeric::isBlank(title)) m.setText(box, numeric::trim(title));
            if (numeric::isBlank(m.text(box))) m.setText(box, t.name);
        }
        m.setText(t.heading, numeric::trim(titleInForce(m, box)));
    }
}

bool titleStoredInForce(MainForm& m, std::string_view box)
{
    const files::SettingsRead stored = m.s.store.settings(m.s.vscPath());
    return !stored.found || stored.fields[headingOf(box).field] == titleForRecord(titleInForce(m, box));
}

std::string titleForRecord(std::string_view title)
{
    std::string out;
    out.reserve(title.size());
    for (size_t i = 0; i < title.size(); ++i) {
        const char ch = title[i];
        if (ch == '\r' || ch == '\n') continue;
        if (ch == '"') out += "＂";
        else out += ch;
    }
    return numeric::trim(out);
}

files::SettingsFields vscFields(VscWriter writer, const files::SettingsRecord& record, const VscInputs& in)
{
    const Policy& p = policyOf(writer);
    // Every writer stores the λ in force, the one the results on screen were
    // calculated with: a text left in its box was accepted by nobody.
    files::SettingsFields f = record.toFields(in.lambdaText, in.precisionLimit, p.trimDecimalPlaces);
    std::string& x = f[VscField::AXIS_X_TITLE];
    std::string& y = f[VscField::AXIS_Y_TITLE];
    switch (p.titles) {
    case TitlesFrom::Entries:
        x = titleForRecord(x);
        y = titleForRecord(y);
        break;
    case TitlesFrom::Boxes:
        // A box holding a character the file cannot hold: the stored title.
        x = titleForRecord(present::textInForce(in.xTitle, x));
        y = titleForRecord(present::textInForce(in.yTitle, y));
        break;
    case TitlesFrom::Typed:
        x = in.typedXTitle;
        y = in.typedYTitle;
        break;
    }
    for (VscField::Id k : VscField::mirrored())
        if (p.asStanding.test(k)) f[k] = record.SETTINGS[files::settingsEntryOf(k)];
    // The decimals a writer stores are those in force: the entry may hold the
    // field as OPEN read it, one no decimals button takes ("-1", "abc"), in
    // place of which the data's decimals are in force.
    if (std::string& d = f[VscField::DECIMAL_PLACES_SETTING]; !numeric::isBlank(d)) {
        d = numeric::str(in.decimals);
        if (p.trimDecimalPlaces) d = numeric::trim(d);
    }
    // Scales made for other data are never stored as this data set's own.
    const FieldSet empty = in.scalesForData ? p.emptyFields : p.emptyFields | dataScaleFields();
    for (VscField::Id k : VscField::all())
        if (empty.test(k)) f[k].clear();
    return f;
}

bool scalesForListedData(const Session& s)
{
    platform::FormWindow* main = s.windows.MAINFORM_OBJECT.data();
    return main && s.mainGraph.scale.madeFor == main->control("LIST1").revision();
}

void scalesMadeForListedData(MainForm& m) { m.s.mainGraph.scale.madeFor = m.control("LIST1").revision(); }

files::SettingsRead settingsInUse(Session& s)
{
    files::SettingsRead read = s.store.settings(s.vscPath());
    if (scalesForListedData(s)) return read;
    for (VscField::Id k : VscField::all())
        if (dataScaleFields().test(k)) read.fields[k] = s.settings.SETTINGS[files::settingsEntryOf(k)];
    return read;
}

void forgetStoredScales(Session& s)
{
    for (VscField::Id k : VscField::all())
        if (dataScaleFields().test(k)) s.settings.SETTINGS[files::settingsEntryOf(k)].clear();
}

VscInputs vscInputs(const Session& s)
{
    VscInputs in;
    in.scalesForData = scalesForListedData(s);
    in.typedXTitle = s.mainGraph.X_AXIS_TITLE;
    in.typedYTitle = s.mainGraph.Y_AXIS_TITLE;
    in.lambdaText = s.stats.LAMBDA_TEXT;
    in.precisionLimit = s.graphWindow.PRECISION_LIMIT;
    in.decimals = s.data.DECIMAL_PLACES_SETTING;
    return in;
}

VscInputs vscInputs(MainForm& m)
{
    VscInputs in = vscInputs(m.s);
    in.xTitle = titleInForce(m, "EDIT6");
    in.yTitle = titleInForce(m, "EDIT11");
    return in;
}

files::SettingsFields vscRecord(Session& s, VscWriter writer, const VscInputs& in)
{
    files::SettingsRecord& r = s.settings;
    if (policyOf(writer).divisionsFromEntry) r.MAIN_DIVISIONS = numeric::trim(r.SETTINGS[VscEntry::MAIN_DIVISIONS]);
    return vscFields(writer, r, in);
}

files::WriteResult writeVscFile(MainForm& m, VscWriter writer, const files::fs::path& path)
{
    // The fields were read from the current data set's side file, also when
    // the save commands write them under a new name.
    return m.s.store.writeSettings(path, vscRecord(m.s, writer, vscInputs(m)), files::Durability::Durable,
                                   m.s.vscPath());
}

void writeVsc(MainForm& m, VscWriter writer) { files::throwIfFailed(writeVscFile(m, writer, m.s.vscPath())); }

std::string divisionsIndexText(MainForm& m)
{
    platform::Control& c = m.control("COMBO1");
    const int i = c.index();
    return std::to_string(i >= 0 && i < c.count() ? i : -1);
}

void applyDefaultStep(MainForm& m, const std::string& box)
{
    const records::PlotScale::Box* b = m.s.mainGraph.scale.box(box);
    if (!b || b->pending || numeric::readValue(b->text, numeric::Overflow::SignedInfinity) != 0) return;
    const int d = m.s.data.DECIMAL_PLACES;
    if (auto t = numeric::formatX(d == 0 ? 1.0 : 0.1, d)) putScaleText(m, box, numeric::trim(*t));
}

void storeScaleRecord(MainForm& m)
{
    files::SettingsRecord& r = m.s.settings;
    r.MAIN_DIVISIONS.clear();
    // The graph window's difference-plot Y, residual and title settings and
    // the evaluation window's stay; everything else goes.
    for (VscEntry::Id id : VscEntry::all()) {
        const bool kept = (id >= VscEntry::GRAPH_DIFF_Y_INTERVAL && id <= VscEntry::GRAPH_TITLE) ||
                          (id >= VscEntry::EVAL_DIFF_X_MIN && id <= VscEntry::EVAL_RESID_Y_DIVISIONS);
        if (!kept) entry(m, id).clear();
    }
    const std::string index = divisionsIndexText(m);
    entry(m, VscEntry::EVAL_DIFF_X_MIN) = scaleBox(m, records::ScaleBox::XMin).text;
    entry(m, VscEntry::EVAL_DIFF_X_INTERVAL) = scaleBox(m, records::ScaleBox::XInterval).text;
    entry(m, VscEntry::EVAL_DIFF_X_DIVISIONS) = index;
    entry(m, VscEntry::EVAL_RESID_X_MIN) = scaleBox(m, records::ScaleBox::YMin).text;
    entry(m, VscEntry::EVAL_RESID_X_INTERVAL) = scaleBox(m, records::ScaleBox::YInterval).text;
    entry(m, VscEntry::EVAL_RESID_X_DIVISIONS) = index;
    writeVsc(m, VscWriter::ScaleRecord);
}

void storeScaleAsShown(MainForm& m)
{
    for (const ScaleAxis& a : kScaleAxes)
        if (entry(m, a.minEntry) != scaleBox(m, a.min).text || entry(m, a.stepEntry) != scaleBox(m, a.step).text)
            return KIOKU_1(m);
}

void storeMainSettingsForGraph(MainForm& m, bool defaultStep)
{
    keepTypedTitles(m);
    if (defaultStep) putDefaultSteps(m);
    storeMainEntries(m);
    writeVsc(m, VscWriter::Kioku1);
}

// ---- the shared writers ----

void KIOKU_1(MainForm& m)
{
    if (const std::optional<int> d = checkedDecimals(m)) m.s.data.DECIMAL_PLACES_SETTING = *d;
    storeMainEntries(m);
    writeVsc(m, VscWriter::Kioku1);
}

void MIDA_KESU(MainForm& m)
{
    keepTypedTitles(m);
    putDefaultSteps(m);
    storeMainEntries(m);
    entry(m, VscEntry::GRAPH_TITLE).clear();
    writeVsc(m, VscWriter::MidaKesu);
}

void KESU_VSC(MainForm& m)
{
    m.s.settings.MAIN_DIVISIONS.clear();
    writeVsc(m, VscWriter::KesuVsc);
    // The record every writer after it stores from keeps the chart title,
    // as the side file does.
    m.s.settings.clearScaleEntries();
}

void SYOKIKA(MainForm& m)
{
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.setText("EDIT3", "");
    m.setText("EDIT3", "  No.");
    m.s.mainGraph.SETTINGS_RESET_FLAG = 1;
    putDefaultSteps(m);
    storeMainEntries(m);
    // An axis with neither minimum nor maximum has no interval to show.
    for (const ScaleAxis& a : kScaleAxes)
        if (numeric::isBlank(m.text(scaleBox(m, a.min).name)) && numeric::isBlank(m.text(a.maxBox)))
            putScaleText(m, scaleBox(m, a.step).name, "");
    writeVsc(m, VscWriter::Syokika);
}

}  // namespace windows::main::params
