#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "generator/side.h"

namespace sortiva {

// The ship types of the fleet editor's two pop-up lists, one table per side, in list order: the caption,
// the simulator's class code (what a mission names after "Ships.") and whether the class is a carrier's.
// A caption is a fixed text, the same in both interface languages, or the string-table entry
// `captionString` in the current language (the generic carrier and the two cargo ships).
struct ShipType {
    core::TableText<31> caption;
    int captionString = 0;
    core::TableText<31> code;
    bool carrier = false;
};

// The 24 Axis or the 28 Allied types.
std::span<const ShipType> ShipTypes(Army army);

// The caption of a type in the current interface language.
std::string ShipTypeCaption(const ShipType& type);

// The class code of the side's type whose caption in the current language is exactly `caption` (case
// and blanks count); the empty text when none is.
std::string GetAxisShipClass(const std::string& caption);
std::string GetAlliedShipClass(const std::string& caption);
std::string ShipClassOf(Army army, const std::string& caption);

// The label of a ship of the side's class `code`: its caption, but "Carrier Generic" in both languages
// for the generic carrier, and "Inactive" for the code "Inactive"; the empty text for a code the side's
// list does not hold.
std::string GetAxisShipName(const std::string& code);
std::string GetAlliedShipName(const std::string& code);
std::string ShipNameOf(Army army, const std::string& code);

}  // namespace sortiva
