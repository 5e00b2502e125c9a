#include "windows/preview/title_window.h"

#include "present/file_text.h"
#include "present/write_failure.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "platform/captions.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "present/plot/bevel.h"
#include "windows/preview/page_dispatch.h"
#include "present/pages/title_block.h"
#include "present/plot/palette.h"

namespace windows::preview {

using present::pages::PageSpec;
using present::pages::TitleTriple;
using present::pages::pageSlot;
using present::pages::readTitleTriple;

namespace {

const platform::Caption kCaptions[] = {
    {"BUTTON73", present::plot::kMinchoFace, 16, "CLEAR"}, {"BUTTON74", present::plot::kMinchoFace, 16, "CLEAR"},
    {"RADIO22", present::plot::kMinchoFace, 14, "大"},     {"RADIO23", present::plot::kMinchoFace, 14, "中"},
    {"RADIO24", present::plot::kMinchoFace, 14, "小"},
};

// The two line boxes as a family: each hands the focus to the other, and
// each has its CLEAR button and question.
struct LineBox {
    const char* box;
    const char* other;
    const char* clearButton;
    const char* clearQuestion;
};
const LineBox kBoxes[] = {
    {"EDIT57", "EDIT58", "BUTTON73", "１行目の入力内容を消去します。　よろしいですか？　　　　　"},
    {"EDIT58", "EDIT57", "BUTTON74", "２行目の入力内容を消去します。　よろしいですか？　　　　　"},
};

struct SizeRadio {
    const char* radio;
    int size;
};
const SizeRadio kSizes[] = {{"RADIO22", 18}, {"RADIO23", 16}, {"RADIO24", 14}};

// Remarks on the pages whose slot says so, titles on the others.
struct Wording {
    const char* caption;
    const char* label;
    const char* hint;
};
const Wording kRemarks{"備考入力", "備   考 ：", "  * 上記にグラフの備考を入力して下さい"};
const Wording kTitles{"タイトル入力", "タイトル：", "  * 上記にグラフのタイトルを入力して下さい"};

void setBoxSize(TitleWindow& w, int size)
{
    for (const LineBox& b : kBoxes) w.control(b.box).setFont(present::plot::kMinchoFace, size);
}

void etched(TitleWindow& w, double x, double y, int size, const char* text)
{
    platform::SurfaceCanvas& c = w.canvas();
    c.setFont(QString::fromUtf8(present::plot::kMinchoFace), size);
    present::plot::etchedText(c, x, y, QString::fromUtf8(text), present::plot::palette::black());
    c.flush();
    w.markDirty();
}

// Enter in a line box: the line break out again and the focus to the other
// box; a line with nothing in it keeps its break and the focus.
void lineEntered(TitleWindow& w, const LineBox& b)
{
    if (!present::screenFileText(w, w.linesTold, b.box)) return;
    platform::Control& box = w.control(b.box);
    const auto line = platform::splitCommit(box.text(), platform::CommitBlanks::TrimRight);
    if (!line || numeric::isBlank(*line)) return;
    box.setText(*line);
    w.control(b.other).setFocus();
}

void clearClicked(TitleWindow& w, const LineBox& b)
{
    if (platform::msgBox(&w, b.clearQuestion, "CLEAR", platform::Buttons::YesNo, platform::Icon::Question) ==
        platform::Answer::Yes)
        w.control(b.box).setText("");
}

void sizeClicked(TitleWindow& w, const SizeRadio& r)
{
    w.s.report.TITLE_FONT_SIZE = r.size;
    setBoxSize(w, r.size);
}

platform::FormWindow* previewOf(records::Session& s, int page)
{
    return page < 7 ? s.windows.FORM12_OBJECT.data() : s.windows.FORM14_OBJECT.data();
}

}  // namespace

TitleWindow::TitleWindow(records::Session& session, QWidget* owner) : platform::FormWindow(owner), s(session)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("タイトル入力"));
    // The one window the user can answer while its preview waits, left by
    // its close box: never minimised out of sight.
    setFrameBoxes(FrameBoxes::CloseOnly);
    TitleWindow* w = this;
    on("FORM13_START", [w] { FORM13_START(*w); });
    // A line that holds a character the title file cannot hold is told at
    // its Enter or the window's next command, never at its key.
    setGate([w](const platform::Event& e) {
        static constexpr const char* kLines[] = {"EDIT57", "EDIT58"};
        present::tellUnheldAtGate(*w, w->linesTold, e, kLines, {});
        return true;
    });
    on("FORM13_QUERYCLOSE", [w](platform::Event& ev) {
        // A line the title file cannot hold stays in its box to be mended.
        for (const LineBox& b : kBoxes)
            if (!present::heldForStoring(*w, w->linesTold, b.box)) {
                ev.cancel = true;
                return;
            }
        FORM13_QUERYCLOSE(*w);
    });
    for (const LineBox& b : kBoxes) {
        on(std::string(b.box) + "_CHANGE", [w, &b] { lineEntered(*w, b); });
        on(std::string(b.box) + "_SETFOCUS", [w] { w->setInputMethod(true); });
        on(std::string(b.clearButton) + "_ON", [w, &b] { clearClicked(*w, b); });
    }
    for (const SizeRadio& r : kSizes) on(std::string(r.radio) + "_ON", [w, &r] { sizeClicked(*w, r); });
}

