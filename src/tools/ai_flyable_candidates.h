#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"

namespace sortiva {

// The AI-only aircraft that the AI flyables dialog offers, in the order it lists them: each tested
// against the flyable list of the side it is offered under.
struct AIFlyableCandidate {
    core::TableText<23> classCode;
    bool offeredAllied;
};
std::span<const AIFlyableCandidate> AIFlyableCandidates();

// The side ("Allied" or "Axis") written for an AI-only aircraft made flyable: the side of its nation;
// for an aircraft whose nation neither the built-in table nor the mod aircraft file knows, the side it
// was offered under.
std::string AIFlyableSide(std::string_view classCode, bool offeredAllied);

// The mod aircraft file's line of an aircraft made flyable: its class code and its side (AIFlyableSide),
// joined by "=". A code that is no candidate counts as offered under the Allied side.
std::string AIFlyableLine(std::string_view classCode);

}  // namespace sortiva
