#include "platform/form_window.h"
#include "platform/surface_changes.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QRegularExpression>
#include "platform/long_work.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <span>
#include <string_view>
#include <deque>
#include <stdexcept>

namespace plat {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s8(const QString& s) { return s.toStdString(); }

// Edit boxes keep "\n" inside; the program sees and writes "\r\n".
QString toWidgetText(const std::string& s) {
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}
std::string fromWidgetText(QString t) {
    t.replace(QChar(0x2029), QChar('\n'));  // paragraph / line separators
    t.replace(QChar(0x2028), QChar('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s8(t);
}

// One event queue for the whole program: handlers never nest.
struct Pending {
    QPointer<FormWindow> form;
    Event ev;
};
bool g_running = false;
std::deque<Pending> g_queue;
std::vector<FormWindow*> g_windows;
std::function<void(FormWindow*, const std::string&)> g_reporter;

FormWindow* formOf(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return qobject_cast<FormWindow*>(w->window());
    for (FormWindow* f : g_windows)
        if (f->windowHandle() && static_cast<QObject*>(f->windowHandle()) == o) return f;
    return nullptr;
}

// A disabled window takes no input from the user, while its controls keep
// their look and the windows it owns stay usable.
class DisabledInput : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool close = e->type() == QEvent::Close && e->spontaneous();
        if (!close && !isUserInputEvent(e)) return false;
        FormWindow* f = formOf(o);
        if (!f || f->windowEnabled()) return false;
        e->ignore();
        return true;
    }
};

void report(FormWindow* w, const std::string& what) {
    if (g_reporter) {
        g_reporter(w, what);
        return;
    }
    msgBox(w, what, "Error", Buttons::OK, Icon::Critical);
}

}  // namespace

void setHandlerErrorReporter(std::function<void(FormWindow*, const std::string&)> fn) {
    g_reporter = std::move(fn);
}
bool handlerRunning() { return g_running; }

// ---------------------------------------------------------------- RowsModel

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(rows_[static_cast<size_t>(index.row())]);
    return {};
}
void RowsModel::append(std::string s) { insert(size(), std::move(s)); }
void RowsModel::insert(int row, std::string s) {
    row = std::clamp(row, 0, size());
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, std::move(s));
    endInsertRows();
}
void RowsModel::remove(int row) {
    if (row < 0 || row >= size()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}
void RowsModel::set(int row, std::string s) {
    if (row < 0 || row >= size()) return;
    rows_[static_cast<size_t>(row)] = std::move(s);
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}
void RowsModel::setAll(std::vector<std::string> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}
void RowsModel::clear() { setAll({}); }

// ---------------------------------------------------------------- Client

class Client : public QWidget {
public:
    explicit Client(FormWindow* form) : QWidget(form), form_(form) {
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.drawImage(e->rect(), form_->surface_, e->rect());
    }
    void mousePressEvent(QMouseEvent* e) override { form_->clientMouse(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { form_->clientMouse(e); }
    void mouseMoveEvent(QMouseEvent* e) override { form_->clientMouse(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { form_->clientMouse(e); }

private:
    FormWindow* form_;
};

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    registerFontFaces();  // before any control resolves a face of the program
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new Client(this);
    layout_->addWidget(client_);
    g_windows.push_back(this);
}

FormWindow::~FormWindow() {
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), this), g_windows.end());
}

std::vector<FormWindow*> FormWindow::allWindows() { return g_windows; }

QWidget* FormWindow::clientWidget() const { return client_; }
QSize FormWindow::clientSize() const { return client_->size(); }

void FormWindow::setClientSize(QSize s) {
    client_->setFixedSize(s);
    QImage img(s, QImage::Format_RGB32);
    img.fill(back_.isValid() ? back_ : QColor(Qt::white));
    if (!surface_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, surface_);
    }
    surface_ = std::move(img);
}

