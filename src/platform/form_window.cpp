#include "platform/form_window.h"
#include "platform/surface_changes.h"

#include "platform/disabled_input.h"
#include "platform/edit_text.h"
#include "platform/edit_view.h"
#include "platform/event_queue.h"
#include "platform/fonts.h"
#include "platform/form_client.h"
#include "platform/long_work.h"
#include "platform/accessible.h"
#include "platform/window_layer.h"

#include "core/numeric/cp932.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVarLengthArray>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

// Every form that exists, in the order they were made.
std::vector<FormWindow*> g_windows;

// What a change put into a box, for its change handler. While the box
// handles a key or the input method's commit, the text that event types
// stands for it: Qt's document reports a whole line as added for a commit of
// the input method, characters that stood there before among them, and a
// comparison of the texts before and after cannot see a character typed over
// a selection that begins with it. A key that types no text of its own (a
// paste, Enter, a deletion, an undo) leaves the document's report.
const char* const kPutting = "plat_putting";
const char* const kAdded = "plat_added";

std::optional<QString> textTypedBy(QEvent* e)
{
    if (e->type() == QEvent::InputMethod) return static_cast<QInputMethodEvent*>(e)->commitString();
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
    const QString t = k->text();
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint(); })) return std::nullopt;
    return t;
}

// The key that pastes into a box, and from which clipboard, as the editor
// reads it: Ctrl+Shift+Insert pastes the selection where there is one.
std::optional<QClipboard::Mode> pasteKey(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return std::nullopt;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (!k->matches(QKeySequence::Paste)) return std::nullopt;
    const bool selection = k->key() == Qt::Key_Insert &&
                           k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

// Shift+Enter is the Enter key typed: the editor would put in a line break
// inside the line, which the program reads as a paste's, not as Enter's.
bool shiftEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// A key for an edit box, handled by the box. A paste, whichever key gives it,
// puts in its text as keys would (platform/edit_text.h). Qt's editor turns its caret on,
// steady, once it has handled a key, whether or not it still has the focus:
// an Enter whose change handler moves the focus on would leave the box it
// left showing a caret that no blink or repaint takes away (until the box has
// the focus again and loses it). Such a box is told again that the focus has
// gone; the focus-out it had is already raised, so this one reaches the
// editor alone, and as a window's going behind, which keeps the selection.
bool boxKey(QPlainTextEdit* box, QEvent* key)
{
    const bool had = box->hasFocus();
    QPointer<QPlainTextEdit> b(box);
    if (const std::optional<QString> typed = textTypedBy(key)) box->setProperty(kPutting, *typed);
    if (const std::optional<QClipboard::Mode> paste = pasteKey(key)) {
        key->accept();
        pasteAsKeys(box, QGuiApplication::clipboard()->mimeData(*paste));
    } else if (shiftEnter(key)) {
        const auto* k = static_cast<QKeyEvent*>(key);
        QKeyEvent plain(QEvent::KeyPress, k->key(), k->modifiers() & ~Qt::ShiftModifier, k->text(), k->isAutoRepeat(),
                        k->count());
        static_cast<QObject*>(box)->event(&plain);
        key->setAccepted(plain.isAccepted());
    } else {
        static_cast<QObject*>(box)->event(key);
    }
    if (b) b->setProperty(kPutting, QVariant());
    if (had && b && !b->hasFocus()) {
        QFocusEvent gone(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        static_cast<QObject*>(b.data())->event(&gone);
    }
    // Handled here: a key the box ignored still goes on to its window.
    return true;
}

// A box's own menu, the editor's, whose Paste puts in its text as keys would.
bool boxMenu(QPlainTextEdit* box, QContextMenuEvent* e)
{
    QMenu* menu = box->createStandardContextMenu(e->pos());
    if (!menu) return false;
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste")) continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, box,
                         [box] { pasteAsKeys(box, QGuiApplication::clipboard()->mimeData()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
    return true;
}

// Whether a text holds a line break of its own (a lone line break inside the
// line is what a paste leaves of one).
bool holdsBreak(const QString& t)
{
    return t.contains(QChar('\r')) || t.contains(QChar('\n')) || t.contains(QChar(QChar::ParagraphSeparator));
}

// The other ways a text is pasted into a box, on its view: the menu (from
// the mouse), the middle button (the selection, where there is one) and a
// text dropped on it. Each puts in its text as keys would. True when the
// event is handled here.
bool pasteOnView(QPlainTextEdit* box, QObject* view, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ContextMenu: return boxMenu(box, static_cast<QContextMenuEvent*>(e));
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(e);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (me->button() != Qt::MiddleButton || !clipboard->supportsSelection() || box->isReadOnly()) return false;
        box->setTextCursor(box->cursorForPosition(me->position().toPoint()));
        pasteAsKeys(box, clipboard->mimeData(QClipboard::Selection));
        e->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        const QMimeData* source = d->mimeData();
        if (!source || !source->hasText() || !holdsBreak(source->text())) return false;
        // The editor drops the text as keys give it, and does the rest of
        // a drop itself (a move within the box, its drop caret).
        QMimeData keys;
        keys.setText(pastedKeys(source->text()));
        QDropEvent asKeys(d->position(), d->possibleActions(), &keys, d->buttons(), d->modifiers());
        asKeys.setDropAction(d->dropAction());
        QCoreApplication::sendEvent(view, &asKeys);
        d->setDropAction(asKeys.dropAction());
        d->setAccepted(asKeys.isAccepted());
        return true;
    }
    default: return false;
    }
}

}  // namespace

std::optional<Kind> controlKind(const QWidget* w, const QWidget* client)
{
    if (qobject_cast<const QPlainTextEdit*>(w)) return Kind::Edit;
    if (qobject_cast<const QListView*>(w))
        return w->parentWidget() == client ? std::optional(Kind::List) : std::nullopt;
    if (qobject_cast<const QComboBox*>(w)) return Kind::Combo;
    if (qobject_cast<const QRadioButton*>(w)) return Kind::Radio;
    if (qobject_cast<const QCheckBox*>(w)) return Kind::Check;
    if (qobject_cast<const QPushButton*>(w)) return Kind::Button;
    if (qobject_cast<const QLabel*>(w)) return Kind::Label;
    if (w->metaObject() == &QFrame::staticMetaObject) return Kind::Picture;
    return std::nullopt;
}

FormWindow::FormWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    registerFontFaces();  // before any control resolves a face of the program
    installControlAccessibility();
    ensureDisabledInputFilter();
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new Client(this);
    layout_->addWidget(client_);
    g_windows.push_back(this);
}

