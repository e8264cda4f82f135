#pragma once

#include <string>

#include "targets/airbase_population_format.h"

namespace sortiva {

// The airbase tables of the Pacific maps whose bases change sides. The one-base maps (Wake Island, Palau,
// Midway, Tarawa, Guadalcanal) have one table that populates the base for the nation of its owner; the
// two-base maps (New Guinea, Okinawa, Sakishima, Kyushu) one table per base: base 1 with the ids of the
// Allied block and siren 320, base 2 with those of the Axis block and siren 57.

void PopulateWakeIslandBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulatePalauBase(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options);
void PopulateMidwayBase(ui::ItemList& store, const std::string& army,
                        const AirbasePopulationOptions& options);
void PopulateTarawaBase(ui::ItemList& store, const std::string& army,
                        const AirbasePopulationOptions& options);
void PopulateGuadalcanalBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
void PopulateNewGuineaBase1(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateNewGuineaBase2(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateOkinawaBase1(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options);
void PopulateOkinawaBase2(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options);
void PopulateSakishimaBase1(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateSakishimaBase2(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateKyushuBase1(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options);
void PopulateKyushuBase2(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options);

}  // namespace sortiva
