#pragma once

#include <span>
#include <string_view>

#include "core/table_text.h"
#include "generator/side.h"

namespace sortiva {

// The entries of the fleet editor's ship pop-ups after Delete and its separator, in pop-up order: the
// entry's name and its ship's class code (its caption is the class's caption in the ship catalogue); a
// separator has an empty code.
struct ShipMenuEntry {
    core::TableText<31> name;
    core::TableText<31> code;
};

// The Axis pop-up's 24 types, the last eight after a separator; the Allied pop-up's 28, the British and
// the Soviet groups each after a separator.
std::span<const ShipMenuEntry> ShipMenuEntries(Army army);

}  // namespace sortiva
