/*
 * Reads all special pages of a job from its ticket, writes them back, and lists them in printing
 * order. FromTicket and writeTo use the same four keys, except that a booklet's back cover is read
 * from the front cover's key. readsBackAsWritten states when that difference, or the sorting done
 * on reading, would change the pages.
 */
#include "specialpages/model/SpecialPages.h"

namespace {

constexpr char kSpecialPagesClient[] = "com.orvel.print";

std::unique_ptr<Cover> ReadCover(DictionaryView dictionary)
{
    return dictionary ? std::make_unique<Cover>(dictionary) : nullptr;
}

Ref<CFDictionaryRef> CoverDictionary(const Cover* cover)
{
    return cover ? cover->asTicket().ref() : nullptr;
}

}  // namespace

// The booklet flag stays optional here, so a missing key and a stored false compare as different,
// although FromTicket reads both as false.
SpecialPagesInTicket::SpecialPagesInTicket(const Ticket& ticket)
    : frontCover(Retained(ticket.value(kFrontCoverKey))),
      backCover(Retained(ticket.value(kBackCoverKey))),
      inserts(Retained(ticket.value(kInsertListKey))),
      exceptions(Retained(ticket.value(kExceptionListKey))),
      isBooklet(ticket.boolean(kBookletLayoutKey))
{}

std::unique_ptr<Cover> CopyCover(const Cover* cover)
{
    return cover ? std::make_unique<Cover>(*cover) : nullptr;
}

SpecialPages SpecialPages::FromTicket(const Ticket& ticket)
{
    SpecialPages pages;
    pages.inserts->addFromTicket(ticket.array(kInsertListKey));
    pages.exceptions->addFromTicket(ticket.array(kExceptionListKey));
    pages.frontCover = ReadCover(ticket.dictionary(kFrontCoverKey));
    const bool isBooklet = ticket.boolean(kBookletLayoutKey).value_or(false);
    pages.backCover = ReadCover(ticket.dictionary(isBooklet ? kFrontCoverKey : kBackCoverKey));
    return pages;
}

void SpecialPages::writeTo(const Ticket& settings) const
{
    const Ticket ticket = settings.as(kSpecialPagesClient);
    ticket.set(kInsertListKey, inserts->asTicket());
    ticket.set(kExceptionListKey, exceptions->asTicket());
    ticket.set(kFrontCoverKey, CoverDictionary(frontCover.get()));
    ticket.set(kBackCoverKey, CoverDictionary(backCover.get()));
}

SpecialPages SpecialPages::clone() const
{
    // The values follow the order of the struct's members. The copied inserts are in page order
    // even if the originals were moved.
    return {CopyCover(frontCover.get()), CopyCover(backCover.get()), inserts->clone(), exceptions->clone()};
}

bool SpecialPages::readsBackAsWritten(bool isBooklet) const
{
    if (!inserts->isInPageOrder())
        return false;
    if (!isBooklet)
        return true;
    // For a booklet the front cover is read twice, so the back must equal it or both must be
    // absent.
    return frontCover ? backCover && *backCover == *frontCover : !backCover;
}

std::vector<SpecialPage*> SpecialPages::inJobOrder() const
{
    std::vector<SpecialPage*> pages;
    if (frontCover)
        pages.push_back(frontCover.get());

    // Not std::merge: inserts that the user has moved need not be in page order.
    SInt32 nextException = 0;
    // Runs one pass beyond the last insert; there `insert` is NULL and the remaining exception
    // pages are added. With inserts after 3 and 7 and ranges 2-4, 5-6 and 9-9, the order is 2-4,
    // insert 3, 5-6, insert 7, 9-9. A range that starts on an insert's page comes before it.
    for (SInt32 index = 0; index <= inserts->count(); ++index) {
        Insert* insert = inserts->pageAtIndex(index);
        while (ExceptionPage* range = exceptions->pageAtIndex(nextException)) {
            if (insert && range->startPage() > insert->startPage())
                break;
            pages.push_back(range);
            ++nextException;
        }
        if (insert)
            pages.push_back(insert);
    }

    if (backCover)
        pages.push_back(backCover.get());
    return pages;
}

// Pages are matched by address, so a copy of a page removes nothing. The type test reads the
// object, so `page` must still exist when this is called.
void SpecialPages::remove(const SpecialPage* page)
{
    if (page == frontCover.get())
        frontCover.reset();
    else if (page == backCover.get())
        backCover.reset();
    else if (dynamic_cast<const Insert*>(page))
        inserts->remove(page);
    else
        exceptions->remove(page);
}
