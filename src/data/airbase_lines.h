#pragma once

#include <span>

#include "core/table_text.h"

namespace sortiva {

// The lines of one airbase table as the table writes them, held as text: positions and headings are
// never reformatted (the tables write them with two decimals, three or none, and headings above 360 stay
// as they are), and the blanks between the fields are the table's own. Each list of lines is one
// character array and each plane's texts are held in place, so that the tables hold few addresses.

// The plane groups of a table; each group takes one class of the nation's row.
enum class PlaneGroup { A, B, C };

// A parked plane, held in two parts around its class code: its id text up to "Plane$", and its position
// text from the blank before the army digit to the closing blank, which the country code follows.
struct StaticPlaneLine {
    PlaneGroup group;
    core::TableText<40> head;
    core::TableText<48> tail;
};

struct AirbaseLines {
    // In the order written.
    std::span<const StaticPlaneLine> planes;
    // The truck set of the table's truck nation (Japan on the Axis side, Russia on the Allied side) and
    // the set of every other nation, each in the order written.
    core::TableLines nationTrucks;
    core::TableLines otherTrucks;
    // Guns 1 to 6 of the light and of the heavy class, each pair at one place.
    core::TableLines lightGuns;
    core::TableLines heavyGuns;
    // Axis tables: siren 57 at this base and siren 320 beside the Allied base of the map, in the order
    // written. Allied tables: none.
    core::TableLines sirens;
    core::TableLines searchLights;
};

}  // namespace sortiva
