#include "platform/form_window.h"
#include "platform/edit_text.h"
#include "platform/edit_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s8(const QString& s) { return s.toStdString(); }

// True when the box stands as setting `t` would leave it: that text, the
// caret before it with nothing selected, nothing to undo or redo, unchanged
// since it was set, shown from its start. A command sets the same texts
// again and again (each layout and each clearing of the boxes); setting
// one anew costs the box a new layout and a repaint.
bool standsAsSet(const QPlainTextEdit* e, const QString& t)
{
    const QTextDocument* d = e->document();
    const QTextCursor c = e->textCursor();
    return c.position() == 0 && !c.hasSelection() && !d->isModified() && !d->isUndoAvailable() &&
           !d->isRedoAvailable() && showsFromStart(e) && e->verticalScrollBar()->value() == 0 &&
           e->horizontalScrollBar()->value() == e->horizontalScrollBar()->minimum() && d->toRawText() == t;
}

// Selection changes from code leave the box where it was scrolled.
void keepScroll(QPlainTextEdit* e, const std::function<void(QTextCursor&)>& change)
{
    const int h = e->horizontalScrollBar()->value();
    const int v = e->verticalScrollBar()->value();
    QTextCursor c = e->textCursor();
    change(c);
    e->setTextCursor(c);
    e->horizontalScrollBar()->setValue(h);
    e->verticalScrollBar()->setValue(v);
}

}  // namespace

RowsModel* Control::rows() const
{
    if (kind_ == Kind::List) return static_cast<RowsModel*>(static_cast<QListView*>(w_)->model());
    return nullptr;
}

std::string Control::selectedText() const
{
    if (kind_ != Kind::Edit) return {};
    return fromWidgetText(static_cast<QPlainTextEdit*>(w_)->textCursor().selectedText());
}

std::string Control::textPutIn() const
{
    if (kind_ != Kind::Edit) return {};
    return fromWidgetText(w_->property("plat_put").toString());
}

std::string Control::text() const
{
    switch (kind_) {
    case Kind::Edit: return boxText(static_cast<QPlainTextEdit*>(w_));
    case Kind::List: {
        const int i = index();
        return i < 0 ? std::string() : rows()->at(i);
    }
    case Kind::Combo: return s8(static_cast<QComboBox*>(w_)->currentText());
    case Kind::Label: return s8(static_cast<QLabel*>(w_)->text());
    case Kind::Button:
    case Kind::Radio:
    case Kind::Check: return s8(static_cast<QAbstractButton*>(w_)->text());
    case Kind::Picture: return {};
    }
    return {};
}

void Control::setText(const std::string& s)
{
    switch (kind_) {
    case Kind::Edit: {
        auto* e = static_cast<QPlainTextEdit*>(w_);
        const QString t = toWidgetText(s);
        if (!standsAsSet(e, t)) {
            form_->silent_ = true;
            e->setPlainText(t);
            form_->silent_ = false;
        }
        if (form_->programWrites_) form_->programWrites_(name_);
        // A box of values shows a value wider than the box whole, smaller.
        if (e->property("wholeValue").toBool()) fitWhole();
        // A text given by the program shows from its start: the box keeps the
        // scroll of the text it replaces, which after an Enter stands on a
        // line that is gone, and the editor, once the handler of the Enter
        // has returned, would scroll a long text to the caret after it.
        showFromStart(e);
        break;
    }
    case Kind::Label: static_cast<QLabel*>(w_)->setText(q(s)); break;
    case Kind::Button:
    case Kind::Radio:
    case Kind::Check: static_cast<QAbstractButton*>(w_)->setText(q(s)); break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w_);
        const int i = c->findText(q(s), Qt::MatchExactly);
        if (i >= 0) setIndex(i);
        break;
    }
    case Kind::List:
    case Kind::Picture: break;
    }
}

void Control::setTextWhole(const std::string& s)
{
    if (kind_ == Kind::Edit) static_cast<QPlainTextEdit*>(w_)->setLineWrapMode(QPlainTextEdit::NoWrap);
    setText(s);
    fitWhole();
}