FormWindow::~FormWindow()
{
    // Qt deletes the controls after this window's own members are gone:
    // nothing of theirs may reach the filter then.
    for (const auto& [o, name] : nameOf_) {
        o->removeEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(o)) area->viewport()->removeEventFilter(this);
    }
    if (watchedWindow_) disconnect(watchedWindow_, nullptr, this, nullptr);
    if (layerWatched_) layerWatched_->removeEventFilter(this);
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), this), g_windows.end());
}

std::vector<FormWindow*> FormWindow::allWindows() { return g_windows; }

QWidget* FormWindow::clientWidget() const { return client_; }
QSize FormWindow::clientSize() const { return client_->size(); }

void FormWindow::setClientSize(QSize s)
{
    client_->setFixedSize(s);
    QImage img(s, QImage::Format_RGB32);
    img.fill(back_.isValid() ? back_ : QColor(Qt::white));
    if (!surface_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, surface_);
    }
    surface_ = std::move(img);
}

void FormWindow::adoptForm()
{
    formName_ = client_->objectName().toStdString();
    setObjectName(client_->objectName());
    if (!client_->windowTitle().isEmpty()) setWindowTitle(client_->windowTitle());
    if (!client_->windowIcon().isNull()) setWindowIcon(client_->windowIcon());
    setFont(client_->font());
    client_->ensurePolished();  // a style sheet's background is in the palette then
    back_ = client_->palette().color(QPalette::Window);
    surface_ = QImage();
    setClientSize(client_->size());

    for (QWidget* w : client_->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        if (const std::optional<Kind> k = controlKind(w, client_)) wrap(w, *k);
    }
}

void FormWindow::wrap(QWidget* w, Kind kind)
{
    const std::string name = w->objectName().toStdString();
    controls_[name] = std::make_unique<Control>(this, w, kind, name);
    nameOf_[w] = name;
    adoptAccessible(w);
    switch (kind) {
    case Kind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, name] { userEvent(name + "_ON"); });
        break;
    case Kind::Radio:
    case Kind::Check: {
        // clicked() comes from the user only, after the state has changed;
        // a click the window does not take leaves the boxes as they were.
        auto* b = static_cast<QAbstractButton*>(w);
        connect(b, &QAbstractButton::pressed, this, [this, b] { rememberChoice(b); });
        connect(b, &QAbstractButton::clicked, this, [this, b, name] {
            if (takesInput()) userEvent(name + "_ON");
            else restoreChoice(b);
        });
        break;
    }
    case Kind::Edit: wireEdit(static_cast<QPlainTextEdit*>(w), name); break;
    case Kind::List: wireList(static_cast<QListView*>(w), name); break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        c->installEventFilter(this);
        connect(c, &QComboBox::activated, this, [this, name] { userEvent(name + "_CHANGE"); });
        break;
    }
    case Kind::Label:
    case Kind::Picture:
        // Clicks on a label or picture box are theirs, not the window's.
        w->installEventFilter(this);
        break;
    }
}

