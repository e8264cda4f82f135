#pragma once

#include "data/airbase_lines.h"

namespace sortiva {

// The lines of the airbase tables of the 1946 and mod maps, one accessor per table (written by
// tools/make_stationary_data.py into src/data/airbases_<map>.cpp).

const AirbaseLines& AxisBurmaBaseLines();
const AirbaseLines& AxisItalyFictionBaseLines();
const AirbaseLines& AxisNorwayBaseLines();
const AirbaseLines& AxisDesertOnlineBaseLines();
const AirbaseLines& AxisMTOBaseLines();
const AirbaseLines& AxisKievBaseLines();

const AirbaseLines& AlliedBurmaBaseLines();
const AirbaseLines& AlliedItalyFictionBaseLines();
const AirbaseLines& AlliedNorwayBaseLines();
const AirbaseLines& AlliedDesertOnlineBaseLines();
const AirbaseLines& AlliedMTOBaseLines();
const AirbaseLines& AlliedKievBaseLines();

}  // namespace sortiva
