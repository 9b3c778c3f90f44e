/*
 * Keeps inserts and exception pages in lists that own them. Adding, reading from a ticket,
 * updating and cloning all go through the virtual place, where each list applies its own rule:
 * inserts are sorted by start page, and exception ranges cut away what they overlap. Moving an
 * insert by hand is the one way to leave page order, and `inPageOrder` records it because place
 * depends on it.
 */
#include "specialpages/model/SpecialPageList.h"

#include <algorithm>

template <class Page>
SInt32 SpecialPageList<Page>::indexOfPage(const SpecialPage* page) const
{
    const auto found = std::ranges::find_if(pages, [&](const auto& each) { return each.get() == page; });
    return found == pages.end() ? -1 : static_cast<SInt32>(found - pages.begin());
}

template <class Page>
void SpecialPageList<Page>::add(std::span<const Page> newPages)
{
    for (const Page& page : newPages)
        place(page);
}

template <class Page>
void SpecialPageList<Page>::addFromTicket(CFArrayRef dictionaries)
{
    for (const auto& member : CFArrayGetValues(dictionaries)) {
        if (const DictionaryView dictionary = CFCast<CFDictionaryRef>(member))
            place(Page(dictionary));
    }
}

template <class Page>
void SpecialPageList<Page>::placeAllOf(const SpecialPageList& other)
{
    for (const auto& page : other.pages)
        place(*page);
}

// The old page leaves the list before the new ones are placed, so a new exception range is not cut
// against the one it replaces. With no new pages this is a plain removal.
template <class Page>
void SpecialPageList<Page>::update(const SpecialPage* oldPage, std::span<const Page> newPages)
{
    const SInt32 index = indexOfPage(oldPage);
    if (index < 0)
        return;
    // Kept until the end, so that no new page can get the address by which a list view knows the old one.
    const auto replaced = std::move(pages[index]);
    pages.erase(pages.begin() + index);
    add(newPages);
}

template <class Page>
void SpecialPageList<Page>::remove(const SpecialPage* page)
{
    update(page, {});
}

template <class Page>
Ref<CFArrayRef> SpecialPageList<Page>::asTicket() const
{
    if (pages.empty())
        return nullptr;
    auto array = Adopt(CFArrayCreateMutable());
    for (const auto& page : pages)
        CFArrayAppendValue(array, page->asTicket().get());
    return array;
}

// The member templates are defined in this source file, so a list of another page type needs its
// own line here.
template class SpecialPageList<Insert>;
template class SpecialPageList<ExceptionPage>;

std::unique_ptr<InsertList> InsertList::clone() const
{
    auto copy = std::make_unique<InsertList>();
    copy->placeAllOf(*this);
    return copy;
}

void InsertList::place(const Insert& insert)
{
    // Equal start pages count as coming first: with inserts after pages 2, 5 and 5, a new one for
    // 5 goes last and one for 3 goes second. This also lets clone keep the order of equal ones.
    // The binary search needs a sorted list; after a move the first insert with a later start page
    // is searched for instead.
    const auto comesFirst = [&](const auto& each) { return each->startPage() <= insert.startPage(); };
    const auto position =
        inPageOrder ? std::ranges::partition_point(pages, comesFirst) : std::ranges::find_if_not(pages, comesFirst);
    pages.insert(position, std::make_unique<Insert>(insert));
}

bool InsertList::canMove(SInt32 index, SInt32 step) const
{
    // An insert that is not in the list has index -1, and a step of 1 would make that 0, a valid
    // place, so it is ruled out first.
    const Insert* neighbour = index < 0 ? nullptr : pageAtIndex(index + step);
    return neighbour && neighbour->startPage() != kBeforeFirstPage;
}

void InsertList::move(SInt32 index, SInt32 step)
{
    if (!canMove(index, step))
        return;
    // Swapping inserts with equal start pages keeps the order. Once false, the flag stays false
    // even if the insert is moved back.
    inPageOrder = inPageOrder && pages[index]->startPage() == pages[index + step]->startPage();
    std::swap(pages[index], pages[index + step]);
}

std::unique_ptr<ExceptionPageList> ExceptionPageList::clone() const
{
    auto copy = std::make_unique<ExceptionPageList>();
    copy->placeAllOf(*this);
    return copy;
}

// Each step of one page is taken only where a page is known to lie beyond it, so none overflows.
void ExceptionPageList::place(const ExceptionPage& range)
{
    const SInt32 start = range.startPage();
    const SInt32 end = range.endPage();
    if (start > end)
        return;
    auto added = std::make_unique<ExceptionPage>(range);

    // Both searches rely on the ranges being sorted and disjoint, so that end pages rise along the
    // list. Placing 4-6 into 1-10 first splits it into 1-3 and 4-10, then moves the start of the
    // second part to 7, which leaves 1-3, 4-6 and 7-10.
    auto first = std::ranges::partition_point(pages, [&](const auto& each) { return each->endPage() < start; });
    if (first != pages.end() && (*first)->startPage() < start) {
        // This range keeps its head; the rest becomes a range of its own, to be treated like those that follow.
        auto rest = std::make_unique<ExceptionPage>(**first);
        rest->setStartPage(start);
        (*first)->setEndPage(start - 1);
        first = pages.insert(first + 1, std::move(rest));
    }

    // Ranges from `first` up to `kept` lie wholly inside the new one and are erased below.
    const auto kept =
        std::partition_point(first, pages.end(), [&](const auto& each) { return each->endPage() <= end; });
    if (kept != pages.end() && (*kept)->startPage() <= end)
        (*kept)->setStartPage(end + 1);
    pages.insert(pages.erase(first, kept), std::move(added));
}
