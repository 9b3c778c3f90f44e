#include "paperoutput/PaperOutputContext.h"

#include <ctime>

_PaperOutputContext* _paperOutputContext = nullptr;

namespace {

SInt64 StartOfTomorrow()
{
    constexpr SInt64 kSecondsFrom1904To1970 = 2'082'844'800;
    constexpr SInt64 kSecondsPerDay = 86'400;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const SInt64 today = (now + local.tm_gmtoff + kSecondsFrom1904To1970) / kSecondsPerDay;
    return (today + 1) * kSecondsPerDay;
}

}  // namespace

_PaperOutputContext::_PaperOutputContext() : jobStock(std::make_unique<Stock>())
{
    DefaultStock(jobStock.get(), kJobContextJob);
    DefaultStock(&padBackCoverStock, kJobContextJob);
    delayedPrintTime = StartOfTomorrow();
    stockMenuData.bundle = bundle;
    stockMenuData.stock = jobStock.get();
    _paperOutputContext = this;
}

_PaperOutputContext::~_PaperOutputContext()
{
    if (_paperOutputContext == this)
        _paperOutputContext = nullptr;
}