void FormWindow::wireEdit(QPlainTextEdit* e, const std::string& name)
{
    e->setTabChangesFocus(true);
    // Edit boxes scroll by themselves and never show scroll bars.
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Boxes are one text line high: keep the text inside them.
    e->document()->setDocumentMargin(1);
    // A box one line high shows one line: a text wider than the box goes on
    // to the right, in view as the caret moves, not onto a line below that
    // the box cannot show.
    e->ensurePolished();
    if (isOneLineBox(e)) e->setLineWrapMode(QPlainTextEdit::NoWrap);
    keepViewOnText(e);
    e->installEventFilter(this);
    e->viewport()->installEventFilter(this);
    // The document also reports layout and format changes (a new font) and
    // the input method's text while it is composed: only a different text is
    // a change. So is a key that types its character over the same text
    // selected, which makes the text the user's, and a key or a paste that
    // puts a character the files cannot hold over the same text, which only
    // the box's change handler can judge.
    e->setProperty("plat_text", e->document()->toRawText());
    connect(e->document(), &QTextDocument::contentsChange, e, [e](int at, int, int added) {
        e->setProperty(kAdded, e->property(kAdded).toString() + e->document()->toRawText().mid(at, added));
    });
    connect(e, &QPlainTextEdit::textChanged, this, [this, e, name] {
        const QVariant putting = e->property(kPutting);
        const QString put = putting.isValid() ? putting.toString() : e->property(kAdded).toString();
        e->setProperty(kAdded, QVariant());
        const QString now = e->document()->toRawText();
        // A key that types its character over a selection holding the same
        // (Ctrl+A, 5 over 5) leaves the same text, and is the user's change.
        const bool typedOver = putting.isValid() && !putting.toString().isEmpty();
        if (now == e->property("plat_text").toString() && !typedOver && !cp932::firstUnheld(fromWidgetText(put)))
            return;
        e->setProperty("plat_text", now);
        if (silent_) return;
        e->setProperty("plat_put", put);
        viewFollowsUser(e);
        userEvent(name + "_CHANGE");
    });
}

void FormWindow::wireList(QListView* v, const std::string& name)
{
    auto* m = new RowsModel(v);
    v->setModel(m);
    v->setUniformItemSizes(true);
    // Rows wider than the list are cut at its edge, as list boxes do,
    // not shortened with an ellipsis.
    v->setTextElideMode(Qt::ElideNone);
    // No script of the rows' texts needs its letters joined or reordered:
    // laid out without shaping, each row shown at a pause takes half the
    // time and is drawn to the same pixels. Only the strategy is set here;
    // face and size stay the style sheet's.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    v->setFont(unshaped);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->installEventFilter(this);
    // Only the user's acts select a row: a press on a row, a key that moves
    // or toggles the selection, a drag, a press below the last row that
    // clears it. Each raises the click once the selection is what it made,
    // also when it leaves no row selected. The focus arriving in the list
    // (Tab, a press on its scroll bar, the window coming back) only makes a
    // row current, which selects nothing and raises nothing; code changes
    // raise nothing either.
    QItemSelectionModel* sm = v->selectionModel();
    connect(sm, &QItemSelectionModel::selectionChanged, this, [this, name] {
        if (silent_) return;
        ++listEventGen_;
        userEvent(name + "_CLICK");
    });
    // A click on the row already selected changes no selection and still
    // counts as a click.
    v->viewport()->installEventFilter(this);
    connect(v, &QAbstractItemView::clicked, this, [this, v, name] {
        if (v->property("plat_gen").toInt() == listEventGen_) userEvent(name + "_CLICK");
    });
    connect(v, &QAbstractItemView::doubleClicked, this, [this, name] { userEvent(name + "_DBLCLICK"); });
}

