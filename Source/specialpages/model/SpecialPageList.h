// A job's inserts and its exception pages, each in a list that owns them and keeps them in page order.
#pragma once

#include <deque>
#include <span>

#include "specialpages/model/SpecialPage.h"

// A page keeps its address for as long as it is in the list.
template <class Page>
class SpecialPageList {
public:
    SpecialPageList() = default;
    SpecialPageList(const SpecialPageList&) = delete;
    SpecialPageList& operator=(const SpecialPageList&) = delete;
    virtual ~SpecialPageList() = default;

    SInt32 count() const { return static_cast<SInt32>(pages.size()); }
    // NULL outside the list.
    Page* pageAtIndex(SInt32 index) const { return index >= 0 && index < count() ? pages[index].get() : nullptr; }
    // Of that very object, or -1.
    SInt32 indexOfPage(const SpecialPage* page) const;

    // The list stores copies.
    void add(std::span<const Page> newPages);
    // Adds the members that are dictionaries.
    void addFromTicket(CFArrayRef dictionaries);
    // Both do nothing when the page is not in the list.
    void update(const SpecialPage* oldPage, std::span<const Page> newPages);
    void remove(const SpecialPage* page);
    void clear() { pages.clear(); }

    // NULL for an empty list.
    Ref<CFArrayRef> asTicket() const;

protected:
    virtual void place(const Page& page) = 0;
    void placeAllOf(const SpecialPageList& other);

    std::deque<std::unique_ptr<Page>> pages;
};

// A new insert goes after those with the same start page.
class InsertList final : public SpecialPageList<Insert> {
public:
    // In page order again, whatever was moved.
    std::unique_ptr<InsertList> clone() const;

    // One place towards the front or the back, but never past an insert before page 1. Start pages do not change.
    bool canPromote(const SpecialPage* insert) const { return canMove(indexOfPage(insert), -1); }
    bool canDemote(const SpecialPage* insert) const { return canMove(indexOfPage(insert), 1); }
    void promote(const SpecialPage* insert) { move(indexOfPage(insert), -1); }
    void demote(const SpecialPage* insert) { move(indexOfPage(insert), 1); }
    // False once an insert was moved past another with a different start page.
    bool isInPageOrder() const { return inPageOrder; }

private:
    void place(const Insert& insert) override;
    bool canMove(SInt32 index, SInt32 step) const;
    void move(SInt32 index, SInt32 step);

    bool inPageOrder = true;
};

// Ranges never overlap: a new one takes over the pages that it shares with older ones. One whose start is after its
// end is dropped.
class ExceptionPageList final : public SpecialPageList<ExceptionPage> {
public:
    std::unique_ptr<ExceptionPageList> clone() const;

private:
    void place(const ExceptionPage& range) override;
};
