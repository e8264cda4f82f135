#pragma once

#include <string>

#include "targets/airbase_population_format.h"

namespace sortiva {

// The airbase tables of the maps of the earlier editions, one per map and side (summer and winter
// variants and the two Pacific maps share one; the three Normandy maps share the Axis table, and the two
// Brit Base maps have an Allied table of their own). Each appends its airbase to the Mission Line Store
// for the nation `army` of its side, as the options ask.

// Axis side: nations Japan, Italy, Germany, Romania; planes 10-31 and 100-110 (Desert: 10-21, 100-110),
// trucks 33-50, guns 51-56, sirens 57 and 320, searchlights 58-61.
// Pacific, Pacific (Reduced Palms)
void PopulateAxisPacificBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
// Ardennes Summer, Ardennes Winter
void PopulateAxisArdennesBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Berlin
void PopulateAxisBerlinBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
// Crimea
void PopulateAxisCrimeaBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
// Gulf of Finland
void PopulateAxisGulfOfFinlandBase(ui::ItemList& store, const std::string& army,
                                   const AirbasePopulationOptions& options);
// Kuban
void PopulateAxisKubanBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options);
// Moscow Winter, Moscow Summer
void PopulateAxisMoscowBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
// Normandy and its two Brit Base maps
void PopulateAxisNormandyBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Online Concentric Islands
void PopulateAxisConcentricIslandsBase(ui::ItemList& store, const std::string& army,
                                       const AirbasePopulationOptions& options);
// Online 3
void PopulateAxisOnline3Base(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
// Stalingrad Summer, Stalingrad Winter
void PopulateAxisStalingradBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
// Smolensk
void PopulateAxisSmolenskBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Desert
void PopulateAxisDesertBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);

// Allied side: nations USA, Great Britain, France, Russia, RNZAF, RAAF; planes 210-242 (Desert: 210-232),
// trucks 252-270, guns 281-286, searchlights 298-301, no siren.
// Pacific, Pacific (Reduced Palms)
void PopulateAlliedPacificBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
// Ardennes Summer, Ardennes Winter
void PopulateAlliedArdennesBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
// Berlin
void PopulateAlliedBerlinBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Crimea
void PopulateAlliedCrimeaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Gulf of Finland
void PopulateAlliedGulfOfFinlandBase(ui::ItemList& store, const std::string& army,
                                     const AirbasePopulationOptions& options);
// Kuban
void PopulateAlliedKubanBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
// Moscow Winter, Moscow Summer
void PopulateAlliedMoscowBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
// Normandy
void PopulateAlliedNormandyBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
// Normandy March (Brit Base), Normandy January (Brit Base)
void PopulateAlliedNormandyBritBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options);
// Online Concentric Islands
void PopulateAlliedConcentricIslandsBase(ui::ItemList& store, const std::string& army,
                                         const AirbasePopulationOptions& options);
// Online 3
void PopulateAlliedOnline3Base(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
// Stalingrad Summer, Stalingrad Winter
void PopulateAlliedStalingradBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options);
// Smolensk
void PopulateAlliedSmolenskBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
// Desert
void PopulateAlliedDesertBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);

}  // namespace sortiva