// Space selects the row that has the focus and Ctrl+Space clears it, as a
// list box does. The view would also search the rows for the blank typed and
// move on to the next row beginning with one (every row of the data list
// does), so no typed character searches the rows' texts.
bool FormWindow::listKey(QListView* v, QKeyEvent* k)
{
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Select) {
        const QModelIndex row = v->currentIndex();
        QItemSelectionModel* sm = v->selectionModel();
        if (row.isValid() && v->selectionMode() != QAbstractItemView::NoSelection) {
            if (!ctrl) sm->select(row, QItemSelectionModel::ClearAndSelect);
            else if (sm->isSelected(row)) sm->select(row, QItemSelectionModel::Deselect);
            // The row the focus came to after a Tab may lie out of view.
            v->scrollTo(row);
        }
        k->accept();
        return true;
    }
    const QString text = k->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !ctrl && !(k->modifiers() & Qt::AltModifier)) {
        k->accept();
        return true;
    }
    return false;
}

void FormWindow::tellLayerWhenMapped()
{
    QWindow* native = windowHandle();
    if (!native) return;
    if (layerWatched_ != native) {
        native->installEventFilter(this);
        layerWatched_ = native;
    }
    layerToTell_ = true;
}

bool FormWindow::eventFilter(QObject* o, QEvent* e)
{
    // Mapped: the window manager has taken the window (again) as it found it
    // when the program showed it, which may not be as the program asked
    // last: a window the manager was still withdrawing loses its layer, or
    // keeps the one it had. Told now, the layer holds.
    if (o == layerWatched_ && e->type() == QEvent::Expose && layerToTell_ && layerWatched_->isExposed()) {
        layerToTell_ = false;
        layer::keepAbove(*layerWatched_, windowFlags() & Qt::WindowStaysOnTopHint);
        return false;
    }
    if (auto box = o->parent() ? nameOf_.find(o->parent()) : nameOf_.end(); box != nameOf_.end()) {
        const Kind kind = controls_[box->second]->kind();
        // Remember, before the list sees the press, whether it moves the selection.
        if (kind == Kind::List && e->type() == QEvent::MouseButtonPress) {
            o->parent()->setProperty("plat_gen", listEventGen_);
            return false;
        }
        // A press, a double click or the wheel in a box's text: the view
        // follows what the user does there.
        if (kind == Kind::Edit && (e->type() == QEvent::MouseButtonPress ||
                                   e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::Wheel))
            viewFollowsUser(static_cast<QPlainTextEdit*>(o->parent()));
        if (kind == Kind::Edit && pasteOnView(static_cast<QPlainTextEdit*>(o->parent()), o, e)) return true;
    }
    auto it = nameOf_.find(o);
    if (it != nameOf_.end()) {
        const Control& c = *controls_[it->second];
        if (c.kind() == Kind::List && e->type() == QEvent::KeyPress)
            return listKey(static_cast<QListView*>(o), static_cast<QKeyEvent*>(e));
        if (c.kind() == Kind::Edit) {
            auto* box = static_cast<QPlainTextEdit*>(o);
            switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::InputMethod: viewFollowsUser(box); return boxKey(box, e);
            case QEvent::ContextMenu: return boxMenu(box, static_cast<QContextMenuEvent*>(e));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                // A click anywhere in a box that takes the focus is the box's:
                // one on its frame or below its text line (which the editor
                // passes on) would otherwise reach the window, and the window
                // would take the focus the click has just given the box.
                if (box->isEnabled() && box->focusPolicy() != Qt::NoFocus) {
                    e->accept();
                    return true;
                }
                break;
            case QEvent::FocusOut:
                // Left for another control or window, the box shows its text
                // from its start; a menu of its own (its context menu) takes
                // the focus for a moment and leaves the view as it was.
                if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) showFromStart(box);
                break;
            default: break;
            }
        }
        if (c.kind() == Kind::Label || c.kind() == Kind::Picture) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: return true;
            default: return false;
            }
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // A window coming back to the front (after a message box, say) or a
            // closed drop-down gives the focus back to the control that had it:
            // that is no move of the focus. Raising the event then would let a
            // focus handler that shows a box run again and again. A control
            // that came to hold the focus while the window was behind (a
            // click into a window not yet in front again, a move the program
            // made behind a box) did take it: that focus arrives only now.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            const bool movedBehind =
                e->type() == QEvent::FocusIn && why == Qt::ActiveWindowFocusReason && behind_ && o != behindFocus_.data();
            if (e->type() == QEvent::FocusIn && why == Qt::ActiveWindowFocusReason) behind_ = false;
            if (movedBehind || (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason))
                fire(it->second + (e->type() == QEvent::FocusIn ? "_SETFOCUS" : "_KILLFOCUS"));
        }
    }
    return QWidget::eventFilter(o, e);
}

