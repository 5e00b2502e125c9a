#include "platform/accessible.h"

#include "platform/form_client.h"
#include "platform/form_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <map>

namespace platform {

// The platform's side of the accessible interfaces: which control a widget
// is, and the user's events of its window.
class ControlAccess {
public:
    // The form and kind of a control of a form's client area, also while the
    // form is still setting it up (Qt asks for interfaces that early).
    static FormWindow* formOf(QObject* o, Kind* kind)
    {
        if (!o || !o->isWidgetType()) return nullptr;
        auto* w = static_cast<QWidget*>(o);
        QWidget* client = w->parentWidget();
        auto* f = client ? qobject_cast<FormWindow*>(client->parentWidget()) : nullptr;
        if (!f || client != f->clientWidget()) return nullptr;
        const std::optional<Kind> k = controlKind(w, client);
        if (!k) return nullptr;
        *kind = *k;
        return f;
    }
    static void raise(FormWindow* f, const std::string& event) { f->userEvent(event); }
};

namespace {

QAccessible::Role roleOf(Kind k)
{
    static const std::map<Kind, QAccessible::Role> kRoles = {
        {Kind::Button, QAccessible::PushButton}, {Kind::Edit, QAccessible::EditableText},
        {Kind::List, QAccessible::List},         {Kind::Combo, QAccessible::ComboBox},
        {Kind::Radio, QAccessible::RadioButton}, {Kind::Check, QAccessible::CheckBox},
        {Kind::Label, QAccessible::StaticText},  {Kind::Picture, QAccessible::Graphic},
    };
    return kRoles.at(k);
}

// Captions name their access key with "&"; the name is the caption as read.
QString withoutAccessKeys(QString s)
{
    for (int i = 0; i < s.size(); ++i)
        if (s[i] == QLatin1Char('&')) s.remove(i, 1);  // "&&" leaves one "&"
    return s;
}

// Whether a user's action on `w` of `f` is taken now. A control out of sight
// (its window hidden, say) cannot be reached by the mouse either.
bool acting(const QPointer<FormWindow>& f, const QWidget* w)
{
    return f && w && w->isEnabled() && w->isVisible() && f->takesInput();
}

// Runs `fn` after the accessibility call has returned, as a click or a key
// would arrive, and only if the control still takes the user's action then:
// a long command started by it does not keep the caller waiting.
template <class Fn>
void later(const QPointer<FormWindow>& f, QWidget* w, Fn fn)
{
    QMetaObject::invokeMethod(
        w,
        [f, w = QPointer<QWidget>(w), fn] {
            if (acting(f, w)) fn();
        },
        Qt::QueuedConnection);
}

class ListAccess;

// One row of a list box.
class RowAccess : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccess(FormWindow* f, QListView* v, std::string name, int row)
        : form_(f), view_(v), name_(std::move(name)), row_(row)
    {
    }

    bool isValid() const override { return view_ && row_ < view_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid()) return {};
        return index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect r = view_->visualRect(index());
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) return st;
        st.selectable = true;
        st.focusable = true;
        st.selected = view_->selectionModel()->isSelected(index());
        st.focused = view_->hasFocus() && view_->currentIndex() == index();
        st.invisible = !view_->viewport()->rect().intersects(view_->visualRect(index()));
        st.disabled = !acting(form_, view_);
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A press is a click on the row, "Activate" a double click.
    QStringList actionNames() const override
    {
        if (!isValid() || !acting(form_, view_)) return {};
        return {pressAction(), activateAction()};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        if (!isValid() || !acting(form_, view_)) return;
        const bool twice = action == activateAction();
        if (!twice && action != pressAction()) return;
        later(form_, view_, [f = form_, v = view_, n = name_, row = row_, twice] {
            if (!v || row >= v->model()->rowCount()) return;
            const QModelIndex i = v->model()->index(row, 0);
            // Moving the selection raises the click through the list itself;
            // a press on the row already selected still counts as a click.
            const bool already = v->selectionModel()->isSelected(i);
            v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            if (already) ControlAccess::raise(f, n + "_CLICK");
            if (twice && f && f->takesInput()) ControlAccess::raise(f, n + "_DBLCLICK");
        });
    }

    static const QString& activateAction()
    {
        static const QString name = QStringLiteral("Activate");
        return name;
    }

private:
    QModelIndex index() const { return view_->model()->index(row_, 0); }

    QPointer<FormWindow> form_;
    QPointer<QListView> view_;
    std::string name_;
    int row_;
};

