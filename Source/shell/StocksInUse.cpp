/*
 * Gathers the job's stock, then the special pages' stocks in job order. Duplicates stay, the
 * pointers are borrowed, and a missing context adds nothing.
 */
#include "shell/StocksInUse.h"

#include "paperoutput/PaperOutputContext.h"
#include "specialpages/SpecialPagesContext.h"

std::vector<const Stock*> StocksInUse()
{
    std::vector<const Stock*> stocks;
    if (_paperOutputContext)
        stocks.push_back(_paperOutputContext->jobStock.get());
    if (_specialPagesContext) {
        for (const SpecialPage* page : _specialPagesContext->pages.inJobOrder())
            stocks.push_back(page->stock());
    }
    return stocks;
}
