#include "data/mod_map_airbase_tables.h"

namespace sortiva {

// Stand-in: the airbase populations of the 1946 and mod maps
// are not written yet; each appends nothing.
void PopulateAxisBurmaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisItalyFictionBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisNorwayBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisDesertOnlineBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisMTOBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisKievBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisManchuriaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisMurmanskBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSingaporeBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSlovakiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisBessarabiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisChannelKtBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisDarwinBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisMaltaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSardegnaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisFalklandsBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedBurmaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedItalyFictionBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedNorwayBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedDesertOnlineBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedMTOBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedKievBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedManchuriaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedMurmanskBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSingaporeBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSlovakiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedBessarabiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedChannelKtBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedDarwinBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedMaltaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSardegnaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedFalklandsBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSlotBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSlotBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}

}  // namespace sortiva
