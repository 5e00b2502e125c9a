/*
 * Holds the four help topics to a fixed layout: item counts, captions, titles, blank items,
 * headings, indents and quoted phrases. The expected items are numbered from 1 as the list shows
 * them, while helpTopicLines returns a vector indexed from 0, so lookups subtract one. Widths are
 * measured in code page 932 bytes, where a full-width character counts as two columns, although
 * the strings themselves are UTF-8. One test ties the correlation topic to the labels that
 * spacedLabel produces, so the help and the results cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "present/help_topics.h"
#include "core/numeric/cp932.h"
#include "present/plot/significance_text.h"
#include "core/stats/correlation.h"

namespace {

// An item named in neither blank list must hold text, so adding or removing a line of a topic
// means renumbering all later entries as well as changing the count.
struct TopicLayout {
    int topic;
    size_t count;
    std::string caption;
    std::string title;
    std::vector<int> blanks;      // items holding " "
    std::vector<int> wideBlanks;  // items holding "    "
};

const std::vector<TopicLayout>& layouts()
{
    static const std::vector<TopicLayout> t = {
        {1,
         31,
         "「 The KORVEL ANALYSIS 」の使い方 ",
         "                     << 「 The KORVEL ANALYSIS 」の使い方 >>",
         {1, 3, 9, 18, 25, 31},
         {}},
        {2,
         203,
         "２変量間の相関分析について",
         "      　　　　           <<  ２変量間の相関分析について >>",
         {1,   3,   4,   8,   9,   11,  17,  18,  20,  23,  27,  33,  37,  42,  45,  49,  50,  52,  57,  60,
          66,  69,  74,  75,  77,  80,  83,  90,  93,  97,  98,  100, 106, 112, 114, 117, 122, 123, 125, 135,
          145, 151, 152, 154, 160, 161, 163, 167, 169, 172, 174, 180, 181, 182, 184, 201, 202, 203},
         {}},
        {3,
         57,
         "測定試料による精密さの評価について(ランダマイス２回測定)",
         "           <<  測定試料による精密さの評価について(ランダマイス２回測定) >>",
         {1, 3, 4, 8, 10, 17, 19, 21, 24, 27, 29, 34, 38, 40, 47, 49, 53, 56, 57},
         {}},
        {4,
         98,
         "測定試料による正確さの評価について",
         "                     <<  測定試料による正確さの評価について >>",
         {1,  3,  4,  9,  11, 15, 17, 19, 26, 28, 30, 32, 34, 37, 39, 42,
          44, 46, 48, 50, 55, 57, 62, 64, 66, 70, 72, 75, 78, 81, 85, 88},
         {90, 92, 97, 98}},
    };
    return t;
}

// A blank here is the ASCII space alone: a full-width blank counts as text, and an empty string
// counts as blank.
bool isBlankText(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

TEST(HelpTopics, CountCaptionTitleAndBlankItems)
{
    for (const TopicLayout& l : layouts()) {
        SCOPED_TRACE("topic " + std::to_string(l.topic));
        const auto& lines = helpTopicLines(l.topic);
        // The count is asserted, not just expected, because the title is then read by index from
        // the second line.
        ASSERT_EQ(lines.size(), l.count);
        EXPECT_EQ(helpTopicCaption(l.topic), l.caption);
        EXPECT_EQ(lines[1], l.title);
        for (size_t i = 1; i <= lines.size(); ++i) {
            const std::string& s = lines[i - 1];
            const int item = static_cast<int>(i);
            const bool one = std::count(l.blanks.begin(), l.blanks.end(), item) > 0;
            const bool four = std::count(l.wideBlanks.begin(), l.wideBlanks.end(), item) > 0;
            if (one) EXPECT_EQ(s, " ") << "item " << item;
            else if (four) EXPECT_EQ(s, "    ") << "item " << item;
            else EXPECT_FALSE(isBlankText(s)) << "item " << item << " should hold text";
        }
    }
}

TEST(HelpTopics, EveryLineFitsTheListAndCodePage932)
{
    for (int topic = 1; topic <= 4; ++topic) {
        for (const std::string& s : helpTopicLines(topic)) {
            EXPECT_FALSE(s.empty());
            // The length is taken in code page 932 bytes, so a line of 40 full-width characters is
            // 80 columns wide here, though 120 bytes long in UTF-8.
            EXPECT_LE(cp932::byteLength(s), kHelpMaxColumns) << s;
            // A character code page 932 cannot hold would print as '?'.
            EXPECT_EQ(cp932::toUtf8(cp932::fromUtf8(s)), s) << s;
            // Text never starts at the left edge: indents, headings and
            // titles all open with a blank.
            EXPECT_TRUE(s.rfind(" ", 0) == 0 || s.rfind("　", 0) == 0) << s;
        }
    }
}

TEST(HelpTopics, UnknownTopicShowsTopicOne)
{
    for (int topic : {0, -1, 5, 32767}) {
        // Comparing addresses shows that an unknown topic returns the very same list as topic 1
        // and not an equal copy.
        EXPECT_EQ(&helpTopicLines(topic), &helpTopicLines(1));
        EXPECT_EQ(helpTopicCaption(topic), helpTopicCaption(1));
    }
    // The caption of topic 1 ends in a blank that belongs to it; trimming captions would break
    // this.
    EXPECT_EQ(helpTopicCaption(1).back(), ' ');
}

TEST(HelpTopics, HeadingsStandWhereTheLayoutPutsThem)
{
    struct Heading {
        int topic;
        int item;
        const char* text;
    };
    const Heading headings[] = {
        {2, 10, "　              ************  散 布 図(Scatter Diagram)  *******"},
        {2, 19, " 　    ************  相関係数(Pearson's correlation coefficient) "},
        {2, 51, " 　   　　　  ************  直線回帰式(linear regression)  **********"},
        {2, 76, " 　   　　　  　  ************  残差標準偏差(Ｓｙ.ｘ) ************       "},
        {2, 99, " 　　  ************  直線関係式(linear structural relationship)  **"},
        {2, 124, " 　　　　　  ************  ブートストラップ(Bootstrap)法  ************    "},
        {2, 153, " 　　　　　          ************  標準誤差(S.E.) ************       "},
        {2, 162, "    ************  マハラノビス距離と等確率楕円（平面散布図の信頼域）************     "},
        {2, 183, " 　　　　　            ************  文  　  献  ************       "},
        {3, 9, " （１）差のプロット図"},
        {3, 18, "　（２）外れ値の検出"},
        {3, 28, "　（３）統計計算"},
        {3, 39, "　（４）直線回帰式による残差プロット"},
        {4, 10, " （１）測　定"},
        {4, 16, " （２）結果の解析"},
        {4, 18, "   1) 散布図と差のプロット図"},
        {4, 27, "   2) 外れ値の検出"},
        {4, 38, "   3) 直線関係式の残差プロット"},
        {4, 49, "   4) 系統誤差の検定"},
        {4, 56, "   5) 医学的意思決定濃度における評価"},
        {4, 65, " （３)「直線回帰式」による正確さの評価"},
    };
    for (const Heading& h : headings)
        EXPECT_EQ(helpTopicLines(h.topic)[h.item - 1], h.text) << "topic " << h.topic << " item " << h.item;

    // Nine headings in topic 2 and no other line with the asterisk run.
    int runs = 0;
    // The comparison adds 1 for a line that holds the run, so a heading with asterisks on both
    // sides still counts once.
    for (const std::string& s : helpTopicLines(2)) runs += s.find("************") != std::string::npos;
    EXPECT_EQ(runs, 9);
}

TEST(HelpTopics, QuotedStatementsStayWholeOnOneLine)
{
    struct Quote {
        int topic;
        const char* text;
    };
    const Quote quotes[] = {
        {1, "(読み込み・貼り付け可能件数：４万件まで)"},
        {1, "(ＣＳＶファイルとして保存可能)"},
        {1, "「ＧＲＡＰＨ」"},
        {2, "( n.s )"},
        {2, "λ＝σε2／σδ2＝Ｙの分散／Ｘの分散"},
        {2, "500回(500回以上推奨)"},
        {2, "ＢＣ法(bias-corrected percentile method)"},
        {3, "試料数(ｎ)：50例以上推奨"},
        {3, "ｄＢの４倍以上"},
        {3, "ＳＤE＜ＳＤW／２"},
        {4, "ｎ例：50例以上推奨"},
        {4, "毎日５～10例ずつ５日以上"},
        {4, "ｄ'i ＝ ｜ｙi－Ｘi｜／Ｘi"},
        {4, "ｄＢ'の４倍以上"},
        {4, "５％以下(Na,Clは２％以下)"},
        {4, "(ｒ＜0.975)"},
        {4, "(ｒ≧0.975）"},
    };
    // The search looks at one line at a time, so a phrase broken across two items fails even if
    // both halves are present.
    for (const Quote& q : quotes) {
        const auto& lines = helpTopicLines(q.topic);
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& s) { return s.find(q.text) != std::string::npos; });
        EXPECT_TRUE(found) << "topic " << q.topic << ": " << q.text;
    }
}

TEST(HelpTopics, BodyIndentsFollowTheLayout)
{
    // Topic 4, sections (2) and (3): first lines by eight columns, continuation
    // lines by six; formula lines sit at eight blanks.
    const auto& t4 = helpTopicLines(4);
    // Four blanks, one full-width blank of two bytes and two more blanks make the eight columns.
    // The indent is measured in code page bytes for that reason; the next lines open with ASCII
    // blanks alone and can use substr.
    EXPECT_EQ(cp932::leftBytes(t4[20 - 1], 8), "    　  ");
    EXPECT_NE(cp932::midBytes(t4[20 - 1], 9, 1), " ");
    EXPECT_EQ(t4[21 - 1].substr(0, 6), "      ");
    EXPECT_NE(t4[21 - 1][6], ' ');
    EXPECT_EQ(t4[31 - 1].substr(0, 8), "        ");

    // The references of topic 2: eleven entries on items 185-200, numbers
    // ending at column 6, text (continuations too) from column 9.
    const auto& t2 = helpTopicLines(2);
    int entries = 0;
    for (int item = 185; item <= 200; ++item) {
        const std::string& s = t2[item - 1];
        // The indexing below reaches s[8], so a shorter line has to stop the test here.
        ASSERT_GT(s.size(), 9u);
        EXPECT_EQ(s.substr(6, 2), "  ") << s;
        EXPECT_NE(s[8], ' ') << s;
        // A closing bracket at index 5, the sixth column, marks the start of a reference. Items
        // 185 to 200 are sixteen lines, so eleven entries leave five continuation lines.
        if (s[5] == ')') {
            ++entries;
            // stoi skips the leading blanks, so "   10" in the first five columns reads as 10.
            // Comparing with the running count also proves that the numbers rise by one without
            // gaps.
            EXPECT_EQ(std::stoi(s.substr(0, 5)), entries) << s;
        } else {
            EXPECT_EQ(s.substr(0, 8), "        ") << s;
        }
    }
    EXPECT_EQ(entries, 11);
}

// The correlation text tells the user how a verdict reads on the main window:
// every significance label the calculation writes must be the one it names.
TEST(HelpTopics, CorrelationTextNamesTheLabelsTheProgramShows)
{
    const auto& lines = helpTopicLines(2);
    for (stats::Verdict v :
         {stats::Verdict::P001, stats::Verdict::P01, stats::Verdict::P05, stats::Verdict::NotSignificant}) {
        const std::string label = present::plot::spacedLabel(v);
        const bool named = std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& s) { return s.find(label) != std::string::npos; });
        EXPECT_TRUE(named) << label;
    }
}