void FormWindow::adoptForm() {
    formName_ = s8(client_->objectName());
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
        if (qobject_cast<QPlainTextEdit*>(w)) wrap(w, Kind::Edit);
        else if (auto* lv = qobject_cast<QListView*>(w); lv && lv->parentWidget() == client_) wrap(w, Kind::List);
        else if (qobject_cast<QComboBox*>(w)) wrap(w, Kind::Combo);
        else if (qobject_cast<QRadioButton*>(w)) wrap(w, Kind::Radio);
        else if (qobject_cast<QCheckBox*>(w)) wrap(w, Kind::Check);
        else if (qobject_cast<QPushButton*>(w)) wrap(w, Kind::Button);
        else if (qobject_cast<QLabel*>(w)) wrap(w, Kind::Label);
        else if (w->metaObject() == &QFrame::staticMetaObject) wrap(w, Kind::Picture);
    }
}

void FormWindow::wrap(QWidget* w, Kind kind) {
    const std::string name = s8(w->objectName());
    controls_[name] = std::make_unique<Control>(this, w, kind, name);
    nameOf_[w] = name;
    switch (kind) {
    case Kind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, name] { fire(name + "_ON"); });
        break;
    case Kind::Radio:
    case Kind::Check:
        // clicked() comes from the user only, after the state has changed.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, name] { fire(name + "_ON"); });
        break;
    case Kind::Edit: {
        auto* e = static_cast<QPlainTextEdit*>(w);
        e->setTabChangesFocus(true);
        // Edit boxes scroll by themselves and never show scroll bars.
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Boxes are one text line high: keep the text inside them.
        e->document()->setDocumentMargin(1);
        e->installEventFilter(this);
        // The document also reports layout and format changes (a new font);
        // only a different text is a change.
        e->setProperty("plat_text", e->toPlainText());
        connect(e, &QPlainTextEdit::textChanged, this, [this, e, name] {
            const QString now = e->toPlainText();
            if (now == e->property("plat_text").toString()) return;
            e->setProperty("plat_text", now);
            if (!silent_) fire(name + "_CHANGE");
        });
        break;
    }
    case Kind::List: {
        auto* v = static_cast<QListView*>(w);
        auto* m = new RowsModel(v);
        v->setModel(m);
        v->setUniformItemSizes(true);
        // Rows wider than the list are cut at its edge, as list boxes do,
        // not shortened with an ellipsis.
        v->setTextElideMode(Qt::ElideNone);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->installEventFilter(this);
        // A click on the selected row still counts as a click; a change of the
        // selected row by keyboard counts as one too. Code changes raise none.
        connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, name](const QModelIndex& cur) {
            if (silent_ || !cur.isValid()) return;
            ++listEventGen_;
            fire(name + "_CLICK");
        });
        v->viewport()->installEventFilter(this);
        connect(v, &QAbstractItemView::clicked, this, [this, v, name] {
            if (v->property("plat_gen").toInt() == listEventGen_) fire(name + "_CLICK");
        });
        connect(v, &QAbstractItemView::doubleClicked, this, [this, name] { fire(name + "_DBLCLICK"); });
        break;
    }
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        c->installEventFilter(this);
        connect(c, &QComboBox::activated, this, [this, name] { fire(name + "_CHANGE"); });
        break;
    }
    case Kind::Label:
    case Kind::Picture:
        // Clicks on a label or picture box are theirs, not the window's.
        w->installEventFilter(this);
        break;
    }
}

bool FormWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && o->parent()) {
        // Remember, before the list sees the press, whether it moves the selection.
        auto lv = nameOf_.find(o->parent());
        if (lv != nameOf_.end() && controls_[lv->second]->kind() == Kind::List) {
            o->parent()->setProperty("plat_gen", listEventGen_);
            return false;
        }
    }
    auto it = nameOf_.find(o);
    if (it != nameOf_.end()) {
        const Control& c = *controls_[it->second];
        if (c.kind() == Kind::Label || c.kind() == Kind::Picture) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return true;
            default:
                return false;
            }
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // A window coming back to the front (after a message box, say) or a
            // closed drop-down gives the focus back to the control that had it:
            // that is no move of the focus. Raising the event then would let a
            // focus handler that shows a box run again and again.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                fire(it->second + (e->type() == QEvent::FocusIn ? "_SETFOCUS" : "_KILLFOCUS"));
        }
    }
    return QWidget::eventFilter(o, e);
}

