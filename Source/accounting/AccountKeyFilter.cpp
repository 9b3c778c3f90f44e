#include "accounting/AccountKeyFilter.h"

#include <algorithm>

#include "accounting/AccountingKeys.h"
#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/TextFields.h"

OSStatus accountKeyFilter(const Event& event)
{
    constexpr size_t kLongestTypedID = 32;  // bytes

    // An ID from a ticket may be longer already; it can be changed, but cannot grow.
    const size_t size = GetControlText(event.control).size();
    const size_t newSize = size - GetControlSelectedText(event.control).size() + event.text.size();
    if (event.isEditingKey || (newSize <= std::max(size, kLongestTypedID) &&
                               event.text.find_first_of(kAccountIDSeparators) == std::string::npos))
        return eventNotHandledErr;
    SysBeep();
    return noErr;
}
