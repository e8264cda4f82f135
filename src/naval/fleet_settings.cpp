/*
 * Maps the fleet editor's controls to a side's take-off, landing, speed and rate-of-fire
 * variables. List entries and codes convert both ways through one table. ApplyFleetSettings writes
 * take-off and landing through the side's TakeOffLandingState, and speed and rate of fire into the
 * shared MainSV.
 */
#include "naval/fleet_settings.h"

#include <cstdint>

#include "core/numbers.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

// The codes of the rate-of-fire list, in list order.
constexpr int rateOfFireCodes[] = {1, 33, 66, 100};

constexpr double highestSpeed = 63;

// The landing or take-off base of a side on a two-base map.
std::string BaseRule(Side side) {
    if (const std::optional<std::string> own = OwnBase(side)) return *own;
    return side == Side::Player ? "Base1" : "Base2";
}

}  // namespace

std::optional<int> RateOfFireCode(int index) {
    // Any index out of range, the -1 of no entry included, gives no code, so ApplyFleetSettings
    // leaves the earlier code in place.
    if (index < 0 || index >= int(std::size(rateOfFireCodes))) return std::nullopt;
    return rateOfFireCodes[index];
}

std::optional<int> RateOfFireIndex(int code) {
    for (int index = 0; index < int(std::size(rateOfFireCodes)); ++index)
        if (rateOfFireCodes[index] == code) return index;
    return std::nullopt;
}

void ApplyFleetSettings(Side side, const FleetSettings& settings) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    const std::string landing = settings.carrierLanding ? "Carrier" : "Base";
    state.Landing = state.QuickMisLandPnt = state.MultiLandPnt = landing;
    if (!settings.carrierLanding) state.MultiVarLandingBase = BaseRule(side);
    const std::string takeOff = settings.carrierTakeOff ? "Carrier" : "Base";
    state.TakeOff = state.QuickMisTOffPnt = state.MultiTOffPnt = takeOff;
    if (!settings.carrierTakeOff) state.MultiVarTOffBase = BaseRule(side);

    MainSV& main = mainSV();
    const std::int16_t speed =
        core::wholeNumberOf<std::int16_t>(core::valueOf(settings.speedText)).value_or(std::int16_t(0));
    (side == Side::Player ? main.PlyrFleetSpeed : main.AIFleetSpeed) = speed;
    if (const std::optional<int> code = RateOfFireCode(settings.rateOfFire))
        (side == Side::Player ? main.PlyrFleetROF : main.AIFleetROF) = std::int16_t(*code);
}

bool IsSpeedKey(int keyAscii) {
    return IsDigitOrBackspace(std::int16_t(keyAscii));
}

std::string LimitedFleetSpeed(const std::string& text) {
    // The number is compared, not the text: "64" and "99" become "63", while "63" and "7" stay as
    // typed.
    return core::valueOf(text) > highestSpeed ? "63" : text;
}

}  // namespace sortiva
