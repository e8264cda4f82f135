#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortiva {

// The TIME value of a mission's main section: the hour of day as a decimal number, read into the hour and
// minute entries of the editor's lists and written back from them.

// The hour entry and minute entry of a mission's TIME value (the hour of day as a decimal number): the
// hour before the ".", two digits; the digits after it as a fraction of an hour, in whole minutes, rounded
// up to the minute list's step (RoundMinutesToStep). Minutes past 55 show "55", the list's last entry.
// Nothing for a value without ".".
struct MissionTime {
    std::string hour;
    std::string minutes;
};
std::optional<MissionTime> ReadMissionTime(std::string_view timeValue);

// A two-digit minute text rounded up to a multiple of five: "00" to "60" unchanged, any other number v
// with 0 < v < 60 the next multiple of five above it ("05" to "60"), anything else the empty text.
std::string RoundMinutesToStep(std::string_view minutes);


// The TIME value of an hour entry and a minute entry: the hour without its leading zeros, directly
// followed by the minutes divided by 60, rounded to four decimals, without the zero before the point
// (".0" for no minutes): "07" and "45" give "7.75", "12" and "00" give "12.0".
std::string TimeValue(const std::string& hour, const std::string& minutes);

}  // namespace sortiva
