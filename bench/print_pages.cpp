// The printouts of 40,000 pairs to a PDF: the results page alone, the data
// listing (167 pages) and the whole sheet with every pair (168 pages), and
// the results page on a recording canvas for reference.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "present/pages/pair_listing.h"
#include "present/pages/results_sheet.h"
#include "core/records/session.h"
#include "gui_app.h"
#include "support/record_writer.h"

namespace {

// Fills a session by hand with the largest number of pairs; no calculation runs, so the figures
// the pages read are set directly below.
records::Session bigSession()
{
    records::Session s;
    s.data.PAIR_COUNT = records::MAX_PAIRS;
    for (int i = 1; i <= records::MAX_PAIRS; ++i) {
        // The remainders are taken in whole numbers before the division. Pair 1 gives x = 37 / 10
        // = 3.7 and y = 3.7 + 91 / 20 - 5 = 3.25; y stays within 5 of x.
        const double x = (i * 37) % 1000 / 10.0, y = x + (i * 91) % 200 / 20.0 - 5;
        s.data.PAIR_TABLE.push_back({x, y});
        // to_string writes six decimals, so the cut to five characters turns "3.700000" into
        // "3.700".
        s.data.X_TEXT.push_back(std::to_string(x).substr(0, 5));
        s.data.Y_TEXT.push_back(std::to_string(y).substr(0, 5));
    }
    s.data.DATA_NAME = "BENCH";
    auto& g = s.mainGraph;
    // Step and end must agree with the divisions: 8 steps of 12.5 reach 100.
    g.SCALE_X = {0, 0, 12.5, 100};
    g.SCALE_Y = {0, 0, 12.5, 100};
    g.AXIS_DIVISIONS = 8;
    s.stats.LS_LINE_SLOPE = s.stats.DEMING_LINE_SLOPE = 1;
    korvel::testing::calcRun(s).SUMMARY_N_X = korvel::testing::calcRun(s).SUMMARY_N_Y = records::MAX_PAIRS;
    s.graphWindow.PLOT_COLOR = 1;
    return s;
}

enum class Doc { ResultsPage, Listing, WholeSheet };

void toPdf(benchmark::State& st, Doc doc)
{
    benchApp();
    // Built on the first call and shared by the three PDF benchmarks, outside the timed loop.
    static const records::Session s = bigSession();
    const present::pages::PrintTexts t{"Method A", "Method B", QDate(2024, 3, 9)};
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : st) {
        QPdfWriter pdf(dir.filePath("bench.pdf"));
        // Page size and resolution are set before the painter begins, so that they hold for the
        // first page too.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        QPainter p(&pdf);
        platform::PageCanvas c(p, platform::Unit::TenthMm);
        // The first page exists once the painter has begun, so the count starts at 1 and `next`
        // adds the others: 166 calls make the 167 pages of the listing.
        pages = 1;
        const present::pages::NextPage next = [&] {
            c.newPage();
            ++pages;
        };
        switch (doc) {
        case Doc::ResultsPage: present::pages::drawResultsPage(c, s, t); break;
        case Doc::Listing: present::pages::drawDataListing(c, s.data, t, next); break;
        case Doc::WholeSheet: present::pages::drawResultsSheet(c, s, t, true, next); break;
        }
        // Ending the painter completes the PDF, so that work is part of the time.
        p.end();
    }
    st.counters["pages"] = pages;
}

void BM_ResultsPagePdf(benchmark::State& st) { toPdf(st, Doc::ResultsPage); }
void BM_DataListingPdf(benchmark::State& st) { toPdf(st, Doc::Listing); }
void BM_WholeSheetPdf(benchmark::State& st) { toPdf(st, Doc::WholeSheet); }

void BM_ResultsPageRecorded(benchmark::State& st)
{
    benchApp();
    static const records::Session s = bigSession();
    const present::pages::PrintTexts t{"Method A", "Method B", QDate(2024, 3, 9)};
    for (auto _ : st) {
        // A4 in tenths of a millimetre, the unit of the PDF canvas, so both runs draw the same
        // page without the PDF's cost here.
        platform::RecordingCanvas c(QSizeF(2100, 2970), platform::Unit::TenthMm);
        present::pages::drawResultsPage(c, s, t);
        benchmark::DoNotOptimize(c.entries().size());
    }
}

}  // namespace

BENCHMARK(BM_ResultsPagePdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DataListingPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WholeSheetPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ResultsPageRecorded)->Unit(benchmark::kMillisecond);
