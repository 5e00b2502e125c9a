/*
 * Shows message boxes and file dialogs over the window that is in front, or answers them from a
 * script without showing anything. Each public call first looks at the shared DialogScript; when
 * it is active, the request is recorded and a queued answer or file is returned. Otherwise the
 * owner's form is flushed, a Qt dialog is built and kept on top, and its modal result is turned
 * into an Answer or an optional path.
 */
#include "platform/dialogs.h"

#include "platform/form_window.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

namespace platform {

// One script for the whole process, made on first use; the message and file functions here all
// consult it.
DialogScript& dialogScript()
{
    static DialogScript s;
    return s;
}

Answer DialogScript::answer(ShownBox box, Answer whenNone)
{
    shown.push_back(std::move(box));
    // The callback gets a copy, so its argument stays valid even if it opens another box and shown
    // grows. It runs before the answer is taken: it can still queue one, and a box opened inside
    // it takes its answer first.
    if (whileShown) whileShown(ShownBox(shown.back()));
    if (answers.empty()) return whenNone;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void flushOwner(QWidget* owner)
{
    // Walks up from the owner, and from the window the box will stand over, to the nearest
    // FormWindow of each. The break ends only the walk, so the second start is still tried; a null
    // start is skipped.
    for (QWidget* held : {owner, shownOver(owner)})
        for (QWidget* w = held; w; w = w->parentWidget())
            if (auto* f = qobject_cast<FormWindow*>(w)) {
                f->flushSurface();
                break;
            }
}

// Picks the parent for a box. A stay-on-top window would cover a box parented elsewhere, so those
// are tried first: the owner's own window, the active window, then the other forms. Failing these
// it is the owner's window if visible, else the owner as given, which may be null.
QWidget* shownOver(QWidget* owner)
{
    QWidget* own = owner ? owner->window() : nullptr;
    // Accepts null, since there may be no active window. Tooltips are passed over even when they
    // carry the stay-on-top flag.
    auto keptInFront = [](QWidget* w) {
        return w && w->isVisible() && w->windowType() != Qt::ToolTip && (w->windowFlags() & Qt::WindowStaysOnTopHint);
    };
    if (keptInFront(own)) return own;
    if (keptInFront(QApplication::activeWindow())) return QApplication::activeWindow();
    // The one made last, which is in front of those made before it.
    QWidget* front = nullptr;
    for (FormWindow* w : FormWindow::allWindows())
        if (keptInFront(w)) front = w;
    if (front) return front;
    return own && own->isVisible() ? own : owner;
}

// Call this before the box is shown: Qt hides a visible window when its flags change.
void keepInFront(QWidget& box) { box.setWindowFlag(Qt::WindowStaysOnTopHint, true); }

namespace {

// The scripted answer when none is queued; it matches the default button msgBox gives the real
// box.
Answer firstButton(Buttons b) { return b == Buttons::YesNo || b == Buttons::YesNoCancel ? Answer::Yes : Answer::OK; }

// "*.CSV" -> "*.CSV *.csv"; "*.*" -> "*".
QString patterns(const QString& p)
{
    QStringList out;
    for (const QString& one : p.split(QRegularExpression("[;\\s]+"), Qt::SkipEmptyParts)) {
        if (one == QLatin1String("*.*") || one == QLatin1String("*")) {
            out << QStringLiteral("*");
            continue;
        }
        // Adds upper and lower case forms for file systems where case matters, without repeats:
        // "*.Csv" gives "*.Csv *.CSV *.csv".
        for (const QString& v : {one, one.toUpper(), one.toLower()})
            if (!out.contains(v)) out << v;
    }
    return out.join(' ');
}

}  // namespace

std::string qtFilter(const std::string& programFilter)
{
    // Entries are "description(pattern)" separated by ";" outside parentheses.
    const QString f = QString::fromStdString(programFilter);
    QStringList entries;
    QString cur;
    int depth = 0;
    for (QChar c : f) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // A semicolon inside parentheses separates patterns and stays in the entry. Testing for
        // zero or less lets an entry with a stray ")" still end here, and the reset keeps its
        // count out of the next one.
        if (c == ';' && depth <= 0) {
            entries << cur;
            cur.clear();
            depth = 0;
            continue;
        }
        cur += c;
    }
    // The last entry has no semicolon after it, so it is added here; an empty filter adds nothing.
    if (!cur.isEmpty()) entries << cur;
    QStringList out;
    for (const QString& e : entries) {
        // The last pair of parentheses holds the pattern, so a description may have its own: "Data
        // (old)(*.dat)" splits after "(old)".
        const int open = e.lastIndexOf('(');
        const int close = e.lastIndexOf(')');
        if (open < 0 || close < open) {
            out << e.trimmed() + QStringLiteral(" (*)");
            continue;
        }
        out << e.left(open).trimmed() + QStringLiteral(" (") + patterns(e.mid(open + 1, close - open - 1)) + ')';
    }
    return out.join(QStringLiteral(";;")).toStdString();
}

Answer msgBox(QWidget* owner, const std::string& text, const std::string& title, Buttons buttons, Icon icon)
{
    DialogScript& s = dialogScript();
    // Returns before any widget is made, so a scripted run never enters a modal loop.
    if (s.active) return s.answer({"message", title, text, buttons, icon, {}, {}}, firstButton(buttons));
    // Has to come before exec, which does not return until the box is closed.
    flushOwner(owner);
    QMessageBox box(shownOver(owner));
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    // Without this Qt guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton def = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::OK: set = QMessageBox::Ok; break;
    case Buttons::OKCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        def = QMessageBox::Yes;
        break;
    case Buttons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        def = QMessageBox::Yes;
        break;
    }
    box.setStandardButtons(set);
    box.setDefaultButton(def);
    box.setWindowModality(Qt::ApplicationModal);
    keepInFront(box);
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::OK;
    default:
        // Closed by Escape or the title bar: the box's cancel answer.
        if (buttons == Buttons::YesNo) return Answer::No;
        if (buttons == Buttons::OK) return Answer::OK;
        return Answer::Cancel;
    }
}

