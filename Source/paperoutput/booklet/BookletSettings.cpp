/*
 * Names the picture for a booklet and moves the layout settings between ticket and struct. A
 * forced paper size shares the size entry of the job's stock, and kBookletForceNewSizeKey alone
 * tells it from a size that the stock had anyway, so reading, writing and releasing all go by that
 * flag.
 */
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
    // substr(1) drops the leading dash: layout, staples and outlines give
    // BookletCreation_Booklet-Fold-Staple-Outlines.gif, and no parts at all give
    // BookletCreation_None.gif.
    return "BookletCreation_" + (parts.empty() ? "None" : parts.substr(1)) + ".gif";
}

void ReadBookletLayout(const Ticket& ticket, BookletLayoutSettings* settings)
{
    settings->bookletLayout = ticket.boolean(kBookletLayoutKey) == true ? kBookletLayoutOn : kBookletLayoutOff;
    if (settings->bookletLayout == kBookletLayoutOff)
        return;

    // Without an entry the outlines keep the caller's value, while gutter and creep below go back
    // to fixed defaults.
    settings->bookletOutlines = ticket.integer(kBookletDrawOutlinesKey).value_or(settings->bookletOutlines);
    // Whichever panel switched the new size off, it stays off in the other.
    const auto size = ticket.dictionary(kJobLevelStockKey).integer(StockKey::kSize);
    settings->bookletNewPaperSize = ticket.boolean(kBookletForceNewSizeKey) == true ? size.value_or(kUnset) : kUnset;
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

    if (settings.forcesSize()) {
        Dictionary stock = Dictionary::CopyOf(ticket.dictionary(kJobLevelStockKey));
        stock.set(StockKey::kSize, settings.bookletNewPaperSize);
        ticket.set(kJobLevelStockKey, stock);
    } else {
        // This acts only while the ticket's flag is still on, so the flag must not be written
        // until afterwards.
        ReleaseForcedSize(ticket);
    }
    asShell.set(kBookletForceNewSizeKey, settings.forcesSize());
}

// Answers nothing both when no size was forced, which leaves the stock alone, and when the flag
// was on but the stock held no size.
std::optional<SInt32> ReleaseForcedSize(const Ticket& ticket)
{
    if (ticket.boolean(kBookletForceNewSizeKey) != true)
        return std::nullopt;
    ticket.as(kShellClient).set(kBookletForceNewSizeKey, false);

    const auto size = ticket.dictionary(kJobLevelStockKey).integer(StockKey::kSize);
    if (size) {
        Dictionary stock = Dictionary::CopyOf(ticket.dictionary(kJobLevelStockKey));
        stock.remove(StockKey::kSize);
        ticket.set(kJobLevelStockKey, stock);
    }
    return size;
}
