#pragma once

#include <array>
#include <optional>
#include <string>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;
class fmMisDescription;

// The description of a saved quick mission: its properties file's three lines and the preview of the
// description window, from the quick-mission choices they describe.

enum class DescribedAttack { AirToAir, Vehicles, Shipping, Other };

// A group with at least one plane, as its lists show it.
struct DescribedGroup {
    std::string aircraft;
    std::string loadout;
};

struct DescriptionChoices {
    std::string mapName;
    std::string hour;
    std::string minutes;
    std::string weather;
    bool playerAllied = true;
    // Groups 1 to 4 of each army; a group without planes is left out.
    std::array<std::optional<DescribedGroup>, 4> allied;
    std::array<std::optional<DescribedGroup>, 4> axis;
    DescribedAttack attack = DescribedAttack::AirToAir;
    bool playerBomb = false;
    bool aiBomb = false;
    bool attackAirBase = false;
    bool attackShips = false;
    // The army that attacks the target columns or ships.
    Army attackingArmy = Army::Allied;
    // The description window's text box and "Use Auto Description".
    std::string userText;
    bool autoDescription = true;
};

// The choices as the quick-mission window and the description window hold them now.
DescriptionChoices CurrentDescriptionChoices(fmQuickMis& window, const fmMisDescription& description);

// The properties file of a saved mission: the name line (the typed title without blanks around it), the
// short line and the description line, with "\n" escapes, in the interface language.
std::array<std::string, 3> MissionPropertiesLines(const std::string& typedTitle, const DescriptionChoices& choices);

// What the description window shows: the header and the two armies' columns, with real line breaks.
struct DescriptionPreview {
    std::string header;
    std::string allied;
    std::string axis;
};
DescriptionPreview PreviewOf(const DescriptionChoices& choices);

}  // namespace sortiva
