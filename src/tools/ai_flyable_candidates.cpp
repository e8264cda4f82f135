/*
 * Holds a fixed table of 83 aircraft class codes, each with the side it is offered for, and builds
 * lines of the form "code=Allied" or "code=Axis". The aircraft's nation decides the side whenever
 * the code is known, either in the built-in nation table or through a non-empty third field of its
 * last mod entry. Otherwise the table's offered side decides. AIFlyableLine looks that side up and
 * takes Allied for a code the table lacks.
 */
#include "tools/ai_flyable_candidates.h"

#include <algorithm>
#include <array>

#include "shell/countries.h"
#include "shell/mod_flyable_file.h"
#include "shell/nations.h"

namespace sortiva {
namespace {

// Names for the offeredAllied flag, so each table entry reads by its side.
constexpr bool allied = true;
constexpr bool axis = false;

constexpr std::array<AIFlyableCandidate, 83> candidates = {{
    {"B_17D", allied},        {"B_17E", allied},        {"B_17F", allied},         {"B_17G", allied},
    {"B_24J100", allied},     {"B_25C25", allied},      {"B_25G1", allied},        {"B_25H1", allied},
    {"B_29", allied},         {"BLENHEIM1", allied},    {"BLENHEIM4", allied},     {"C_47", allied},
    {"CW_21", allied},        {"DXXI_DK", allied},      {"DXXI_DU", allied},       {"I_15BIS", allied},
    {"I_15BIS_SKIS", allied}, {"IL_4_IL4", allied},     {"IL_4_DB3B", allied},     {"IL_4_DB3M", allied},
    {"IL_4_DB3T", allied},    {"IL_4_DB3F", allied},    {"G_11", allied},          {"GLADIATOR1", allied},
    {"GLADIATOR2", allied},   {"LI_2", allied},         {"MBR_2AM34", allied},     {"MOSQUITO4", allied},
    {"MS406", allied},        {"MS410", allied},        {"MSMORKO", allied},       {"MXY_7", allied},
    {"P_36A3", allied},       {"P_36A4", allied},       {"PBN1", allied},          {"PE_8", allied},
    {"R_10", allied},         {"SB_2M100A", allied},    {"SB_2M103", allied},      {"SU_2", allied},
    {"TBF1", allied},         {"TBF1C", allied},        {"TBM3", allied},          {"TBM3AVENGER3", allied},
    {"TU_2S", allied},        {"U_2VS", allied},
    {"A5M4", axis},           {"AR_196A3", axis},       {"BF_110C4", axis},        {"BF_110C4B", axis},
    {"B5N2", axis},           {"B6N2", axis},           {"DXXI_SARJA4", axis},     {"FI_156", axis},
    {"FW_189A2", axis},       {"FW_200C3U4", axis},     {"G4M2E", axis},           {"G_55", axis},
    {"G_55_Late", axis},      {"H8K1", axis},           {"HE_111Z", axis},         {"HS_129B2", axis},
    {"HS_129B3Wa", axis},     {"JU_52_3MG4E", axis},    {"JU_52_3MG5E", axis},     {"KI_21_I", axis},
    {"KI_21_II", axis},       {"KI_46_OTSU", axis},     {"KI_46_OTSUHEI", axis},   {"KI_46_RECCE", axis},
    {"L2D", axis},            {"LetovS_328", axis},     {"MC_200_1", axis},        {"MC_200_7", axis},
    {"MC_200_7FB", axis},     {"MC_202", axis},         {"ME_210CA1", axis},       {"ME_210CA1ZSTR", axis},
    {"ME_321", axis},         {"ME_323", axis},         {"N1K1J", axis},           {"N1K1JA", axis},
    {"RE_2000", axis},
}};

// An exact comparison with the nation table's name column, letter case included.
bool InBuiltInNations(std::string_view classCode) {
    return std::ranges::any_of(AircraftNations(),
                               [&](const AircraftNation& row) { return row.name == classCode; });
}

}  // namespace

std::span<const AIFlyableCandidate> AIFlyableCandidates() {
    return candidates;
}

std::string AIFlyableSide(std::string_view classCode, bool offeredAllied) {
    // A missing or empty third field does not make the code known.
    const std::optional<std::string> registeredNation = LastModEntryField(classCode, 3);
    const bool known = InBuiltInNations(classCode) || (registeredNation && !registeredNation->empty());
    // A known nation overrides the table's flag; the flag is only a fallback.
    const bool sideAllied = known ? IsAlliedNationCode(GetAircraftNation(classCode)) : offeredAllied;
    return sideAllied ? "Allied" : "Axis";
}

std::string AIFlyableLine(std::string_view classCode) {
    bool offeredAllied = true;
    // The loop does not stop at a match, so the last matching entry decides. A code not in the
    // table and of no known nation gives, for example, "XYZ=Allied".
    for (const AIFlyableCandidate& candidate : candidates)
        if (candidate.classCode == classCode) offeredAllied = candidate.offeredAllied;
    return std::string(classCode) + "=" + AIFlyableSide(classCode, offeredAllied);
}

}  // namespace sortiva