void FormWindow::clientMouse(QEvent* e) {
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
        fire(ev);
        break;
    case QEvent::MouseButtonRelease: {
        ev.name = formName_ + "_MOUSEUP";
        fire(ev);
        if (pressed_ && client_->rect().contains(p)) {
            Event click = ev;
            click.name = formName_ + "_CLICK";
            fire(click);
        }
        pressed_ = false;
        break;
    }
    case QEvent::MouseButtonDblClick:
        ev.name = formName_ + "_DBLCLICK";
        fire(ev);
        break;
    default:
        ev.name = formName_ + "_MOUSEMOVE";
        fire(ev);
        break;
    }
}

void FormWindow::setWindowEnabled(bool on) {
    static DisabledInput* filter = [] {
        auto* d = new DisabledInput;
        qApp->installEventFilter(d);
        return d;
    }();
    (void)filter;
    inputEnabled_ = on;
}

void FormWindow::takeFocus() { client_->setFocus(Qt::OtherFocusReason); }

void FormWindow::markDirty(const QRect& r) {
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

void FormWindow::showSurfaceChanges() {
    surfaceStale_ = false;
    const QRegion changed = takeSurfaceChanges(surface_, shown_);
    if (!changed.isEmpty()) client_->update(changed);
}

void FormWindow::flushSurface() {
    if (!isVisible()) return;
    showSurfaceChanges();
    // Everything waiting to be painted, the controls' own changes included.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::UpdateRequest && surfaceStale_) showSurfaceChanges();
    return QWidget::event(e);
}

namespace {

// The events the platform raises, by what raises them.
constexpr std::string_view kFormEvents[] = {"START", "QUERYCLOSE", "RESIZE", "CLICK", "DBLCLICK",
                                            "MOUSEDOWN", "MOUSEUP", "MOUSEMOVE"};
constexpr std::string_view kControlEvents[] = {"ON", "CHANGE", "CLICK", "DBLCLICK", "SETFOCUS", "KILLFOCUS"};

bool oneOf(std::string_view kind, std::span<const std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A name this form can raise: <FORM>_<form event>, <CONTROL>_<control
// event>, <TIMER>_TIMER (timers are made by name) or <MENU COMMAND>_ON.
bool eventOfForm(const std::string& event, const std::string& formName,
                 const std::function<bool(const std::string&)>& hasControl, const QMenuBar* menu) {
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
bool refuseUnknownEvent(const FormWindow& form, const std::string& event, const char* what) {
    if (eventOfForm(event, form.formName(), [&form](const std::string& n) { return form.hasControl(n); },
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

void FormWindow::on(const std::string& event, Handler fn) {
    if (refuseUnknownEvent(*this, event, "on")) return;
    handlers_[event] = std::move(fn);
}
void FormWindow::on(const std::string& event, std::function<void()> fn) {
    if (refuseUnknownEvent(*this, event, "on")) return;
    handlers_[event] = [fn = std::move(fn)](Event&) { fn(); };
}
bool FormWindow::hasHandler(const std::string& event) const { return handlers_.count(event) != 0; }

void FormWindow::fire(const std::string& event) {
    Event ev;
    ev.name = event;
    fire(std::move(ev));
}

void FormWindow::fire(Event ev) {
    if (!hasHandler(ev.name)) {
        refuseUnknownEvent(*this, ev.name, "fire");
        return;
    }
    if (g_running) {
        // Ticks and pointer moves that are already waiting are not queued twice.
        const bool coalesce = ev.name.ends_with("_TIMER") || ev.name.ends_with("_MOUSEMOVE");
        if (coalesce) {
            for (Pending& p : g_queue)
                if (p.form == this && p.ev.name == ev.name) {
                    p.ev = ev;
                    return;
                }
        }
        g_queue.push_back({this, std::move(ev)});
        return;
    }
    g_queue.push_back({this, std::move(ev)});
    dispatchQueue();
}

void dispatchQueue() {
    g_running = true;
    while (!g_queue.empty()) {
        Pending p = std::move(g_queue.front());
        g_queue.pop_front();
        if (!p.form) continue;
        auto h = p.form->handlers_.find(p.ev.name);
        if (h == p.form->handlers_.end()) continue;
        Handler fn = h->second;  // a handler may replace itself
        try {
            fn(p.ev);
        } catch (const std::exception& ex) {
            report(p.form, ex.what());
        }
    }
    g_running = false;
    for (FormWindow* w : g_windows) w->markDirty();
}

void FormWindow::runNow(const std::string& event) {
    auto h = handlers_.find(event);
    if (h == handlers_.end()) return;
    Event ev;
    ev.name = event;
    Handler fn = h->second;
    const bool outer = !g_running;
    g_running = true;
    try {
        fn(ev);
    } catch (const std::exception& ex) {
        report(this, ex.what());
    }
    if (outer) {
        g_running = false;
        if (!g_queue.empty()) dispatchQueue();
    }
}

void FormWindow::open() {
    runNow(formName_ + "_START");
    show();
}

Control& FormWindow::control(const std::string& name) {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw std::out_of_range("no control " + name + " on " + formName_);
    return *it->second;
}
bool FormWindow::hasControl(const std::string& name) const { return controls_.count(name) != 0; }
std::vector<std::string> FormWindow::controlNames() const {
    std::vector<std::string> v;
    for (const auto& [n, c] : controls_) v.push_back(n);
    return v;
}

Timer& FormWindow::timer(const std::string& name) {
    auto& t = timers_[name];
    if (!t) t = std::make_unique<Timer>(this, name);
    return *t;
}

void FormWindow::addMenuCommand(const std::string& name, const std::string& caption) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout_->setMenuBar(menuBar_);
    }
    QAction* a = menuBar_->addAction(q(caption));
    a->setObjectName(q(name));
    connect(a, &QAction::triggered, this, [this, name] { fire(name + "_ON"); });
}

void FormWindow::setCloseBoxEnabled(bool on) {
    if (closeBox_ == on) return;
    closeBox_ = on;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, on);
    if (shown) show();  // changing the flags hides the window
}

void FormWindow::unload() {
    unloading_ = true;
    close();
    unloading_ = false;
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (unloading_) {
        e->accept();
        return;
    }
    // Inside a handler, closing from code is the program's own unload; a
    // request from outside would nest and is refused.
    if (g_running) {
        if (e->spontaneous()) e->ignore();
        else e->accept();
        return;
    }
    Event ev;
    ev.name = formName_ + "_QUERYCLOSE";
    if (hasHandler(ev.name)) {
        g_running = true;
        try {
            handlers_[ev.name](ev);
        } catch (const std::exception& ex) {
            ev.cancel = true;
            report(this, ex.what());
        }
        g_running = false;
        // Events raised meanwhile are handed out now.
        if (!g_queue.empty()) dispatchQueue();
    }
    if (ev.cancel) e->ignore();
    else e->accept();
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fire(formName_ + "_RESIZE");
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) fire(formName_ + "_RESIZE");
}

void FormWindow::setTopMost(bool on) {
    const bool shown = isVisible();
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown) show();
    }
    if (on && shown) {
        raise();
        activateWindow();
    }
}

void FormWindow::setBusyCursor(bool on) {
    if (on) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void FormWindow::setInputMethod(bool on) {
    for (auto& [n, c] : controls_)
        if (c->kind() == Kind::Edit) c->setInputMethod(on);
}

// ---------------------------------------------------------------- Control

RowsModel* Control::rows() const {
    if (kind_ == Kind::List) return static_cast<RowsModel*>(static_cast<QListView*>(w_)->model());
    return nullptr;
}

std::string Control::selectedText() const {
    if (kind_ != Kind::Edit) return {};
    return fromWidgetText(static_cast<QPlainTextEdit*>(w_)->textCursor().selectedText());
}

std::string Control::text() const {
    switch (kind_) {
    case Kind::Edit:
        return fromWidgetText(static_cast<QPlainTextEdit*>(w_)->toPlainText());
    case Kind::List: {
        const int i = index();
        return i < 0 ? std::string() : rows()->at(i);
    }
    case Kind::Combo:
        return s8(static_cast<QComboBox*>(w_)->currentText());
    case Kind::Label:
        return s8(static_cast<QLabel*>(w_)->text());
    case Kind::Button:
    case Kind::Radio:
    case Kind::Check:
        return s8(static_cast<QAbstractButton*>(w_)->text());
    case Kind::Picture:
        return {};
    }
    return {};
}

void Control::setText(const std::string& s) {
    switch (kind_) {
    case Kind::Edit: {
        auto* e = static_cast<QPlainTextEdit*>(w_);
        form_->silent_ = true;
        e->setPlainText(toWidgetText(s));
        form_->silent_ = false;
        break;
    }
    case Kind::Label:
        static_cast<QLabel*>(w_)->setText(q(s));
        break;
    case Kind::Button:
    case Kind::Radio:
    case Kind::Check:
        static_cast<QAbstractButton*>(w_)->setText(q(s));
        break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w_);
        const int i = c->findText(q(s), Qt::MatchExactly);
        if (i >= 0) setIndex(i);
        break;
    }
    case Kind::List:
    case Kind::Picture:
        break;
    }
}