void Control::fitWhole()
{
    if (kind_ != Kind::Edit) return;
    auto* e = static_cast<QPlainTextEdit*>(w_);
    static const QRegularExpression kSize(QStringLiteral("font-size\\s*:\\s*(\\d+)px"));
    static const QRegularExpression kFace(QStringLiteral("font-family\\s*:\\s*\"([^\"]*)\""));
    const auto size = kSize.match(e->styleSheet());
    if (!size.hasMatch()) return;
    // The box's own size is the one its description or its window gave it
    // last, not one this fit chose.
    const int now = size.captured(1).toInt();
    if (!e->property("plat_wholeSize").isValid() || e->property("plat_fitSize").toInt() != now)
        e->setProperty("plat_wholeSize", now);
    const int own = e->property("plat_wholeSize").toInt();
    const auto face = kFace.match(e->styleSheet());
    const std::string faceName = face.hasMatch() ? s8(face.captured(1)) : std::string();
    e->ensurePolished();
    const double room = e->contentsRect().width() - 2 * e->document()->documentMargin() - e->cursorWidth();
    const QString t = e->toPlainText();
    QFont f = e->font();
    int px = own;
    for (; px > kSmallestWholeText; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(t) <= room) break;
    }
    e->setProperty("plat_fitSize", px);
    if (px != now) setFont(faceName, px);
}

void Control::setEnabled(bool on) { w_->setEnabled(on); }
bool Control::enabled() const { return w_->isEnabled(); }
void Control::setVisible(bool on) { w_->setVisible(on); }
bool Control::visible() const { return w_->isVisibleTo(form_); }
void Control::setFocus() { w_->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return w_->hasFocus(); }

void Control::selectAll()
{
    if (kind_ == Kind::Edit)
        keepScroll(static_cast<QPlainTextEdit*>(w_), [](QTextCursor& c) { c.select(QTextCursor::Document); });
}

void Control::caretToEnd()
{
    if (kind_ == Kind::Edit)
        keepScroll(static_cast<QPlainTextEdit*>(w_), [](QTextCursor& c) { c.movePosition(QTextCursor::End); });
}

std::size_t Control::caret() const
{
    if (kind_ != Kind::Edit) return 0;
    auto* e = static_cast<QPlainTextEdit*>(w_);
    return fromWidgetText(e->document()->toRawText().left(e->textCursor().position())).size();
}

void Control::setCaret(std::size_t at)
{
    if (kind_ != Kind::Edit) return;
    auto* e = static_cast<QPlainTextEdit*>(w_);
    const std::string t = text();
    QTextCursor c = e->textCursor();
    c.setPosition(int(toWidgetText(t.substr(0, std::min(at, t.size()))).size()));
    e->setTextCursor(c);
}

void Control::clearSelection()
{
    if (kind_ == Kind::Edit) {
        keepScroll(static_cast<QPlainTextEdit*>(w_), [](QTextCursor& c) { c.clearSelection(); });
    } else if (kind_ == Kind::List) {
        setIndex(-1);
    }
}

void Control::setFont(const std::string& face, int pixels)
{
    // Fonts of controls live in their style sheets, as the form description
    // gives them: only the face and the size are replaced.
    QString sheet = w_->styleSheet();
    static const QRegularExpression kFontDecl(QStringLiteral("\\s*font-(family|size)\\s*:[^;]*;?"));
    sheet.remove(kFontDecl);
    w_->setStyleSheet(
        QStringLiteral("font-family: \"%1\"; font-size: %2px;").arg(QString::fromStdString(face)).arg(pixels) +
        (sheet.trimmed().isEmpty() ? QString() : QStringLiteral(" ") + sheet.trimmed()));
}

void Control::setDisplayOnly(bool on)
{
    if (kind_ == Kind::Edit) static_cast<QPlainTextEdit*>(w_)->setReadOnly(on);
    w_->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    if (on && w_->hasFocus()) form_->takeFocus();
}

void Control::setInputMethod(bool on) { w_->setAttribute(Qt::WA_InputMethodEnabled, on); }

int Control::count() const
{
    if (kind_ == Kind::List) return rows()->size();
    if (kind_ == Kind::Combo) return static_cast<QComboBox*>(w_)->count();
    return 0;
}

std::string Control::item(int row) const
{
    if (row < 0 || row >= count()) return {};
    if (kind_ == Kind::List) return rows()->at(row);
    return s8(static_cast<QComboBox*>(w_)->itemText(row));
}

const std::vector<std::string>& Control::items() const
{
    static const std::vector<std::string> none;
    return kind_ == Kind::List ? rows()->all() : none;
}

