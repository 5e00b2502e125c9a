// The form descriptions compile, build their controls under the names the
// handlers look up, and put them where the window drawing expects them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui_FORM11.h"
#include "ui_FORM2.h"
#include "ui_FORM3.h"
#include "ui_FORM9.h"
#include "ui_MAINFORM.h"

namespace {

// Builds the one QApplication on first use and hands out the same one afterwards. Qt allows a
// single instance per process and keeps using argc and argv while it lives, hence the statics.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "test_forms";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

// The QAbstractButton cast covers push buttons, check boxes and radio buttons alike. Lists and
// combos give an empty string, so their rows leave the text as nullptr.
QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
    return {};
}

struct Expect {
    const char* name;
    const char* className;
    QRect rect;
    const char* text;  // nullptr: not checked
    bool enabled;
    const char* face;
    // QFont::pixelSize() is -1 for a font sized in points, so a match also proves that the size
    // was set in pixels.
    int pixels;
};

// Every control of the table by name: class, place, caption, state, font.
template <size_t N>
void expectControls(QWidget& form, const Expect (&table)[N])
{
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        auto* w = form.findChild<QWidget*>(e.name);
        // A missing control ends this helper, since the lines below would dereference null. The
        // rest of the table then goes unchecked, but the calling test carries on after the call.
        ASSERT_NE(w, nullptr);
        // The exact class counts here: a subclass with a meta-object of its own would fail.
        EXPECT_STREQ(w->metaObject()->className(), e.className);
        EXPECT_EQ(w->geometry(), e.rect);
        // An empty string in the table is still a check, that the control has no text; only
        // nullptr skips it.
        if (e.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(e.text));
        }
        EXPECT_EQ(w->isEnabled(), e.enabled);
        // Qt puts off styling until a widget is first shown, and these forms are checked before
        // that. Without this call a font that comes from a style sheet might not be in place yet.
        w->ensurePolished();
        EXPECT_EQ(w->font().family(), QString::fromUtf8(e.face));
        EXPECT_EQ(w->font().pixelSize(), e.pixels);
    }
}

}  // namespace

