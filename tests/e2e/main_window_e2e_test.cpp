// The main window as a user drives it: two columns pasted from the
// clipboard, the calculation, the results drawn, the data saved and opened
// again.
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <string>
#include <vector>

#include "windows/main/entry/entry_common.h"
#include "platform/system.h"
#include "support/app_fixture.h"

namespace {

using korvel::testing::AppFixture;
using platform::Answer;

struct Pair {
    std::string x, y;
};

// Thirty pairs of a method comparison: Y a little above X, with scatter.
std::vector<Pair> samplePairs()
{
    std::vector<Pair> v;
    for (int i = 1; i <= 30; ++i) {
        const int x10 = 300 + 97 * i % 1300 + 13 * i;  // tenths, 30.0 .. about 200
        const int wobble = (i * 37) % 101 - 50;        // -5.0 .. 5.0: some pairs change places
        const int y10 = x10 * 105 / 100 - 25 + wobble;
        auto text = [](int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); };
        v.push_back({text(x10), text(y10)});
    }
    return v;
}

std::string clipboardOf(const std::vector<Pair>& pairs)
{
    std::string t;
    for (const Pair& p : pairs) t += p.x + "\t" + p.y + "\r\n";
    return t;
}

struct Expected {
    double meanX = 0, meanY = 0, r = 0, slope = 0, intercept = 0;
};

Expected expectedOf(const std::vector<Pair>& pairs)
{
    const double n = static_cast<double>(pairs.size());
    double sx = 0, sy = 0;
    for (const Pair& p : pairs) {
        sx += std::stod(p.x);
        sy += std::stod(p.y);
    }
    Expected e;
    e.meanX = sx / n;
    e.meanY = sy / n;
    double sxx = 0, syy = 0, sxy = 0;
    for (const Pair& p : pairs) {
        const double dx = std::stod(p.x) - e.meanX, dy = std::stod(p.y) - e.meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    e.r = sxy / std::sqrt(sxx * syy);
    e.slope = sxy / sxx;
    e.intercept = e.meanY - e.slope * e.meanX;
    return e;
}

class MainWindowE2E : public AppFixture {
protected:
    QImage picture()
    {
        settle();
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Pixels of `rgb` in the rectangle, in window pixels.
    static int count(const QImage& img, QRect r, QRgb rgb)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
        return n;
    }
    // Pixels that differ between two pictures of the window.
    static int changed(const QImage& a, const QImage& b, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    void keep(const QImage& img, const char* name)
    {
        const QByteArray dir = qgetenv("KORVEL_E2E_PNG_DIR");
        if (!dir.isEmpty()) img.save(QString::fromLocal8Bit(dir) + "/" + name);
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < w->control("LIST1").count(); ++i) r.push_back(w->control("LIST1").item(i));
        return r;
    }
    // The program started afresh (a new session and main window), which opens
    // `file` through OPEN.
    windows::main::form::MainForm& openInNewRun(const std::string& file)
    {
        w.reset();
        const std::string folder = s.app.CURRENT_FOLDER;
        s = records::Session{};
        s.app.CURRENT_FOLDER = folder;
        auto& m = open();
        platform::dialogScript().shown.clear();
        platform::dialogScript().files = {file};
        click("BUTTON2");
        return m;
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            t.push_back(b.kind == "message" ? b.title : "<" + b.kind + ">");
        return t;
    }
};

TEST_F(MainWindowE2E, PasteCalculateSaveAndOpenAgain)
{
    auto& m = open();
    const std::vector<Pair> pairs = samplePairs();
    const Expected e = expectedOf(pairs);
    const QImage before = picture();

    // Paste both columns: the confirmation answered Yes.
    platform::setClipboardText(clipboardOf(pairs));
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON12");
    ASSERT_EQ(m.control("LIST1").count(), 30) << ::testing::PrintToString(titles());
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 1);

    // Calculate: the confirmation answered Yes.
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON1");
    EXPECT_EQ(titles(), std::vector<std::string>{"計算"});

    const records::StatResults& r = s.stats;
    const records::CalcResult& calc = s.calc;
    EXPECT_EQ(s.data.PAIR_COUNT, 30);
    EXPECT_NEAR(calc.MEAN_X, e.meanX, 1e-9);
    EXPECT_NEAR(calc.MEAN_Y, e.meanY, 1e-9);
    EXPECT_NEAR(calc.PEARSON_R, e.r, 1e-9);
    EXPECT_NEAR(calc.LS_SLOPE, e.slope, 1e-9);
    EXPECT_NEAR(calc.LS_INTERCEPT, e.intercept, 1e-9);
    EXPECT_GT(calc.PEARSON_R, 0.99);
    EXPECT_EQ(calc.PEARSON_SIGNIF, "( p<0.001 )");
    EXPECT_LT(calc.SPEARMAN_RS, 1.0);
    EXPECT_GT(calc.SPEARMAN_RS, 0.99);
    EXPECT_EQ(calc.SPEARMAN_SIGNIF, "( p<0.001 )");
    EXPECT_FALSE(r.DEMING_LINE_UNAVAILABLE);
    EXPECT_NEAR(calc.DEMING_SLOPE, e.slope, 0.05);  // close to the least-squares line for r near 1
    EXPECT_EQ(r.LS_LINE_SLOPE, calc.LS_SLOPE);
    EXPECT_EQ(calc.SUMMARY_N_X, 30);
    EXPECT_EQ(s.data.DECIMAL_PLACES, 1);

    // The scale boxes are filled and usable, the two maxima shown.
    for (const char* box : {"EDIT7", "EDIT8", "EDIT10", "EDIT12", "EDIT13", "EDIT15"})
        EXPECT_FALSE(m.text(box).empty()) << box;
    EXPECT_EQ(m.text("EDIT8"), "0.0");
    EXPECT_TRUE(m.control("EDIT7").enabled());
    EXPECT_TRUE(m.control("BUTTON4").enabled());
    EXPECT_EQ(m.control("COMBO1").index(), 1);
    EXPECT_GE(s.mainGraph.SCALE_X[3], 200.0);
    EXPECT_GE(s.mainGraph.SCALE_Y[3], 200.0);

    // What the window shows: the per-sample table and the results text drawn
    // into the result panel, the monitor with both lines and the markers.
    const QImage after = picture();
    keep(after, "after_calculation.png");
    const QRect table(400, 115, 560, 40), figures(632, 205, 328, 265), plot(821, 501, 149, 149);
    EXPECT_GT(changed(before, after, table), 1000);      // five figures per sample row
    EXPECT_GT(changed(before, after, figures), 3000);    // N, means, r, rs, both lines and Syx
    EXPECT_GT(count(after, plot, qRgb(0, 128, 0)), 15);  // the dotted structural line
    EXPECT_EQ(count(before, plot, qRgb(0, 128, 0)), 0);
    EXPECT_GT(count(after, plot, qRgb(0, 0, 0)), count(before, plot, qRgb(0, 0, 0)) + 200);  // marker rims
    EXPECT_GT(changed(before, after, QRect(740, 485, 270, 200)), 2000);                      // tick labels and titles

    // Save as: the file dialog answers a new name; the pasted state ends.
    platform::dialogScript().shown.clear();
    platform::dialogScript().files = {path("DATA_F/e2e")};
    click("BUTTON3");
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 0);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/e2e.CSV"));

    // A new session opens the saved file: the same pairs and the same figures.
    const double rBefore = calc.PEARSON_R, slopeBefore = calc.LS_SLOPE;
    const std::vector<std::string> listBefore = rows();
    auto& again = openInNewRun(path("DATA_F/e2e.CSV"));
    ASSERT_EQ(again.control("LIST1").count(), 30) << ::testing::PrintToString(titles());
    EXPECT_EQ(rows(), listBefore);
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, static_cast<int>(i + 1)), pairs[i].x);
        EXPECT_EQ(windows::main::entry::slot(s.data.Y_TEXT, static_cast<int>(i + 1)), pairs[i].y);
    }
    EXPECT_DOUBLE_EQ(s.calc.PEARSON_R, rBefore);
    EXPECT_DOUBLE_EQ(s.calc.LS_SLOPE, slopeBefore);
    EXPECT_EQ(again.text("EDIT4"), path("DATA_F/e2e.CSV"));
    keep(picture(), "after_reopen.png");
}

}  // namespace

