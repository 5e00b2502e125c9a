/*
 * Copies the main window's titles, scale boxes, division choice and decimals into the numbered
 * entries of the settings record, then writes that record out as a list of 28 fields. Each writer
 * first fills or clears entries, then calls writeVsc, which gathers the window inputs and lets
 * vscFields shape the fields by the writer's policy. The policy affects just the written fields;
 * the record in memory changes through the writers themselves. So the order inside a writer
 * matters: default steps go in before their box is read, and entries are set before the write.
 */
#include "params/settings_writers.h"

#include <bitset>
#include <initializer_list>

#include "mainform/main_form.h"
#include "numeric/numeric.h"
#include "params/scale_check.h"

namespace korvel {
namespace {

// StatText takes the text held in the statistics state, Box the current text of EDIT34.
enum class LambdaFrom { StatText, Box };

struct Policy {
    bool titlesFromBoxes;
    // Bit k stands for field k, which sits at index k - 1 of the written list; bit 0 stays unused.
    std::bitset<29> emptyFields;  // field numbers 1..28
    LambdaFrom lambda;
    std::bitset<29> asStanding{};  // fields written from their entries untrimmed
};

// A number above 28 makes set() throw std::out_of_range.
std::bitset<29> fields(std::initializer_list<int> ks)
{
    std::bitset<29> b;
    for (int k : ks) b.set(static_cast<size_t>(k));
    return b;
}

std::bitset<29> allFieldsBut(std::initializer_list<int> keep)
{
    std::bitset<29> b;
    for (int k = 1; k <= 28; ++k) b.set(static_cast<size_t>(k));
    for (int k : keep) b.reset(static_cast<size_t>(k));
    return b;
}

// The policies are function statics, so the returned reference stays valid for the whole run.
const Policy& policyOf(VscWriter w)
{
    static const Policy kioku1{false, {}, LambdaFrom::StatText};
    static const Policy midaKesu{false, fields({15}), LambdaFrom::StatText};
    static const Policy kesuVsc{true, allFieldsBut({1, 2, 15, 27}), LambdaFrom::StatText};
    static const Policy syokika{false, {}, LambdaFrom::Box};
    static const Policy scaleRecord{true, fields({3, 4, 5, 6, 7, 8, 9, 10, 16}), LambdaFrom::StatText,
                                    fields({11, 12, 13, 14})};
    switch (w) {
    case VscWriter::Kioku1: return kioku1;
    case VscWriter::MidaKesu: return midaKesu;
    case VscWriter::KesuVsc: return kesuVsc;
    case VscWriter::Syokika: return syokika;
    case VscWriter::ScaleRecord: return scaleRecord;
    }
    return kioku1;
}

// Returns a reference, so callers assign or clear the record's own entry through it.
std::string& entry(MainForm& m, int e) { return m.s.settings.SETTINGS[static_cast<size_t>(e)]; }

std::string trimmedBox(MainForm& m, const char* box) { return num::trim(m.text(box)); }

// Keeps MAIN_DIVISIONS and entry 7 equal.
void storeDivisions(MainForm& m)
{
    m.s.settings.MAIN_DIVISIONS = divisionsIndexText(m);
    entry(m, 7) = m.s.settings.MAIN_DIVISIONS;
}

}  // namespace

// Keeps a title on one line and free of ASCII quotes: A"B, a line break, then C becomes A＂BC,
// joined without a space. Trimming comes last, so blanks next to a removed break at either end go
// too.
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
    return num::trim(out);
}