TEST(Forms, MainWindowControls)
{
    // A QWidget built before the QApplication aborts the program, so this call has to come first.
    app();
    QWidget form;
    Ui::MAINFORM ui;
    ui.setupUi(&form);
    form.ensurePolished();

    EXPECT_EQ(form.size(), QSize(1016, 745));
    EXPECT_EQ(form.windowTitle(), "The KORVEL_SUITE");
    // A dynamic property that Qt itself does not act on. It is 8 wider and 23 higher than the
    // form's own size of 1016 by 745. If it were missing, toSize() would give an invalid size and
    // the check would fail.
    EXPECT_EQ(form.property("outerSize").toSize(), QSize(1024, 768));
    EXPECT_EQ(form.property("timers").toString(), "TIMER1:800:1");

    const Expect table[] = {
        {"BUTTON1", "QPushButton", {8, 696, 280, 34}, "計   算", true, "ＭＳ 明朝", 20},
        {"BUTTON4", "QPushButton", {792, 696, 216, 34}, "GRAPH", false, "ＭＳ 明朝", 22},
        {"BUTTON6", "QPushButton", {312, 664, 88, 24}, "更　新", false, "ＭＳ 明朝", 16},
        {"LIST1", "QListView", {8, 136, 280, 388}, nullptr, true, "ＭＳ ゴシック", 16},
        {"EDIT3", "QPlainTextEdit", {8, 528, 64, 25}, "  No.", false, "ＭＳ ゴシック", 20},
        {"EDIT34", "QPlainTextEdit", {888, 168, 72, 24}, "1.00", false, "ＭＳ 明朝", 16},
        {"RADIO5", "QRadioButton", {696, 640, 48, 16}, "4", true, "ＭＳ ゴシック", 16},
        {"CHECK2",
         "QCheckBox",
         {552, 72, 448, 16},
         "spearman順位相関係数を計算しない（件数が大量の場合計算に時間を要します）",
         true,
         "ＭＳ ゴシック",
         12},
        {"CHECK4", "QCheckBox", {8, 592, 160, 16}, "一組ずつ(交互に)入力", true, "ＭＳ 明朝", 12},
        {"LIST5", "QListView", {320, 200, 640, 202}, nullptr, true, "ＭＳ Ｐゴシック", 14},
    };
    expectControls(form, table);

    QStringList items;
    for (int i = 0; i < ui.COMBO1->count(); ++i) items << ui.COMBO1->itemText(i);
    // The one-digit entries carry a leading blank, so each text is two characters wide, and the
    // comparison counts that blank.
    EXPECT_EQ(items, (QStringList{" 4", " 5", " 6", " 7", " 8", " 9", "10"}));
    EXPECT_FALSE(ui.COMBO1->isEditable());

    // QPlainTextEdit has no single-line mode of its own, so the difference between EDIT1 and EDIT3
    // exists only as this property.
    EXPECT_TRUE(ui.EDIT1->property("multiLine").toBool());
    EXPECT_FALSE(ui.EDIT3->property("multiLine").toBool());
    EXPECT_TRUE(ui.EDIT10->isReadOnly());

    // Only the work list of the exit path stays hidden when the window shows.
    form.show();
    // Direct children only: lists and edits contain inner widgets such as viewports and scroll
    // bars, whose visibility and coordinates follow other rules. The form must be shown first,
    // because isVisible() is false while a parent is hidden.
    for (QWidget* w : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Compares two truth values, so it fails both when LIST5 shows and when another control
        // stays hidden.
        EXPECT_EQ(w->isVisible(), w->objectName() != "LIST5");
        // Both rectangles are in the form's coordinates. BUTTON4, for example, reaches 792 + 216 =
        // 1008 across and 696 + 34 = 730 down, inside 1016 by 745.
        EXPECT_TRUE(form.rect().contains(w->geometry())) << "control outside the client area";
    }

    // The five decimal-place buttons are one group.
    ui.RADIO2->setChecked(true);
    // This clears RADIO2 only if both buttons are in one group or, without a group, share a
    // parent.
    ui.RADIO4->setChecked(true);
    EXPECT_FALSE(ui.RADIO2->isChecked());
}

TEST(Forms, HelpWindowAndPopup)
{
    app();
    QWidget help;
    Ui::FORM9 ui9;
    ui9.setupUi(&help);
    EXPECT_EQ(help.windowTitle(), "The KORVEL SUITE");
    EXPECT_EQ(ui9.LIST4->geometry(), QRect(6, 12, 810, 636));
    EXPECT_TRUE(help.rect().contains(ui9.LIST4->geometry()));
    const QList<QAction*> menu = ui9.FORMMENU->actions();
    // Stops the test before the indexing below could run past the list. The actions come in the
    // order they were added, so the indexes also fix the menu order.
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->objectName(), "MODORU");
    // The blanks in these captions are full-width ones and belong to the text; ordinary spaces
    // would not match.
    EXPECT_EQ(menu[0]->text(), "　戻　る　");
    EXPECT_EQ(menu[0]->property("menuId").toInt(), 256);
    EXPECT_EQ(menu[1]->objectName(), "INSATU_1");
    EXPECT_EQ(menu[1]->text(), "　印　刷　");
    EXPECT_EQ(menu[1]->property("menuId").toInt(), 257);

    QWidget popup;
    Ui::FORM11 ui11;
    ui11.setupUi(&popup);
    EXPECT_EQ(popup.windowTitle(), "説明");
    EXPECT_EQ(popup.height(), 22);
    EXPECT_FALSE(popup.property("titleBar").toBool());
    EXPECT_TRUE(popup.property("topMost").toBool());
    // This search goes through all levels, so the popup has no child widgets at any depth.
    EXPECT_TRUE(popup.findChildren<QWidget*>().isEmpty());
}

