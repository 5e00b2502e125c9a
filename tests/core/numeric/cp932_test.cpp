#include <gtest/gtest.h>

#include "core/numeric/cp932.h"

TEST(Cp932, RoundTripAndLengths)
{
    const std::string s = "計算中です ABC ｶﾅ";
    EXPECT_EQ(cp932::toUtf8(cp932::fromUtf8(s)), s);
    EXPECT_EQ(cp932::byteLength(s), 10 + 5 + 2);
    EXPECT_EQ(cp932::byteLength("　"), 2);  // full-width blank
    EXPECT_EQ(cp932::fromUtf8("　"), "\x81\x40");
}

TEST(Cp932, CutsNeverSplitADoubleByteCharacter)
{
    EXPECT_EQ(cp932::leftBytes("ab計算", 3), "ab");
    EXPECT_EQ(cp932::leftBytes("ab計算", 4), "ab計");
    EXPECT_EQ(cp932::midBytes("ab計算cd", 3, 4), "計算");
    EXPECT_EQ(cp932::midBytes("ab計算cd", 4, 3), "算");  // 計 straddles the start
    EXPECT_EQ(cp932::midBytes("abc", 2), "bc");
}
