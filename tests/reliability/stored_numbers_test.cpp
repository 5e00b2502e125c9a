// Numbers a user or another program left in the option files and the title
// file, damaged or hand-edited: every window that reads a field reads it the
// same way, none ends a command on it or shows a box of its own, and nothing
// stored is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "present/pages/title_block.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_window.h"
#include "windows/main/filecmd/file_support.h"
#include "windows/preview/title_window.h"
#include "support/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;

// The option files: the five switches and the three whole-number choices.
const char* const kSwitches[] = {"SEIKA", "SEIMI", "MAHA", "SP_SINA", "NYUURYOKU"};
const char* const kChoices[] = {"P_COL", "G_COL", "SYOSUU"};

// What a stored text reads as, in every window that reads it. An option
// file keeps 20 characters, so the 2,000 nines are twenty there.
struct Row {
    std::string stored;
    int sign;    // of the switches' value: above 0 is on
    int choice;  // the colour choices (and the decimals, which take 0..4)
};

std::vector<Row> rows()
{
    return {
        {"1D309", 1, 1}, {"-1D309", -1, 1}, {std::string(2000, '9'), 1, 1}, {"1E39", 1, 1}, {"40000", 1, 1},
        {"abc", 0, 0},   {"", 0, 0},
    };
}

// The good values of the files a walk leaves undamaged, against a row: each
// switch the other way from the row's reading, each choice 2 (neither the
// default nor what an unusable text reads as), each title size 16.
struct Good {
    std::string switchText;
    int sign;
    std::string choiceText = "2";
    int choice = 2;
    std::string titleSizeText = "16";
    int titleSize = 16;
};
Good goodFor(const Row& row) { return row.sign > 0 ? Good{"0", 0} : Good{"1", 1}; }

// The title file among the files a walk damages.
const std::string kTitleFile = "HDI";

// Twelve pairs with some scatter: r below 0.975, so the accuracy
// evaluation has no caution to give.
const char* const kPairs =
    "10,14\r\n20,17\r\n30,38\r\n40,35\r\n50,58\r\n60,52\r\n70,81\r\n80,71\r\n90,99\r\n100,88\r\n"
    "110,125\r\n120,104\r\n";

class StoredNumbers : public korvel::testing::AppFixture {
protected:
    void TearDown() override
    {
        records::WindowRegistry& r = s.windows;
        if (r.FORM13_OBJECT) delete r.FORM13_OBJECT.data();
        for (auto* f : {&r.FORM14_OBJECT, &r.FORM12_OBJECT, &r.FORM3_OBJECT, &r.FORM2_OBJECT})
            windows::main::filecmd::unloadWindow(*f);
        settle();
        AppFixture::TearDown();
    }

    std::string stem() const { return path("DATA_F/abc"); }

    // The option files and the title file as a user left them: `damaged`
    // (an option file's name, or kTitleFile) holds `stored`, every other file
    // a good value that reads otherwise than `stored` does, so a window that
    // reads the wrong file shows it.
    void writeInputs(const std::string& damaged, const Row& row, const Good& good)
    {
        for (const char* f : kSwitches)
            ASSERT_TRUE(files::OptionFile::write(s.sysFile(f), f == damaged ? row.stored : good.switchText).ok);
        for (const char* f : kChoices)
            ASSERT_TRUE(files::OptionFile::write(s.sysFile(f), f == damaged ? row.stored : good.choiceText).ok);
        std::ofstream(stem() + ".CSV", std::ios::binary) << kPairs;
        fs::remove(stem() + ".VSC");
        files::TitleFields t{};
        for (int page = 1; page <= 11; ++page) {
            const files::TitleTripleFields f = files::titleTripleFields(page);
            t[std::size_t(f.LINE1 - 1)] = "Title " + std::to_string(page);
            t[std::size_t(f.LINE2 - 1)] = "Second";
            t[std::size_t(f.FONT_SIZE - 1)] = damaged == kTitleFile ? row.stored : good.titleSizeText;
        }
        ASSERT_TRUE(files::writeTitleFile(stem() + ".HDI", t));
    }