namespace {

// The file counterpart of DialogScript::answer, fed from files instead of answers. The filter is
// recorded in the program's own form, before qtFilter, and an empty queue gives the same result as
// a cancelled dialog.
std::optional<std::string> scriptedFile(const char* kind, const std::string& title, const std::string& filter,
                                        const std::string& folder, const std::string& name = {},
                                        bool asksReplace = false)
{
    DialogScript& s = dialogScript();
    s.shown.push_back({kind, title, filter, Buttons::OKCancel, Icon::None, folder, name, asksReplace});
    if (s.whileShown) s.whileShown(ShownBox(s.shown.back()));
    if (s.files.empty()) return std::nullopt;
    auto f = s.files.front();
    s.files.pop_front();
    return f;
}

}  // namespace

namespace {

// Qt's own file dialog writes its sizes and dates in the desktop's locale
// whatever the program's is (only its types follow the program's). Both are
// written again in the program's locale.
class InProgramLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the displayed text of the size column (1) and the date column (3) is replaced.
        // Other roles, other columns and the size of a folder fall through to the base model.
        if (role == Qt::DisplayRole)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                // A folder has no size to show.
                if (index.column() == 1 && !files->isDir(source))
                    return QLocale().formattedDataSize(files->size(source));
                if (index.column() == 3) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            }
        return QIdentityProxyModel::data(index, role);
    }
};

std::optional<std::string> runFileDialog(QFileDialog& dialog)
{
    // Cancelling, an empty selection and an empty path all come back as nullopt, so callers have
    // one case to handle.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString p = dialog.selectedFiles().constFirst();
    if (p.isEmpty()) return std::nullopt;
    return p.toStdString();
}

}  // namespace

// The caller owns the dialog although it also has a Qt parent, so it must be released before that
// parent is destroyed. The start may be a folder or a folder with a file name.
std::unique_ptr<QFileDialog> fileDialog(QWidget* owner, const std::string& title, const std::string& start,
                                        const std::string& filter, QFileDialog::AcceptMode mode,
                                        QFileDialog::Options options)
{
    auto d = std::make_unique<QFileDialog>(shownOver(owner), QString::fromStdString(title), QString::fromStdString(start),
                                           QString::fromStdString(qtFilter(filter)));
    keepInFront(*d);
    d->setAcceptMode(mode);
    // Opening requires a file that exists; saving must also accept a name that does not exist yet.
    d->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d->setOptions(options);
    // A desktop's own dialog (when the desktop offers one) keeps its sizes and
    // dates.
    d->setProxyModel(new InProgramLocale(d.get()));
    // Qt sizes the detail view's columns once, for English texts; written in
    // Japanese they were cut short. Each column follows its longest text as
    // the model fills it in (on a thread of its own, folder after folder) and
    // the name has what is left. Set after the proxy, which lays the columns
    // out afresh.
    if (auto* view = d->findChild<QTreeView*>()) {
        QHeaderView* header = view->header();
        // The mode for all columns goes first, as it would otherwise overwrite the stretch given
        // to column 0.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return d;
}

std::optional<std::string> openFileDialog(QWidget* owner, const std::string& title, const std::string& folder,
                                          const std::string& filter)
{
    if (dialogScript().active) return scriptedFile("open", title, filter, folder);
    flushOwner(owner);
    // The temporary dialog lives until the end of this statement, so it outlasts exec, and the
    // path is returned as a separate string.
    return runFileDialog(*fileDialog(owner, title, folder, filter, QFileDialog::AcceptOpen, {}));
}

std::optional<std::string> saveFileDialog(QWidget* owner, const std::string& title, const std::string& folder,
                                          const std::string& filter, const std::string& fileName,
                                          ReplaceQuestion replace)
{
    const bool dialogAsks = replace == ReplaceQuestion::Dialog;
    if (dialogScript().active) return scriptedFile("save", title, filter, folder, fileName, dialogAsks);
    flushOwner(owner);
    QString start = QString::fromStdString(folder);
    // Joins with exactly one added slash where needed: "/data" and "a.csv" give "/data/a.csv", and
    // "/data/" gives the same. With no folder the name stands alone; with no name the dialog
    // starts at the folder.
    if (!fileName.empty())
        start = start.isEmpty() ? QString::fromStdString(fileName)
                                : start + (start.endsWith('/') ? "" : "/") + QString::fromStdString(fileName);
    // Unless the dialog is to ask, an existing file's path is returned without a replace question,
    // which leaves that to the caller.
    return runFileDialog(*fileDialog(owner, title, start.toStdString(), filter, QFileDialog::AcceptSave,
                                     dialogAsks ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite));
}

}  // namespace platform