std::uint64_t Control::revision() const { return kind_ == Kind::List ? rows()->revision() : 0; }

void Control::addItem(const std::string& s) { insertItem(count(), s); }

void Control::insertItem(int row, const std::string& s)
{
    form_->silent_ = true;
    if (kind_ == Kind::List) rows()->insert(row, s);
    else if (kind_ == Kind::Combo) static_cast<QComboBox*>(w_)->insertItem(row, q(s));
    form_->silent_ = false;
}

void Control::removeItem(int row)
{
    form_->silent_ = true;
    if (kind_ == Kind::List) rows()->remove(row);
    else if (kind_ == Kind::Combo) static_cast<QComboBox*>(w_)->removeItem(row);
    form_->silent_ = false;
}

void Control::setItem(int row, const std::string& s)
{
    if (kind_ == Kind::List) rows()->set(row, s);
    else if (kind_ == Kind::Combo && row >= 0 && row < count()) static_cast<QComboBox*>(w_)->setItemText(row, q(s));
}

void Control::setItems(const std::vector<std::string>& items)
{
    if (kind_ != Kind::List) return setItems(std::vector<std::string>(items));
    // The rows a list is given again (a window redrawn) are not copied.
    form_->silent_ = true;
    if (rows()->setAll(items)) forgetSelection();
    form_->silent_ = false;
}

void Control::setItems(std::vector<std::string>&& items)
{
    form_->silent_ = true;
    if (kind_ == Kind::List) {
        if (rows()->setAll(std::move(items))) forgetSelection();
    } else if (kind_ == Kind::Combo) {
        auto* c = static_cast<QComboBox*>(w_);
        QSignalBlocker b(c);
        c->clear();
        QStringList l;
        for (const auto& s : items) l << q(s);
        c->addItems(l);
        c->setCurrentIndex(-1);
    }
    form_->silent_ = false;
}

void Control::setItems(std::size_t count, const std::function<void(std::size_t, std::string&)>& row,
                       const RowParts& parts)
{
    if (kind_ != Kind::List) return;
    form_->silent_ = true;
    try {
        if (rows()->fillAll(count, row, parts)) forgetSelection();
    } catch (...) {
        form_->silent_ = false;
        throw;
    }
    form_->silent_ = false;
}

void Control::clear() { setItems({}); }

// What a reset of the rows does to the selection, with no reset: no row
// selected nor current, and nothing raised.
void Control::forgetSelection() { static_cast<QListView*>(w_)->selectionModel()->reset(); }

int Control::index() const
{
    if (kind_ == Kind::Combo) return static_cast<QComboBox*>(w_)->currentIndex();
    if (kind_ != Kind::List) return -1;
    auto* v = static_cast<QListView*>(w_);
    const QModelIndexList sel = v->selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void Control::setIndex(int row)
{
    form_->silent_ = true;
    if (kind_ == Kind::Combo) {
        auto* c = static_cast<QComboBox*>(w_);
        c->setCurrentIndex(row >= 0 && row < c->count() ? row : -1);
    } else if (kind_ == Kind::List) {
        auto* v = static_cast<QListView*>(w_);
        QItemSelectionModel* sm = v->selectionModel();
        if (row < 0 || row >= count()) {
            sm->clear();
        } else {
            const QModelIndex i = rows()->index(row);
            sm->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            v->scrollTo(i);
        }
    }
    form_->silent_ = false;
}

int Control::topRow() const
{
    if (kind_ != Kind::List) return 0;
    auto* v = static_cast<QListView*>(w_);
    const QModelIndex i = v->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

void Control::setTopRow(int row)
{
    if (kind_ != Kind::List || row < 0 || row >= count()) return;
    auto* v = static_cast<QListView*>(w_);
    v->scrollTo(rows()->index(row), QAbstractItemView::PositionAtTop);
}

bool Control::checked() const
{
    if (kind_ == Kind::Radio || kind_ == Kind::Check) return static_cast<QAbstractButton*>(w_)->isChecked();
    return false;
}

void Control::setChecked(bool on)
{
    if (kind_ != Kind::Radio && kind_ != Kind::Check) return;
    auto* b = static_cast<QAbstractButton*>(w_);
    // An exclusive radio button cannot be switched off by itself.
    const bool excl = b->autoExclusive();
    if (!on) b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(excl);
}

}  // namespace platform
