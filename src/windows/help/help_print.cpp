#include "windows/help/help_print.h"

std::string helpPrintNumber(int n) { return " " + std::to_string(n) + " "; }

std::vector<HelpPrintPage> layoutHelpPrint(const std::vector<std::string>& items)
{
    std::vector<HelpPrintPage> pages(1);
    const int n = static_cast<int>(items.size());
    for (int i = 1; i <= n; ++i) {
        // The last line never opens a page of its own: it stays below the
        // line before it, so a page may hold one line more.
        if (i % kHelpPrintPageBreakEvery == 0 && i != n) {
            HelpPrintPage page;
            page.number = pages.back().number + 1;
            page.firstItem = i;
            page.label = std::string(kHelpPrintLabelIndent, ' ') + "page:" + helpPrintNumber(page.number) + " ";
            page.steps.push_back({page.label});
            pages.push_back(std::move(page));
        }
        HelpPrintPage& page = pages.back();
        if (page.number == 1 && i == 2) {
            page.label = "page:" + helpPrintNumber(1);
            page.steps.push_back({page.label, true, kHelpPrintFirstLabelX, kHelpPrintFirstLabelY});
        }
        if (page.lastItem < page.firstItem) page.firstItem = i;
        page.lastItem = i;
        page.steps.push_back({kHelpPrintLinePrefix + items[i - 1]});
    }
    return pages;
}
