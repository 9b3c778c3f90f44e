// What other panels need to know of the special pages in the print settings. An empty list counts as absent.
#pragma once

#include "services/ticket/Values.h"
#include "specialpages/SpecialPagesKeys.h"

inline bool HasInsertsOrExceptions(DictionaryView ticket)
{
    return !CFArrayGetValues(ticket.array(kExceptionListKey)).empty() ||
           !CFArrayGetValues(ticket.array(kInsertListKey)).empty();
}

inline bool isSpecialPageConfigured(DictionaryView ticket)
{
    return HasInsertsOrExceptions(ticket) || ticket.dictionary(kFrontCoverKey) || ticket.dictionary(kBackCoverKey);
}
