#pragma once

#include <initializer_list>

#include "generator/side.h"

namespace sortiva {

// The member of a window that belongs to one of the eight flight groups of the quick mission: player
// groups 1 to 4 or AI groups 1 to 4; null for a group number outside 1 to 4.
template <class Member>
Member* groupMember(Side side, int group, std::initializer_list<Member*> playerMembers,
                    std::initializer_list<Member*> aiMembers) {
    if (group < 1 || group > 4) return nullptr;
    return (side == Side::Player ? playerMembers : aiMembers).begin()[group - 1];
}

}  // namespace sortiva