// A control of a form. Edit boxes also expose and take their text.
class ControlInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    ControlInterface(FormWindow* f, QWidget* w, Kind k) : QAccessibleWidget(w, roleOf(k)), form_(f), kind_(k) {}

    ~ControlInterface() override
    {
        for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        QWidget* w = widget();
        if (t == QAccessible::Name && w->accessibleName().isEmpty()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) return withoutAccessKeys(b->text());
            if (auto* l = qobject_cast<QLabel*>(w)) return withoutAccessKeys(l->text());
        }
        if (t == QAccessible::Value) {
            if (auto* e = edit()) return e->toPlainText();
            if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && edit()) replaceText(0, characterCount(), text);
        else if (t != QAccessible::Value) QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (!acting(form_, widget())) st.disabled = true;
        QWidget* w = widget();
        switch (kind_) {
        case Kind::Radio:
        case Kind::Check:
            st.checkable = true;
            st.checked = static_cast<QAbstractButton*>(w)->isChecked();
            break;
        case Kind::Edit:
            st.editable = !edit()->isReadOnly();
            st.readOnly = edit()->isReadOnly();
            st.selectableText = true;
            break;
        case Kind::Combo:
            st.expandable = true;
            st.hasPopup = true;
            st.expanded = static_cast<QComboBox*>(w)->view()->isVisible();
            break;
        case Kind::Label: st.readOnly = true; break;
        default: break;
        }
        return st;
    }

    // Rows are the children of a list; the other controls have none of
    // their own (scroll bars and viewports are the list's and the box's).
    int childCount() const override { return kind_ == Kind::List ? list()->model()->rowCount() : 0; }
    QAccessibleInterface* child(int i) const override
    {
        if (kind_ != Kind::List || i < 0 || i >= childCount()) return nullptr;
        auto it = rows_.find(i);
        if (it == rows_.end())
            it = rows_
                     .emplace(i, QAccessible::registerAccessibleInterface(
                                     new RowAccess(form_, list(), list()->objectName().toStdString(), i)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (const auto& [row, id] : rows_)
            if (QAccessible::accessibleInterface(id) == c) return row;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (kind_ != Kind::List || !list()->hasFocus() || !list()->currentIndex().isValid()) return nullptr;
        return child(list()->currentIndex().row());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (kind_ != Kind::List) return nullptr;
        const QModelIndex i = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return i.isValid() ? child(i.row()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (kind_ == Kind::Edit && t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (kind_ == Kind::Edit && t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // ---- actions: what a click or a key does, and nothing while the window
    // takes no input ----

    QStringList actionNames() const override
    {
        if (!acting(form_, widget())) return {};
        QStringList names;
        switch (kind_) {
        case Kind::Button: names << pressAction(); break;
        case Kind::Radio:
        case Kind::Check: names << toggleAction() << pressAction(); break;
        case Kind::Combo: names << showMenuAction() << pressAction() << increaseAction() << decreaseAction(); break;
        default: break;
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        QWidget* w = widget();
        if (!acting(form_, w) || !actionNames().contains(action)) return;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && (action == pressAction() || action == toggleAction())) {
            // A click changes the box and raises its event once.
            later(form_, w, [b] { b->click(); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (action == showMenuAction() || action == pressAction()) {
                later(form_, w, [c] { c->showPopup(); });
            } else if (action == increaseAction() || action == decreaseAction()) {
                // As the arrow keys choose on a closed box.
                const int step = action == increaseAction() ? 1 : -1;
                later(form_, w, [c, step] {
                    const int i = c->currentIndex() + step;
                    if (i < 0 || i >= c->count()) return;
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                });
            }
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // ---- text of edit boxes ----

    void selection(int i, int* start, int* end) const override
    {
        *start = *end = 0;
        const QTextCursor c = edit()->textCursor();
        if (i != 0 || !c.hasSelection()) return;
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int i) override
    {
        if (i != 0 || !acting(form_, widget())) return;
        QTextCursor c = edit()->textCursor();
        c.clearSelection();
        edit()->setTextCursor(c);
    }
    void setSelection(int i, int start, int end) override
    {
        if (i != 0 || !acting(form_, widget())) return;
        QTextCursor c = cursorAt(start);
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int p) override
    {
        if (acting(form_, widget())) edit()->setTextCursor(cursorAt(p));
    }
    QString text(int start, int end) const override
    {
        const QString all = edit()->toPlainText();
        if (end < 0 || end > all.size()) end = all.size();
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return edit()->toPlainText().size(); }
    QRect characterRect(int offset) const override
    {
        const QRect r = edit()->cursorRect(cursorAt(offset));
        return QRect(edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& p) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(p)).position();
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        (void)offset;
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        // What a read-only box or a window that takes no input refuses from
        // the keyboard, it refuses here.
        if (!acting(form_, widget()) || edit()->isReadOnly()) return;
        QTextCursor c = cursorAt(start);
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        c.insertText(text);
    }

private:
    QPlainTextEdit* edit() const { return kind_ == Kind::Edit ? static_cast<QPlainTextEdit*>(widget()) : nullptr; }
    QListView* list() const { return static_cast<QListView*>(widget()); }
    int clamp(int p) const { return std::clamp(p, 0, characterCount()); }
    QTextCursor cursorAt(int p) const
    {
        QTextCursor c(edit()->document());
        c.setPosition(clamp(p));
        return c;
    }

    QPointer<FormWindow> form_;
    Kind kind_;
    mutable std::map<int, QAccessible::Id> rows_;
};

QAccessibleInterface* controlFactory(const QString&, QObject* o)
{
    Kind kind{};
    FormWindow* f = ControlAccess::formOf(o, &kind);
    return f ? new ControlInterface(f, static_cast<QWidget*>(o), kind) : nullptr;
}

}  // namespace

void installControlAccessibility()
{
    QAccessible::installFactory(controlFactory);  // kept once, however often installed
}

void adoptAccessible(QWidget* control)
{
    // Qt asks for a widget's interface while the widget is still being set
    // up (a caption set, say), before it is one of a form's controls; that
    // one goes, and the next question gets the control's own.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
    if (i && !dynamic_cast<ControlInterface*>(i)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

}  // namespace platform
