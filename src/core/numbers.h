#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace sortiva::core {

// Numbers travel through the program as text. Every conversion between the two is here; all of them use
// "." as the decimal separator whatever the locale.

// ---- Reading ----

// The number at the front of a text, read as BASIC's Val reads it. Blanks, tabs and line feeds are
// skipped wherever they stand, also inside the number ("1 2 3" is 123). Then: an optional sign, digits
// with at most one decimal point, and an optional exponent ("E" or "D", any case, an optional sign and
// digits); reading stops at the first character that does not fit ("  12abc" is 12, "1.5.3" is 1.5).
// "&H" and "&O" (any case) read hexadecimal and octal whole numbers: a value up to &HFFFF is a 16-bit
// signed number (&HFFFF is -1), a larger one up to &HFFFFFFFF a 32-bit signed number, and a trailing "&"
// makes it 32-bit ("&HFFFF&" is 65535); a longer one gives 0. A text without a number gives 0. A decimal
// number too large for a double gives an infinity, one too small gives 0.
double valueOf(std::string_view text);

// ---- Rounding; a half goes to the even neighbour ----

// `value` rounded to `decimals` decimals (0 to 100). The rounding is of the double's exact value:
// 0.125 gives 0.12 and 700.125 gives 700.12 (both are exact halves), 0.375 gives 0.38.
double roundToDecimals(double value, int decimals);

// `value` rounded to a whole number: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 (as std::nearbyint in the
// default rounding mode, -0 kept).
inline double roundToWhole(double value) {
    // Below 2^52 adding and taking away 2^52 leaves no fraction; from 2^52 on every double is whole.
    if (!(std::fabs(value) < 0x1p52)) return value;  // also not finite
    return std::copysign((std::fabs(value) + 0x1p52) - 0x1p52, value);
}

// `value` rounded to a whole number (as roundToWhole) of the integer type `Int`; nothing when the result
// does not fit the type or `value` is not finite.
template <class Int>
std::optional<Int> wholeNumberOf(double value) {
    const double rounded = roundToWhole(value);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

// Whether two numbers are the same bit for bit: 0 and -0 apart. Work kept for a number is given again only
// for the very same number.
template <class Number>
bool sameBits(Number a, Number b) {
    return std::memcmp(&a, &b, sizeof(Number)) == 0;
}

// ---- Writing ----

enum class LeadingZero { Keep, Omit };

// The shortest decimal text of `value` with at most `maxSignificantDigits` significant digits (1 to 17;
// the value is rounded to that many first): no exponent, no thousands separator, no trailing zeros, no
// decimal point for a whole number, "-" before a negative number. 0 (and -0) is "0"; any other value
// between -1 and 1 is written "0.5" / "-0.25" with LeadingZero::Keep and ".5" / "-.25" with Omit.
// A value that is not finite is written "inf", "-inf" or "nan".
std::string shortestText(double value, int maxSignificantDigits, LeadingZero leadingZero);

// The program's ordinary text of a double-precision number: shortest, at most 15 significant digits,
// no leading zero (".5"). 1234.5 gives "1234.5", 0.1 + 0.2 gives ".3", 0 gives "0".
std::string numberText(double value);

// The number that numberText(value) reads back as (valueOf), without making the text: `value` rounded to 15
// significant digits, a half to the even digit, and the double nearest that decimal. 0.1 + 0.2 gives 0.3,
// -0 gives 0. Code that keeps its numbers as their texts keeps them this way.
double numberTextValue(double value);

// The same for a single-precision number: at most 7 significant digits (123456.78f gives "123456.8").
std::string singleNumberText(float value);

// A map coordinate in metres: rounded to two decimals, then numberText ("-40.25", ".5", "12150").
std::string coordinateText(double metres);

// The number that coordinateText(metres) reads back as (valueOf), without making the text: a point made
// as a text is known as its numbers too.
double coordinateTextValue(double metres);

// A single-precision map coordinate: rounded to two decimals, kept in single precision, then
// singleNumberText; so 100000 m or more keeps at most one decimal.
std::string singleCoordinateText(float metres);

// A map point: coordinateText(x), one blank, coordinateText(y).
std::string mapPointText(double x, double y);

// The same text kept in place: a point of coordinates below 10^11 m, as every map's are, needs no memory of
// its own, so that a program making many points makes no allocation for them.
class MapPointText {
public:
    MapPointText() = default;
    std::string_view view() const {
        if (start_ == kRoom) return long_;
        return {chars_.data() + start_, kRoom - start_};
    }
    operator std::string_view() const { return view(); }
    friend bool operator==(const MapPointText& a, const MapPointText& b) { return a.view() == b.view(); }

private:
    friend MapPointText mapPoint(double x, double y);
    static constexpr std::size_t kRoom = 34;
    // The text in place is the end of chars_ from start_ on; none while start_ is kRoom.
    std::array<char, kRoom> chars_;
    std::uint8_t start_ = kRoom;
    std::string long_;
};
MapPointText mapPoint(double x, double y);

// A single-precision map point: singleCoordinateText(x), one blank, singleCoordinateText(y).
std::string singleMapPointText(float x, float y);

// The fraction of an hour that `minutes` (0 to 59) make, as the TIME value of a mission writes it after
// the hour: rounded to four decimals, numberText, always starting with ".": 45 gives ".75", 5 gives
// ".0833", 0 gives ".0".
std::string timeFractionText(double minutes);

// A fleet's speed in metres per second from km/h: the quotient by 3.6 as a single-precision number,
// rounded to four decimals and written as singleNumberText: 1 gives ".2778", 20 gives "5.5556".
std::string fleetSpeedText(double kmh);

// The shortest text that reads back as exactly `value`: plain digits (no exponent), at most 17
// significant digits, "0.5" with its leading zero, "0" for -0.
std::string roundTripText(double value);

// The speed in metres per second of a road point line, from km/h: the speed and 3.6 each taken as
// single-precision numbers and divided in single precision, the quotient widened to double and written
// as roundTripText: 8.5 gives "2.3611111640930176", 11 gives "3.055555582046509".
std::string roadSpeedText(double kmh);

// `value` with exactly `decimals` decimals (0 to 100), rounded as roundToDecimals does: "500.00",
// "9746.50", "-21.00". A value that rounds to zero is written without sign.
std::string fixedDecimalText(double value, int decimals);

}  // namespace sortiva::core
