/*
 * Answers yes/no questions about an aircraft name against fixed in-place name lists and, for
 * flying and mod status, against the entries of the mod aircraft file. The built-in lists go
 * through one exact-comparison helper. Mod entries are read through ModEntryField's field 1 and
 * compared without regard to letter case. When the mod file has entries, IsFlyable also reaches
 * the quick-mission window of the running App and may fill its all-planes list, so calling it then
 * needs an App to exist.
 */
#include "shell/aircraft_tests.h"

#include <algorithm>
#include <string>

#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/mod_flyable_file.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// Display names stand here for the seven aircraft that have one; no ace variant is flyable.
// clang-format off
constexpr AircraftCode flyableAircraft[] = {
    "A_20C", "A_20G", "B_25J1", "BEAU21", "BEAU10", "BI_1", "BI_6", "CR_42", "F2A2", "F2A_B339", "F4F3",
    "F4F4", "F4F_FM2", "F4U1A", "F4U1C", "F4U1D", "F4UCORSAIR1", "F4UCORSAIR2", "F4UCORSAIR4", "F6F3",
    "F6F5", "GLADIATOR1J8A", "GO_229A1", "Hawk81A-2", "HurricaneMkIa", "HurricaneMkIIb", "HurricaneMkIIc",
    "HurricaneMkIId", "HurricaneMkIIbMod", "I_153_M62", "I_153P", "I_16TYPE5", "I_16TYPE5_SPB",
    "I_16TYPE5_SKIS", "I_16TYPE6", "I_16TYPE6_SKIS", "I_16TYPE18", "I_16TYPE24", "I_16TYPE24DRONE",
    "I_185M71", "I_185M82A", "IL_10", "IL_2_1940Early", "IL_2_1940Late", "IL_2_1941Early", "IL_2_1941Late",
    "IL_2I", "IL_2MEarly", "IL_2MLate", "IL_2T", "IL_2Type3", "IL_2Type3M", "LAGG_3RD", "LAGG_3SERIES4",
    "LAGG_3SERIES29", "LAGG_3SERIES35", "LAGG_3SERIES66", "LAGG_3IT", "LA_5", "LA_5F", "LA_5FN", "LA_7",
    "LA_7B20", "LA_7R", "MIG_3EARLY", "MIG_3UD", "MIG_3UB", "MIG_3SHVAK", "MIG_3AM38", "MIG_3U",
    "MIG_9_I_300", "MIG_9FS", "I_250 (MiG-13)", "MOSQUITO6", "MOSQUITO16", "P_11C", "P_38J", "P_38L",
    "P_38LLate", "P_39D1", "P_39D2", "P_39N", "P_39Q1", "P_39Q10", "P_400", "P_40B", "P_40C", "P_40E",
    "P_40EM105", "P_40M", "P_47D10", "P_47D22", "P_47D27", "P_47D", "P_51B", "P_51C", "P_51CM", "P_51D20NA",
    "P_51D5NT", "P_63C", "P_80A", "PE_2SERIES1", "PE_2SERIES84", "PE_2SERIES110", "PE_2SERIES359",
    "PE_3SERIES1", "PE_3BIS", "SBD3", "SBD5", "SEAFIRE245", "SEAFIRE250", "SEAFIRE3", "SEAFIRE3F",
    "SPITFIRE1", "SPITFIRE5B", "SPITFIRE5BCLP", "SPITFIRE5BLF", "SPITFIRE5BLFCLP", "SPITFIRE5C2",
    "SPITFIRE5C4", "SPITFIRE5C2FB", "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP", "SPITFIRE8", "SPITFIRE8CLP",
    "SPITFIRE8CLPFB", "SPITFIRE8FB", "SPITFIRE9C", "SPITFIRE9CCLP", "SPITFIRE9E", "SPITFIRE9ECLP",
    "SPITFIRE9EHF", "SPITFIRE925LBS", "SPITFIRE12", "SPITFIRE14C", "SPITFIRELF14E", "TB_3_4M_17",
    "TB_3_4M_34R", "TB_3_4M_34R_SPB", "TEMPEST5", "TomahawkMkIIa", "TomahawkMkIIb", "YAK_1", "YAK_1B",
    "YAK_3", "YAK_3P", "YAK_3R", "YAK_3VK107", "YAK_7A", "YAK_7B", "YAK_7BPF", "YAK_9", "YAK_9B", "YAK_9D",
    "YAK_9K", "YAK_9M", "YAK_9T", "YAK_9U", "YAK_9UT", "YAK_15", "A6M2", "A6M2_21", "A6M2N", "A6M3", "A6M5",
    "A6M5A", "A6M5B", "A6M5C", "A6M7_62", "A6M7_63", "AVIA_B534", "AR_234B2", "F2A_B239", "BF_109E4",
    "BF_109E4B", "BF_109E7", "BF_109E7NZ", "BF_109F2", "BF_109F4", "BF_109G2", "BF_109G6", "BF_109G6Late",
    "BF_109G6AS", "BF_109G10", "BF_109G14", "BF_109K4", "BF_109K4C3", "BF_109Z", "BF_110G2", "D3A1",
    "DO_335A0", "DO_335V13", "DXXI_SARJA3_EARLY", "DXXI_SARJA3_LATE", "FW_190A3", "FW_190A4", "FW_190A5",
    "FW_190A5165ATA", "FW_190A6", "FW_190A8", "FW_190A9", "FW_190D9", "FW_190D9LATE", "FW_190F8",
    "FW_190A8MSTL", "G4M1_11", "G50", "HE_111H2", "HE_111H6", "HE_LERCHE3", "HE_162A2", "HE_162C", "HE_162D",
    "IAR_80", "IAR_81A", "IAR_81C", "J2M3", "JU_87B2", "JU_87D3", "JU_87D5", "JU_87G1", "JU_88A4", "J2M5",
    "KI_27_KO", "KI_27_OTSU", "KI_43_II", "KI_43_IIKAI", "KI_43_IA", "KI_43_IB", "KI_43_IC", "KI_61_IKO",
    "KI_61_IHEI", "KI_61_IOTSU", "KI_84_IA", "KI_84_IB", "KI_84_IC", "KI_100_IKO", "MC_200_3", "MC_202_3",
    "MC_202_7", "MC_202_12", "MC_205_1", "MC_205_3", "ME_163B1A", "ME_262A1AU4", "ME_262A1A", "ME_262A2A",
    "ME_262HGII", "ME_410A", "ME_410B", "ME_410D", "SM79i", "N1K2JA", "TA_152C", "TA_152H1", "TA_183"};
