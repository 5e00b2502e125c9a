#pragma once
// A program window: a fixed client area with a persistent drawing surface,
// the stock controls of its .ui description found by name, and events routed
// to handlers named <CONTROL>_<EVENT>.
#include <QAbstractListModel>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/surface_changes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QListView;
class QMenuBar;
class QPlainTextEdit;
class QTimer;
class QVBoxLayout;
class QWindow;

namespace platform {

class FormWindow;

// What a handler receives. Mouse events fill x/y (client pixels) and button
// (1 left, 2 right, 4 middle); QUERYCLOSE handlers set cancel to refuse.
struct Event {
    std::string name;  // e.g. "EDIT8_CHANGE"
    int x = 0;
    int y = 0;
    int button = 0;
    bool cancel = false;
};

using Handler = std::function<void(Event&)>;

// How a fill of many rows runs body(from, to) over rows 0..n-1: in parts
// side by side when the caller's rows are each written on their own, from
// nothing another row writes; each row is written once, by one part.
using RowParts = std::function<void(std::size_t n, const std::function<void(std::size_t, std::size_t)>& body)>;

// Rows of a list box. Plain vector storage with one reset per bulk fill, so
// tens of thousands of rows load at once; rows are kept as the program's
// texts and become display texts only when the view shows them.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks for the index of every row each time it lays the rows
    // out: answered here without the calls back through rowCount and
    // columnCount of the stock one.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void append(std::string s);
    void insert(int row, std::string s);
    void remove(int row);
    void set(int row, std::string s);
    // Both fills give true when the rows kept their count and their last
    // row: the rows that differ are then changed where they stand, with no
    // reset for the view to lay the list out again after, and the caller
    // clears the selection as a reset would. Rows written alike cost only
    // their comparison.
    bool setAll(const std::vector<std::string>& rows);  // copies only the rows that differ
    bool setAll(std::vector<std::string>&& rows);
    // Like setAll with `n` rows, each written by `fill` into a string the
    // list may have held before (its room is used again). `parts` runs the
    // writing over the rows (RowParts); unset, row after row.
    bool fillAll(std::size_t n, const std::function<void(std::size_t, std::string&)>& fill,
                 const RowParts& parts = {});
    void clear();
    const std::string& at(int row) const { return rows_[static_cast<size_t>(row)]; }
    const std::vector<std::string>& all() const { return rows_; }
    int size() const { return static_cast<int>(rows_.size()); }
    // Changes with every change of the rows and is never the same for two
    // states of any list of the run: what was worked out from the rows at
    // one revision still holds while the list is at it.
    std::uint64_t revision() const { return revision_; }

private:
    void changed();
    bool keepsLayout(std::size_t n, const std::string& last) const;
    void changedRows(std::size_t first, std::size_t last);
    template <class Rows>
    bool setAllFrom(Rows&& rows);
    std::vector<std::string> rows_;
    std::uint64_t revision_ = 0;
};

enum class Kind { Button, Edit, List, Combo, Radio, Check, Label, Picture };

// A handle on one control of a form, with the program's semantics: writes from
// code never raise the control's change or click event.
class Control {
public:
    Control(FormWindow* form, QWidget* w, Kind kind, std::string name)
        : form_(form), w_(w), kind_(kind), name_(std::move(name))
    {
    }

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    QWidget* widget() const { return w_; }

    // Edit boxes: the text as the program sees it, the Enter key's line
    // breaks as "\r\n", those a paste brought as "\n" (platform/edit_text.h).
    // Lists and combos: the selected row's text. Others: the caption. An
    // edit box shows a text set from its start.
    std::string text() const;
    void setText(const std::string& s);
    // Edit boxes, in the handler of a change the user made: the text that
    // change put into the box (the key's, the input method's, a paste's),
    // whatever the box held before it; empty for a change that only took
    // characters out.
    std::string textPutIn() const;

    // Face and character height in pixels of the control's text; the other
    // style declarations of its description (bold, underline) stay.
    void setFont(const std::string& face, int pixels);

    // Edit boxes: setText on one line, in the box's own size, or when the
    // text is wider than the box in the largest smaller size that shows it
    // whole (down to kSmallestWholeText pixels). A box of values (the
    // property wholeValue of its description) shows every text so.
    static constexpr int kSmallestWholeText = 6;
    void setTextWhole(const std::string& s);

    void setEnabled(bool on);
    bool enabled() const;
    void setVisible(bool on);
    bool visible() const;
    void setFocus();
    bool hasFocus() const;

    // Edit boxes.
    void selectAll();  // neither of these scrolls the box
    std::string selectedText() const;
    void clearSelection();         // also: list with no selected row
    void caretToEnd();             // the caret after the last character, nothing selected, not scrolled
    void setDisplayOnly(bool on);  // read-only and never takes the focus
    void setInputMethod(bool on);  // best effort: conversion mode is the IME's
    // Where the caret stands, as an offset into text() (a line break counts
    // its CR and LF); setCaret puts it there, nothing selected.
    std::size_t caret() const;
    void setCaret(std::size_t at);

