#include "present/pages/page_slots.h"

#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/accuracy/plot_page_entries.h"
#include "present/pages/report_pages.h"

#include <array>
#include <initializer_list>
#include <utility>


namespace report {

namespace {

using W = PreviewWindow;

constexpr std::uint16_t pages(std::initializer_list<int> list)
{
    std::uint16_t bits = 0;
    for (int p : list) bits = std::uint16_t(bits | (1u << p));
    return bits;
}

std::array<PageSlot, 11>& slotTable()
{
    static std::array<PageSlot, 11> table{{
        {1, W::Form12, "BUTTON55", "PRIN_PRE_1", "PRI_ZENTAI", "", true, drawPage1},
        {2, W::Form12, "BUTTON59", "PRIN_PRE_2", "PRI_SEIMITUSA", "", true, drawPrecisionPage},
        {3, W::Form12, "BUTTON56", "PRIN_PRE_3", "PRI_SANOPUROTTO", "", false, drawDifferencePage},
        {4, W::Form12, "BUTTON57", "PRIN_PRE_4", "PRI_ZANSANOPUROTTO", "", false, drawResidualPage,
         {pages({1, 5, 6, 8}), pages({1, 5, 6, 8}), "StatResults.LS_LINE_INTERCEPT, LS_LINE_SLOPE, RESIDUAL_SD"}},
        {5, W::Form12, "BUTTON58", "PRIN_PRE_5", "PRI_SANPUZU", "", false, drawScatterPage,
         {0, pages({1, 5, 6, 7, 8, 10, 11}),
          "StatResults.LS_LINE_INTERCEPT, LS_LINE_SLOPE, DEMING_LINE_INTERCEPT, DEMING_LINE_SLOPE, "
          "DEMING_LINE_UNAVAILABLE"}},
        {6, W::Form12, "BUTTON61", "PRIN_PRE_6", "PRI_SUBETE_3", "", false, drawPage6,
         {pages({1}), pages({1, 5, 6, 8}),
          "StatResults.RESIDUAL_SD; on paper also LS_LINE_INTERCEPT, LS_LINE_SLOPE, DEMING_LINE_INTERCEPT, "
          "DEMING_LINE_SLOPE"}},
        {7, W::Form14, "BUTTON64", "PRIN_PRE_7", "PRI_SEIKAKUSA_KANKEI", "SEIKAKU_KANKEI", false,
         [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
             drawAccuracyPreview(c, row, s, AccuracyLine::Structural);
         }},
        {8, W::Form14, "BUTTON71", "PRIN_PRE_8", "PRI_SEIKAKUSA_KAIKI", "SEIKAKU_KAIKI", false,
         [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
             drawAccuracyPreview(c, row, s, AccuracyLine::Regression);
         }},
        {9, W::Form14, "BUTTON65", "PRIN_PRE_9", "PRI_SANOPUROTTO_B", "SANO_PLOT", false, PRIN_PRE_9},
        {10, W::Form14, "BUTTON66", "PRIN_PRE_10", "PRI_ZANSANOPUROTTO_B", "ZANSA_PLOT", false, PRIN_PRE_10},
        {11, W::Form14, "BUTTON67", "PRIN_PRE_11", "PRI_SANPUZU_B", "SANPUZU", false, PRIN_PRE_11},
    }};
    return table;
}

}  // namespace

std::span<const PageSlot> pageSlots() { return slotTable(); }

PrintModules& printModules()
{
    static PrintModules modules{SEIKAKU_KANKEI, SEIKAKU_KAIKI, SANO_PLOT, ZANSA_PLOT, SANPUZU};
    return modules;
}

bool feeds(int from, int to, Medium m)
{
    const PageSlot* slot = pageSlot(to);
    if (!slot || from < 1 || from > 11) return false;
    const std::uint16_t bits = m == Medium::Preview ? slot->inputs.preview : slot->inputs.paper;
    return (bits >> from) & 1u;
}

const PageSlot* pageSlot(int page)
{
    if (page < 1 || page > 11) return nullptr;
    return &slotTable()[std::size_t(page - 1)];
}

ScopedPageRoutine::ScopedPageRoutine(int page, PageRoutine routine) : page_(page)
{
    if (page < 1 || page > 11) return;
    saved_ = std::exchange(slotTable()[std::size_t(page - 1)].draw, std::move(routine));
}

ScopedPageRoutine::~ScopedPageRoutine()
{
    if (page_ >= 1 && page_ <= 11) slotTable()[std::size_t(page_ - 1)].draw = std::move(saved_);
}

}  // namespace report
