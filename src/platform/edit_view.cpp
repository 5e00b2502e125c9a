#include "platform/edit_view.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace platform {

namespace {

const char* const kFromStart = "plat_fromStart";

bool fromStart(const QPlainTextEdit* e) { return e->property(kFromStart).toBool(); }

// The view back where it may stand. Qt lets a box scroll its last line out
// at the top when the line is taller than the box, and keeps that scroll when
// the text shrinks: the box then shows nothing, and a press in it lands
// below every line, which the editor hands on to the window behind.
void settleView(QPlainTextEdit* e)
{
    QScrollBar* v = e->verticalScrollBar();
    QScrollBar* h = e->horizontalScrollBar();
    const bool start = fromStart(e);
    const int lastLine = start ? 0 : std::max(0, e->document()->lineCount() - 1);
    if (v->value() > lastLine) v->setValue(lastLine);
    if (start && h->value() != h->minimum()) h->setValue(h->minimum());
}

}  // namespace

bool isOneLineBox(const QPlainTextEdit* e)
{
    const double inside = e->contentsRect().height() - 2 * e->document()->documentMargin();
    return inside < 2 * QFontMetricsF(e->font()).lineSpacing();
}

void keepViewOnText(QPlainTextEdit* e)
{
    QObject::connect(e->verticalScrollBar(), &QScrollBar::valueChanged, e, [e] { settleView(e); });
    QObject::connect(e->horizontalScrollBar(), &QScrollBar::valueChanged, e, [e] { settleView(e); });
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] { settleView(e); });
}

void showFromStart(QPlainTextEdit* e)
{
    e->setProperty(kFromStart, true);
    settleView(e);
}

bool showsFromStart(const QPlainTextEdit* e) { return fromStart(e); }

void viewFollowsUser(QPlainTextEdit* e) { e->setProperty(kFromStart, false); }

}  // namespace platform
