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
    bool isEmpty() const { return !frontCover && !backCover && inserts->count() == 0 && exceptions->count() == 0; }

    // The front cover, the inserts and exception pages by start page, and the back cover.
    std::vector<SpecialPage*> inJobOrder() const;
    void remove(const SpecialPage* page);
};

// NULL for NULL.
std::unique_ptr<Cover> CopyCover(const Cover* cover);