    // Lists and combos (one family: rows of text with a selected index).
    int count() const;
    std::string item(int row) const;
    // Lists: every row, without a copy (valid until the rows change), and the
    // revision of the rows (see RowsModel::revision); other kinds: nothing, 0.
    const std::vector<std::string>& items() const;
    std::uint64_t revision() const;
    void addItem(const std::string& s);
    void insertItem(int row, const std::string& s);
    void removeItem(int row);
    void setItem(int row, const std::string& s);
    void setItems(const std::vector<std::string>& rows);
    void setItems(std::vector<std::string>&& rows);
    // Lists: `count` rows, row i written by `row(i, text)` into a string of
    // the list's own, emptied first (the room of the rows it held is used
    // again), through `parts` when given. Other kinds: nothing.
    void setItems(std::size_t count, const std::function<void(std::size_t, std::string&)>& row,
                  const RowParts& parts = {});
    void clear();
    int index() const;        // -1 when nothing is selected
    void setIndex(int row);   // raises no event
    int topRow() const;       // lists
    void setTopRow(int row);  // lists

    // Radio and check boxes.
    bool checked() const;
    void setChecked(bool on);  // raises no event

private:
    RowsModel* rows() const;
    void forgetSelection();
    void fitWhole();
    FormWindow* form_;
    QWidget* w_;
    Kind kind_;
    std::string name_;
};

// A timer control: ticks raise <NAME>_TIMER. Starting a running timer does
// not restart its interval.
class Timer {
public:
    Timer(FormWindow* form, std::string name);
    ~Timer();
    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool on);
    bool enabled() const;

private:
    std::unique_ptr<QTimer> t_;
};

