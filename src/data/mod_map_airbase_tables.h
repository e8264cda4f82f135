/*
 * Declares the population functions for the airbase tables of the maps that
 * pacific_airbase_tables.h does not cover: sixteen maps with one Axis and one Allied function
 * each, and two per-base functions for The Slot 1944. Each function writes into the ui::ItemList
 * it is given and reads the army string and the AirbasePopulationOptions through const references.
 * The header holds declarations only, so nothing here ties the calls to an order. A caller picks
 * one function by map and by side, or by base for The Slot 1944.
 */
#pragma once

#include <string>

#include "targets/airbase_population_format.h"

namespace sortiva {

// The airbase tables of the maps of the 1946 edition and of mods: one Axis and one Allied table per map,
// and the two bases of "The Slot 1944" (base 1 with the ids of the Allied block, base 2 with those of the
// Axis block), each populated for the nation of its owner.

void PopulateAxisBurmaBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options);
// All thirty-four declarations share one signature, the same one the Pacific Populate functions
// use, so any of them can be kept in a pointer or table of that single function type alongside
// those.
void PopulateAxisItalyFictionBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options);
void PopulateAxisNorwayBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateAxisDesertOnlineBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options);
void PopulateAxisMTOBase(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options);
void PopulateAxisKievBase(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options);
void PopulateAxisManchuriaBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
void PopulateAxisMurmanskBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
void PopulateAxisSingaporeBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
void PopulateAxisSlovakiaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
void PopulateAxisBessarabiaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
void PopulateAxisChannelKtBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
void PopulateAxisDarwinBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateAxisMaltaBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options);
void PopulateAxisSardegnaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
void PopulateAxisFalklandsBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options);
// The Allied block lists the same sixteen maps in the same order as the Axis block, so a map's two
// functions sit at matching positions in the two blocks.
void PopulateAlliedBurmaBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
void PopulateAlliedItalyFictionBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options);
void PopulateAlliedNorwayBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
void PopulateAlliedDesertOnlineBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options);
void PopulateAlliedMTOBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options);
void PopulateAlliedKievBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options);
void PopulateAlliedManchuriaBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options);
void PopulateAlliedMurmanskBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
void PopulateAlliedSingaporeBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options);
void PopulateAlliedSlovakiaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
void PopulateAlliedBessarabiaBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options);
void PopulateAlliedChannelKtBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options);
void PopulateAlliedDarwinBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);
void PopulateAlliedMaltaBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options);
void PopulateAlliedSardegnaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options);
void PopulateAlliedFalklandsBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options);
// The Slot bases are split by base, not by side, so one function serves a base whichever side owns
// it. The camera table lists "The Slot 1944" among its two-base entries, with one camera per base.
void PopulateSlotBase1(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options);
// pacific_airbase_records.h declares SlotBase1Record and SlotBase2Record with the same split into
// base 1 and base 2.
void PopulateSlotBase2(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options);

}  // namespace sortiva
