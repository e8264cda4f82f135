/*
 * Declares one accessor per 1946 or add-on map and side, each returning a reference to that map's
 * AirbaseLines. The table file places each accessor, uncalled, in an AirbaseTableRecord together
 * with the map's nation rows. The Axis and Allied lists name the same sixteen maps in the same
 * order, so a map's two accessors sit at matching positions. The Slot 1944 bases take their
 * records from elsewhere and use none of these accessors.
 */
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
const AirbaseLines& AxisSlovakiaBaseLines();
const AirbaseLines& AxisBessarabiaBaseLines();
const AirbaseLines& AxisManchuriaBaseLines();
const AirbaseLines& AxisMurmanskBaseLines();
const AirbaseLines& AxisSingaporeBaseLines();
const AirbaseLines& AxisChannelKtBaseLines();
// Falklands is the one map whose records also carry a row for nations the table does not list.
const AirbaseLines& AxisFalklandsBaseLines();
const AirbaseLines& AxisDarwinBaseLines();
const AirbaseLines& AxisMaltaBaseLines();
const AirbaseLines& AxisSardegnaBaseLines();

// The Allied list mirrors the Axis list above map for map.
const AirbaseLines& AlliedBurmaBaseLines();
const AirbaseLines& AlliedItalyFictionBaseLines();
const AirbaseLines& AlliedNorwayBaseLines();
const AirbaseLines& AlliedDesertOnlineBaseLines();
const AirbaseLines& AlliedMTOBaseLines();
const AirbaseLines& AlliedKievBaseLines();
const AirbaseLines& AlliedSlovakiaBaseLines();
const AirbaseLines& AlliedBessarabiaBaseLines();
const AirbaseLines& AlliedManchuriaBaseLines();
const AirbaseLines& AlliedMurmanskBaseLines();
const AirbaseLines& AlliedSingaporeBaseLines();
const AirbaseLines& AlliedChannelKtBaseLines();
const AirbaseLines& AlliedFalklandsBaseLines();
const AirbaseLines& AlliedDarwinBaseLines();
const AirbaseLines& AlliedMaltaBaseLines();
const AirbaseLines& AlliedSardegnaBaseLines();

}  // namespace sortiva
