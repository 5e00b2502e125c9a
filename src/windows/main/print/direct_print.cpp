/*
 * Runs the main window's two direct print commands. A click handler goes through the shared
 * checks, reads the titles and date, and hands the print job a callback that draws the pages. The
 * checks come first, so a refusal ends the command before any question or printing. The callbacks
 * hold references to the handler's locals, so the job has to finish with them before the handler
 * returns.
 */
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

namespace windows::main::print {

using present::unloadHoverPopup;
using windows::main::form::MainForm;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;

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
    // The result is inverted: a refusal returns true there and becomes false here, which stops the
    // caller.
    return !windows::main::filecmd::refuseWithoutCalculation(m);
}

present::pages::PrintTexts printTexts(MainForm& m)
{
    return {windows::main::filecmd::titleText(m, "EDIT6"), windows::main::filecmd::titleText(m, "EDIT11"),
            platform::now().date()};
}

}  // namespace

present::pages::PaperSetup directPrintSetup()
{
    return {present::pages::PaperOrientation::Portrait, platform::Unit::TenthMm, true};
}

present::pages::PaperSetup directPrintSetup(const MainForm& m, std::string_view part)
{
    present::pages::PaperSetup p = directPrintSetup();
    // The part keeps the two proposals apart: "results" from BUTTON52, "data" from BUTTON5.
    p.pdfName = platform::pdfFileName(m.s.data.DATA_NAME, part);
    return p;
}

void BUTTON52_ON(MainForm& m)
{
    if (!printHead(m)) return;
    const platform::Answer a = platform::msgBox(&m, kAllPairsQuestion, kSheetTitle, platform::Buttons::YesNoCancel,
                                                platform::Icon::Question);
    // No still prints, with allPairs false; Cancel or another answer ends the command here.
    if (a != platform::Answer::Yes && a != platform::Answer::No) return;
    const bool allPairs = a == platform::Answer::Yes;
    // Read once before the job, so every page gets the same titles and date.
    const present::pages::PrintTexts t = printTexts(m);
    present::pages::runPrintDocument(&m, directPrintSetup(m, "results"),
                                     [&](platform::Canvas& c, const present::pages::StartNextPage& next) {
                                         present::pages::drawResultsSheet(c, m.s, t, allPairs, next);
                                     });
}

void BUTTON5_ON(MainForm& m)
{
    if (!printHead(m)) return;
    const present::pages::PrintTexts t = printTexts(m);
    present::pages::runPrintDocument(&m, directPrintSetup(m, "data"),
                                     [&](platform::Canvas& c, const present::pages::StartNextPage& next) {
                                         // The pairs are read from the live session while drawing,
                                         // unlike the texts copied beforehand.
                                         present::pages::drawDataListing(c, m.s.data, t, next);
                                     });
}

void installDirectPrintHandlers(MainForm& m)
{
    // The handler keeps a reference to the window, so it must not run after the window is gone.
    m.on("BUTTON52_ON", [&m] { BUTTON52_ON(m); });
    m.on("BUTTON5_ON", [&m] { BUTTON5_ON(m); });
}

}  // namespace windows::main::print
