#pragma once
// The texts of the file commands, exactly as the program shows them.

namespace present::filetext {

inline constexpr const char* SAVE_Q1 = "この相関分析のデータをファイルに保存しますか ？  　　　     ";
inline constexpr const char* SAVE_Q2 = "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ";
inline constexpr const char* SAVE_TITLE = "保存";
inline constexpr const char* SAVE_Q3 = "貼り付けたデータ及びこの相関分析の結果をファイルに保存しますか？       ";
inline constexpr const char* SAVE_Q3_TITLE = "貼り付けデータの保存";
inline constexpr const char* OPEN_TITLE = "ファイルのオープン";
inline constexpr const char* TWO_COL_1 =
    "読み込んだファイルのデータ形式は本プログラムで扱えません。２元配列のデータを読み込んで下さい。       ";
inline constexpr const char* TWO_COL_3 = "元配列です） ";
inline constexpr const char* CAN_NOT_USE = "CAN NOT USE";
inline constexpr const char* CANNOT_READ = "ファイルを読み込めませんでした。ファイルがあるか確認して下さい。       ";
inline constexpr const char* CAUTION_1 = "本プログラムで扱えるデータは４０,０００件までです。    ";
inline constexpr const char* CAUTION_2 = "４０,０００件までのデータを取り込みました。";
inline constexpr const char* CAUTION_TITLE = "caution";
// Lines of an opened file that give no pair: LEFT_OUT_1 after their count,
// LEFT_OUT_2, then their line numbers after LEFT_OUT_NUMBERS (the rest
// counted after LEFT_OUT_MORE and before LEFT_OUT_MORE_END) and the first
// few lines, each after its number and LEFT_OUT_LINE.
inline constexpr const char* LEFT_OUT_0 = "このファイルの ";
inline constexpr const char* LEFT_OUT_1 = " 行は数値の組として読めないため、計算から除きました。  ";
inline constexpr const char* LEFT_OUT_2 = "これらの行はファイルに残り、保存しても消えません。  ";
// Rows of the data list that 計算 leaves out: LEFT_OUT_LIST_0, their count,
// LEFT_OUT_1, then LEFT_OUT_LIST_2 (they leave the list too) and their row
// numbers as above.
inline constexpr const char* LEFT_OUT_LIST_0 = "データ一覧の ";
inline constexpr const char* LEFT_OUT_LIST_2 = "これらの行はデータ一覧から削除され、保存もされません。  ";
inline constexpr const char* LEFT_OUT_NUMBERS = "行番号 : ";
inline constexpr const char* LEFT_OUT_MORE = " ほか ";
inline constexpr const char* LEFT_OUT_MORE_END = " 行";
inline constexpr const char* LEFT_OUT_LINE = " 行目 : ";
inline constexpr const char* LEFT_OUT_TITLE = "LEFT OUT";
inline constexpr const char* SAVE_SHORT_1 = "データ数が不足のため、保存できません。　";
inline constexpr const char* SAVE_SHORT_2 = "または、データがありません。　　　　　　　  ";
inline constexpr const char* BAD_DATA = "BAD DATA";
inline constexpr const char* SAVE_TITLE_DLG = "ファイルの保存";
inline constexpr const char* SAVE_FILTER = "CSVﾌｧｲﾙ(*.CSV;*.csv);すべてのファイル(*.*)";
// The question before a file the completed name points at is replaced:
// the file name, then these two lines.
inline constexpr const char* EXISTS_1 = " は既に存在します。";
inline constexpr const char* EXISTS_2 = "上書きしてもよろしいですか？";
inline constexpr const char* DOT_1 = "ファイル名中に「 . 」は使用できません。  ";
inline constexpr const char* DOT_2 = "または拡張子の設定に誤りがあります。     ";
inline constexpr const char* DOT_3 = "ファイル名を変更して再度保存して下さい。  ";
inline constexpr const char* BAD_FILE_NAME = "BAD FILE NAME";
// A name longer than the system keeps: this line, then DOT_3.
inline constexpr const char* TOO_LONG_1 = "ファイル名が長すぎます。  ";
inline constexpr const char* NONAME_1 = "ファイル名が未入力です。  ";
inline constexpr const char* NONAME_2 = "ファイル名を指定して再度保存して下さい。  ";
inline constexpr const char* NOT_FILE_NAME = "NOT FILE NAME";
// A print's PDF refused on a data file: the file name, this line, then DOT_3.
inline constexpr const char* PRINT_ON_DATA_1 = " はデータのファイルです。PDF ファイルで上書きできません。  ";
// The same for a name that leads to a file of another kind (a link to a
// setting or a text).
inline constexpr const char* PRINT_NOT_PDF_1 = " は PDF ファイルではありません。PDF ファイルで上書きできません。  ";
// A declined save that could not put the data set's files back as they
// were opened: these two lines, then each of its files, which stay as the
// session left them.
inline constexpr const char* NOT_RESTORED_1 = "開いた時の状態に戻せませんでした。  ";
inline constexpr const char* NOT_RESTORED_2 = "この作業での変更は次のファイルに残っています。  ";
inline constexpr const char* NOT_RESTORED = "NOT RESTORED";
inline constexpr const char* NOTCALC_1 = "相関分析・未計算！！　           ";
inline constexpr const char* NOTCALC_2 = "( データがありません )                ";
inline constexpr const char* NOTCALC_TITLE = "NOT CALCULATE";
// The predicted-values window's variant of the second line.
inline constexpr const char* NOTCALC_2_PREDICT = "( 必要なデータがありません )                ";
// The printouts' variant, for data listed but not calculated (a paste, or a
// calculation that did not end).
inline constexpr const char* NOTCALC_2_PRINT = "( 「計算ボタン」で計算してから印刷して下さい )                ";
inline constexpr const char* EXPORT_Q1 = "現在のデータをCSVファイル形式でEXCELにEXPORTします。  ";
inline constexpr const char* EXPORT_Q2 = "よろしいですか？　          ";
inline constexpr const char* EXPORT_TITLE = "EXPORT TO EXCEL";
inline constexpr const char* EXCEL_OPEN_1 = "Excel は既にオープンされています。";
inline constexpr const char* EXCEL_OPEN_2 = "この処理は、Excelを閉じてから実行して下さい。       ";
inline constexpr const char* FILE_ALREADY_OPEN = "File Already Open";
inline constexpr const char* CLOSE_1 = "ここでは終了できません。  　     ";
inline constexpr const char* CLOSE_2 = "(メイン画面で終了して下さい。)　　　　　　";
inline constexpr const char* CLOSE_3 = "終了しますか？            ";
inline constexpr const char* CAN_NOT_END = "can not end";

}  // namespace present::filetext
