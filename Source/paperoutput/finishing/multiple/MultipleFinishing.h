// The rules by which staples, holes and a Z fold go together in one job.
//
// Whichever of stapling and punching was chosen first leads: the user picks its place from the primary places, and the
// other follows it. Along an edge it follows to the same edge. Between a corner and an edge there are two ways to
// touch, and those are the secondary places.
#pragma once

#include <vector>

#include "paperoutput/finishing/PlacedFinishing.h"
#include "services/ui/Images.h"

class MultipleFinishing {
public:
    using Places = std::vector<const FinishingPlace*>;

    explicit MultipleFinishing(const FinishingSettings& settings);
    void store(FinishingSettings& settings) const;

    // NULL is none. Two staples and three holes would meet, so each replaces the other.
    void chooseStapling(const PlacedFinishing* kind);
    void choosePunching(const PlacedFinishing* kind);
    void chooseZFold(bool on) { zFold = on && allowsZFold(); }
    void choosePrimary(size_t index);
    void chooseSecondary(size_t index);

    Placement staples() const { return placementOf(stapling); }
    Placement holes() const { return placementOf(punching); }
    bool hasZFold() const { return zFold; }
    bool allowsZFold() const;

    bool staplesLead() const { return leader == Leader::Staples; }
    Places primaryPlaces() const;
    Places secondaryPlaces() const;
    // NULL when there is nothing to pick from, or the ticket's place is not among them.
    const FinishingPlace* primaryPlace() const;
    const FinishingPlace* secondaryPlace() const;

    PictureLayers picture() const;

private:
    enum class Leader { Staples, Holes };

    const PlacedFinishing* leadingKind() const { return staplesLead() ? stapling : punching; }
    bool cornerMeetsEdge() const { return stapling == &kOneStaple && punching; }
    Placement placementOf(const PlacedFinishing* kind) const;
    SInt32 zFoldSide() const;
    SInt32 finishingOptions() const;

    void choose(const PlacedFinishing*& chosen, const PlacedFinishing* kind);
    void electLeader();

    const PlacedFinishing* stapling = nullptr;
    const PlacedFinishing* punching = nullptr;
    bool zFold = false;
    Leader leader = Leader::Staples;
    size_t primary = 0;
    size_t secondary = 0;
};
