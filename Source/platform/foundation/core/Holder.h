// Private to the layer: an object whose contents are one C++ value.
#pragma once

#include <cmath>
#include <utility>
#include <variant>

#include "platform/foundation/CFBase.h"

template <class Contents>
bool SameContents(const Contents& one, const Contents& other)
{
    return one == other;
}

// A number that is not a number equals itself, so that such a value comes back from a file as what was stored.
template <class... Alternatives>
bool SameContents(const std::variant<Alternatives...>& one, const std::variant<Alternatives...>& other)
{
    const auto* real = std::get_if<double>(&one);
    const auto* otherReal = std::get_if<double>(&other);
    return one == other || (real && otherReal && std::isnan(*real) && std::isnan(*otherReal));
}

template <CFTypeID id, class Contents>
struct Holder final : CFTypeOf<id> {
    explicit Holder(Contents contents = {}) : contents(std::move(contents)) {}

    // Empty contents for NULL.
    static const Contents& Of(const CFTypeOf<id>* object)
    {
        static const Contents kEmpty{};
        return object ? static_cast<const Holder*>(object)->contents : kEmpty;
    }

    // `object` is not NULL.
    static Contents& Edit(CFTypeOf<id>* object) { return static_cast<Holder*>(object)->contents; }

    bool equals(const CFType& other) const override
    {
        return SameContents(contents, static_cast<const Holder&>(other).contents);
    }

    Contents contents;
};
