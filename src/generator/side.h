#pragma once

#include <string_view>

namespace sortiva {

// The two sides of a quick mission: the player's flight groups and the AI's.
enum class Side { Player, AI };

// Both sides in the order the program treats them: the player's first.
inline constexpr Side BothSides[] = {Side::Player, Side::AI};

constexpr Side OtherSide(Side side) {
    return side == Side::Player ? Side::AI : Side::Player;
}

// The short name of a side in group names and control names: "Plyr" or "AI" ("Plyr1" is player group 1).
constexpr std::string_view SideTag(Side side) {
    return side == Side::Player ? "Plyr" : "AI";
}

// The two armies a side can fly for.
enum class Army { Allied, Axis };

constexpr Army OtherArmy(Army army) {
    return army == Army::Allied ? Army::Axis : Army::Allied;
}

}  // namespace sortiva
