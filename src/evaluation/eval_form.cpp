// The evaluation window itself: its construction, the scale check its
// handlers share, the tidy-up and the store of its settings.
#include "evaluation/eval_form.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/commit.h"
#include "filecmd/file_commands.h"
#include "help/hover.h"
#include "mainform/main_form.h"
#include "mainform/window_helpers.h"
#include "mainform/window_helpers.h"
#include "evaluation/eval_handlers.h"
#include "numeric/numeric.h"
#include "params/scale_check.h"
#include "platform/dialogs.h"

namespace korvel {

namespace {

constexpr QSize kOuterSize{1024, 768};

// The guides are numbers or number texts, depending on who wrote them last.
scale::Reference referenceOf(double g) { return scale::referenceOf(g); }
scale::Reference referenceOf(const std::string& g) { return scale::referenceOf(std::string_view(g)); }
void makeAbsolute(double& g) { g = std::fabs(g); }
// Rewrites the guide as number text, so it keeps the string type it was stored with.
void makeAbsolute(std::string& g) { g = num::numberText(std::fabs(scale::valueOf(g))); }

// Not a pure lookup: asking for ResidY first replaces the session's own guide by its absolute
// value, which later readers then see.
scale::Reference guideReference(Session& s, EvalGuide g)
{
    switch (g) {
    case EvalGuide::DiffX: return referenceOf(s.graphWindow.DIFF_X_MAX_GUIDE);
    case EvalGuide::DiffY: return referenceOf(s.graphWindow.DIFF_Y_MAX_GUIDE);
    case EvalGuide::ResidX: return referenceOf(s.evalWindow.RESID_X_MAX_GUIDE);
    case EvalGuide::ResidY: makeAbsolute(s.evalWindow.RESID_Y_MAX_GUIDE); return referenceOf(s.evalWindow.RESID_Y_MAX_GUIDE);
    }
    return {};
}

bool isInterval(const EvalBox& b) { return b.kind == EvalBoxKind::Interval; }

}  // namespace

EvalForm::EvalForm(MainForm& main) : plat::FormWindow(&main), m(main)
{
    setupForm(ui);
    // A fixed window with a minimise box only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the outer size on the primary screen, whose origin need not be 0: 1920 by 1080
        // at (0, 0) puts the corner at (448, 156). Without a screen the position is left alone.
        move(area.x() + (area.width() - kOuterSize.width()) / 2, area.y() + (area.height() - kOuterSize.height()) / 2);
    }
    setTopMost(true);
    installEvalHandlers(*this);
}

EvalForm::~EvalForm() = default;

plat::SurfaceCanvas& EvalForm::canvas()
{
    // The canvas is kept between calls and rebuilt only when surface() returns a different object,
    // so a reference taken earlier must not outlive a change of surface.
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

// Null when no window is open or the stored object is not an EvalForm; callers test for it.
EvalForm* openEvalForm(MainForm& m) { return dynamic_cast<EvalForm*>(m.s.windows.FORM3_OBJECT.data()); }

bool accuracyOn(const std::string& switchText) { return scale::valueOf(switchText) > 0; }

// ---------------------------------------------------------------- check

std::string judgeEvalBox(EvalForm& f, const EvalBox& b, std::string t)
{
    Session& s = f.m.s;
    plat::Control& box = f.control(b.name);
    const scale::Reference ref = guideReference(s, b.guide);
    // The sign of an interval is dropped before the range test, in the box as well, so -5 is
    // judged and shown as 5.
    if (isInterval(b))
        if (auto positive = scale::absoluteText(t)) {
            t = *positive;
            box.setText(t);
        }
    // An interval of zero is refused even when the range test lets it pass.
    const bool refused =
        scale::rangeRefused(t, ref, scale::Side::Both) || (isInterval(b) && scale::valueOf(t) == 0);
    if (refused) {
        plat::msgBox(&f, kOutOfRangeText, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
        // The fallback is the last text stored for this box. It is returned without being judged
        // again, and the user sees it in place of the refused entry.
        t = num::trim(s.evalWindow.LAST_SCALE_TEXT[static_cast<size_t>(b.copy)]);
        box.setText(t);
    }
    return t;
}

// The text of 0.5 at d decimals, or nothing when formatX gives none; the caller then leaves the
// box as it is.
std::optional<std::string> halfInterval(int d)
{
    if (auto t = num::formatX(0.5, d)) return num::trim(*t);
    return std::nullopt;
}

// Judges every box in turn, so several bad entries bring several messages. The interval test uses
// the text judgeEvalBox returns, after any replacement, not the one first typed. Only an interval
// raised to the half is written to SETTINGS here; other corrections stay in the boxes.
void checkEvalBoxes(EvalForm& f)
{
    Session& s = f.m.s;
    const int d = s.data.DECIMAL_PLACES;
    for (const EvalBox& b : kEvalBoxes) {
        const std::string t = judgeEvalBox(f, b, f.text(b.name));
        if (!isInterval(b) || !scale::intervalTooSmall(scale::valueOf(t), d)) continue;
        if (auto half = halfInterval(d)) {
            f.setText(b.name, *half);
            s.settings.SETTINGS[b.entry] = *half;
        }
    }
}

// With EvalClosing::Intervals the boxes that are not intervals keep their text as typed. A box
// also stays unchanged when scale::reformatted returns nothing.
void reformatEvalBoxes(EvalForm& f, EvalClosing closing)
{
    const int d = f.m.s.data.DECIMAL_PLACES;
    for (const EvalBox& b : kEvalBoxes) {
        if (closing == EvalClosing::Intervals && !isInterval(b)) continue;
        if (auto t = scale::reformatted(f.text(b.name), d, isInterval(b), scale::ZeroInterval::Avoided))
            f.setText(b.name, *t);
    }
}

// The check runs first because the reformat reads the boxes again and must find the replaced
// texts, not the refused ones.
void FORM3_SCALE_CHECK(EvalForm& f, EvalClosing closing)
{
    checkEvalBoxes(f);
    reformatEvalBoxes(f, closing);
}

// ---------------------------------------------------------------- tidy, store

void FOC_3(MainForm& m)
{
    // Does nothing while the evaluation window is closed, so it can be called without testing for
    // it.
    EvalForm* f = openEvalForm(m);
    if (!f) return;
    for (const char* name : {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33", "EDIT35", "EDIT45"})
        f->control(name).clearSelection();
    plat::Control& list = f->control("LIST3");
    if (list.count() > 0) list.setIndex(-1);
    f->setInputMethod(false);
    f->takeFocus();
}

bool KIOKU_3(EvalForm& f) { return storeResultWindowSettings(f.m, ResultWindow::Evaluation, f); }

// Returns true whether or not the window is open; refused entries are corrected in the boxes and
// are not reported to the caller.
bool evalHelpScaleCheck(MainForm& m)
{
    if (EvalForm* f = openEvalForm(m)) FORM3_SCALE_CHECK(*f, EvalClosing::Intervals);
    return true;
}

}  // namespace korvel
