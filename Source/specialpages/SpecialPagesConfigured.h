// What other panels need to know of the special pages.
#pragma once

#include "services/ticket/Values.h"
#include "specialpages/SpecialPagesKeys.h"

// Whether the print settings hold a cover, an insert or an exception page.
inline bool isSpecialPageConfigured(DictionaryView ticket)
{
    const auto hasEntries = [&](const char* key) { return !CFArrayGetValues(ticket.array(key)).empty(); };
    return hasEntries(kExceptionListKey) || hasEntries(kInsertListKey) || ticket.dictionary(kFrontCoverKey) ||
           ticket.dictionary(kBackCoverKey);
}
