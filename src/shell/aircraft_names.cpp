/*
 * Translates between the program's display names and the simulator's class codes by linear scans
 * of one seven-row table. It maps a name to the class the external viewer shows by trying the ace
 * variants, then the other viewer rows, then that translation.
 */
#include "shell/aircraft_names.h"

#include "shell/ace_variants.h"

namespace sortiva {
namespace {

// Each display name and each class code occurs once, so either direction finds at most one row.
constexpr DisplayNamePair displayNames[] = {
    {"Hawk81A-2", "P_40SUKAISVOLOCHHAWKA2"},
    {"P_40B", "P_40SUKAISVOLOCHB"},
    {"P_40C", "P_40SUKAISVOLOCHC"},
    {"TomahawkMkIIa", "P_40SUKAISVOLOCH2A"},
    {"TomahawkMkIIb", "P_40SUKAISVOLOCH2B"},
    {"I_250 (MiG-13)", "I_250"},
    {"HE_162D", "HE_162B"},
};

constexpr ViewerClassRow otherViewerClasses[] = {
    {"IAR_81C", "IAR_80C"},
};

}  // namespace

std::span<const DisplayNamePair> DisplayNamePairs() {
    return displayNames;
}

std::span<const ViewerClassRow> OtherViewerClasses() {
    return otherViewerClasses;
}

std::string DisplayToClassName(std::string_view name) {
    for (const DisplayNamePair& pair : displayNames)
        if (pair.displayName == name) return std::string(pair.classCode);
    return std::string(name);
}

std::string ClassToDisplayName(std::string_view name) {
    for (const DisplayNamePair& pair : displayNames)
        if (pair.classCode == name) return std::string(pair.displayName);
    return std::string(name);
}

std::string AceToBaseClass(std::string_view name) {
    for (const AceVariant& variant : AceVariants)
        if (variant.code == name) return std::string(variant.baseClass);
    for (const ViewerClassRow& row : otherViewerClasses)
        if (row.name == name) return std::string(row.viewerClass);
    // A name that no table holds comes back unchanged: "HE_162D" gives "HE_162B", while "LA_7"
    // gives "LA_7".
    return DisplayToClassName(name);
}

}  // namespace sortiva