void Control::setEnabled(bool on) { w_->setEnabled(on); }
bool Control::enabled() const { return w_->isEnabled(); }
void Control::setVisible(bool on) { w_->setVisible(on); }
bool Control::visible() const { return w_->isVisibleTo(form_); }
void Control::setFocus() { w_->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return w_->hasFocus(); }

namespace {
// Selection changes from code leave the box where it was scrolled.
void keepScroll(QPlainTextEdit* e, const std::function<void(QTextCursor&)>& change) {
    const int h = e->horizontalScrollBar()->value();
    const int v = e->verticalScrollBar()->value();
    QTextCursor c = e->textCursor();
    change(c);
    e->setTextCursor(c);
    e->horizontalScrollBar()->setValue(h);
    e->verticalScrollBar()->setValue(v);
}
}  // namespace

void Control::selectAll() {
    if (kind_ == Kind::Edit) keepScroll(static_cast<QPlainTextEdit*>(w_), [](QTextCursor& c) { c.select(QTextCursor::Document); });
}

void Control::clearSelection() {
    if (kind_ == Kind::Edit) {
        keepScroll(static_cast<QPlainTextEdit*>(w_), [](QTextCursor& c) { c.clearSelection(); });
    } else if (kind_ == Kind::List) {
        setIndex(-1);
    }
}