// Works on a copy of the fields and reads no window, so the record is left unchanged.
files::SettingsFields vscFields(VscWriter writer, const files::SettingsRecord& record, const VscInputs& in)
{
    const Policy& p = policyOf(writer);
    const std::string& lambda = p.lambda == LambdaFrom::Box ? in.lambdaBox : in.lambdaText;
    files::SettingsFields f = record.toFields(lambda, in.precisionLimit);
    if (p.titlesFromBoxes) {
        f[0] = titleForRecord(in.xTitle);
        f[1] = titleForRecord(in.yTitle);
    } else {
        f[0] = titleForRecord(f[0]);
        f[1] = titleForRecord(f[1]);
    }
    // The loop stops at 26, so naming field 27 or 28 in asStanding has no effect.
    for (int k = 1; k <= 26; ++k)
        if (p.asStanding.test(static_cast<size_t>(k)))
            f[static_cast<size_t>(k - 1)] = record.SETTINGS[static_cast<size_t>(files::settingsEntryOfField(k))];
    // Runs last so that emptying wins over the titles and the copied entries.
    for (int k = 1; k <= 28; ++k)
        if (p.emptyFields.test(static_cast<size_t>(k))) f[static_cast<size_t>(k - 1)].clear();
    return f;
}

void writeVsc(MainForm& m, VscWriter writer)
{
    VscInputs in;
    in.xTitle = m.text("EDIT6");
    in.yTitle = m.text("EDIT11");
    in.lambdaText = m.s.stats.LAMBDA_TEXT;
    in.lambdaBox = m.text("EDIT34");
    in.precisionLimit = m.s.graphWindow.PRECISION_LIMIT;
    files::throwIfFailed(files::writeSettingsFile(m.s.vscPath(), vscFields(writer, m.s.settings, in)));
}

// An index outside the list gives "-1": with 5 items, 4 gives "4", while 5 or a negative index
// gives "-1".
std::string divisionsIndexText(MainForm& m)
{
    plat::Control& c = m.control("COMBO1");
    const int i = c.index();
    return std::to_string(i >= 0 && i < c.count() ? i : -1);
}

// Changes the box itself, so it must run before the box is copied to an entry. A step that reads
// as 0 becomes 1 at 0 decimals and 0.1 at any other count, so 2 decimals still give a tenth, not
// 0.01. Without a mask for the count the box stays as it is.
void applyDefaultStep(MainForm& m, const std::string& box)
{
    if (scale::valueOf(m.text(box)) != 0) return;
    const int d = m.s.data.DECIMAL_PLACES;
    if (auto t = num::formatX(d == 0 ? 1.0 : 0.1, d)) m.setText(box, num::trim(*t));
}

// Entries 11 to 15, 34, 35, 39 and 40 keep their values. The title entries are cleared too, which
// is why this writer's policy takes the titles from the boxes.
void storeScaleRecord(MainForm& m)
{
    files::SettingsRecord& r = m.s.settings;
    r.MAIN_DIVISIONS.clear();
    for (int e = 1; e <= 45; ++e)
        if (e <= 10 || (e >= 16 && e <= 30) || e >= 41) entry(m, e).clear();
    const std::string index = divisionsIndexText(m);
    entry(m, 31) = trimmedBox(m, "EDIT8");
    entry(m, 32) = trimmedBox(m, "EDIT7");
    entry(m, 33) = index;
    entry(m, 36) = trimmedBox(m, "EDIT13");
    entry(m, 37) = trimmedBox(m, "EDIT12");
    entry(m, 38) = index;
    writeVsc(m, VscWriter::ScaleRecord);
}

// The graph state gets the titles as typed, the record the cleaned ones. Without defaultStep a
// step of 0 is recorded as it stands.
void storeMainSettingsForGraph(MainForm& m, bool defaultStep)
{
    m.s.mainGraph.X_AXIS_TITLE = m.text("EDIT6");
    m.s.mainGraph.Y_AXIS_TITLE = m.text("EDIT11");
    entry(m, 1) = titleForRecord(m.text("EDIT6"));
    entry(m, 2) = titleForRecord(m.text("EDIT11"));
    entry(m, 3) = trimmedBox(m, "EDIT8");
    if (defaultStep) applyDefaultStep(m, "EDIT7");
    entry(m, 4) = trimmedBox(m, "EDIT7");
    entry(m, 5) = trimmedBox(m, "EDIT13");
    if (defaultStep) applyDefaultStep(m, "EDIT12");
    entry(m, 6) = trimmedBox(m, "EDIT12");
    storeDivisions(m);
    entry(m, 16) = num::str(m.s.data.DECIMAL_PLACES_SETTING);
    writeVsc(m, VscWriter::Kioku1);
}

