/*
 * Checks how the help text is split into printed pages, on the layout data alone, with no window
 * or printer. Generated lines go through layoutHelpPrint, and the pages that come back are
 * compared by item range, number, label and print steps. The last test lays out the real help
 * topics instead, so a change in the length of their text can fail it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "windows/help/help_print.h"
#include "present/help_topics.h"

namespace {

// Counting starts at 1, so the number in a text is also its item number in the page ranges.
std::vector<std::string> numberedLines(int n)
{
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("line " + std::to_string(i));
    return v;
}

std::vector<std::pair<int, int>> ranges(const std::vector<HelpPrintPage>& pages)
{
    std::vector<std::pair<int, int>> r;
    for (const HelpPrintPage& p : pages) r.emplace_back(p.firstItem, p.lastItem);
    return r;
}

}  // namespace

TEST(HelpPrint, PageBreaksAtMultiplesOf64ButNeverForTheLastLine)
{
    using R = std::vector<std::pair<int, int>>;
    const std::pair<int, R> cases[] = {
        {1, {{1, 1}}},
        {2, {{1, 2}}},
        {63, {{1, 63}}},
        {64, {{1, 64}}},
        {65, {{1, 63}, {64, 65}}},
        {127, {{1, 63}, {64, 127}}},
        {128, {{1, 63}, {64, 128}}},
        {129, {{1, 63}, {64, 127}, {128, 129}}},
        {203, {{1, 63}, {64, 127}, {128, 191}, {192, 203}}},
    };
    for (const auto& [n, expected] : cases) {
        const auto pages = layoutHelpPrint(numberedLines(n));
        EXPECT_EQ(ranges(pages), expected) << n << " lines";
        for (size_t p = 0; p < pages.size(); ++p) EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
    }
}

TEST(HelpPrint, EmptyListGivesOneBlankPage)
{
    const auto pages = layoutHelpPrint({});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].steps.empty());
    EXPECT_TRUE(pages[0].label.empty());
    // An inverted range stands for no items, as both ends are inclusive.
    EXPECT_LT(pages[0].lastItem, pages[0].firstItem);
}

TEST(HelpPrint, LabelsAndStepsAsPrinted)
{
    const auto one = layoutHelpPrint(numberedLines(1));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].label.empty());
    ASSERT_EQ(one[0].steps.size(), 1u);
    EXPECT_EQ(one[0].steps[0].text, "     line 1");

    const auto pages = layoutHelpPrint(numberedLines(65));
    ASSERT_EQ(pages.size(), 2u);

    // Page 1: line 1, then the label placed at 175.0 mm / 0.5 mm, then line 2.
    const auto& p1 = pages[0].steps;
    ASSERT_EQ(p1.size(), 64u);  // 63 lines + label
    EXPECT_EQ(p1[0].text, "     line 1");
    EXPECT_FALSE(p1[0].placed);
    EXPECT_EQ(p1[1].text, "page: 1 ");
    EXPECT_TRUE(p1[1].placed);
    EXPECT_EQ(p1[1].x, 1750);
    EXPECT_EQ(p1[1].y, 5);
    EXPECT_EQ(p1[2].text, "     line 2");
    EXPECT_EQ(p1.back().text, "     line 63");
    EXPECT_EQ(pages[0].label, "page: 1 ");

    // Page 2 opens with its own label line.
    const auto& p2 = pages[1].steps;
    // This label is not placed, so its indent is part of the text.
    const std::string label2 = std::string(84, ' ') + "page: 2  ";
    ASSERT_EQ(p2.size(), 3u);
    EXPECT_EQ(p2[0].text, label2);
    EXPECT_FALSE(p2[0].placed);
    EXPECT_EQ(p2[1].text, "     line 64");
    EXPECT_EQ(p2[2].text, "     line 65");
    EXPECT_EQ(pages[1].label, label2);

    // Breaks at 64, 128 up to 576 give ten pages.
    const auto many = layoutHelpPrint(numberedLines(64 * 10));
    ASSERT_EQ(many.size(), 10u);
    EXPECT_EQ(many[9].label, std::string(84, ' ') + "page: 10  ");
    EXPECT_EQ(many[9].firstItem, 576);
    EXPECT_EQ(many[9].steps.size(), 1u + 65u);  // the last page keeps line 640
}

TEST(HelpPrint, HelpTopicsGiveOneFourOneAndTwoPages)
{
    const size_t expected[] = {1, 4, 1, 2};
    for (int topic = 1; topic <= 4; ++topic)
        EXPECT_EQ(layoutHelpPrint(helpTopicLines(topic)).size(), expected[topic - 1]) << "topic " << topic;

    // The items are printed unchanged behind the prefix, blanks included.
    const auto pages = layoutHelpPrint(helpTopicLines(4));
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_FALSE(pages[1].steps.empty());
    // The topic's last line is itself four blanks, so trimming would show here.
    EXPECT_EQ(pages[1].steps.back().text, "     " + std::string("    "));
}
