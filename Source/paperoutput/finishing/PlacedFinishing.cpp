/*
 * Translates between stored position values and places on the page, and finds which staples or
 * holes the settings ask for. StaplesOf and HolesOf choose a kind from the header's constant
 * tables and let its placeAt find the place, so the pointers they return refer to static data.
 */
#include "paperoutput/finishing/PlacedFinishing.h"

#include "platform/foundation/Format.h"
#include "services/ppd/InstallableOptions.h"

const FinishingPlace* PlacedFinishing::placeAt(SInt32 value) const
{
    return Range{firstPosition, positionOf(places.back())}.contains(value) ? &places[value - firstPosition] : nullptr;
}

// The index comes from the address, so `place` must be an element of this object's own `places`,
// not a copy.
SInt32 PlacedFinishing::positionOf(const FinishingPlace& place) const
{
    return firstPosition + static_cast<SInt32>(&place - places.data());
}

bool PlacedFinishing::isInstalled() const
{
    return std::ranges::any_of(places, [this](const FinishingPlace& place) { return isInstalledAt(place); });
}

bool PlacedFinishing::isInstalledAt(const FinishingPlace& place) const
{
    // For kOneStaple at the bottom right this asks for "1StapleBR".
    return getInstalledFeature(std::string(featurePrefix) + place.featureSuffix);
}

std::string PlacedFinishing::picture(const FinishingPlace& place, std::string_view series) const
{
    return Format("%@_%@_%@.gif", series, picturePrefix, place.pictureSuffix);
}

const PlacedFinishing* FindHolePunch(SInt32 holes)
{
    const auto found = std::ranges::find(kHolePunches, holes, &PlacedFinishing::holes);
    return found == std::end(kHolePunches) ? nullptr : *found;
}

Placement StaplesOf(const FinishingSettings& settings)
{
    if (!IncludesStaples(settings.finishingOptions))
        return {};
    // The first kind with a chosen position wins, in the order of kStaplings. A position outside
    // that kind's range still yields the kind, with a null place.
    for (const PlacedFinishing* kind : kStaplings) {
        if (const SInt32 position = settings.*kind->position; IsChosen(position))
            return {kind, kind->placeAt(position)};
    }
    return {};
}

Placement HolesOf(const FinishingSettings& settings)
{
    const PlacedFinishing* kind = FindHolePunch(settings.holePunchOptions);
    if (!kind || !IncludesHoles(settings.finishingOptions))
        return {};
    return {kind, kind->placeAt(settings.holePunchValue)};
}