class Client;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* owner = nullptr);
    ~FormWindow() override;

    // Builds the controls from a form description compiled from .ui:
    //   Ui::MAINFORM ui; window.setupForm(ui);
    template <class Ui>
    void setupForm(Ui& ui)
    {
        ui.setupUi(clientWidget());
        adoptForm();
    }
    // For forms built in code: call after the children exist on clientWidget().
    void adoptForm();

    QWidget* clientWidget() const;
    const std::string& formName() const { return formName_; }
    QSize clientSize() const;
    void setClientSize(QSize s);  // also resizes the surface, keeping its content

    // The drawing surface. Drawing may happen at any time; markDirty shows it at
    // the next repaint, flushSurface at once. Without a rectangle both repaint
    // only the pixels that differ from what the screen was last given.
    QImage& surface() { return surface_; }
    void markDirty(const QRect& r = {});
    void flushSurface();

    // Handlers: on("BUTTON1_ON", fn). A handler runs alone: events raised while
    // it runs are handed out after it returns.
    void on(const std::string& event, Handler fn);
    void on(const std::string& event, std::function<void()> fn);
    bool hasHandler(const std::string& event) const;
    // Raises an event as the platform would; inside a handler it waits its turn.
    void fire(const std::string& event);
    void fire(Event ev);
    // Runs a handler at once, also inside another: for what the program's own
    // code causes directly, as creating a window runs its START.
    void runNow(const std::string& event);
    // Runs <FORM>_START, then shows the window.
    void open();

    // The window's gate: asked before the handler of each event handed out,
    // whoever raised it, and before the handler of a close request; false
    // ends the event there (a close request then keeps the window). A window
    // whose boxes hold what the user left in them without Enter judges it
    // here, once, for every command alike. A check box or option button
    // whose click the gate ends shows the choice it had before the click.
    using Gate = std::function<bool(const Event&)>;
    void setGate(Gate gate) { gate_ = std::move(gate); }
    // Told the name of an edit box each time the program writes its text
    // (the user's changes raise <BOX>_CHANGE instead).
    void watchProgramWrites(std::function<void(const std::string&)> fn) { programWrites_ = std::move(fn); }

    Control& control(const std::string& name);
    Control& operator[](const std::string& name) { return control(name); }
    bool hasControl(const std::string& name) const;
    std::vector<std::string> controlNames() const;

    Timer& timer(const std::string& name);  // created on first use

    // A command directly on the menu bar; choosing it raises <NAME>_ON.
    void addMenuCommand(const std::string& name, const std::string& caption);
    QMenuBar* menuBar() const { return menuBar_; }

    // The close box switch. Every close request from outside the program goes
    // to <FORM>_QUERYCLOSE whichever way it arrives (the close box, a window
    // manager's keys or menu, another program), as a command of the user's
    // in its turn: after every event the X server sent before it, the keys
    // typed before it among them, and after a handler that runs.
    void setCloseBoxEnabled(bool on);
    bool closeBoxEnabled() const { return closeBox_; }
    // The boxes a window's frame asks a window manager for; none asks for a
    // maximise box, as every window keeps its size. A window the user must
    // answer (CloseOnly, None) also comes back at once should a manager
    // minimise it all the same (openbox draws its boxes on every caption bar
    // whatever the window asks, and a task bar or another program may ask
    // it): the program never waits on a window nobody can see.
    enum class FrameBoxes {
        MinimiseAndClose,  // a caption with the system menu, a minimise box and the close box
        CloseOnly,         // a caption with the system menu and the close box
        None,              // left only through its own buttons: see leaveOnlyByOwnButtons
    };
    void setFrameBoxes(FrameBoxes boxes);
    // A window left only through its own buttons: its frame offers no close,
    // minimise or maximise box under any window manager (nor a caption bar,
    // on which openbox draws them whatever the window allows), and it comes
    // back at once should a manager hide it still (from its keyboard or its
    // menus). A close request that still comes goes to <FORM>_QUERYCLOSE.
    void leaveOnlyByOwnButtons() { setFrameBoxes(FrameBoxes::None); }
    bool leftOnlyByOwnButtons() const { return ownButtonsOnly_; }
    // Minimised by a window manager, the window is shown again at once.
    bool keptInSight() const { return keptInSight_; }
    // Closes from code without raising QUERYCLOSE (so does close() inside a handler).
    void unload();

    // A disabled window takes no user input (its close box included); its
    // controls keep their look and the windows it owns stay usable. Never use
    // QWidget::setEnabled on a window: Qt disables its owned windows too.
    void setWindowEnabled(bool on);
    bool windowEnabled() const { return inputEnabled_; }
    // Whether the user can act on the window now: not while it is disabled
    // or shows its busy pointer, while a long command holds input back, or
    // while a modal box is up. The rule holds for every way in: the mouse,
    // the keyboard, assistive technology and events posted meanwhile. What
    // the program itself raises (focus moves, START, timers) is not held.
    bool takesInput() const;

    // A window the program does not place itself opens centred on its owner
    // (the first time it is shown), never at the desktop's corner.

    // Top-most: best effort (window managers may ignore it); raises the window.
    void setTopMost(bool on);
    // Shown again after it was hidden, the window waits for a window manager
    // to have done with the hiding first.
    void setVisible(bool visible) override;
    void setInputMethod(bool on);  // for every edit box of the window
    void takeFocus();              // the window itself, no control, has the focus

    static std::vector<FormWindow*> allWindows();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Client;
    friend class Control;
    friend class ControlAccess;
    friend void dispatchQueue();
    // The pointer is switched only through the guard of platform/busy_pointer.h.
    friend class BusyPointer;
    friend void normalPointer(FormWindow&);
    void setBusyCursor(bool on);
    // An event that the user caused: dropped while the window takes no input,
    // and again when it is handed out after a running handler.
    void userEvent(Event ev);
    void userEvent(const std::string& event);
    void rememberChoice(QAbstractButton* b);
    void restoreChoice(QAbstractButton* b);
    // The gate has ended `ev`: the control it came from shows what it showed.
    void gateEnded(const Event& ev);
    void clientMouse(QEvent* e);
    void wrap(QWidget* w, Kind kind);
    void wireEdit(QPlainTextEdit* e, const std::string& name);
    void wireList(QListView* v, const std::string& name);
    bool listKey(QListView* v, QKeyEvent* k);
    void showSurfaceChanges();
    void placeOverOwner();
    // One window flag on or off, a shown window kept as it is.
    void changeWindowFlag(Qt::WindowType flag, bool on);
    // The window manager is told the window's layer once it has mapped the
    // window shown now.
    void tellLayerWhenMapped();
    // Shown again after a window manager minimised a window kept in sight.
    void bringBack();
    // A close request from outside the program, taken in turn as the user's
    // command: the gate, then <FORM>_QUERYCLOSE, then the close unless refused.
    void closeAskedFromOutside();

    Client* client_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QImage surface_;
    ShownSurface shown_;         // the surface as last handed to the screen
    bool surfaceStale_ = false;  // markDirty() waits for the next update request
    QColor back_;
    std::string formName_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, std::unique_ptr<Control>> controls_;
    std::map<QObject*, std::string> nameOf_;
    std::map<std::string, std::unique_ptr<Timer>> timers_;
    bool closeBox_ = true;
    bool ownButtonsOnly_ = false;
    bool keptInSight_ = false;
    bool unloading_ = false;
    bool inputEnabled_ = true;
    bool busy_ = false;    // the busy pointer shows
    bool placed_ = false;  // shown once: where it stands is the user's or the program's
    bool pressed_ = false;
    bool silent_ = false;  // program writes in progress
    Gate gate_;
    std::function<void(const std::string&)> programWrites_;
    int listEventGen_ = 0;
    // Set when the window goes behind another, or is shown without coming
    // to the front: the control that then held its focus, which gets it back
    // with the window without moving it.
    bool behind_ = false;
    QPointer<QWidget> behindFocus_;
    // The native window whose focus moves are watched while it is behind.
    QPointer<QWindow> watchedWindow_;
    void focusMovedBehind();
    QPointer<QWindow> layerWatched_;  // the native window whose mapping is watched
    bool layerToTell_ = false;
};

void dispatchQueue();

// An error escaping a handler ends that handler; this decides what the user is
// told. Default: a message box with the error text.
void setHandlerErrorReporter(std::function<void(FormWindow*, const std::string&)> fn);
// True while any handler is running.
bool handlerRunning();

}  // namespace platform
