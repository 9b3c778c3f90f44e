// The owning reference. Nobody else calls CFRetain or CFRelease.
#pragma once

#include <concepts>
#include <utility>

#include "platform/foundation/CFBase.h"

template <class Reference>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : object(other.object) { CFRetain(object); }
    Ref(Ref&& other) noexcept : object(other.leak()) {}
    template <std::convertible_to<Reference> Derived>
    Ref(Ref<Derived> other) : object(other.leak())
    {}
    ~Ref() { CFRelease(object); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    Reference get() const { return object; }
    operator Reference() const { return object; }

    // Hands the reference to a caller that will release it.
    [[nodiscard]] Reference leak() { return std::exchange(object, nullptr); }

private:
    template <class Created>
    friend Ref<Created> Adopt(Created created);

    Reference object = nullptr;
};

// Takes over what a Create or Copy call returned.
template <class Reference>
[[nodiscard]] Ref<Reference> Adopt(Reference created)
{
    Ref<Reference> reference;
    reference.object = created;
    return reference;
}

// Keeps a borrowed object alive.
template <class Reference>
[[nodiscard]] Ref<Reference> Retained(Reference borrowed)
{
    CFRetain(borrowed);
    return Adopt(borrowed);
}