void FormWindow::clientMouse(QEvent* e)
{
    auto* me = static_cast<QMouseEvent*>(e);
    Event ev;
    const QPoint p = me->position().toPoint();
    ev.x = p.x();
    ev.y = p.y();
    const Qt::MouseButtons b = e->type() == QEvent::MouseMove ? me->buttons() : Qt::MouseButtons(me->button());
    ev.button = (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = true;
        ev.name = formName_ + "_MOUSEDOWN";
        client_->setFocus(Qt::MouseFocusReason);
        userEvent(ev);
        break;
    case QEvent::MouseButtonRelease: {
        ev.name = formName_ + "_MOUSEUP";
        userEvent(ev);
        if (pressed_ && client_->rect().contains(p)) {
            Event click = ev;
            click.name = formName_ + "_CLICK";
            userEvent(click);
        }
        pressed_ = false;
        break;
    }
    case QEvent::MouseButtonDblClick:
        ev.name = formName_ + "_DBLCLICK";
        userEvent(ev);
        break;
    default:
        ev.name = formName_ + "_MOUSEMOVE";
        userEvent(ev);
        break;
    }
}

void FormWindow::setWindowEnabled(bool on)
{
    ensureDisabledInputFilter();
    inputEnabled_ = on;
}

bool FormWindow::takesInput() const
{
    if (!inputEnabled_ || busy_ || inputHeldBack()) return false;
    // A modal box holds back every other window, whatever reaches it.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == this;
}

void FormWindow::rememberChoice(QAbstractButton* b)
{
    // The radio button of the group that is on before the click moves it.
    QString on;
    if (qobject_cast<QRadioButton*>(b) && b->autoExclusive() && b->parentWidget())
        for (auto* r : b->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (r->autoExclusive() && r->isChecked()) on = r->objectName();
    b->setProperty("plat_was", b->isChecked());
    b->setProperty("plat_prior", on);
}

void FormWindow::restoreChoice(QAbstractButton* b)
{
    const std::string prior = b->property("plat_prior").toString().toStdString();
    if (auto* r = qobject_cast<QRadioButton*>(b); r && r->autoExclusive()) {
        if (!prior.empty() && hasControl(prior)) control(prior).setChecked(true);
        else control(b->objectName().toStdString()).setChecked(false);
        return;
    }
    control(b->objectName().toStdString()).setChecked(b->property("plat_was").toBool());
}

void FormWindow::gateEnded(const Event& ev)
{
    if (!ev.name.ends_with("_ON")) return;
    const auto c = controls_.find(ev.name.substr(0, ev.name.size() - 3));
    if (c == controls_.end() || (c->second->kind() != Kind::Check && c->second->kind() != Kind::Radio)) return;
    restoreChoice(static_cast<QAbstractButton*>(c->second->widget()));
}

void FormWindow::takeFocus() { client_->setFocus(Qt::OtherFocusReason); }

void FormWindow::markDirty(const QRect& r)
{
    if (!r.isNull()) {
        client_->update(r);
        return;
    }
    // The changes are taken when the repaint comes, so drawing done between
    // now and then is shown too.
    if (surfaceStale_) return;
    surfaceStale_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void FormWindow::showSurfaceChanges()
{
    surfaceStale_ = false;
    // A control over pixels that stayed is repainted only for changes of
    // its own.
    QVarLengthArray<QRect, 64> over;
    for (QObject* o : client_->children())
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isVisible())
            over.push_back(static_cast<QWidget*>(o)->geometry());
    const QRegion changed = shown_.takeChanges(surface_, std::span<const QRect>(over.data(), size_t(over.size())));
    if (!changed.isEmpty()) client_->update(changed);
}

void FormWindow::flushSurface()
{
    if (!isVisible()) return;
    showSurfaceChanges();
    // Everything waiting to be painted, the controls' own changes included.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void FormWindow::placeOverOwner()
{
    placed_ = true;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || testAttribute(Qt::WA_Moved)) return;
    const QRect over = owner->frameGeometry();
    QPoint at = over.center() - QPoint(width() / 2, height() / 2);
    // Title bar and left edge stay on the owner's screen.
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
    }
    move(at);
}