    // Every file of the working folder but the ones the walk writes itself
    // (the data set's settings side file, and the snapshots its OPEN takes of
    // the data set's files, the title file a row wrote among them), with its
    // bytes.
    std::map<std::string, std::string> stored() const
    {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(path("")))
            if (e.is_regular_file() && e.path().extension() != ".VSC" &&
                !(e.path().parent_path().filename() == "SYS_F" &&
                  e.path().filename().string().starts_with("DATA_0"))) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                m[e.path().string()] = ss.str();
            }
        return m;
    }

    // The titles of the boxes shown so far.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.title);
        return t;
    }

    void press(platform::FormWindow& f, const std::string& button)
    {
        f.fire(button + "_ON");
        settle();
    }
};

// Each stored text in one file at a time, through the start-up, the
// calculation, the graph window, the evaluation window and its bootstrap run,
// its preview and the title window of every page.
TEST_F(StoredNumbers, EveryWindowReadsAStoredNumberAsItsFieldsOneReadingAndKeepsIt)
{
    std::vector<std::string> files(std::begin(kSwitches), std::end(kSwitches));
    files.insert(files.end(), std::begin(kChoices), std::end(kChoices));
    files.push_back(kTitleFile);
    for (const Row& row : rows())
        for (const std::string& damaged : files) {
            SCOPED_TRACE("stored in " + damaged + ": " + row.stored.substr(0, 12));
            const Good good = goodFor(row);
            writeInputs(damaged, row, good);
            const auto before = stored();
            // What each file reads as: the damaged one by the row, the others
            // by their good values.
            const auto sign = [&](const char* file) { return file == damaged ? row.sign : good.sign; };
            const auto on = [&](const char* file) { return sign(file) > 0; };
            const auto choice = [&](const char* file) { return file == damaged ? row.choice : good.choice; };
            // The title size: the window offers 18, 16 and 14, and reads any
            // other size as 18, as the page prints it; a blank size is none
            // on the page.
            const bool titleDamaged = damaged == kTitleFile;
            const int titleSize = titleDamaged ? 18 : good.titleSize;
            const std::optional<double> printedSize =
                titleDamaged && numeric::isBlank(row.stored) ? std::nullopt : std::optional<double>(titleSize - 2);
            platform::dialogScript().shown.clear();
            harness.runBoot([](windows::evaluation::EvalForm& f) {
                f.setText("EDIT35", "20");
                return windows::evaluation::BOOT(f);
            });

            // Start-up: the entry mode, the Spearman switch, the decimals.
            w.reset();
            const std::string folder = s.app.CURRENT_FOLDER;
            s = records::Session{};
            s.app.CURRENT_FOLDER = folder;
            open();
            EXPECT_EQ((s.app.INPUT_MODE > 0) - (s.app.INPUT_MODE < 0), sign("NYUURYOKU"));
            EXPECT_EQ(w->control("CHECK4").checked(), !on("NYUURYOKU"));
            EXPECT_EQ(w->control("CHECK5").checked(), on("NYUURYOKU"));
            EXPECT_EQ(records::spearmanSwitchedOff(s), on("SP_SINA"));
            EXPECT_EQ(w->control("CHECK2").checked(), on("SP_SINA"));
            EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, choice("SYOSUU"));

            // The calculation.
            platform::dialogScript().files = {stem() + ".CSV"};
            click("BUTTON2");
            ASSERT_EQ(s.data.PAIR_COUNT, 12);
            platform::dialogScript().answers = {Answer::Yes};
            click("BUTTON1");
            EXPECT_EQ(s.graphWindow.PLOT_COLOR, choice("P_COL"));

            // The graph window.
            click("BUTTON4");
            windows::graph::GraphForm* g = windows::graph::graphForm(*w);
            ASSERT_TRUE(g);
            EXPECT_EQ(s.graphWindow.PLOT_COLOR, choice("P_COL"));
            EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, choice("G_COL"));
            EXPECT_EQ(g->control("RADIO9").checked(), choice("P_COL") == 1);
            EXPECT_EQ(g->control("RADIO10").checked(), choice("P_COL") == 2);
            EXPECT_EQ(g->control("RADIO6").checked(), choice("G_COL") == 1);
            EXPECT_EQ(g->control("RADIO7").checked(), choice("G_COL") == 2);
            EXPECT_EQ(s.graphWindow.PRECISION_MODE, on("SEIMI") ? 1 : 0);
            EXPECT_EQ(s.graphWindow.ELLIPSE_SHOW, on("MAHA") ? 1 : 0);

            // The evaluation window and its bootstrap run, to its window.
            s.graphWindow.PLOT_COLOR = s.graphWindow.BACKGROUND_CHOICE = -7;
            platform::dialogScript().answers = {Answer::Yes};
            press(*g, "BUTTON20");
            windows::evaluation::EvalForm* f = windows::evaluation::openEvalForm(*w);
            ASSERT_TRUE(f);
            EXPECT_EQ(s.graphWindow.PLOT_COLOR, choice("P_COL"));
            EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, choice("G_COL"));
            EXPECT_EQ(s.evalWindow.ACCURACY_SWITCH, on("SEIKA"));
            EXPECT_EQ(f->control("CHECK3").checked(), on("SEIKA"));

            // Its preview reads the accuracy switch again.
            s.evalWindow.ACCURACY_SWITCH = !on("SEIKA");
            press(*f, "BUTTON22");
            ASSERT_TRUE(s.windows.FORM14_OBJECT);
            EXPECT_EQ(s.evalWindow.ACCURACY_SWITCH, on("SEIKA"));

            // The title window of every page, and the printed page.
            for (int page = 1; page <= 11; ++page) {
                SCOPED_TRACE("page " + std::to_string(page));
                s.report.PAGE_NO = page;
                windows::preview::TitleWindow* t = windows::preview::openTitleWindow(s);
                ASSERT_TRUE(t);
                EXPECT_EQ(s.report.TITLE_FONT_SIZE, titleSize);
                EXPECT_TRUE(t->control(titleSize == 18 ? "RADIO22" : "RADIO23").checked());
                EXPECT_EQ(t->control("EDIT57").text(), "Title " + std::to_string(page));
                EXPECT_EQ(t->control("EDIT58").text(), "Second");
                const present::pages::TitleTriple triple =
                    present::pages::readTitleTriple(&s.store, s.hdiPath(), page);
                EXPECT_EQ(present::pages::titleFontSize(triple.sizeText), printedSize);
                s.windows.FORM13_OBJECT = nullptr;
                delete t;
            }

            // Only the questions of the calculation and of the evaluation.
            EXPECT_EQ(messages(), (std::vector<std::string>{"計算", "測定法の比較実験評価( Bootstrap )"}));
            platform::dialogScript().shown.clear();
            EXPECT_FALSE(shell::programEnded());
            // Every file there was keeps its bytes (the walk adds files of its own).
            const auto after = stored();
            for (const auto& [name, bytes] : before) {
                ASSERT_TRUE(after.count(name)) << name;
                EXPECT_TRUE(after.at(name) == bytes) << name;
            }

            // Closing the title window stores what it shows: the lines as
            // they were, the size read; every other field stays.
            const files::TitleFields kept = files::readTitleFile(s.hdiPath()).fields;
            s.report.PAGE_NO = 9;
            windows::preview::openTitleWindow(s)->close();
            settle();
            files::TitleFields expected = kept;
            expected[std::size_t(files::titleTripleFields(9).FONT_SIZE - 1)] = std::to_string(titleSize);
            EXPECT_EQ(files::readTitleFile(s.hdiPath()).fields, expected);

            for (auto* form : {&s.windows.FORM14_OBJECT, &s.windows.FORM3_OBJECT, &s.windows.FORM2_OBJECT})
                windows::main::filecmd::unloadWindow(*form);
            settle();
            EXPECT_EQ(messages(), std::vector<std::string>{});
        }
}

}  // namespace
