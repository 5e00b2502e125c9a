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

namespace {

// What code page 932 holds of a text: the micro sign as the Greek μ, a
// character held as another as that one, and the first it cannot hold.
TEST(Cp932, HeldTextAndTheFirstCharacterNotHeld)
{
    struct Case {
        const char* text;
        const char* held;
        const char* unheld;  // nullptr: every character is held
    };
    const Case cases[] = {
        {"(/\u00B5L)", "(/\u03BCL)", nullptr},
        {"\u00B5mol/L \u03BCg", "\u03BCmol/L \u03BCg", nullptr},
        {"血小板数　A法", "血小板数　A法", nullptr},
        {"0.1\u301C0.2", "0.1\uFF5E0.2", nullptr},  // the wave dash as the full-width tilde
        {"Résumé", "Résumé", "é"},
        {"µ and 😀 and é", "\u03BC and 😀 and é", "😀"},
        {"plain", "plain", nullptr},
        {"Y\uFFFD", "Y\uFFFD", nullptr},  // bytes read that the file holds as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932::heldText(c.text), c.held) << c.text;
        const auto unheld = cp932::firstUnheld(c.text);
        EXPECT_EQ(unheld.has_value(), c.unheld != nullptr) << c.text;
        if (unheld && c.unheld) {
            EXPECT_EQ(*unheld, c.unheld) << c.text;
        }
    }
    // The file boundary writes the micro sign as μ, never as "?".
    EXPECT_EQ(cp932::fromUtf8("/\u00B5L"), std::string("/\x83\xCA") + "L");
    EXPECT_EQ(cp932::byteLength("\u00B5L"), 3);
}

}  // namespace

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
