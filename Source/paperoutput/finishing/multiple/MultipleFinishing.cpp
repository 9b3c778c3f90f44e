/*
 * Holds the chosen stapling and punching, which of them leads, and two indexes into lists of
 * places that are worked out afresh at each call. The constructor reads the settings, the choose
 * methods change the state, and store writes it back. Each choice runs down a chain: choose
 * settles the leader and the primary place, choosePrimary resets the secondary place, and
 * chooseSecondary tests the Z fold again. Setting an index directly would skip the steps below it.
 */
#include "paperoutput/finishing/multiple/MultipleFinishing.h"

#include "platform/foundation/Format.h"

namespace {

constexpr char kPictureSeries[] = "ProductionFinishing_MultiFin_Mimic";

// Past the end for a place that is not there.
size_t IndexOf(const MultipleFinishing::Places& places, const FinishingPlace* place)
{
    // A NULL place is not found either. The index is then places.size(), which PlaceAt turns back
    // into NULL, so nothing is shown as chosen.
    return std::ranges::find(places, place) - places.begin();
}

const FinishingPlace* PlaceAt(const MultipleFinishing::Places& places, size_t index)
{
    return index < places.size() ? places[index] : nullptr;
}

// Corners come as they are numbered; edges go round the page, from the left over the top.
MultipleFinishing::Places InstalledPlaces(const PlacedFinishing& kind)
{
    MultipleFinishing::Places places;
    for (const FinishingPlace& place : kind.places)
        places.push_back(&place);
    // The swap counts on the full list of at least four places, so it has to come before places
    // that are not installed are erased.
    if (&kind != &kOneStaple)
        std::swap(places[2], places[3]);
    std::erase_if(places, [&](const FinishingPlace* place) { return !kind.isInstalledAt(*place); });
    return places;
}

const PlacedFinishing* IfUsable(const Placement& placement)
{
    // The place is tested first, so the kind is read only when there is a placement.
    return placement.place && placement.kind->isInstalled() ? placement.kind : nullptr;
}

}  // namespace

MultipleFinishing::MultipleFinishing(const FinishingSettings& settings)
{
    const Placement storedStaples = StaplesOf(settings);
    const Placement storedHoles = HolesOf(settings);
    stapling = IfUsable(storedStaples);
    punching = IfUsable(storedHoles);
    // The order matters from here on: the primary places depend on the leader, the secondary ones
    // on the primary place, and the Z fold on both. If the settings have both staples and holes,
    // the leader stays at its initial value, Staples, which is why the secondary place is looked
    // up from the holes.
    electLeader();
    primary = IndexOf(primaryPlaces(), stapling ? storedStaples.place : storedHoles.place);
    secondary = IndexOf(secondaryPlaces(), storedHoles.place);
    chooseZFold(IncludesZFoldHalfSheet(settings.finishingOptions));
}

void MultipleFinishing::store(FinishingSettings& settings) const
{
    if (const FinishingPlace* place = staples().place) {
        // All three are cleared first, so that a change of kind leaves no old position beside the
        // new one.
        settings.staple1Value = settings.staple2Value = settings.stapleCenterValue = kNotChosen;
        settings.*stapling->position = stapling->positionOf(*place);
    }
    settings.holePunchValue = kNotChosen;
    if (const FinishingPlace* place = holes().place) {
        settings.holePunchValue = punching->positionOf(*place);
        settings.holePunchOptions = punching->holes;
    }
    if (zFold)
        settings.zFoldValue = zFoldSide();
    settings.finishingOptions = finishingOptions();
    settings.switchOffSquareFoldAndTrim();
}

void MultipleFinishing::chooseStapling(const PlacedFinishing* kind)
{
    // The other kind goes before choose runs, so that electLeader sees one kind alone and lets it
    // lead.
    if (kind == &kTwoStaples && punching == &kThreeHolePunch)
        punching = nullptr;
    choose(stapling, kind);
}

void MultipleFinishing::choosePunching(const PlacedFinishing* kind)
{
    if (kind == &kThreeHolePunch && stapling == &kTwoStaples)
        stapling = nullptr;
    choose(punching, kind);
}

