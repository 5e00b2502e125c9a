#pragma once
// The bounds of a plot's scale boxes, from the one scale the plot is drawn
// with (core/records/plot_scale.h): the graph and evaluation windows' checks
// ask here, each of its own plot's scale, so that a box is bounded by the
// pairs its plot shows.
#include <optional>

#include "core/records/plot_scale.h"
#include "core/stats/axis_scale.h"
#include "present/scale_rules.h"

namespace platform {
class Control;
}

namespace present::scale {

// The bounds of the box `b` of `scale`: five times the largest size the
// pairs it is drawn with give the box's axis (a linear X axis: its largest
// value, or the size of its smallest where that is larger), and at least one
// unit of the decimals in use. A Y axis whose largest size is 0 has none.
Reference boundsOf(const records::PlotScale& scale, records::ScaleBox b);

// The interval the graph and evaluation windows keep in the interval box `b`
// of `scale` for `value` (stats::limitInterval with their lower limit, one
// unit of d decimals). One too small gives way to the least interval of d
// decimals whose `divisions` reach the largest value its axis plots for the
// pairs the scale was made for, from `minimum` on an X axis (the minimum the
// axis is drawn from) and from 0 on a symmetric Y axis, so that no pair is
// left off the plot by what the window put in place of the value. With
// `stats::Reach::Largest` (an interval nobody typed, under divisions or a
// minimum chosen since) one whose divisions no longer reach that value is
// too small as well.
stats::IntervalLimit windowInterval(const records::PlotScale& scale, records::ScaleBox b, double value, int d,
                                    int divisions, double minimum, stats::Reach reach = stats::Reach::Zoom);

// Whether `interval` in `divisions` reaches the largest value the axis of the
// box `b` plots for the pairs of `scale`, from `minimum` on an X axis and
// from 0 on a symmetric Y axis: the reach windowInterval holds an interval
// nobody typed to.
bool windowAxisReaches(const records::PlotScale& scale, records::ScaleBox b, double interval, int d, int divisions,
                       double minimum);

// The minimum an X axis is drawn from next, rounded to d decimals: what its
// box shows where the box's check passes it (a minimum entered with the
// interval, or typed and left), else the value accepted last.
double minimumInForce(const std::string& boxText, const std::string& acceptedText,
                      const std::optional<Reference>& ref, int d);

// The number of divisions a division list's selected item shows (" 4" is
// 4); 0 without a selection.
int selectedDivisions(platform::Control& list);

// True when `now` reads another number than `before` (a blank or a text
// that reads as none counts as its own): a box whose scale showed `before`
// and now shows `now` holds another value, not the same one in other decimals.
bool anotherNumber(const std::string& before, const std::string& now);
// True when `now` is `before` only written again in d decimals (the same
// number, or `before` rounded to d decimals, as a drawing writes a value in
// force that has more digits than the data): no new value, so it keeps
// whose it was.
bool writtenAgainIn(const std::string& before, const std::string& now, int d);

// Who gave a value in force: the user (his Enter, or a text of his that a
// taker passed) or the program (an interval it put in place of one too
// small, whatever number the box held before).
enum class Whose { User, Program };
// `text` accepted as the value in force of a plot's scale box, trimmed. The
// program's is its own, and gives way where the pairs drawn next need
// another; the user's is his zoom and stays, even where it reads the number
// the box held (an Enter on what the program put there). Only the rewrite
// of the same value in the decimals in use, which is no acceptance, keeps
// whose it was.
void acceptBoxText(records::PlotScale::Box& box, const std::string& text, Whose whose);

// Each box of `now` that `before` held as the user's and `now` only writes
// again in d decimals (writtenAgainIn) stays his: a recalculation or a
// reopening that reads back a scale keeps whose each value is.
void keepWhoseWrittenAgain(records::PlotScale& now, const records::PlotScale& before, int d);

// The values a window opened again reads back as its RETURN left them in
// `returned` (the same number in the d decimals in use) are whose they were
// there; every other value of `shown` keeps whose the opening made it.
void keepWhoseReadBack(records::WindowScales& shown, const records::WindowScales& returned, int d);

// `text`, which a drawing of the plot shows in its box `b`, in force. The
// drawing is the program's where it puts another number there; where it only
// writes the value in force again in the d decimals in use (the same number
// rounded to them), whose it was stays, the user's zoom his in whatever
// decimals it is shown.
void showDrawnText(records::PlotScale& plot, records::ScaleBox b, const std::string& text, int d);

// 「設定した値が小さすぎます。」 once an act, however many intervals it raised,
// once every box shows the whole new scale: each step that raises one owes
// it, and the act tells what is owed where its boxes show the new scale.
// Each window keeps one, begun by its gate as each act begins.
class TooSmallTeller {
public:
    void actBegins() { told_ = owed_ = false; }
    void owe() { owed_ = true; }
    // Tells what is owed over `owner`, unless the act has told it already.
    // True when it tells it now.
    bool tellOwed(platform::FormWindow& owner);

private:
    bool told_ = false, owed_ = false;
};

// The number a guide of the windows' lists shows for `value` (rounded first
// to `shown`), in the guide picture of d decimals: what the scale of a plot
// keeps as the pairs it was made for. Data finer than the picture (within a
// unit of d of 0, reading 0 there) keep their own value, so that their
// boxes keep bounds; the start values of a pass without pairs read 0 for
// their size. Nothing when d has no picture.
std::optional<double> guideReading(double shown, double value, int d);

// A guide's text read back: `read` is the number the text gives. Data finer
// than d decimals read 0 there; such a guide keeps `value`, so that its
// boxes keep bounds.
double keptReading(double read, double value, int d);

}  // namespace present::scale