void Control::setFont(const std::string& face, int pixels) {
    // Fonts of controls live in their style sheets, as the form description
    // gives them: only the face and the size are replaced.
    QString sheet = w_->styleSheet();
    static const QRegularExpression kFontDecl(QStringLiteral("\\s*font-(family|size)\\s*:[^;]*;?"));
    sheet.remove(kFontDecl);
    w_->setStyleSheet(QStringLiteral("font-family: \"%1\"; font-size: %2px;")
                          .arg(QString::fromStdString(face))
                          .arg(pixels) +
                      (sheet.trimmed().isEmpty() ? QString() : QStringLiteral(" ") + sheet.trimmed()));
}

void Control::setDisplayOnly(bool on) {
    if (kind_ == Kind::Edit) static_cast<QPlainTextEdit*>(w_)->setReadOnly(on);
    w_->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    if (on && w_->hasFocus()) form_->client_->setFocus(Qt::OtherFocusReason);
}

void Control::setInputMethod(bool on) { w_->setAttribute(Qt::WA_InputMethodEnabled, on); }

int Control::count() const {
    if (kind_ == Kind::List) return rows()->size();
    if (kind_ == Kind::Combo) return static_cast<QComboBox*>(w_)->count();
    return 0;
}

std::string Control::item(int row) const {
    if (row < 0 || row >= count()) return {};
    if (kind_ == Kind::List) return rows()->at(row);
    return s8(static_cast<QComboBox*>(w_)->itemText(row));
}

