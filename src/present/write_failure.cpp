#include "present/write_failure.h"

#include "present/file_texts.h"
#include "present/main_window.h"
#include "present/program_error.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QByteArray>

#include <cerrno>
#include <optional>

namespace present {

namespace {

struct WriteCause {
    int error;
    const char* text;
    // A failure the program found itself (files::WriteFault), not the system.
    bool own = false;
};

const WriteCause kWriteCauses[] = {
    {ENOSPC, "ディスクの空き容量が足りません"},
    {EDQUOT, "ディスクの空き容量が足りません"},
    {EACCES, "書き込む権限がありません"},
    {EPERM, "書き込む権限がありません"},
    {EROFS, "読み取り専用のドライブです"},
    {ENOENT, "保存先のフォルダが見つかりません"},
    {ENOTDIR, "保存先のフォルダが見つかりません"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "リンクがどのファイルにも行き着きません"},
    {int(files::WriteFault::PdfUnfinished), "PDF ファイルを完成できませんでした", true},
    {int(files::WriteFault::KeptCopyUnreadable), "開いた時に取っておいた控えを読み込めませんでした", true},
    {int(files::WriteFault::OutOfMemory), "メモリが足りません", true},
};

}  // namespace

std::string writeFailureCause(const std::error_code& error)
{
    // Writes fail with the system's error numbers, whichever category holds
    // them, or with a fault the program found itself, which has no number.
    const bool systemNumber = error.category() == std::generic_category() || error.category() == std::system_category();
    const bool own = error.category() == files::writeFaultCategory();
    for (const WriteCause& c : kWriteCauses)
        if ((c.own ? own : systemNumber) && error.value() == c.error) return c.text;
    return "エラー番号 " + std::to_string(error.value());
}

void reportWriteFailure(QWidget* owner, const files::WriteResult& r)
{
    if (auto* form = dynamic_cast<platform::FormWindow*>(owner)) platform::normalPointer(*form);
    std::string text = "ファイルに書き込めませんでした。\r\n" + r.path.string();
    // The system's own wording is English: the user is told the cause in
    // the program's language.
    if (r.error) text += "\r\n(" + writeFailureCause(r.error) + ")";
    platform::msgBox(owner, text, "FILE ERROR", platform::Buttons::OK, platform::Icon::Information);
}

void reportWriteFailure(platform::FormWindow& m, const files::WriteResult& r)
{
    reportWriteFailure(static_cast<QWidget*>(&m), r);
}

bool SideFileFailuresTold::toTell(const files::WriteResult& r, int writes)
{
    const auto [told, first] = told_.try_emplace({r.path.lexically_normal().string(), r.error}, writes);
    if (!first && told->second == writes) return false;
    told->second = writes;
    return true;
}

void reportTypedWriteFailure(MainWindow& m, const files::WriteResult& r)
{
    const files::fs::path failed = r.path.lexically_normal();
    const bool sideFile = failed == files::fs::path(m.s.vscPath()).lexically_normal() ||
                          failed == files::fs::path(m.s.hdiPath()).lexically_normal();
    if (!sideFile || m.sideFileFailuresTold.toTell(r, m.s.store.writes(r.path))) reportWriteFailure(m, r);
    else platform::normalPointer(m);
}

namespace {

// A whole PDF: its header first and its end-of-file trailer last (line ends
// after the trailer allowed).
bool wholePdf(const QByteArray& pdf)
{
    QByteArray tail = pdf.right(32);
    while (!tail.isEmpty() && (tail.endsWith('\n') || tail.endsWith('\r'))) tail.chop(1);
    return pdf.startsWith("%PDF-") && tail.endsWith("%%EOF");
}

}  // namespace

bool finishPrintJob(platform::PrinterJob& job, QWidget* owner)
{
    const bool ended = job.end();
    if (!job.toPdf()) {
        if (!ended) printerFault("The printed document could not be ended.");
        return true;
    }
    const files::fs::path target = job.pdfPath();
    const QByteArray& pdf = job.pdfDocument();
    files::WriteResult r;
    if (!ended || !wholePdf(pdf))
        r = files::writeFailed(target, files::WriteFault::PdfUnfinished, "the PDF document could not be completed");
    else if (!job.targetStillAccepted()) return false;  // the check has told the user
    else r = files::replaceFile(target, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
    if (r) return true;
    reportWriteFailure(owner, r);
    return false;
}

namespace {

// A data file under this name or behind it (a link named like a PDF).
bool dataFileThere(const files::fs::path& p, const files::fs::path& dataFile)
{
    if (files::sameFile(p, dataFile)) return true;
    if (!files::fileExists(p)) return false;
    std::error_code ec;
    const files::fs::path real = files::fs::canonical(p, ec);
    return files::isDataFileName(p) || (!ec && files::isDataFileName(real));
}

// Why a PDF may not go to `target`: the name the user knows the file by and
// the line the refusal box shows after it.
struct Refusal {
    std::string name;
    std::string why;
};
std::optional<Refusal> pdfTargetRefusal(const files::fs::path& dataFile, const std::string& chosen,
                                        const std::string& target)
{
    // The name typed counts too: the user is told that the data file stays.
    if (dataFileThere(chosen, dataFile)) return Refusal{chosen, filetext::PRINT_ON_DATA_1};
    // The file the bytes would land in, links followed even where they lead
    // to nothing yet, which the write would create. Links that never end
    // lead to no file at all, which the user is told in the words a failed
    // write would use: the name itself may well end in .pdf.
    const std::optional<files::fs::path> end = files::followLinks(target);
    if (!end) {
        const std::string cause = writeFailureCause(std::make_error_code(std::errc::too_many_symbolic_link_levels));
        return Refusal{target, " は" + cause + "。  "};
    }
    if (files::sameFile(*end, dataFile) || files::isDataFileName(*end))
        return Refusal{target, filetext::PRINT_ON_DATA_1};
    if (!platform::isPdfName(end->filename().string())) return Refusal{target, filetext::PRINT_NOT_PDF_1};
    return std::nullopt;
}

}  // namespace

bool acceptPdfTarget(QWidget* owner, const std::string& dataFile, const std::string& chosen,
                     const std::string& target, platform::PrinterJob::TargetStep step)
{
    using Step = platform::PrinterJob::TargetStep;
    if (const std::optional<Refusal> refused = pdfTargetRefusal(dataFile, chosen, target)) {
        // Refused when writing: the print's busy pointer gives way to the box.
        if (auto* form = dynamic_cast<platform::FormWindow*>(owner); form && step == Step::Writing)
            platform::normalPointer(*form);
        platform::msgBox(owner,
                         files::fs::path(refused->name).filename().string() + refused->why + "\r\n" + filetext::DOT_3,
                         filetext::BAD_FILE_NAME, platform::Buttons::OK, platform::Icon::Information);
        return false;
    }
    // Asked once, about the file that will be written, unless the dialog has
    // just asked about that very file.
    const std::optional<files::fs::path> end = files::followLinks(target);
    if (step == Step::Writing || !end || !files::fileExists(*end)) return true;
    if (step == Step::ChosenAndAsked && target == chosen) return true;
    const platform::Answer replace =
        platform::msgBox(owner, end->filename().string() + filetext::EXISTS_1 + "\r\n" + filetext::EXISTS_2,
                         filetext::SAVE_TITLE_DLG, platform::Buttons::YesNo, platform::Icon::Question);
    return replace == platform::Answer::Yes;
}

}  // namespace present