bool FormWindow::event(QEvent* e)
{
    // Shown, not yet mapped: the place is taken before the window appears.
    if (e->type() == QEvent::Show && !placed_ && isWindow()) placeOverOwner();
    if (e->type() == QEvent::Show && layer::onX()) tellLayerWhenMapped();
    // Shown but not in front (without a window manager nothing activates a
    // new window): a click straight into one of its boxes gives that box the
    // focus only when the window comes to the front, and that is a move.
    if (e->type() == QEvent::Show && !isActiveWindow() && !behind_) {
        behind_ = true;
        behindFocus_ = focusWidget();
    }
    if (e->type() == QEvent::Show && isWindow() && windowHandle() && windowHandle() != watchedWindow_) {
        watchedWindow_ = windowHandle();
        connect(watchedWindow_, &QWindow::focusObjectChanged, this, [this] { focusMovedBehind(); });
    }
    if (e->type() == QEvent::UpdateRequest && surfaceStale_) showSurfaceChanges();
    // A native window made: Qt has just written its own view of the frame.
    if (e->type() == QEvent::WinIdChange && ownButtonsOnly_ && windowHandle())
        layer::frameWithoutBoxes(*windowHandle());
    return QWidget::event(e);
}

namespace {

// The events the platform raises, by what raises them.
constexpr std::string_view kFormEvents[] = {"START",    "QUERYCLOSE", "RESIZE",  "CLICK",
                                            "DBLCLICK", "MOUSEDOWN",  "MOUSEUP", "MOUSEMOVE"};
constexpr std::string_view kControlEvents[] = {"ON", "CHANGE", "CLICK", "DBLCLICK", "SETFOCUS", "KILLFOCUS"};

bool oneOf(std::string_view kind, std::span<const std::string_view> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A name this form can raise: <FORM>_<form event>, <CONTROL>_<control
// event>, <TIMER>_TIMER (timers are made by name) or <MENU COMMAND>_ON.
bool eventOfForm(const std::string& event, const std::string& formName,
                 const std::function<bool(const std::string&)>& hasControl, const QMenuBar* menu)
{
    const std::size_t cut = event.rfind('_');
    if (cut == std::string::npos || cut == 0) return false;
    const std::string subject = event.substr(0, cut);
    const std::string_view kind = std::string_view(event).substr(cut + 1);
    if (kind == "TIMER") return true;
    if (subject == formName) return oneOf(kind, kFormEvents);
    if (hasControl(subject)) return oneOf(kind, kControlEvents);
    if (menu && kind == "ON")
        for (const QAction* a : menu->actions())
            if (a->objectName().toStdString() == subject) return true;
    return false;
}

// Refuses a name the form cannot raise. A misspelt handler would otherwise be
// a button that silently does nothing: checked builds stop at it; a release
// build drops it with a warning.
bool refuseUnknownEvent(const FormWindow& form, const std::string& event, const char* what)
{
    if (eventOfForm(
            event, form.formName(), [&form](const std::string& n) { return form.hasControl(n); },
            form.findChild<QMenuBar*>()))
        return false;
    const std::string text = std::string(what) + ": " + form.formName() + " has no event " + event;
#ifndef NDEBUG
    throw std::logic_error(text);
#else
    qWarning("%s", text.c_str());
    return true;
#endif
}

}  // namespace

void FormWindow::on(const std::string& event, Handler fn)
{
    if (refuseUnknownEvent(*this, event, "on")) return;
    handlers_[event] = std::move(fn);
}
void FormWindow::on(const std::string& event, std::function<void()> fn)
{
    if (refuseUnknownEvent(*this, event, "on")) return;
    handlers_[event] = [fn = std::move(fn)](Event&) { fn(); };
}
bool FormWindow::hasHandler(const std::string& event) const { return handlers_.count(event) != 0; }

void FormWindow::fire(const std::string& event)
{
    Event ev;
    ev.name = event;
    fire(std::move(ev));
}

void FormWindow::fire(Event ev)
{
    // The program raising the focus event of the control that holds the
    // focus of a window behind: its handler is told now, so the focus coming
    // back with the window is no move any more.
    if (!isActiveWindow() && ev.name.ends_with("_SETFOCUS") && focusWidget()) {
        const auto held = nameOf_.find(focusWidget());
        if (held != nameOf_.end() && held->second + "_SETFOCUS" == ev.name) behindFocus_ = focusWidget();
    }
    if (!hasHandler(ev.name)) {
        refuseUnknownEvent(*this, ev.name, "fire");
        return;
    }
    events::post(this, std::move(ev));
}

void FormWindow::userEvent(const std::string& event)
{
    Event ev;
    ev.name = event;
    userEvent(std::move(ev));
}

void FormWindow::userEvent(Event ev)
{
    if (!takesInput()) return;
    if (!hasHandler(ev.name)) {
        refuseUnknownEvent(*this, ev.name, "fire");
        return;
    }
    events::post(this, std::move(ev), true);
}

void FormWindow::runNow(const std::string& event)
{
    auto h = handlers_.find(event);
    if (h == handlers_.end()) return;
    Event ev;
    ev.name = event;
    Handler fn = h->second;  // a handler may replace itself
    events::runHandler(this, fn, ev);
}

void FormWindow::open()
{
    runNow(formName_ + "_START");
    show();
}

Control& FormWindow::control(const std::string& name)
{
    auto it = controls_.find(name);
    if (it == controls_.end()) throw std::out_of_range("no control " + name + " on " + formName_);
    return *it->second;
}
bool FormWindow::hasControl(const std::string& name) const { return controls_.count(name) != 0; }
std::vector<std::string> FormWindow::controlNames() const
{
    std::vector<std::string> v;
    for (const auto& [n, c] : controls_) v.push_back(n);
    return v;
}

Timer& FormWindow::timer(const std::string& name)
{
    auto& t = timers_[name];
    if (!t) t = std::make_unique<Timer>(this, name);
    return *t;
}

void FormWindow::addMenuCommand(const std::string& name, const std::string& caption)
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout_->setMenuBar(menuBar_);
    }
    QAction* a = menuBar_->addAction(QString::fromStdString(caption));
    a->setObjectName(QString::fromStdString(name));
    connect(a, &QAction::triggered, this, [this, name] { userEvent(name + "_ON"); });
}

