#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sortiva {

// Seven aircraft are known inside the program by display names of their own; missions hold the
// simulator's class codes. Every lookup compares whole texts, letter case distinguished; a name no row
// knows comes back unchanged.

struct DisplayNamePair {
    std::string_view displayName;
    std::string_view classCode;
};
std::span<const DisplayNamePair> DisplayNamePairs();

// The class code of a display name; any other name unchanged.
std::string DisplayToClassName(std::string_view name);
// The display name of one of the seven class codes; any other name unchanged.
std::string ClassToDisplayName(std::string_view name);

// The class under which the external aircraft viewer shows an aircraft: an ace variant gives the class
// it is a variant of, a display name its class code, and "IAR_81C" gives "IAR_80C".
std::string AceToBaseClass(std::string_view name);

// The viewer's rows besides the ace variants and the display names.
struct ViewerClassRow {
    std::string_view name;
    std::string_view viewerClass;
};
std::span<const ViewerClassRow> OtherViewerClasses();

}  // namespace sortiva
