// What the new data set paints: the paste panel, the list hint and the λ
// caption, white copies of a panel before its gray texts.
#include <gtest/gtest.h>

#include "windows/main/entry/entry_drawing.h"
#include "support/app_fixture.h"

TEST(EntryDrawing, PanelsOfANewDataSet)
{
    korvel::testing::app();  // fonts need the application
    platform::RecordingCanvas c;
    windows::main::entry::drawEntryLabels(c);
    // A table laid out by hand.
    // clang-format off
    const std::vector<QString> want{"データの", "貼り付け", "(Paste)", "データの", "貼り付け", "(Paste)",
                                    "上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある",
                                    "場合は、データの追加も可能です。", "上記のリストをクリックによって訂正、ダ",
                                    "ブルクリックで削除。既存のデータがある", "場合は、データの追加も可能です。",
                                    // clang-format on
                                    "誤差分散比 λ："};
    EXPECT_EQ(c.texts(), want);
    const auto texts = c.of(platform::DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), want.size());
    EXPECT_EQ(texts[0].op.p1, QPointF(13, 67));  // white copy one pixel right and below
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(255, 255, 255));
    EXPECT_EQ(texts[3].op.p1, QPointF(12, 66));
    EXPECT_EQ(texts[3].op.outlineRgb, qRgb(128, 128, 128));
    EXPECT_EQ(texts[3].op.font.size, 14);
    EXPECT_EQ(texts[12].op.p1, QPointF(765, 172));
    EXPECT_EQ(texts[12].op.outlineRgb, qRgb(0, 0, 0));
    EXPECT_EQ(texts[12].op.font.size, 16);
    const auto boxes = c.of(platform::DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].op.p1, QPointF(8, 64));
    EXPECT_EQ(boxes[0].op.p2, QPointF(70, 109));
    EXPECT_EQ(boxes[1].op.p2, QPointF(286, 688));
}
