/*
 * Holds the fixed Pacific Fighters aircraft lists as compile-time arrays and returns them as spans
 * over static storage, which stay valid for the whole run. The plane-combo list does not join the
 * flyable and AI-only lists whole. It takes the first 65 flyable names and then a separate table
 * that carries the remaining flyable names mixed in among the AI-only ones.
 */
#include "catalogues/plane_list_pacific_data.h"

#include <array>

#include "catalogues/plane_list_names.h"

namespace sortiva {
namespace {

// clang-format off
// The first 49 are allied, the other 23 axis.
constexpr auto flyable = std::to_array<std::string_view>({
    "A_20G", "B_25J1", "BEAU21", "F2A_B339", "F4F3", "F4F4", "F4F_FM2", "F4U1A", "F4U1C", "F4U1D",
    "F4UCORSAIR1", "F4UCORSAIR2", "F4UCORSAIR4", "F6F3", "F6F5", "Hawk81A-2", "HurricaneMkIIb",
    "HurricaneMkIIc", "MOSQUITO6", "P_38J", "P_38L", "P_38LLate", "P_39D1", "P_39D2", "P_400", "P_40B",
    "P_40C", "P_40E", "P_40M", "P_47D10", "P_47D22", "P_47D", "P_47D27", "P_51B", "P_51C", "P_51CM",
    "P_51D20NA", "P_51D5NT", "P_63C", "SBD3", "SBD5", "SEAFIRE3", "SEAFIRE3F", "SPITFIRE5C2", "SPITFIRE5C4",
    "SPITFIRE8", "SPITFIRE8CLP", "TomahawkMkIIa", "TomahawkMkIIb", "A6M2", "A6M2_21", "A6M2N", "A6M3", "A6M5",
    "A6M5A", "A6M5B", "A6M5C", "A6M7_62", "A6M7_63", "D3A1", "G4M1_11", "J2M3", "KI_43_IA", "KI_43_IB",
    "KI_43_IC", "KI_61_IKO", "KI_61_IHEI", "KI_61_IOTSU", "KI_84_IA", "KI_84_IB", "KI_84_IC", "KI_100_IKO",
});

// This table is not used for the plane combos: planeComboOthers repeats its names in its own order
// and adds B_24J100, P_36A3 and P_36A4, which this list lacks.
constexpr auto aiOnly = std::to_array<std::string_view>({
    "B_17D", "B_17E", "B_17F", "B_17G", "B_25C25", "B_25G1", "B_25H1", "B_29", "B5N2", "F2A2", "TBF1",
    "TBF1C", "TBM3", "TBM3AVENGER3", "G4M2E", "H8K1", "MOSQUITO4", "MXY_7", "J2M5", "KI_43_II", "KI_43_IIKAI",
    "KI_46_OTSU", "KI_46_OTSUHEI", "KI_46_RECCE", "L2D", "N1K1J", "N1K1JA", "N1K2JA",
});

// What the plane combos offer after the first 65 flyable aircraft (A_20G to KI_43_IC): the other seven
// flyable aircraft stand here among the AI-only ones.
constexpr auto planeComboOthers = std::to_array<std::string_view>({
    "B_17D", "B_17E", "B_17F", "B_17G", "B_24J100", "B_25C25", "B_25G1", "B_25H1", "B_29", "B5N2", "F2A2",
    "G4M2E", "MXY_7", "P_36A3", "P_36A4", "TBF1", "TBF1C", "TBM3", "TBM3AVENGER3", "H8K1", "J2M5", "KI_43_II",
    "KI_43_IIKAI", "KI_46_OTSU", "KI_46_OTSUHEI", "KI_46_RECCE", "KI_61_IKO", "KI_61_IHEI", "KI_61_IOTSU",
    "KI_84_IA", "KI_84_IB", "KI_84_IC", "KI_100_IKO", "L2D", "MOSQUITO4", "N1K1J", "N1K1JA", "N1K2JA",
});
// clang-format on

constexpr auto planeCombo = JoinNames(LeadingNames<65>(flyable), planeComboOthers);

}  // namespace

// Allied names fill indices 0 to 48 (A_20G to TomahawkMkIIb), and axis names fill 49 to 71.
std::span<const std::string_view> PacificFlyableList() {
    return flyable;
}

std::span<const std::string_view> PacificAIOnlyList() {
    return aiOnly;
}

// Holds 103 entries: 65 copied by LeadingNames, whose static_assert stops the build if the count
// ever exceeds the flyable table, then the 38 of planeComboOthers.
std::span<const std::string_view> PacificPlaneComboList() {
    return planeCombo;
}

}  // namespace sortiva
