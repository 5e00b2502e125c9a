/*
 * Finds scale boxes by control name and tracks whether each value is the user's or the program's.
 * That mark, `typed`, steers the rest: show clears it when the text changes, while storedText and
 * leaveReducedView let a typed value stand and exchange an untyped one for the value in allPairs.
 * A filled allPairs is also the sign that a reduced view is on.
 */
#include "core/records/plot_scale.h"

#include "core/numeric/text.h"

namespace records {

PlotScale::Box* PlotScale::box(std::string_view name)
{
    // A box the plot lacks has an empty name; skipping it keeps a lookup of an empty name from
    // returning one.
    for (Box& b : boxes)
        if (!b.name.empty() && b.name == name) return &b;
    return nullptr;
}

const PlotScale::Box* PlotScale::box(std::string_view name) const
{
    for (const Box& b : boxes)
        if (!b.name.empty() && b.name == name) return &b;
    return nullptr;
}

void PlotScale::Box::keyed(const std::string& boxText) { pending = boxText; }

void PlotScale::show(ScaleBox b, const std::string& text)
{
    Box& box = (*this)[b];
    const std::string t = numeric::trim(text);
    // Texts are compared, not numbers: "5.0 " trims to "5.0" and keeps the mark, while "5.00" over
    // "5.0" makes the value the program's.
    if (t == box.text) return;
    box.text = t;
    box.typed = false;
}

void PlotScale::forgetValues()
{
    for (Box& b : boxes) {
        b.text.clear();
        b.pending.reset();
        b.typed = false;
    }
}

PlotScale monitorScale()
{
    PlotScale p;
    p[ScaleBox::XMin].name = "EDIT8";
    p[ScaleBox::XInterval].name = "EDIT7";
    p[ScaleBox::XMax].name = "EDIT10";
    p[ScaleBox::YMin].name = "EDIT13";
    p[ScaleBox::YInterval].name = "EDIT12";
    p[ScaleBox::YMax].name = "EDIT15";
    p.divisionsEntry = 1;
    return p;
}

PlotScale::Box* WindowScales::box(std::string_view name)
{
    if (PlotScale::Box* b = difference.box(name)) return b;
    return residual.box(name);
}

const PlotScale::Box* WindowScales::box(std::string_view name) const
{
    if (const PlotScale::Box* b = difference.box(name)) return b;
    return residual.box(name);
}

void WindowScales::forgetTyped()
{
    for (PlotScale* p : {&difference, &residual})
        for (PlotScale::Box& b : p->boxes) b.typed = false;
}

std::string ViewScales::storedText(std::string_view name, const std::string& text) const
{
    if (!allPairs) return text;
    const PlotScale::Box* now = shown.box(name);
    const PlotScale::Box* all = allPairs->box(name);
    // A text the box shows that is not the value accepted was put there by
    // the user (typed and not yet judged): his.
    if (!now || !all || now->typed || numeric::trim(text) != now->text) return text;
    // With 20 shown untyped and 10 held for all pairs, 10 is stored.
    return all->text;
}

void ViewScales::leaveReducedView()
{
    if (!allPairs) return;
    for (PlotScale* p : {&shown.difference, &shown.residual}) {
        const PlotScale& all = p == &shown.difference ? allPairs->difference : allPairs->residual;
        for (ScaleBox b : kScaleBoxes)
            if (!(*p)[b].typed) (*p)[b].text = all[b].text;
    }
    // `all` refers into allPairs, so this waits until both plots are copied; a second call then
    // returns at once.
    allPairs.reset();
}

}  // namespace records