// clang-format on

constexpr AircraftCode modTypeAircraft[] = {
    "HurricaneMkIId", "BEAU10",      "MOSQUITO16",  "ME_410A",       "ME_410B",       "ME_410D",
    "SPITFIRE1",      "SEAFIRE245",  "SEAFIRE250",  "SPITFIRE5C2FB", "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP",
    "SPITFIRE8CLPFB", "SPITFIRE8FB", "SPITFIRE14C", "SPITFIRELF14E", "SPITFIRE12",    "FW_190A3",
};

// These four codes are compared exactly, so "ar_196a3" is not a seaplane.
constexpr AircraftCode seaplanes[] = {"AR_196A3", "PBN1", "MBR_2AM34", "JU_52_3MG5E"};

// Whole-text, case-distinguished membership; an empty list gives false.
bool listed(std::span<const AircraftCode> list, std::string_view name) {
    return std::ranges::any_of(list, [name](const AircraftCode& code) { return code == name; });
}

}  // namespace

std::span<const AircraftCode> BuiltInFlyableAircraft() {
    return flyableAircraft;
}

std::span<const AircraftCode> ModTypeAircraft() {
    return modTypeAircraft;
}

std::span<const AircraftCode> Seaplanes() {
    return seaplanes;
}

bool IsFlyable(std::string_view name) {
    // The built-in list is checked first, so a listed aircraft never touches the mod file or the
    // window.
    if (listed(flyableAircraft, name)) return true;
    // The mod entries are fetched on each call; with none, an aircraft missing from the built-in
    // list is not flyable.
    for (const std::string& entry : ModFlyableEntries()) {
        const std::string code = ModEntryField(entry, 1);
        // The window is reached inside the loop, so only when there is a mod entry. Its empty list
        // is filled before the name comparison, even for an entry whose code does not match.
        fmQuickMis& quickMis = app().form<fmQuickMis>();
        if (quickMis.lstAllPlanes.listCount() == 0) PopulateAllPlanesCombo(quickMis.lstAllPlanes);
        // Both must hold: a mod entry naming the aircraft with case ignored ("yak_3" matches
        // "YAK_3"), and the all-planes list knowing that code.
        if (SameTextIgnoringCase(code, name) && IsInAllPlanes(code)) return true;
    }
    return false;
}

bool IsModAircraft(std::string_view name) {
    // Either list is enough; the built-in mod-type list is exact, while the mod file ignores
    // letter case.
    return listed(modTypeAircraft, name) || IsInModFlyableList(name);
}

bool IsInModFlyableList(std::string_view name) {
    // The entries are held in a local for the scan; field 1 of each entry is the aircraft code
    // compared.
    const std::vector<std::string> entries = ModFlyableEntries();
    return std::ranges::any_of(entries, [name](const std::string& entry) {
        return SameTextIgnoringCase(ModEntryField(entry, 1), name);
    });
}

bool IsSeaplane(std::string_view name) {
    return listed(seaplanes, name);
}

}  // namespace sortiva
