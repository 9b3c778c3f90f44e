// All the special pages of one job.
#pragma once

#include <vector>

#include "services/ticket/Ticket.h"
#include "specialpages/model/SpecialPageList.h"

struct SpecialPages {
    std::unique_ptr<Cover> frontCover;  // NULL: none
    std::unique_ptr<Cover> backCover;
    std::unique_ptr<InsertList> inserts = std::make_unique<InsertList>();
    std::unique_ptr<ExceptionPageList> exceptions = std::make_unique<ExceptionPageList>();

    // A booklet's back cover is the other half of its front cover, whatever the ticket says.
    static SpecialPages FromTicket(const Ticket& ticket);
    // Removes the key of whatever there is none of.
    void writeTo(const Ticket& ticket) const;

    SpecialPages clone() const;
    // Whether reading what writeTo stores gives these pages again: not after inserts were moved out of page order, nor
    // while a booklet's back cover is not its front cover.
    bool readsBackAsWritten(bool isBooklet) const;
    bool isEmpty() const { return !frontCover && !backCover && inserts->count() == 0 && exceptions->count() == 0; }

    // The front cover, the inserts and exception pages by start page, and the back cover.
    std::vector<SpecialPage*> inJobOrder() const;
    void remove(const SpecialPage* page);
};

// What a ticket holds that the pages are read from, as the very objects. A ticket's values are replaced, never changed
// in place, so while it holds these, reading it again gives the same pages. Holding them keeps their addresses from
// going to other objects.
struct SpecialPagesInTicket {
    explicit SpecialPagesInTicket(const Ticket& ticket);
    bool operator==(const SpecialPagesInTicket&) const = default;

    Ref<CFTypeRef> frontCover, backCover, inserts, exceptions;
    std::optional<bool> isBooklet;
};

// NULL for NULL.
std::unique_ptr<Cover> CopyCover(const Cover* cover);
