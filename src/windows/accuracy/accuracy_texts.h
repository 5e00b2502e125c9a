/*
 * Holds the titles and texts of the message boxes as shared string constants, with CR LF line
 * breaks and padding blanks written as counted runs.
 */
#pragma once
// The messages of the accuracy windows, exactly as the program shows them.
#include <string>

namespace windows::accuracy::acctext {

inline const std::string BAD_DATA = "BAD DATA";
inline const std::string CAUTION = "caution";
inline const std::string OUT_OF_RANGE = "入力値が計算可能範囲を超えています。" + std::string(8, ' ');

inline const std::string REGRESSION_TITLE = "直線回帰式による正確さの評価";
// The leading std::string makes each + join strings; two bare literals cannot be added.
inline const std::string REGRESSION_QUESTION =
    std::string(" ") + "\r\n" + "直線回帰式による正確さの評価を実施します。" + "\r\n" + "\r\n" +
    "測定試料を用いた定量検査における「正確さ」の評価を行う場合、" + "\r\n" +
    "｢直線回帰式｣ における、傾きｂ=1、y-切片ａ=0 の仮説検定を行" + "\r\n" + "います( 但し、相関係数 r ≧ 0.975 )。" +
    "\r\n" + "\r\n" + "仮説検定を実施しますか？" + std::string(14, ' ');
inline const std::string NOT_SIGNIFICANT = "この標本は、仮説検定による評価に不適切な標本です。" +
                                           std::string(9, ' ') + "\r\n" + "標本の見直しを行って下さい。" +
                                           std::string(8, ' ');
// Shown in two cases: r is exactly 1, or the fit allows no line tests.
inline const std::string NO_TEST_POSSIBLE =
    "この標本では、仮説検定による評価は実施できません。" + std::string(9, ' ');

inline const std::string LOW_R_TITLE = "caution !";
// The limit 0.975 is part of the wording here and in REGRESSION_QUESTION. Neither text takes it
// from the check that decides on the warning, so a changed limit has to be written into both.
inline const std::string LOW_R = std::string(" ") + "\r\n" + "相関係数が 「 0.975 未満 」 です !" +
                                 std::string(14, ' ') + " " + "\r\n" +
                                 "( 直線回帰式における 傾きｂ=1、y-切片ａ=0 の仮説検定は、相関係数 r ≧ 0.975 "
                                 "において実施して下さい。)" +
                                 std::string(14, ' ') + "\r\n" + "　" + " " + "\r\n" +
                                 "相関係数「 0.975 未満 」では、「 直線関係式 」による正確さの評価を行って下さい !  ";

inline const std::string CLEAR_TITLE = "clear";
inline const std::string CLEAR_QUESTION = "入力値を消去します。　よろしいですか？　　　　　";

}  // namespace windows::accuracy::acctext
