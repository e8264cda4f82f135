#include "data/pacific_airbase_tables.h"

namespace sortiva {

// Stand-in: the airbase populations of the Pacific maps (their planes, trucks, guns, siren and searchlights)
// are not written yet; each appends nothing.
void PopulateWakeIslandBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulatePalauBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateMidwayBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateTarawaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateGuadalcanalBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateNewGuineaBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateNewGuineaBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateOkinawaBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateOkinawaBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSakishimaBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSakishimaBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateKyushuBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateKyushuBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}

}  // namespace sortiva