TitleWindow::~TitleWindow() = default;

platform::SurfaceCanvas& TitleWindow::canvas()
{
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

TitleWindow* openTitleWindow(records::Session& s)
{
    if (auto* open = dynamic_cast<TitleWindow*>(s.windows.FORM13_OBJECT.data())) return open;
    auto* w = new TitleWindow(s, previewOf(s, s.report.PAGE_NO));
    s.windows.FORM13_OBJECT = w;
    w->runNow("FORM13_START");
    return w;
}

void FORM13_START(TitleWindow& w)
{
    records::Session& s = w.s;
    const int page = s.report.PAGE_NO;
    w.canvas().clear(present::plot::windowColour());
    w.setTopMost(true);
    setBoxSize(w, 18);
    w.control("EDIT57").setFocus();
    etched(w, 483, 86, 14, "フォントサイズ：");
    platform::setCaptions(w, kCaptions);
    w.control("RADIO22").setChecked(true);

    const PageSpec* slot = pageSlot(page);
    const Wording& words = slot && slot->remarks ? kRemarks : kTitles;
    etched(w, 15, 12, 18, words.label);
    etched(w, 15, 72, 16, words.hint);
    w.setWindowTitle(QString::fromUtf8(words.caption));

    const TitleTriple t = readTitleTriple(&s.store, s.hdiPath(), page);
    // The size read as the printed page reads it, so the window shows the
    // size the page prints; a blank size opens on 18.
    const int size = present::pages::storedTitleSize(t.sizeText).value_or(present::pages::kTitleSizes[0]);
    for (const SizeRadio& r : kSizes)
        if (r.size == size) w.control(r.radio).setChecked(true);
    s.report.TITLE_FONT_SIZE = size;
    setBoxSize(w, size);
    w.control("EDIT57").setText(numeric::trimRight(t.line1));
    w.control("EDIT58").setText(numeric::trimRight(t.line2));
}

void FORM13_QUERYCLOSE(TitleWindow& w)
{
    records::Session& s = w.s;
    const int page = s.report.PAGE_NO;
    const files::TitleTripleFields f = files::titleTripleFields(page);
    if (f.LINE1 > 0) {
        const files::TitleUpdate u =
            s.store.updateTitles(s.hdiPath(), {{f.LINE1, files::titleLine(w.control("EDIT57").text(), true)},
                                               {f.LINE2, files::titleLine(w.control("EDIT58").text(), true)},
                                               {f.FONT_SIZE, std::to_string(s.report.TITLE_FONT_SIZE)}});
        // The window closes all the same: the preview must not stay disabled.
        if (!u.write) present::reportWriteFailure(w, u.write);
    }
    previewPage(s, page);
    if (platform::FormWindow* preview = previewOf(s, page)) preview->setWindowEnabled(true);
    w.setInputMethod(false);
    if (s.windows.FORM13_OBJECT == &w) s.windows.FORM13_OBJECT = nullptr;
    w.deleteLater();
}

}  // namespace windows::preview