void FormWindow::setCloseBoxEnabled(bool on)
{
    if (closeBox_ == on) return;
    closeBox_ = on;
    changeWindowFlag(Qt::WindowCloseButtonHint, on);
}

namespace {
// The boxes a frame may offer, and the system menu that holds their commands.
constexpr Qt::WindowFlags kFrameBoxes = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// The flags `f` with the boxes of `boxes` and no others, as Qt is told them
// (its own hints to a window manager follow them). A caption asked for with
// its boxes named, so that Qt adds none of its own choosing (a Qt::Window
// without a box of its own gets them all, the maximise box among them).
Qt::WindowFlags withBoxes(Qt::WindowFlags f, FormWindow::FrameBoxes boxes, bool closeBox)
{
    f = (f & ~kFrameBoxes) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (boxes) {
    case FormWindow::FrameBoxes::MinimiseAndClose: f |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint; break;
    case FormWindow::FrameBoxes::CloseOnly: f |= Qt::WindowSystemMenuHint; break;
    case FormWindow::FrameBoxes::None: return f;
    }
    return closeBox ? f | Qt::WindowCloseButtonHint : f;
}
}  // namespace

void FormWindow::setFrameBoxes(FrameBoxes boxes)
{
    ownButtonsOnly_ = boxes == FrameBoxes::None;
    keptInSight_ = boxes != FrameBoxes::MinimiseAndClose;
    if (ownButtonsOnly_) closeBox_ = false;
    const Qt::WindowFlags flags = withBoxes(windowFlags(), boxes, closeBox_);
    QWindow* native = windowHandle();
    if (!native) {
        // The frame is asked for when the native window is made.
        setWindowFlags(flags);
        return;
    }
    overrideWindowFlags(flags);
    native->setFlags(withBoxes(native->flags(), boxes, closeBox_));
    if (ownButtonsOnly_) layer::frameWithoutBoxes(*native);
}

void FormWindow::bringBack()
{
    if (!isVisible() || !isMinimized()) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // It takes the focus back unless another window that takes input has it.
    const QWidget* active = QApplication::activeWindow();
    const auto* form = qobject_cast<const FormWindow*>(active);
    if (!active || (form && !form->takesInput())) activateWindow();
}

void FormWindow::changeWindowFlag(Qt::WindowType flag, bool on)
{
    const Qt::WindowFlags flags = on ? windowFlags() | flag : windowFlags() & ~flag;
    if (flags == windowFlags()) return;
    QWindow* native = windowHandle();
    if (!native) {
        setWindowFlags(flags);
        return;
    }
    // QWidget::setWindowFlags hides a shown window and makes its native
    // window anew: the new one is not the active window, and without a window
    // manager nothing makes it active again, so its controls would take
    // the keys but raise no focus events. The native window takes the new
    // flag as it stands, its other flags as they were.
    overrideWindowFlags(flags);
    if (flag == Qt::WindowStaysOnTopHint && layer::onX()) {
        // A changed flag would still make a new native window at the next
        // show there: the window manager is asked itself, now when the window
        // is shown, else when it is shown again.
        if (native->isVisible()) layer::keepAbove(*native, on);
        return;
    }
    native->setFlags(on ? native->flags() | flag : native->flags() & ~flag);
    if (ownButtonsOnly_) layer::frameWithoutBoxes(*native);
}

