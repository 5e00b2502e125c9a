/*
 * Carries a press of a copy button through to the clipboard. The button's row supplies the
 * question and the source number, the user's answer decides whether to go on, and the picture is
 * then built from the window's own surface. Source number and title travel through the session, so
 * copyCommand sets them before FORM10_START reads them.
 */
#include "present/copy/copy_command.h"

#include <array>
#include <string>

#include "present/chart_title.h"
#include "present/copy/copy_picture.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace present::copy {

using records::ReportOptions;
using records::Session;

namespace {

constexpr const char* kDifference = "差のプロットのグラフをクリップ・ボードにコピーします。";
constexpr const char* kResidual = "残差プロットのグラフをクリップ・ボードにコピーします。";
constexpr const char* kScatter = "散布図をクリップ・ボードにコピーします。";
constexpr const char* kPreview = "現在表示されている印刷プレビューをクリップ・ボードにコピーします。";

// Row n must stand at index n - 1, because copyRow looks up by position and does not read the row
// field.
const std::array<CopyRow, 8> kRows{{
    {1, "BUTTON46", kDifference, true, 1},
    {2, "BUTTON47", kResidual, true, 2},
    {3, "BUTTON48", kScatter, true, 3},
    {4, "BUTTON49", kDifference, false, 4},
    {5, "BUTTON50", kResidual, false, 5},
    {6, "BUTTON51", kScatter, false, 6},
    {7, "BUTTON62", kPreview, false, 7},
    {8, "BUTTON70", kPreview, false, 8},
}};

}  // namespace

const CopyRow* copyRow(int row)
{
    if (row < 1 || row > int(kRows.size())) return nullptr;
    return &kRows[size_t(row - 1)];
}

void copyCommand(platform::FormWindow& w, platform::Canvas* canvas, Session& s, int row, const CopyCheck& check)
{
    const CopyRow* r = copyRow(row);
    if (!r) return;
    if (check && !check()) return;
    const std::string question = std::string(r->firstLine) + std::string(6, ' ') + "\r\nよろしいですか？";
    // The clipboard is emptied only after a Yes, so any other answer keeps what the user had
    // there.
    if (platform::msgBox(&w, question, "COPY", platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;
    platform::clearClipboard();
    // The other rows leave GRAPH_TITLE_TEXT alone, so rows 4 to 6 print the title it already
    // holds.
    if (r->storesTitle) s.graphWindow.GRAPH_TITLE_TEXT = present::chartTitleInForce(w, s);
    w.setTopMost(true);
    s.app.COPY_SOURCE = r->source;
    FORM10_START(s, w, canvas);
}

void FORM10_START(Session& s, platform::FormWindow& source, platform::Canvas* canvas)
{
    const CopySource* row = copySource(s.app.COPY_SOURCE);
    if (!row) return;
    source.setTopMost(true);
    if (canvas) canvas->flush();
    // A copy, since the preview rows of the shared table have no content rectangle and get one
    // from the current page frame.
    CopySource from = *row;
    if (from.panel.isEmpty()) {
        const ReportOptions& o = s.report;
        from.content = previewContent(o.PAGE_FRAME_LEFT, o.PAGE_FRAME_TOP, o.PAGE_FRAME_RIGHT, o.PAGE_FRAME_BOTTOM);
    }
    const std::string& title = s.graphWindow.GRAPH_TITLE_TEXT;
    const QImage picture = copyPicture(from, source.surface(), title);
    platform::setClipboardImage(clipboardBitmap(from, picture, title));
}

void installCopyButton(platform::FormWindow& w, Session& s, int row, CopyCheck check,
                       std::function<platform::Canvas*()> canvas)
{
    const CopyRow* r = copyRow(row);
    if (!r) return;
    // Window and session are captured by reference and must outlive the handler. The canvas is
    // asked for at each press, not at registration.
    w.on(std::string(r->button) + "_ON", [&w, &s, row, check = std::move(check), canvas = std::move(canvas)] {
        copyCommand(w, canvas ? canvas() : nullptr, s, row, check);
    });
}

}  // namespace present::copy
