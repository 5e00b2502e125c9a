#pragma once
// Pages 9, 10 and 11 as the report tables call them: the preview routines
// (from the Session, leaving their figures behind) and the print modules
// (from the record taken at the click, leaving nothing).
#include <QWidget>

#include "platform/canvas.h"
#include "present/pages/accuracy/eval_plot_pages.h"
#include "present/pages/accuracy/evaluation_scatter_page.h"
#include "present/pages/page_device.h"
#include "present/pages/page_write_back.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"

namespace present::pages::accuracy {

// What each page reads, from the Session (a preview) or from the record.
EvalPageInput diffPageInput(const records::Session& s);
EvalPageInput residPageInput(const records::Session& s);
ScatterPageInput scatterPageInput(const records::Session& s);
EvalPageInput inputFrom(const DiffPageParams& p);
EvalPageInput inputFrom(const ResidPageParams& p);
ScatterPageInput inputFrom(const ScatterPageParams& p);

// The preview routines of the page table. On a preview they draw the sheet
// and give back what the page leaves (the per-pair figures, guides, outlier
// count, the drawn line, the Syx flags of a reduced set, the sheet).
PageWriteBack PRIN_PRE_9(platform::Canvas& c, const PageDevice& row, const records::Session& s);
PageWriteBack PRIN_PRE_10(platform::Canvas& c, const PageDevice& row, const records::Session& s);
PageWriteBack PRIN_PRE_11(platform::Canvas& c, const PageDevice& row, const records::Session& s);

// The print modules: one A4 page through the one print job.
void SANO_PLOT(const DiffPageParams& p, QWidget* dialogOwner);
void ZANSA_PLOT(const ResidPageParams& p, QWidget* dialogOwner);
void SANPUZU(const ScatterPageParams& p, QWidget* dialogOwner);

}  // namespace present::pages::accuracy
