// What a page leaves behind: drawn a second time it leaves the records as the
// first drawing left them and shows the same again, and drawn before another
// page (on the preview, or pages 1 to 6 on paper) it changes what that page
// shows only where the page table names it as that page's input.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <tuple>
#include <utility>

#include "golden/recording_text.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_params.h"
#include "support/app_fixture.h"
#include "support/session_builder.h"

namespace {

using present::pages::Medium;

struct DataCase {
    const char* name;
    std::vector<std::array<double, 2>> pairs;
    bool graphOutliersRemoved;
};

std::vector<DataCase> dataCases()
{
    std::vector<std::array<double, 2>> forty;
    for (int i = 1; i <= 40; ++i) forty.push_back({double(i), i * 1.1 + (i % 7 == 0 ? 25 : 0)});
    return {{"forty with outliers", forty, false}, {"forty, outliers removed", forty, true}};
}

records::Session session(const DataCase& d, const QTemporaryDir& dir)
{
    records::Session s = korvel::testing::presets::everyPage(d.pairs, dir.filePath("PAGES").toStdString());
    // The residual page's scale and the line it reads, as the calculation
    // and the graph window leave them.
    s.graphWindow.RESID_X_MIN = 0, s.graphWindow.RESID_X_MAX = 50;
    records::CalcResult& calc = korvel::testing::calcRun(s);
    calc.LS_INTERCEPT = s.stats.LS_LINE_INTERCEPT = 0.5;
    calc.LS_SLOPE = s.stats.LS_LINE_SLOPE = 1.2;
    calc.LS_SYX = s.stats.RESIDUAL_SD = 6;
    if (d.graphOutliersRemoved) {
        s.outliers.GRAPH_OUTLIERS_REMOVED = true;
        s.outliers.GRAPH_OUTLIER_LIST = {0, 7, 14};
        s.outliers.GRAPH_OUTLIER_COUNT = 2;
        s.outliers.EVAL_OUTLIERS_REMOVED = true;
        s.outliers.EVAL_OUTLIER_LIST = {0, 21, 28};
        s.outliers.EVAL_OUTLIER_COUNT = 2;
    }
    return s;
}

// One page drawn as the preview (or, pages 1 to 6, the paper) draws it.
golden::Lines draw(records::Session& s, int page, Medium m)
{
    s.report.PAGE_NO = page;
    const present::pages::PageDevice row = present::pages::pageDevice(page, m, s.report);
    platform::RecordingCanvas c(m == Medium::Preview ? QSizeF(1018, 740) : QSizeF(11692, 8267), row.unit);
    present::pages::pageSlot(page)->draw(c, row, s);
    return golden::recordingLines(c);
}

class PageIndependence : public ::testing::Test {
protected:
    void SetUp() override
    {
        korvel::testing::app();
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

// The lines of `after` that `before` does not hold: what a drawing changed.
golden::Lines changed(const golden::Lines& before, const golden::Lines& after)
{
    const std::set<std::string> was(before.begin(), before.end());
    golden::Lines out;
    for (const std::string& l : after)
        if (!was.count(l)) out.push_back(l);
    return out;
}

std::vector<Medium> mediaOf(int page)
{
    // Pages 7 to 11 reach paper through their print modules, which take a
    // record and leave nothing.
    if (page <= 6) return {Medium::Preview, Medium::Paper};
    return {Medium::Preview};
}

}  // namespace

TEST_F(PageIndependence, APageDrawnAgainLeavesTheRecordsAndShowsTheSame)
{
    for (const DataCase& d : dataCases())
        for (const present::pages::PageSpec& slot : present::pages::pageSlots())
            for (const Medium m : mediaOf(slot.page)) {
                SCOPED_TRACE(testing::Message() << d.name << " page " << slot.page << " medium " << int(m));
                records::Session s = session(d, dir);
                {
                    // The drawing alone changes no record: only the page's write-back does.
                    const golden::Lines was = golden::sessionLines(s);
                    platform::RecordingCanvas c;
                    slot.drawing(c, present::pages::pageDevice(slot.page, m, s.report), s);
                    EXPECT_EQ(golden::sessionLines(s), was);
                }
                const golden::Lines first = draw(s, slot.page, m);
                const golden::Lines left = golden::sessionLines(s);
                const golden::Lines second = draw(s, slot.page, m);
                EXPECT_EQ(changed(left, golden::sessionLines(s)), golden::Lines{});
                EXPECT_TRUE(second == first);
            }
}

TEST_F(PageIndependence, APageChangesWhatAnotherShowsOnlyWhereTheTableSaysItFeedsIt)
{
    // Every (page drawn before, page shown, medium) whose drawing changed.
    std::set<std::tuple<int, int, Medium>> seen;
    std::set<std::tuple<int, int, Medium>> seenFromPaper;
    for (const DataCase& d : dataCases())
        for (const present::pages::PageSpec& shown : present::pages::pageSlots())
            for (const Medium m : mediaOf(shown.page)) {
                records::Session alone = session(d, dir);
                const golden::Lines own = draw(alone, shown.page, m);
                for (const present::pages::PageSpec& before : present::pages::pageSlots()) {
                    if (before.page == shown.page) continue;
                    for (const Medium beforeOn : mediaOf(before.page)) {
                        records::Session s = session(d, dir);
                        draw(s, before.page, beforeOn);
                        if (draw(s, shown.page, m) != own)
                            (beforeOn == Medium::Preview ? seen : seenFromPaper).insert({before.page, shown.page, m});
                    }
                }
            }
    // A page printed before another feeds it no more than its preview would.
    for (const auto& [before, shown, m] : seenFromPaper)
        EXPECT_TRUE(present::pages::feeds(before, shown, m))
            << "page " << before << " on paper changed page " << shown << " on "
            << (m == Medium::Preview ? "the preview" : "paper");
    // The table names exactly the channels seen, a page's own preview aside.
    for (const present::pages::PageSpec& shown : present::pages::pageSlots())
        for (const Medium m : mediaOf(shown.page))
            for (int before = 1; before <= 11; ++before) {
                if (before == shown.page) continue;
                EXPECT_EQ(seen.count({before, shown.page, m}) == 1, present::pages::feeds(before, shown.page, m))
                    << "page " << before << " before page " << shown.page << " on "
                    << (m == Medium::Preview ? "the preview" : "paper");
            }
}