namespace {

// A scale the user set is kept in the side file by the save and comes back
// with the data when the file is opened again.
TEST_F(MainWindowE2E, ChangedScaleComesBackWithTheOpenedFile)
{
    auto& m = open();
    platform::setClipboardText(clipboardOf(samplePairs()));
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON12");
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON1");
    ASSERT_EQ(m.text("EDIT7"), "44.0");

    platform::dialogScript().shown.clear();
    m.setText("EDIT7", "");  // the user selects the old text and types over it
    type("EDIT7", "50\n");
    for (const auto& b : platform::dialogScript().shown) ADD_FAILURE() << b.title << ": " << b.text;
    EXPECT_EQ(m.text("EDIT7"), "50.0");
    EXPECT_EQ(s.mainGraph.SCALE_X[2], 50.0);
    EXPECT_EQ(m.text("EDIT10"), "250.0");
    const QImage changed = picture();
    keep(changed, "changed_scale.png");

    platform::dialogScript().files = {path("DATA_F/scaled")};
    click("BUTTON3");
    ASSERT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/scaled.CSV"));

    auto& again = openInNewRun(path("DATA_F/scaled.CSV"));
    EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
    EXPECT_EQ(again.text("EDIT7"), "50.0");
    EXPECT_EQ(again.text("EDIT10"), "250.0");
    EXPECT_EQ(s.mainGraph.SCALE_X[2], 50.0);
    // The monitor shows the same scales as before the save.
    const QImage reopened = picture();
    keep(reopened, "reopened_scale.png");
    EXPECT_EQ(changed.copy(740, 485, 270, 200), reopened.copy(740, 485, 270, 200));
}

}  // namespace