void Control::addItem(const std::string& s) { insertItem(count(), s); }

void Control::insertItem(int row, const std::string& s) {
    form_->silent_ = true;
    if (kind_ == Kind::List) rows()->insert(row, s);
    else if (kind_ == Kind::Combo) static_cast<QComboBox*>(w_)->insertItem(row, q(s));
    form_->silent_ = false;
}

void Control::removeItem(int row) {
    form_->silent_ = true;
    if (kind_ == Kind::List) rows()->remove(row);
    else if (kind_ == Kind::Combo) static_cast<QComboBox*>(w_)->removeItem(row);
    form_->silent_ = false;
}

void Control::setItem(int row, const std::string& s) {
    if (kind_ == Kind::List) rows()->set(row, s);
    else if (kind_ == Kind::Combo && row >= 0 && row < count()) static_cast<QComboBox*>(w_)->setItemText(row, q(s));
}

void Control::setItems(const std::vector<std::string>& items) { setItems(std::vector<std::string>(items)); }

void Control::setItems(std::vector<std::string>&& items) {
    form_->silent_ = true;
    if (kind_ == Kind::List) {
        rows()->setAll(std::move(items));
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

void Control::clear() { setItems({}); }

int Control::index() const {
    if (kind_ == Kind::Combo) return static_cast<QComboBox*>(w_)->currentIndex();
    if (kind_ != Kind::List) return -1;
    auto* v = static_cast<QListView*>(w_);
    const QModelIndexList sel = v->selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void Control::setIndex(int row) {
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

int Control::topRow() const {
    if (kind_ != Kind::List) return 0;
    auto* v = static_cast<QListView*>(w_);
    const QModelIndex i = v->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

void Control::setTopRow(int row) {
    if (kind_ != Kind::List || row < 0 || row >= count()) return;
    auto* v = static_cast<QListView*>(w_);
    v->scrollTo(rows()->index(row), QAbstractItemView::PositionAtTop);
}

bool Control::checked() const {
    if (kind_ == Kind::Radio || kind_ == Kind::Check) return static_cast<QAbstractButton*>(w_)->isChecked();
    return false;
}

void Control::setChecked(bool on) {
    if (kind_ != Kind::Radio && kind_ != Kind::Check) return;
    auto* b = static_cast<QAbstractButton*>(w_);
    // An exclusive radio button cannot be switched off by itself.
    const bool excl = b->autoExclusive();
    if (!on) b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(excl);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(FormWindow* form, std::string name) : t_(std::make_unique<QTimer>()) {
    QObject::connect(t_.get(), &QTimer::timeout, form, [form, n = name + "_TIMER"] { form->fire(n); });
}
Timer::~Timer() = default;
void Timer::setInterval(int ms) { t_->setInterval(ms); }
int Timer::interval() const { return t_->interval(); }
void Timer::setEnabled(bool on) {
    if (!on) t_->stop();
    else if (!t_->isActive()) t_->start();
}
bool Timer::enabled() const { return t_->isActive(); }

}  // namespace plat
