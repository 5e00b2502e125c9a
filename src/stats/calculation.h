#pragma once
// The statistics of one calculation run over the packed pairs, in the order
// the run computes them, and the values of the nine-line results text.
#include <span>
#include <string>
#include <string_view>

#include "stats/cancel.h"
#include "stats/correlation.h"
#include "stats/regression.h"

namespace stats {

enum class CalcOutcome {
    Completed,
    TooFewPairs,   // N <= 1
    NoSpread,      // all X equal or all Y equal
    NotFinite,     // a figure overflowed (values too large for their squares)
    Cancelled,
};

// How far the statistics got: a cancelled run keeps what it wrote up to
// there, so the caller stores the labels and flags of the phases passed.
enum class CalcPhase {
    None,
    Pearson,   // r, the least-squares sums and the test of r
    Spearman,  // the rank correlation, or its skip
    Lines,     // both lines with their residual standard deviations
};

struct Calculation {
    CalcOutcome outcome = CalcOutcome::Completed;
    CalcPhase reached = CalcPhase::None;
    Descriptive x, y;                // always filled, also on a refusal
    Moments moments;
    double r = 0.0;
    Significance pearson;
    bool spearmanComputed = false;   // false when skipped; rs then 0
    double rs = 0.0;
    Significance spearman;
    LeastSquares leastSquares;
    double lambda = 0.0;
    StructuralRelation structural;
};

// Runs the statistics on the packed pairs. `lambdaText` is the already
// checked lambda text. Spearman is skipped on request, but always computed
// when r received no t test (N = 2, or a perfect r): the rank correlation is
// then the only correlation worth showing.
Calculation calculate(std::span<const double> x, std::span<const double> y,
                      std::string_view lambdaText, bool skipSpearman,
                      const CancelPoll& cancelled = {});

// The values of the results text, line by line, with what each line shows.
struct ResultsText {
    std::size_t n = 0;
    double meanX = 0.0;
    double meanY = 0.0;
    double r = 0.0;
    std::string pearsonLabel;        // t-test label, may be empty
    bool showRs = false;             // the rs caption alone when false
    double rs = 0.0;
    std::string spearmanLabel;
    double lsIntercept = 0.0;
    double lsSlope = 0.0;
    bool showSyx = false;
    double syx = 0.0;
    bool showStructuralLine = false;  // no line without covariance
    double structuralIntercept = 0.0;
    double structuralSlope = 0.0;
    bool showStructuralSyx = false;   // with the lambda remark
    double structuralSyx = 0.0;
    std::string lambdaText;           // trimmed
};

ResultsText resultsText(const Calculation& c, std::string_view lambdaText, bool skipSpearman);

}  // namespace stats
