#include "windows/main/print/direct_print.h"

#include "windows/main/filecmd/file_support.h"
#include "present/hover.h"
#include "windows/main/form/main_form.h"
#include "windows/main/params/scale_check.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "present/pages/pair_listing.h"
#include "present/pages/print_job.h"
#include "present/pages/results_sheet.h"

namespace korvel {

namespace {

const std::string kAllPairsQuestion = std::string("データ(各Ｘ,Ｙ)を全て印刷しますか？    ") + "\r\n" +
                                      "(「いいえ」の場合は、データ数 N=60 まで印刷します。)" + std::string(9, ' ');
constexpr const char* kSheetTitle = "計算結果の印刷";

// The common head of both commands; false when the command ends there.
bool printHead(MainForm& m)
{
    unloadHoverPopup(m);
    // Its refusals put the boxes back; the printout uses the stored scales.
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    return !filecmd::refuseWithoutPairs(m);
}

report::PrintTexts printTexts(MainForm& m)
{
    return {filecmd::titleText(m, "EDIT6"), filecmd::titleText(m, "EDIT11"), plat::now().date()};
}

}  // namespace

report::PaperSetup directPrintSetup()
{
    return {report::PaperOrientation::Portrait, plat::Unit::TenthMm, true};
}

report::PaperSetup directPrintSetup(const MainForm& m, std::string_view part)
{
    report::PaperSetup p = directPrintSetup();
    p.pdfName = plat::pdfFileName(m.s.data.DATA_NAME, part);
    return p;
}

void BUTTON52_ON(MainForm& m)
{
    if (!printHead(m)) return;
    const plat::Answer a =
        plat::msgBox(&m, kAllPairsQuestion, kSheetTitle, plat::Buttons::YesNoCancel, plat::Icon::Question);
    if (a != plat::Answer::Yes && a != plat::Answer::No) return;
    const bool allPairs = a == plat::Answer::Yes;
    const report::PrintTexts t = printTexts(m);
    report::runPrintDocument(&m, directPrintSetup(m, "results"), [&](plat::Canvas& c, const report::StartNextPage& next) {
        report::drawResultsSheet(c, m.s, t, allPairs, next);
    });
}

void BUTTON5_ON(MainForm& m)
{
    if (!printHead(m)) return;
    const report::PrintTexts t = printTexts(m);
    report::runPrintDocument(&m, directPrintSetup(m, "data"), [&](plat::Canvas& c, const report::StartNextPage& next) {
        report::drawDataListing(c, m.s.data, t, next);
    });
}

void installDirectPrintHandlers(MainForm& m)
{
    m.on("BUTTON52_ON", [&m] { BUTTON52_ON(m); });
    m.on("BUTTON5_ON", [&m] { BUTTON5_ON(m); });
}

}  // namespace korvel
