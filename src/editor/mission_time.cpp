/*
 * Converts between a mission's decimal-hour TIME text and the editor's two-digit hour and
 * five-minute entries. ReadMissionTime splits at the point, pads the hour to two digits, turns the
 * fraction into whole minutes and rounds them up through RoundMinutesToStep; TimeValue goes the
 * other way.
 */
#include "editor/mission_time.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "editor/value_lists.h"
#include "shell/shared_routines.h"

namespace sortiva {
std::optional<MissionTime> ReadMissionTime(std::string_view timeValue) {
    const auto dot = timeValue.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    MissionTime time;
    time.hour = timeValue.substr(0, dot);
    if (time.hour.size() < 2) time.hour.insert(0, 1, '0');

    // Whole minutes of the fraction the digits after the point make; the digits past the 17th are too
    // small to change them.
    long long numerator = 0;
    long long denominator = 1;
    for (char digit : timeValue.substr(dot + 1)) {
        // A non-digit ends the fraction; stopping once the denominator reaches 10^17 keeps
        // numerator * 60 below 6·10^18, inside long long.
        if (digit < '0' || digit > '9' || denominator == 100'000'000'000'000'000) break;
        numerator = numerator * 10 + (digit - '0');
        denominator *= 10;
    }
    // The minutes are truncated before rounding: "7.75" gives 75 * 60 / 100 = 45, kept as "45";
    // "7.8" gives 48, rounded to "50".
    time.minutes = RoundMinutesToStep(TwoDigitEntry(int(numerator * 60 / denominator)));
    // For example "7.999" gives 59, which rounds to "60", past the list's last entry.
    if (time.minutes == "60") time.minutes = "55";
    return time;
}

std::string RoundMinutesToStep(std::string_view minutes) {
    constexpr std::string_view steps[] = {"00", "05", "10", "15", "20", "25", "30",
                                          "35", "40", "45", "50", "55", "60"};
    if (std::ranges::find(steps, minutes) != std::end(steps)) return std::string(minutes);
    const double value = core::valueOf(minutes);
    for (int step = 5; step <= 60; step += 5)
        if (value > step - 5 && value < step) return TwoDigitEntry(step);
    return {};
}

std::string TimeValue(const std::string& hour, const std::string& minutes) {
    std::string wholeHours = hour;
    StripLeadingZeros(wholeHours);
    return wholeHours + core::timeFractionText(core::valueOf(minutes));
}

}  // namespace sortiva
