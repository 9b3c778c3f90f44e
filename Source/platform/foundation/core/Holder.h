// Private to the layer: an object whose contents are one C++ value.
#pragma once

#include <utility>

#include "platform/foundation/CFBase.h"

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

    bool equals(const CFType& other) const override { return contents == static_cast<const Holder&>(other).contents; }

    Contents contents;
};