void MultipleFinishing::choose(const PlacedFinishing*& chosen, const PlacedFinishing* kind)
{
    // This must be read before the kind changes, because the secondary places depend on both
    // kinds. Say a staple leads at the top left and the holes follow on the left edge: when the
    // staple is taken away, the holes become the leader and the left edge is looked up among their
    // primary places.
    const FinishingPlace* followersPlace = secondaryPlace();
    // Staples along an edge share the primary place with the holes, so without the holes their
    // index still holds.
    const bool leavesStaplesOnTheirEdge = &chosen == &punching && stapling && stapling != &kOneStaple;
    chosen = kind;
    electLeader();

    // A follower that is left alone keeps the place it had among the secondary ones.
    if (!kind && !leavesStaplesOnTheirEdge)
        primary = IndexOf(primaryPlaces(), followersPlace);
    // An index past the end falls back to the first place.
    choosePrimary(primaryPlace() ? primary : 0);
}

void MultipleFinishing::electLeader()
{
    // With both chosen the leader stays as it was, so the first one chosen goes on leading. With
    // neither, it is Staples.
    if (!stapling || !punching)
        leader = punching ? Leader::Holes : Leader::Staples;
}

void MultipleFinishing::choosePrimary(size_t index)
{
    primary = index;
    // Another primary place means another list of secondary ones, so the old index would point at
    // an unrelated place.
    chooseSecondary(0);
}

void MultipleFinishing::chooseSecondary(size_t index)
{
    secondary = index;
    // Passing the present value can only switch the fold off. It does not come back when a later
    // place would allow it.
    chooseZFold(zFold);
}

// The fold takes up the side opposite the binding, so nothing may run along the top or the bottom.
bool MultipleFinishing::allowsZFold() const
{
    const auto runsAcross = [](const Placement& placement) {
        // Compared for equality, not by bit: a corner at the top left has the left edge as well as
        // the top and so does not run across.
        return placement.edges() == kTopEdge || placement.edges() == kBottomEdge;
    };
    return primaryPlace() && !runsAcross(staples()) && !runsAcross(holes());
}

MultipleFinishing::Places MultipleFinishing::primaryPlaces() const
{
    return leadingKind() ? InstalledPlaces(*leadingKind()) : Places();
}

MultipleFinishing::Places MultipleFinishing::secondaryPlaces() const
{
    const FinishingPlace* leading = primaryPlace();
    if (!cornerMeetsEdge() || !leading)
        return {};
    Places places = InstalledPlaces(staplesLead() ? *punching : *stapling);
    // A leader at the top left corner leaves the top and left edges; a leader on the left edge
    // leaves the two left corners.
    std::erase_if(places, [&](const FinishingPlace* place) { return !(place->edges & leading->edges); });
    return places;
}

const FinishingPlace* MultipleFinishing::primaryPlace() const
{
    return PlaceAt(primaryPlaces(), primary);
}

const FinishingPlace* MultipleFinishing::secondaryPlace() const
{
    return PlaceAt(secondaryPlaces(), secondary);
}

Placement MultipleFinishing::placementOf(const PlacedFinishing* kind) const
{
    if (!kind)
        return {};
    // Unless a corner meets an edge, both kinds get the very same place, and store asks each kind
    // for its own number for it.
    return {kind, kind != leadingKind() && cornerMeetsEdge() ? secondaryPlace() : primaryPlace()};
}

SInt32 MultipleFinishing::zFoldSide() const
{
    // One of the two touching the left edge is enough. Everything else counts as bound at the
    // right, even when nothing is placed.
    return (staples().edges() | holes().edges()) & kLeftEdge ? kZFoldLeftBind : kZFoldRightBind;
}

SInt32 MultipleFinishing::finishingOptions() const
{
    // Places count here, not kinds: a kind without a place is stored as if it had not been chosen.
    // No case is needed for a fold alone, since allowsZFold demands a primary place.
    const bool stapled = staples().place;
    const bool punched = holes().place;
    if (stapled && punched)
        return zFold ? kFinishingStaplePunchAndZFold : kFinishingStapleAndPunch;
    if (stapled)
        return zFold ? kFinishingStapleAndZFold : stapling->finishingOptions;
    if (punched)
        return zFold ? kFinishingPunchAndZFold : kFinishingHolePunch;
    return kFinishingPrinterDefault;
}

PictureLayers MultipleFinishing::picture() const
{
    const char* foldedSheet = zFoldSide() == kZFoldLeftBind ? "ZFoldHalfSheet-LeftBind" : "ZFoldHalfSheet-RightBind";
    // The sheet comes first and the fastenings after it, all from one series: an unfolded sheet is
    // "ProductionFinishing_MultiFin_Mimic_Paper.gif".
    PictureLayers layers{Format("%@_%@.gif", kPictureSeries, zFold ? foldedSheet : "Paper")};
    for (const auto& [kind, place] : {staples(), holes()}) {
        if (place)
            layers.push_back(kind->picture(*place, kPictureSeries));
    }
    return layers;
}