TEST(Forms, GraphWindowControls)
{
    app();
    QWidget form;
    Ui::FORM2 ui;
    ui.setupUi(&form);
    form.ensurePolished();
    EXPECT_EQ(form.size(), QSize(1016, 745));
    EXPECT_EQ(form.windowTitle(), "The KORVEL_SUITE");
    EXPECT_EQ(form.property("outerSize").toSize(), QSize(1024, 768));
    EXPECT_FALSE(form.property("maximizeButton").toBool());

    const Expect table[] = {
        {"EDIT17", "QPlainTextEdit", {8, 8, 584, 22}, "", true, "ＭＳ 明朝", 18},
        {"CHECK1", "QCheckBox", {168, 32, 232, 16}, " 精密さを評価する(ﾗﾝﾀﾞﾏｲｽﾞ２回測定)", true, "ＭＳ ゴシック", 12},
        {"EDIT23", "QPlainTextEdit", {720, 8, 288, 28}, "", false, "ＭＳ ゴシック", 10},
        {"BUTTON9", "QPushButton", {432, 56, 72, 21}, "更 新", true, "ＭＳ 明朝", 12},
        {"COMBO3", "QComboBox", {432, 288, 72, 24}, nullptr, true, "ＭＳ ゴシック", 16},
        {"EDIT56", "QPlainTextEdit", {352, 96, 72, 22}, "", true, "ＭＳ ゴシック", 16},
        {"LIST2", "QListView", {24, 360, 480, 82}, nullptr, true, "ＭＳ ゴシック", 13},
        {"EDIT21", "QPlainTextEdit", {432, 512, 72, 22}, "", false, "ＭＳ ゴシック", 16},
        {"RADIO11", "QRadioButton", {912, 648, 16, 16}, nullptr, true, "ＭＳ 明朝", 16},
        {"BUTTON43", "QPushButton", {448, 704, 88, 26}, "棄却前", false, "ＭＳ 明朝", 16},
        {"BUTTON19", "QPushButton", {544, 704, 88, 26}, "印 刷", true, "ＭＳ 明朝", 16},
        {"BUTTON39", "QPushButton", {640, 704, 32, 26}, "？", true, "ＭＳ 明朝", 16},
        {"BUTTON20",
         "QPushButton",
         {680, 704, 328, 26},
         "測定法の比較実験評価(定量検査の正確さ評価)",
         true,
         "ＭＳ 明朝",
         14},
    };
    expectControls(form, table);
    // The table above names 13 controls; the total also catches one added or lost among the
    // others.
    EXPECT_EQ(form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 31);
    EXPECT_FALSE(ui.EDIT17->property("multiLine").toBool());
    EXPECT_TRUE(ui.EDIT56->property("multiLine").toBool());
    EXPECT_TRUE(ui.EDIT21->isReadOnly());
    EXPECT_EQ(ui.COMBO2->count(), 7);
    EXPECT_EQ(ui.COMBO4->property("dropDownHeight").toInt(), 144);
    EXPECT_EQ(ui.LIST2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Two groups of colour buttons, each exclusive on its own.
    ui.RADIO6->setChecked(true);
    ui.RADIO9->setChecked(true);
    // RADIO7 must clear RADIO6 and leave RADIO9 alone. Ungrouped radio buttons under one parent
    // exclude each other, so without the two groups RADIO9 would be cleared as well.
    ui.RADIO7->setChecked(true);
    EXPECT_FALSE(ui.RADIO6->isChecked());
    EXPECT_TRUE(ui.RADIO9->isChecked());
}

TEST(Forms, EvaluationWindowControls)
{
    app();
    QWidget form;
    Ui::FORM3 ui;
    ui.setupUi(&form);
    form.ensurePolished();

    EXPECT_EQ(form.size(), QSize(1016, 745));
    EXPECT_EQ(form.windowTitle(), "The KORVEL_SUITE");
    EXPECT_EQ(form.property("outerSize").toSize(), QSize(1024, 768));
    EXPECT_FALSE(form.property("resizable").toBool());
    EXPECT_TRUE(form.property("minimizeButton").toBool());
    EXPECT_FALSE(form.property("maximizeButton").toBool());
    EXPECT_TRUE(form.property("topMost").toBool());

    // The names M and G stand for the two font faces, B, E and C for the class names in the table
    // below.
    const char* M = "ＭＳ 明朝";
    const char* G = "ＭＳ ゴシック";
    const char* B = "QPushButton";
    const char* E = "QPlainTextEdit";
    const char* C = "QComboBox";
    // In creation order; a combo's rectangle is its closed size.
    const Expect table[] = {
        {"BUTTON21", B, {8, 704, 176, 26}, "", true, M, 15},
        {"LIST3", "QListView", {24, 304, 480, 69}, nullptr, true, G, 10},
        {"BUTTON22", B, {408, 704, 88, 26}, "", true, M, 12},
        {"BUTTON23", B, {432, 40, 72, 21}, "", true, M, 9},
        {"EDIT28", E, {432, 80, 72, 22}, "", true, G, 12},
        {"EDIT29", E, {432, 128, 72, 22}, "", true, G, 12},
        {"COMBO5", C, {432, 176, 72, 24}, nullptr, true, G, 12},
        {"EDIT30", E, {432, 224, 72, 22}, "", true, G, 12},
        {"COMBO6", C, {432, 272, 72, 24}, nullptr, true, G, 12},
        {"BUTTON24", B, {432, 416, 72, 21}, "", true, M, 9},
        {"EDIT31", E, {432, 456, 72, 22}, "", true, G, 12},
        {"EDIT32", E, {432, 504, 72, 22}, "", true, G, 12},
        {"COMBO7", C, {432, 552, 72, 24}, nullptr, true, G, 12},
        {"EDIT33", E, {432, 600, 72, 22}, "", true, G, 12},
        {"COMBO8", C, {432, 648, 72, 24}, nullptr, true, G, 12},
        {"CHECK3", "QCheckBox", {472, 8, 136, 16}, "", true, G, 9},
        {"EDIT35", E, {744, 560, 56, 22}, "", true, G, 12},
        {"BUTTON25", B, {328, 704, 72, 26}, "", true, M, 12},
        {"EDIT45", E, {720, 8, 288, 28}, "", false, M, 7},
        {"BUTTON27", B, {200, 704, 120, 26}, "", true, M, 12},
        {"BUTTON36", B, {784, 704, 224, 26}, "", true, M, 9},
        {"BUTTON44", B, {744, 704, 32, 26}, "", true, M, 16},
        {"BUTTON49", B, {352, 40, 72, 21}, "", true, M, 12},
        {"BUTTON50", B, {352, 392, 72, 21}, "", true, M, 12},
        {"BUTTON51", B, {936, 40, 72, 21}, "", true, M, 12},
        {"BUTTON72", B, {504, 704, 232, 26}, "", true, M, 15},
    };
    expectControls(form, table);
    // Qt keeps children in creation order until raise() or lower() moves one, which is what lets
    // the loop below check the order by index.
    const QList<QWidget*> children = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Equal sizes keep the loop inside both lists. As each row was found by name above, a control
    // without a row shows up here.
    ASSERT_EQ(children.size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        const Expect& e = table[i];
        SCOPED_TRACE(e.name);
        QWidget* w = children[static_cast<qsizetype>(i)];
        EXPECT_EQ(w->objectName(), e.name) << "creation order";
        EXPECT_TRUE(form.rect().contains(w->geometry())) << "control outside the client area";
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(combo->count(), 0);
            EXPECT_FALSE(combo->isEditable());
            // The name is a plain char pointer, and == on two of those would compare addresses;
            // std::string makes it compare the characters. COMBO5 and COMBO7 expect 144, COMBO6
            // and COMBO8 expect 136.
            const bool seven = e.name == std::string("COMBO5") || e.name == std::string("COMBO7");
            EXPECT_EQ(combo->property("dropDownHeight").toInt(), seven ? 144 : 136);
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            EXPECT_TRUE(edit->property("multiLine").toBool());
            // EDIT45 alone is read-only; it is also the one disabled control in the table.
            EXPECT_EQ(edit->isReadOnly(), e.name == std::string("EDIT45"));
        }
    }
    EXPECT_TRUE(ui.BUTTON44->font().bold());
    EXPECT_TRUE(ui.LIST3->font().underline());
    EXPECT_FALSE(ui.CHECK3->isChecked());
    EXPECT_EQ(ui.EDIT45->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The table has CHECK3 enabled, so this grey is a colour set on the control and not the look
    // of a disabled one.
    EXPECT_EQ(ui.CHECK3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}
