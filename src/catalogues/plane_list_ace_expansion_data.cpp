/*
 * Holds the fixed aircraft lists of the Ace Expansion plane list as compile-time arrays of names
 * and hands them out as spans. JoinNames builds the AI-only list and the plane-combo list at
 * compile time from the hand-written tables and the shared ace variants, so each public list is
 * one contiguous array. The arrays are namespace-scope constants with static storage, so the
 * returned spans stay valid for the whole run and no set-up call is needed first.
 */
#include "catalogues/plane_list_ace_expansion_data.h"

#include <array>

#include "catalogues/plane_list_ace_variants.h"
#include "catalogues/plane_list_names.h"

namespace sortiva {
namespace {

// clang-format off
// The first 94 are allied, the other 57 axis.
constexpr auto flyable = std::to_array<std::string_view>({
    "B_25J1", "BI_1", "GLADIATOR1J8A", "HurricaneMkIa", "HurricaneMkIIb", "HurricaneMkIIc",
    "HurricaneMkIIbMod", "I_153_M62", "I_153P", "I_16TYPE18", "I_16TYPE24", "I_185M71", "I_185M82A",
    "IL_2_1940Early", "IL_2_1940Late", "IL_2_1941Early", "IL_2_1941Late", "IL_2I", "IL_2MEarly", "IL_2MLate",
    "IL_2T", "IL_2Type3", "IL_2Type3M", "LAGG_3SERIES4", "LAGG_3SERIES29", "LAGG_3SERIES35", "LAGG_3SERIES66",
    "LAGG_3IT", "LA_5", "LA_5F", "LA_5FN", "LA_7", "LA_7B20", "MIG_3EARLY", "MIG_3UD", "MIG_3UB",
    "MIG_3SHVAK", "MIG_3AM38", "MIG_3U", "MOSQUITO6", "P_11C", "P_38J", "P_38L", "P_39N", "P_39Q1", "P_39Q10",
    "P_40E", "P_40EM105", "P_40M", "P_47D10", "P_47D22", "P_47D27", "P_51B", "P_51C", "P_51CM", "P_51D20NA",
    "P_51D5NT", "P_63C", "P_80A", "PE_2SERIES1", "PE_2SERIES84", "PE_2SERIES110", "PE_2SERIES359",
    "PE_3SERIES1", "PE_3BIS", "SPITFIRE5B", "SPITFIRE5BCLP", "SPITFIRE5BLF", "SPITFIRE5BLFCLP", "SPITFIRE5C4",
    "SPITFIRE9C", "SPITFIRE9CCLP", "SPITFIRE9E", "SPITFIRE9ECLP", "SPITFIRE9EHF", "SPITFIRE925LBS",
    "TB_3_4M_17", "TB_3_4M_34R", "TEMPEST5", "YAK_1", "YAK_1B", "YAK_3", "YAK_3P", "YAK_7A", "YAK_7B",
    "YAK_7BPF", "YAK_9", "YAK_9B", "YAK_9D", "YAK_9K", "YAK_9M", "YAK_9T", "YAK_9U", "YAK_9UT", "A6M2",
    "A6M5A", "CR_42", "BF_109E4", "BF_109E4B", "BF_109E7", "BF_109E7NZ", "BF_109F2", "BF_109F4", "BF_109G2",
    "BF_109G6", "BF_109G6Late", "BF_109G6AS", "BF_109G10", "BF_109G14", "BF_109K4", "BF_109K4C3", "BF_109Z",
    "BF_110G2", "DO_335A0", "F2A_B239", "FW_190A4", "FW_190A5", "FW_190A5165ATA", "FW_190A6", "FW_190A8",
    "FW_190A9", "FW_190D9", "FW_190D9LATE", "FW_190F8", "G50", "GO_229A1", "HE_111H2", "HE_111H6", "HE_162A2",
    "IAR_80", "IAR_81A", "IAR_81C", "JU_87B2", "JU_87D3", "JU_87D5", "JU_87G1", "JU_88A4", "KI_84_IA",
    "KI_84_IB", "KI_84_IC", "MC_200_3", "MC_202_3", "MC_202_7", "MC_202_12", "MC_205_1", "MC_205_3",
    "ME_163B1A", "ME_262A1A", "ME_262A1AU4", "ME_262A2A", "TA_152H1",
});

// Kept apart from planeComboAIOnly because the order differs: here MS406, MS410 and MSMORKO come
// last rather than after MBR_2AM34, and MC_202 comes before MC_200_1. This table also names
// HE_162A2, IAR_80 and IAR_81A, which flyable holds too, so editing one table never updates the
// other.
constexpr auto aiOnlyAircraft = std::to_array<std::string_view>({
    "B_17G", "B_25C25", "B_25G1", "B_25H1", "BLENHEIM1", "BLENHEIM4", "C_47", "I_16TYPE24DRONE", "IL_4_IL4",
    "IL_4_DB3B", "IL_4_DB3M", "IL_4_DB3T", "IL_4_DB3F", "G_11", "GLADIATOR1", "GLADIATOR2", "LI_2",
    "MBR_2AM34", "P_36A3", "P_36A4", "PBN1", "PE_8", "R_10", "SB_2M100A", "SB_2M103", "SU_2", "TU_2S",
    "U_2VS", "AR_196A3", "BF_110C4", "BF_110C4B", "FI_156", "FW_189A2", "FW_200C3U4", "HE_111Z", "HE_162A2",
    "HS_129B2", "HS_129B3Wa", "IAR_80", "IAR_81A", "JU_52_3MG4E", "JU_52_3MG5E", "MC_202", "MC_200_1",
    "MC_200_7", "MC_200_7FB", "ME_210CA1", "ME_210CA1ZSTR", "ME_321", "ME_323", "MS406", "MS410", "MSMORKO",
});

// The AI-only aircraft as the plane combos offer them after the flyable ones. HE_162A2, IAR_80 and
// IAR_81A are flyable here and stand among the flyable entries alone.
constexpr auto planeComboAIOnly = std::to_array<std::string_view>({
    "B_17G", "B_25C25", "B_25G1", "B_25H1", "BLENHEIM1", "BLENHEIM4", "C_47", "I_16TYPE24DRONE", "IL_4_IL4",
    "IL_4_DB3B", "IL_4_DB3M", "IL_4_DB3T", "IL_4_DB3F", "G_11", "GLADIATOR1", "GLADIATOR2", "LI_2",
    "MBR_2AM34", "MS406", "MS410", "MSMORKO", "P_36A3", "P_36A4", "PBN1", "PE_8", "R_10", "SB_2M100A",
    "SB_2M103", "SU_2", "TU_2S", "U_2VS", "AR_196A3", "BF_110C4", "BF_110C4B", "FI_156", "FW_189A2",
    "FW_200C3U4", "HE_111Z", "HS_129B2", "HS_129B3Wa", "JU_52_3MG4E", "JU_52_3MG5E", "MC_200_1", "MC_200_7",
    "MC_200_7FB", "MC_202", "ME_210CA1", "ME_210CA1ZSTR", "ME_321", "ME_323",
});
// clang-format on

constexpr auto aiOnly = JoinNames(aiOnlyAircraft, PlaneListAceVariants);
// JoinNames copies its lists in argument order. The result is the flyable names, then the
// plane-combo AI-only names, then the 14 ace variants last, and its length is the sum of the
// three, so reordering the arguments reorders every plane combo.
constexpr auto planeCombo = JoinNames(flyable, planeComboAIOnly, PlaneListAceVariants);

}  // namespace

// Allied names fill indices 0 to 93 (B_25J1 to YAK_9UT), and axis names start at index 94 with
// A6M2.
std::span<const std::string_view> AceExpansionFlyableList() {
    return flyable;
}

// The span covers aiOnlyAircraft followed by PlaneListAceVariants, so its last 14 entries are the
// ace variants.
std::span<const std::string_view> AceExpansionAIOnlyList() {
    return aiOnly;
}

// HE_162A2, IAR_80 and IAR_81A come only from the flyable part here, because planeComboAIOnly
// leaves them out.
std::span<const std::string_view> AceExpansionPlaneComboList() {
    return planeCombo;
}

}  // namespace sortiva
