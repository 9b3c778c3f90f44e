#include "paperoutput/booklet/BookletSettings.h"

#include "stock/StockValues.h"

std::string BookletPicture(const _BookletCreationParams& booklet)
{
    const bool isLaidOut = booklet.isLaidOut();
    std::string parts;
    if (isLaidOut)
        parts += "-Booklet";
    if (IsBookletFinishing(booklet.bookletFinishing))
        parts += booklet.bookletFinishing == kFoldBookletAndStaple ? "-Fold-Staple" : "-Fold";
    if (isLaidOut && booklet.bookletOutlines == kBookletOutlinesOn)
        parts += "-Outlines";
    return "BookletCreation_" + (parts.empty() ? "None" : parts.substr(1)) + ".gif";
}

void ReadBookletLayout(const Ticket& ticket, BookletLayoutSettings* settings)
{
    settings->bookletLayout = ticket.boolean(kBookletLayoutKey) == true ? kBookletLayoutOn : kBookletLayoutOff;
    if (settings->bookletLayout == kBookletLayoutOff)
        return;

    settings->bookletOutlines = ticket.integer(kBookletDrawOutlinesKey).value_or(settings->bookletOutlines);
    const auto size = ticket.dictionary(kJobLevelStockKey).integer(StockKey::kSize);
    if (size && ticket.boolean(kBookletForceNewSizeKey) == true)
        settings->bookletNewPaperSize = *size;
    settings->bookletGutter = ticket.integer(kBookletGutterKey).value_or(kUsualBookletGutter);
    settings->bookletCreep = ticket.integer(kBookletCreepKey).value_or(0);
}

void WriteBookletLayout(const Ticket& ticket, const BookletLayoutSettings& settings)
{
    const Ticket asShell = ticket.as(kShellClient);
    ticket.set(kBookletDrawOutlinesKey, settings.bookletOutlines);
    asShell.set(kBookletGutterKey, settings.bookletGutter);
    asShell.set(kBookletCreepKey, settings.bookletCreep);
    if (!ticket.dictionary(kJobLevelStockKey))
        return;

    const bool forcesSize = settings.bookletNewPaperSize != kUnset;
    Dictionary stock = Dictionary::CopyOf(ticket.dictionary(kJobLevelStockKey));
    if (forcesSize)
        stock.set(StockKey::kSize, settings.bookletNewPaperSize);
    else
        stock.remove(StockKey::kSize);
    ticket.set(kJobLevelStockKey, stock);
    asShell.set(kBookletForceNewSizeKey, forcesSize);
}