// ---- the shared writers ----

void KIOKU_1(MainForm& m)
{
    entry(m, 1) = titleForRecord(m.text("EDIT6"));
    entry(m, 2) = titleForRecord(m.text("EDIT11"));
    entry(m, 3) = trimmedBox(m, "EDIT8");
    entry(m, 4) = trimmedBox(m, "EDIT7");
    entry(m, 5) = trimmedBox(m, "EDIT13");
    entry(m, 6) = trimmedBox(m, "EDIT12");
    storeDivisions(m);
    // RADIO1 to RADIO5 mean 0 to 4 decimals, so RADIO3 stores 2. With none checked the earlier
    // setting stays. This has to precede entry 16, which records the result.
    for (int k = 1; k <= 5; ++k)
        if (m.control("RADIO" + std::to_string(k)).checked()) m.s.data.DECIMAL_PLACES_SETTING = k - 1;
    entry(m, 16) = num::str(m.s.data.DECIMAL_PLACES_SETTING);
    writeVsc(m, VscWriter::Kioku1);
}

void MIDA_KESU(MainForm& m)
{
    m.s.mainGraph.X_AXIS_TITLE = m.text("EDIT6");
    m.s.mainGraph.Y_AXIS_TITLE = m.text("EDIT11");
    entry(m, 1) = titleForRecord(m.text("EDIT6"));
    entry(m, 2) = titleForRecord(m.text("EDIT11"));
    entry(m, 3) = trimmedBox(m, "EDIT8");
    applyDefaultStep(m, "EDIT7");
    entry(m, 4) = trimmedBox(m, "EDIT7");
    entry(m, 5) = trimmedBox(m, "EDIT13");
    applyDefaultStep(m, "EDIT12");
    entry(m, 6) = trimmedBox(m, "EDIT12");
    storeDivisions(m);
    entry(m, 16) = num::str(m.s.data.DECIMAL_PLACES_SETTING);
    // The policy blanks field 15 in the written list only; this clears the entry in memory as
    // well.
    entry(m, 15).clear();
    writeVsc(m, VscWriter::MidaKesu);
}

// Entries are cleared after the write because the policy still keeps some fields that come from
// the record. If the write throws, the entries remain.
void KESU_VSC(MainForm& m)
{
    m.s.settings.MAIN_DIVISIONS.clear();
    writeVsc(m, VscWriter::KesuVsc);
    m.s.settings.clearEntries();
}

void SYOKIKA(MainForm& m)
{
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.setText("EDIT3", "");
    m.setText("EDIT3", "  No.");
    m.s.mainGraph.SETTINGS_RESET_FLAG = 1;
    entry(m, 1) = titleForRecord(m.text("EDIT6"));
    entry(m, 2) = titleForRecord(m.text("EDIT11"));
    struct Axis {
        const char *minBox, *stepBox, *maxBox;
        int stepEntry, minEntry;
    };
    // The step is recorded before its box may be blanked. With minimum, maximum and step all
    // reading blank or 0 at 1 decimal, a blank axis records 0.1 while its box ends up empty.
    for (const Axis& a : {Axis{"EDIT8", "EDIT7", "EDIT10", 4, 3}, Axis{"EDIT13", "EDIT12", "EDIT15", 6, 5}}) {
        entry(m, a.minEntry) = trimmedBox(m, a.minBox);
        applyDefaultStep(m, a.stepBox);
        entry(m, a.stepEntry) = trimmedBox(m, a.stepBox);
        // An axis with neither minimum nor maximum has no interval to show.
        if (num::isBlank(m.text(a.minBox)) && num::isBlank(m.text(a.maxBox))) m.setText(a.stepBox, "");
    }
    storeDivisions(m);
    entry(m, 16) = num::str(m.s.data.DECIMAL_PLACES_SETTING);
    writeVsc(m, VscWriter::Syokika);
}

}  // namespace korvel