void FormWindow::unload()
{
    unloading_ = true;
    close();
    unloading_ = false;
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    if (unloading_) {
        e->accept();
        return;
    }
    const std::string query = formName_ + "_QUERYCLOSE";
    const auto h = handlers_.find(query);
    if (h != handlers_.end() && e->spontaneous()) {
        // A request from outside: taken in its turn, never nested in a
        // handler nor ahead of the keys typed before it.
        e->ignore();
        QPointer<FormWindow> self(this);
        layer::afterServerEvents([self] {
            if (self) self->closeAskedFromOutside();
        });
        return;
    }
    // Inside a handler, closing from code is the program's own unload; a
    // request from outside would nest and is refused.
    if (handlerRunning()) {
        if (e->spontaneous()) e->ignore();
        else e->accept();
        return;
    }
    Event ev;
    ev.name = query;
    if (h != handlers_.end()) {
        // A close asked from code outside any handler is asked as the close
        // box's: it passes the gate first.
        const Handler gated = [this, fn = h->second](Event& e) {
            QPointer<FormWindow> self(this);
            if (gate_ && !gate_(e)) {
                e.cancel = true;
                return;
            }
            if (self) fn(e);
        };
        if (!events::runHandler(this, gated, ev)) ev.cancel = true;
    }
    if (ev.cancel) e->ignore();
    else e->accept();
}

void FormWindow::closeAskedFromOutside()
{
    Event ev;
    ev.name = formName_ + "_QUERYCLOSE";
    QPointer<FormWindow> self(this);
    // A command of the user's: dropped when the window takes no input by
    // its turn, ended by the gate, and the window closed unless refused.
    events::post(this, std::move(ev), true, [self](const Event& asked) {
        if (self && !asked.cancel) self->unload();
    });
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fire(formName_ + "_RESIZE");
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) fire(formName_ + "_RESIZE");
    // Minimised by a window manager all the same: back once Qt has taken in
    // the change.
    if (e->type() == QEvent::WindowStateChange && keptInSight_ && isMinimized())
        QTimer::singleShot(0, this, [this] { bringBack(); });
    // Going behind another window: the control that has the focus now gets
    // it back with the window, and that is no move.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        behind_ = true;
        behindFocus_ = focusWidget();
    }
    // Coming to the front with no control holding the focus: the window
    // gives it to its first control itself, which is no move of the user's.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget()) behind_ = false;
}

// Qt moves the focus of a window that is behind (without a window manager
// it stays behind after a message box while the user types on) without any
// focus event. A move the user made there (Tab, a click) is told at once, as
// in a window in front: the box the focus left, then the one it reached. The
// program taking the focus off the controls is remembered, so that the user
// coming back to the control that had it is a move too. A move the program
// made onto a control is told by the program, or when the window comes back.
void FormWindow::focusMovedBehind()
{
    if (isActiveWindow() || !behind_) return;
    QWidget* now = focusWidget();
    if (now == behindFocus_.data()) return;
    const auto control = nameOf_.find(now);
    if (handlerRunning()) {
        if (control == nameOf_.end()) behindFocus_ = now;
        return;
    }
    const auto left = nameOf_.find(behindFocus_.data());
    if (left != nameOf_.end()) fire(left->second + "_KILLFOCUS");
    behindFocus_ = now;
    if (control != nameOf_.end()) fire(control->second + "_SETFOCUS");
}

void FormWindow::setTopMost(bool on)
{
    const bool shown = isVisible();
    changeWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (on && shown) {
        raise();
        activateWindow();
    }
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !isVisible() && isWindow() && windowHandle() && layer::onX())
        layer::awaitWindowManager(*windowHandle());
    // Qt makes the native window before it lets the fixed-size layout size
    // the window, so the window system would first get the size Qt gives a
    // widget nobody sized (100x30 for an owned one), and a window manager
    // would take and show the window at that size before the real one
    // follows as a request. Sized here, the window is made at its own size.
    if (visible && isWindow() && !testAttribute(Qt::WA_WState_Created)) {
        ensurePolished();
        layout_->activate();
    }
    QWidget::setVisible(visible);
}

void FormWindow::setBusyCursor(bool on)
{
    busy_ = on;
    if (on) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void FormWindow::setInputMethod(bool on)
{
    for (auto& [n, c] : controls_)
        if (c->kind() == Kind::Edit) c->setInputMethod(on);
}

}  // namespace platform
