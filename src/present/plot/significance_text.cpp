/*
 * Picks the label for a verdict from one table of fixed strings, to which tTestLabel alone adds
 * the t value and the closing bracket.
 */
#include "present/plot/significance_text.h"

#include "core/numeric/number_format.h"
#include "core/numeric/text.h"

namespace present::plot {

namespace {

struct LabelForms {
    const char* head;  // t-test label before the t text
    const char* spaced;
    const char* compact;
};

// By verdict, in the order of stats::Verdict.
const LabelForms& formsOf(stats::Verdict v)
{
    // Indexed by the enum's number, so a change to the order of stats::Verdict needs the same
    // change here.
    static const LabelForms kForms[] = {
        {"", "", ""},
        {"(p<0.001:t=", "( p<0.001 )", "(p<0.001)"},
        {"(p<0.01:t=", "( p<0.01 )", "(p<0.01)"},
        {"(p<0.05:t=", "( p<0.05 )", "(p<0.05)"},
        {"(N.S.:t=", "( N.S. )", "(N.S.)"},
    };
    return kForms[static_cast<int>(v)];
}

}  // namespace

std::string tStatisticText(double t) { return numeric::trim(numeric::formatPicture(t, "######.###")); }

std::string tTestLabel(const stats::Significance& s)
{
    // The empty head would otherwise still be followed by the number and the bracket, as in
    // "3.771)".
    if (s.verdict == stats::Verdict::NotTested) return {};
    return std::string(formsOf(s.verdict).head) + tStatisticText(s.t) + ")";
}

std::string spacedLabel(stats::Verdict v) { return formsOf(v).spaced; }

std::string compactLabel(stats::Verdict v) { return formsOf(v).compact; }

}  // namespace present::plot
