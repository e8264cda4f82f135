#pragma once

#include <atomic>
#include <cstddef>

namespace ui {

// Numbers for the kinds of one family (the windows of a session, the module states of the program): each
// kind gets a number of its own on first use, the same for the whole run, counted from 0 within its
// family, so that a holder can keep one object per kind in a vector by that number.
template <class Family>
std::size_t newKindSlot() {
    static std::atomic<std::size_t> given{0};
    return given++;
}

template <class Family, class Kind>
std::size_t kindSlot() {
    static const std::size_t slot = newKindSlot<Family>();
    return slot;
}

}  // namespace ui
