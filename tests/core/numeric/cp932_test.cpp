#include <gtest/gtest.h>

#include <string>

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

// A byte beyond ASCII anywhere in a text, of any length, makes it no plain
// text, and a half-width katakana (one byte in code page 932) counts as one.
TEST(Cp932, ABeyondAsciiByteAnywhereIsSeen)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, '7');
        EXPECT_TRUE(cp932::isAscii(plain)) << length;
        EXPECT_EQ(cp932::byteLength(plain), static_cast<int>(length));
        for (std::size_t at = 0; at < length; ++at) {
            std::string t = plain;
            t[at] = '\x80';
            EXPECT_FALSE(cp932::isAscii(t)) << length << " at " << at;
        }
    }
    EXPECT_EQ(cp932::byteLength("12345678ｱ"), 9);
    EXPECT_EQ(cp932::byteLength("12345678計"), 10);
}
