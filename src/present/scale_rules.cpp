#include "present/scale_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numeric/numeric.h"
#include "core/records/session.h"
#include "platform/form_window.h"

namespace present {
namespace scale {

namespace {

using numeric::notOneNumber;

// The value of a box text: a number behind a full-width blank is the number
// it is, as the one-number rule reads it.
double boxValue(std::string_view text)
{
    return numeric::readValue(numeric::trimmed(text), numeric::Overflow::SignedInfinity);
}

}  // namespace

bool accuracyOn(std::string_view switchText) { return records::optionOn(switchText); }

Reference referenceOf(std::string_view maxText)
{
    if (numeric::isBlank(maxText)) return {};
    const double m = boxValue(maxText);
    if (m == 0) return {};
    return {true, 5 * std::fabs(m)};
}

Reference referenceOf(double maxValue)
{
    if (maxValue == 0 || std::isnan(maxValue)) return {};
    return {true, 5 * std::fabs(maxValue)};
}

Reference holdingData(Reference ref, double dataSize)
{
    const double own = 5 * std::fabs(dataSize);
    if (!(own > 0)) return ref;
    return {true, ref.bounded ? std::max(ref.bound, own) : own};
}

Reference showable(Reference ref, int d)
{
    if (!ref.bounded) return ref;
    return {true, std::max(ref.bound, 5 * unitOf(d))};
}

bool rangeRefused(std::string_view text, const Reference& ref, Side side)
{
    const double v = boxValue(text);
    const bool upper = side != Side::Lower;
    const bool lower = side != Side::Upper;
    if (std::isinf(v)) return v > 0 ? upper : lower;
    if (!ref.bounded) return false;
    return (upper && numeric::atLeast(v, ref.bound)) || (lower && numeric::atLeast(-v, ref.bound));
}

bool zeroRefused(std::string_view boxText)
{
    return boxValue(boxText) == 0;
}

std::optional<std::string> absoluteText(std::string_view text)
{
    const double v = boxValue(text);
    if (!(v < 0) || std::isinf(v)) return std::nullopt;
    return numeric::numberText(std::fabs(v));
}

std::string shownText(std::string_view boxText, int d)
{
    const double v = boxValue(boxText);
    if (std::isfinite(v))
        if (auto t = numeric::formatX(v, d); t && t->find('%') == std::string::npos) return numeric::trim(*t);
    return std::string(boxText);
}

std::optional<int> decimalsNeeded(double v)
{
    if (!std::isfinite(v)) return std::nullopt;
    double scaled = v;
    for (int k = 0; k <= 4; ++k, scaled *= 10)
        if (std::fabs(scaled - std::nearbyint(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled))) return k;
    return std::nullopt;
}

std::optional<std::string> reformatted(std::string_view boxText, int d, bool interval, ZeroInterval zero,
                                       Digits digits)
{
    double v = boxValue(boxText);
    if (!std::isfinite(v)) return std::nullopt;
    const bool substitute = interval && v == 0;
    if (substitute) v = 0.5;
    // The 0.5 that stands for no interval takes the mask as it is.
    if (digits == Digits::Kept && !substitute && d >= 0 && d <= 4) {
        const std::optional<int> needed = decimalsNeeded(v);
        if (!needed) return std::nullopt;
        d = std::max(d, *needed);
    }
    auto t = numeric::formatX(v, d);
    if (!t) return std::nullopt;
    if (interval && zero == ZeroInterval::Avoided && numeric::readValue(*t, numeric::Overflow::SignedInfinity) == 0)
        t = numeric::formatX(unitOf(d), d);
    return numeric::trim(*t);
}

double unitOf(int d)
{
    static constexpr double units[] = {1, 0.1, 0.01, 0.001, 0.0001};
    return d >= 0 && d <= 4 ? units[d] : 1;
}

bool textPasses(std::string_view text, BoxKind kind, const std::optional<Reference>& ref)
{
    if (!ref) return true;
    std::string judged(text);
    const bool interval = kind == BoxKind::Interval;
    if (interval)
        if (auto a = absoluteText(judged)) judged = *a;
    if (rangeRefused(judged, *ref, Side::Both)) return false;
    return !(interval && zeroRefused(judged));
}

std::optional<double> storedValue(std::string_view text, int d)
{
    if (numeric::isBlank(text) || notOneNumber(text)) return std::nullopt;
    const double v = boxValue(text);
    if (!std::isfinite(v)) return std::nullopt;
    const auto shown = numeric::formatX(v, d);
    if (shown && shown->find('%') != std::string::npos) return std::nullopt;
    return v;
}

std::optional<int> storedChoice(std::string_view text)
{
    if (numeric::isBlank(text) || notOneNumber(text)) return std::nullopt;
    const std::optional<double> v = numeric::readValueInRange(numeric::trim(text));
    if (!v || *v != std::trunc(*v)) return std::nullopt;
    const std::optional<short> i = numeric::readInt16(numeric::trim(text));
    if (!i) return std::nullopt;
    return int(*i);
}

std::optional<int> storedItem(std::string_view text, std::size_t count)
{
    const std::optional<int> i = storedChoice(text);
    if (!i || *i < 0 || static_cast<std::size_t>(*i) >= count) return std::nullopt;
    return i;
}

std::optional<std::string> judgeBox(platform::FormWindow& w, const CheckRow& row, const BoxRow& b,
                                    CheckWindow& window, std::string text)
{
    const bool interval = b.kind == BoxKind::Interval;
    // A text that is not one number is no value to test: in a window that
    // judges it, refused as a value out of range is, before its sign step
    // or its rewrite could show the number it starts with, and even in a
    // box the window leaves untested. Left as it was read, the box is done.
    if (window.judgesNumber(b, text) && notOneNumber(text)) {
        if (window.refuse(b) == AfterRefusal::Stop) return std::nullopt;
        if (b.judgeRestored) text = w.control(b.box).text();
        if (row.oneRefusalPerBox || notOneNumber(text)) {
            window.accepted(b, text);
            return text;
        }
    }
    // One number behind a full-width blank is that number, which the
    // window's own readers take only once the blank is gone.
    if (window.judgesNumber(b, text) && numeric::isOneNumber(text) && !numeric::startsNumber(text)) {
        text = numeric::trim(text);
        w.control(b.box).setText(text);
    }
    if (interval)
        if (auto a = absoluteText(text)) {
            text = *a;
            w.control(b.box).setText(text);
        }
    // One test; a refusal that goes on judges the box again as restored.
    bool refusedOnce = false;
    const auto judge = [&](bool refused) {
        if (!refused || (refusedOnce && row.oneRefusalPerBox)) return true;
        if (window.refuse(b) == AfterRefusal::Stop) return false;
        refusedOnce = true;
        if (b.judgeRestored) text = w.control(b.box).text();
        return true;
    };
    const auto shown = [&] { return window.shown(b, text); };
    std::optional<Reference> ref = window.reference(b);
    if (ref) {
        if (!interval && row.minimum == MinimumTest::UpperThenLower) {
            if (!judge(rangeRefused(shown(), *ref, Side::Upper))) return std::nullopt;
            // The refusal may have put another maximum back.
            ref = window.reference(b);
            if (ref && !judge(rangeRefused(shown(), *ref, Side::Lower))) return std::nullopt;
        } else if (!judge(rangeRefused(shown(), *ref, Side::Both))) {
            return std::nullopt;
        }
        if (interval && ref && !judge(zeroRefused(text))) return std::nullopt;
    }
    // An axis whose end its maximum box cannot show whole is not drawn; a
    // box refused already is not told again.
    if (!refusedOnce && !judge(!window.endShown(b, shown()))) return std::nullopt;
    window.accepted(b, text);
    return text;
}

bool checkBoxes(platform::FormWindow& w, const CheckRow& row, CheckWindow& window)
{
    for (const BoxRow& b : row.boxes)
        if (!window.leaves(b) && !judgeBox(w, row, b, window, w.control(b.box).text())) return false;
    return true;
}

void rewriteBoxes(platform::FormWindow& w, std::span<const RewriteRow> boxes, int d, ZeroInterval zero, Digits digits)
{
    for (const RewriteRow& r : boxes) {
        platform::Control& c = w.control(r.box);
        if (auto t = reformatted(c.text(), d, r.zeroToHalf, zero, digits)) c.setText(*t);
    }
}

}  // namespace scale

}  // namespace present
