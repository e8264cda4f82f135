#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

namespace sortiva::core {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view digitsAt(std::string_view s, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos]))
        ++pos;
    return s.substr(start, pos - start);
}

int digitValue(char c, int radix) {
    int d = -1;
    if (isDigit(c)) d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < radix ? d : -1;
}

// The whole number after "&H" or "&O", with BASIC's 16- and 32-bit signed readings.
double radixValue(std::string_view s, int radix) {
    std::uint64_t value = 0;
    std::size_t pos = 0;
    for (; pos < s.size() && digitValue(s[pos], radix) >= 0; ++pos) {
        value = value * radix + digitValue(s[pos], radix);
        if (value > 0xFFFFFFFFu) return 0;
    }
    if (pos == 0) return 0;
    const bool forceLong = pos < s.size() && s[pos] == '&';
    if (!forceLong && value <= 0xFFFFu) return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

// Whether a decimal number that a double cannot hold is too large (rather than too small): the sign of
// its decimal order of magnitude.
bool isTooLarge(std::string_view whole, std::string_view fraction, std::string_view exponent,
                bool exponentNegative) {
    long long order = 0;
    if (const auto first = whole.find_first_not_of('0'); first != std::string_view::npos) {
        order = static_cast<long long>(whole.size() - first) - 1;
    } else {
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos) return false;  // zero
        order = -static_cast<long long>(firstFraction) - 1;
    }
    long long exponentValue = 0;
    for (const char c : exponent)
        exponentValue = std::min(exponentValue * 10 + (c - '0'), 1'000'000LL);
    return order + (exponentNegative ? -exponentValue : exponentValue) > 0;
}

// Most texts are plain decimals: an optional sign, then digits with at most one decimal point and nothing
// else. With fifteen digits or fewer, the digits make a whole number below 2^53 and the power of ten that
// the decimals divide by is exact, so their quotient is the double nearest the decimal, as reading the text
// gives. Nothing for any other text.
std::optional<double> plainDecimalValue(std::string_view text) {
    static constexpr double kExactPowersOfTen[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    std::uint64_t digits = 0;
    std::size_t at = 0;
    const auto readDigits = [&text, &digits, &at] {
        const std::size_t from = at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            digits = digits * 10 + std::uint64_t(text[at] - '0');
        return at - from;
    };
    std::size_t count = readDigits();
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        decimals = readDigits();
        count += decimals;
    }
    if (at != text.size() || count == 0 || count > 15) return std::nullopt;
    const double value = double(digits) / kExactPowersOfTen[decimals];
    return negative ? -value : value;
}

double decimalValue(std::string_view s) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    const std::string_view whole = digitsAt(s, pos);
    std::string_view fraction;
    if (pos < s.size() && s[pos] == '.') fraction = digitsAt(s, ++pos);
    if (whole.empty() && fraction.empty()) return 0;

    std::string_view exponent;
    bool exponentNegative = false;
    if (pos < s.size() && std::string_view("EeDd").find(s[pos]) != std::string_view::npos) {
        std::size_t at = pos + 1;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) exponentNegative = s[at++] == '-';
        exponent = digitsAt(s, at);
    }

    std::string number(whole.empty() ? "0" : whole);
    if (!fraction.empty()) (number += '.') += fraction;
    if (!exponent.empty()) (number += exponentNegative ? "e-" : "e") += exponent;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        value = isTooLarge(whole, fraction, exponent, exponentNegative)
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    }
    return negative ? -value : value;
}

std::string nonFiniteText(double value) {
    std::array<char, 8> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Room for any double written in fixed notation with up to 100 decimals.
using FixedBuffer = std::array<char, 512>;
constexpr int kMaxDecimals = 100;

std::string_view fixedText(FixedBuffer& buffer, double value, int decimals) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
    return std::string_view(buffer.data(), result.ptr - buffer.data());
}

}  // namespace

namespace {

// valueOf for any text but a plain decimal, apart so that the plain decimals' way stays short.
[[gnu::noinline]] double generalValueOf(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radixValue(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return radixValue(std::string_view(s).substr(2), 8);
        return 0;
    }
    return decimalValue(s);
}

}  // namespace

double valueOf(std::string_view text) {
    if (const std::optional<double> value = plainDecimalValue(text)) return *value;
    return generalValueOf(text);
}

namespace {

// The powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMostQuickDecimals = 10;

// `value` x 10^decimals rounded to a whole number, where that is sure in double precision: the product is
// below 2^45 (so it is off by less than 2^-8) and not within 0.01 of a half. Nothing otherwise, and then
// the rounding is done on the decimal text.
std::optional<double> quickScaledWhole(double value, int decimals) {
    if (decimals < 0 || decimals > kMostQuickDecimals) return std::nullopt;
    const double scaled = value * kPowersOfTen[decimals];
    if (!(std::fabs(scaled) < 0x1p45)) return std::nullopt;  // also not finite
    const double whole = roundToWhole(scaled);
    if (std::fabs(scaled - whole) > 0.49) return std::nullopt;
    return whole;
}

}  // namespace

double roundToDecimals(double value, int decimals) {
    // The quotient of two exact numbers is the double nearest the decimal, as reading its text gives.
    if (const std::optional<double> whole = quickScaledWhole(value, decimals))
        return *whole / kPowersOfTen[decimals];
    if (!std::isfinite(value)) return value;
    FixedBuffer buffer;
    const std::string_view text = fixedText(buffer, value, decimals);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

namespace {

// Room for the shortest text of any double: up to 17 digits, a sign, a point and up to 324 zeros.
using ShortestBuffer = std::array<char, 384>;

// The two digits of each number from 0 to 99.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of `value` back from `out`, two at a time, and takes them from `value`;
// the place of the first.
[[gnu::always_inline]] inline char* lastDigits(char* out, std::uint64_t& value, int count) {
    for (; count >= 2; count -= 2, value /= 100) {
        out -= 2;
        std::memcpy(out, kDigitPairs + 2 * (value % 100), 2);
    }
    if (count == 1) {
        *--out = char('0' + value % 10);
        value /= 10;
    }
    return out;
}

// The text of `whole` / 10^decimals: no trailing zeros, no point for a whole number, "-" before a negative
// one, ".5" or "0.5" as `leadingZero` says.
std::string_view decimalDigits(ShortestBuffer& buffer, std::int64_t whole, int decimals, LeadingZero leadingZero) {
    if (whole == 0) return "0";
    std::uint64_t magnitude = whole < 0 ? 0 - std::uint64_t(whole) : std::uint64_t(whole);
    for (; decimals > 0 && magnitude % 10 == 0; --decimals)
        magnitude /= 10;
    // From the last digit back to the sign, at the buffer's end.
    char* const end = buffer.data() + buffer.size();
    char* out = lastDigits(end, magnitude, decimals);
    if (decimals > 0) *--out = '.';
    if (magnitude == 0 && leadingZero == LeadingZero::Keep) *--out = '0';
    while (magnitude >= 10)
        out = lastDigits(out, magnitude, 2);
    if (magnitude != 0) *--out = char('0' + magnitude);
    if (whole < 0) *--out = '-';
    return {out, std::size_t(end - out)};
}

// Writes the text of `hundredths` / 100 back from `out`, as decimalDigits writes it without a leading zero
// ("-12.5", ".05", "300"); the place of its first character. Two decimals at most, each at once.
char* hundredthsBackFrom(char* out, std::int64_t hundredths) {
    if (hundredths == 0) {
        *--out = '0';
        return out;
    }
    std::uint64_t whole = hundredths < 0 ? 0 - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    const std::uint64_t cents = whole % 100;
    whole /= 100;
    if (cents % 10 != 0) {
        out -= 2;
        std::memcpy(out, kDigitPairs + 2 * cents, 2);
    } else if (cents != 0) {
        *--out = char('0' + cents / 10);
    }
    if (cents != 0) *--out = '.';
    while (whole >= 10)
        out = lastDigits(out, whole, 2);
    if (whole != 0) *--out = char('0' + whole);
    if (hundredths < 0) *--out = '-';
    return out;
}

std::string_view hundredthsDigits(ShortestBuffer& buffer, std::int64_t hundredths) {
    char* const end = buffer.data() + buffer.size();
    const char* const start = hundredthsBackFrom(end, hundredths);
    return {start, std::size_t(end - start)};
}

// A decimal of at most `significantDigits` digits (15 or fewer) and 15 decimals or fewer whose nearest double
// is `value`: its digits as a whole number and its decimals. Rounded to that many significant digits, the
// double gives the decimal back (its error is far below half a unit of the last digit), so the decimal's
// digits are the text's. The fewest decimals that do are found, from none on.
struct ShortDecimal {
    std::int64_t whole;
    int decimals;
};

std::optional<ShortDecimal> shortDecimal(double value, int significantDigits) {
    constexpr int kMostDecimals = 15;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        const double scaled = value * kPowersOfTen[decimals];
        if (!(std::fabs(scaled) < kPowersOfTen[significantDigits])) return std::nullopt;  // also not finite
        const double whole = roundToWhole(scaled);
        if (whole / kPowersOfTen[decimals] == value) return ShortDecimal{std::int64_t(whole), decimals};
    }
    return std::nullopt;
}

// Writes the shortest text of `value` (see shortestText) into `buffer`.
std::string_view shortestDigits(ShortestBuffer& buffer, double value, int maxSignificantDigits,
                                LeadingZero leadingZero) {
    if (!std::isfinite(value)) {
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return {buffer.data(), std::size_t(result.ptr - buffer.data())};
    }
    if (value == 0) return "0";
    // Most numbers of a mission are short decimals: their own digits are the text.
    if (maxSignificantDigits >= 1 && maxSignificantDigits <= 15)
        if (const std::optional<ShortDecimal> decimal = shortDecimal(value, maxSignificantDigits))
            return decimalDigits(buffer, decimal->whole, decimal->decimals, leadingZero);
    // d.ddde+XX, rounded to the allowed digits
    std::array<char, 32> scientificBuffer{};
    const int precision = std::clamp(maxSignificantDigits, 1, 17) - 1;
    const auto result = std::to_chars(scientificBuffer.data(), scientificBuffer.data() + scientificBuffer.size(),
                                      value, std::chars_format::scientific, precision);
    std::string_view scientific(scientificBuffer.data(), result.ptr - scientificBuffer.data());
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const auto e = scientific.find('e');
    std::array<char, 17> digitBuffer{};
    std::size_t count = 0;
    for (const char c : scientific.substr(0, e))
        if (c != '.') digitBuffer[count++] = c;
    while (count > 1 && digitBuffer[count - 1] == '0')
        --count;
    const std::string_view digits(digitBuffer.data(), count);
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Lay the digits d.ddd x 10^exponent out without exponent.
    char* out = buffer.data();
    const auto put = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
    const auto zeros = [&out](int n) { out = std::fill_n(out, std::max(n, 0), '0'); };
    if (negative) *out++ = '-';
    const int digitCount = static_cast<int>(count);
    if (exponent >= digitCount - 1) {
        put(digits);
        zeros(exponent - (digitCount - 1));
    } else if (exponent >= 0) {
        put(digits.substr(0, std::size_t(exponent) + 1));
        *out++ = '.';
        put(digits.substr(std::size_t(exponent) + 1));
    } else {
        if (leadingZero == LeadingZero::Keep) *out++ = '0';
        *out++ = '.';
        zeros(-exponent - 1);
        put(digits);
    }
    return {buffer.data(), std::size_t(out - buffer.data())};
}

// coordinateText and singleCoordinateText, written into `buffer`. A number of hundredths of fifteen
// digits or fewer is the text of the double nearest it (as above); one of seven digits or fewer is the
// text of the single nearest it too: between 0.01 and 100000 a single's error is below half a unit of
// its seventh digit.
std::string_view coordinateDigits(ShortestBuffer& buffer, double metres) {
    if (const std::optional<double> hundredths = quickScaledWhole(metres, 2))
        return hundredthsDigits(buffer, std::int64_t(*hundredths));
    return shortestDigits(buffer, roundToDecimals(metres, 2), 15, LeadingZero::Omit);
}

// From 100000 to 10000000 (the coordinates of the larger maps), seven digits leave one decimal, then none:
// the single nearest the rounded value, rounded to tenths or to a whole number half to even as the digits
// of any text are (the single times ten is exact in a double).
std::string_view singleCoordinateDigits(ShortestBuffer& buffer, float metres) {
    // A single times 100 is exact in a double: its hundredths are that product rounded, half to even as
    // the decimal text rounds, a half included.
    const double scaled = double(metres) * kPowersOfTen[2];
    const std::optional<double> hundredths =
        std::fabs(scaled) < 0x1p45 ? std::optional<double>(roundToWhole(scaled)) : std::nullopt;
    if (hundredths && std::fabs(*hundredths) < 1e7)
        return hundredthsDigits(buffer, std::int64_t(*hundredths));
    if (hundredths && std::fabs(*hundredths) < 1e9) {
        const double single = static_cast<float>(*hundredths / kPowersOfTen[2]);
        const bool tenths = std::fabs(single) < 1e6;
        const double kept = roundToWhole(tenths ? single * 10 : single);
        return hundredthsDigits(buffer, std::int64_t(kept) * (tenths ? 10 : 100));
    }
    return shortestDigits(buffer, static_cast<float>(roundToDecimals(metres, 2)), 7, LeadingZero::Omit);
}

// Two coordinates with one blank between them, in one string.
std::string pointText(std::string_view x, std::string_view y) {
    std::string text(x.size() + 1 + y.size(), ' ');
    std::memcpy(text.data(), x.data(), x.size());
    std::memcpy(text.data() + x.size() + 1, y.data(), y.size());
    return text;
}

}  // namespace

std::string shortestText(double value, int maxSignificantDigits, LeadingZero leadingZero) {
    ShortestBuffer buffer;
    return std::string(shortestDigits(buffer, value, maxSignificantDigits, leadingZero));
}

std::string numberText(double value) {
    return shortestText(value, 15, LeadingZero::Omit);
}

namespace {

// numberTextValue for a magnitude from 10^-8 to below 10^15, where its fifteen significant digits are the
// magnitude times an exact power of ten (up to 10^22), rounded to a whole number from 10^14 to 10^15. The
// product's rounding error is itself a double (fma), so the rounding of the exact product is known, halves
// included; the whole number over the power of ten is the double nearest the decimal, as reading its text
// gives. Nothing where the guess of the magnitude's power of ten turns out wrong at its edge.
std::optional<double> quickNumberTextValue(double magnitude) {
    // 10^-8 to 10^15, as near as a double holds them: a guess of the power is checked on the product below.
    static constexpr double kDecades[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,    1e1,  1e2,  1e3,
                                          1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kLeastDecade = -8;
    if (!(magnitude >= 1e-8 && magnitude < 1e15)) return std::nullopt;
    // The power of ten below 2^e is floor(e log10 2), or one more for the magnitudes above 2^e.
    const int binaryExponent = int(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    int decade = (binaryExponent * 78913) >> 18;
    if (magnitude >= kDecades[decade + 1 - kLeastDecade]) ++decade;
    const double scale = kPowersOfTen[14 - decade];
    const double scaled = magnitude * scale;
    // scaled + error is the exact product. Its rounding to a whole number is that of `scaled` (whose fraction
    // has at least three bits, and the error is at most half of the last one) but for a half, and the
    // product is below 10^14 only when `scaled` is 10^14: only then is the error needed.
    const auto error = [&] { return std::fma(magnitude, scale, -scaled); };
    if (!(scaled >= 1e14 && scaled < 1e15) || (scaled == 1e14 && error() < 0)) return std::nullopt;
    // Below 2^52 adding and taking away 2^52 rounds to a whole number, a half to the even one.
    double whole = (scaled + 0x1p52) - 0x1p52;
    const double fraction = scaled - whole;
    // The exact product lies beyond a half of `scaled` when the error points away from `whole`.
    if (fraction == 0.5 && error() > 0) whole += 1;
    if (fraction == -0.5 && error() < 0) whole -= 1;
    return whole / scale;
}

}  // namespace

double numberTextValue(double value) {
    // A whole number of fifteen digits or fewer is its own text (0 for -0).
    if (std::fabs(value) < 1e15 && double(std::int64_t(value)) == value) return value == 0 ? 0 : value;
    if (const std::optional<double> magnitude = quickNumberTextValue(std::fabs(value)))
        return value < 0 ? -*magnitude : *magnitude;
    // Elsewhere, well within a double's range, the text's fifteen digits read back in scientific notation:
    // the same decimal as the text.
    if (std::fabs(value) > 1e-300 && std::fabs(value) < 1e300) {
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, 14).ptr;
        double read = 0;
        std::from_chars(digits.data(), end, read);
        return read;
    }
    return valueOf(numberText(value));
}

std::string singleNumberText(float value) {
    return shortestText(value, 7, LeadingZero::Omit);
}

std::string coordinateText(double metres) {
    ShortestBuffer buffer;
    return std::string(coordinateDigits(buffer, metres));
}

double coordinateTextValue(double metres) {
    return numberTextValue(roundToDecimals(metres, 2));
}

std::string singleCoordinateText(float metres) {
    ShortestBuffer buffer;
    return std::string(singleCoordinateDigits(buffer, metres));
}

namespace {

// Most points are two coordinates of hundredths: both written back from the end of `end`, y's first; the
// place of the first character. Nothing for a point of other coordinates.
char* quickPointBackFrom(char* end, double x, double y) {
    const std::optional<double> xHundredths = quickScaledWhole(x, 2);
    const std::optional<double> yHundredths = xHundredths ? quickScaledWhole(y, 2) : std::nullopt;
    if (!yHundredths) return nullptr;
    char* start = hundredthsBackFrom(end, std::int64_t(*yHundredths));
    *--start = ' ';
    return hundredthsBackFrom(start, std::int64_t(*xHundredths));
}

// The text of a point the quick way does not write.
std::string generalPointText(double x, double y) {
    ShortestBuffer xText;
    ShortestBuffer yText;
    return pointText(coordinateDigits(xText, x), coordinateDigits(yText, y));
}

// The most a point of the quick way takes: each coordinate below 2^45 hundredths, at most 14 digits, the
// decimal point and the sign.
constexpr std::size_t kQuickPointSize = 2 * 16 + 1;

}  // namespace

std::string mapPointText(double x, double y) {
    std::array<char, kQuickPointSize> buffer;
    char* const end = buffer.data() + buffer.size();
    if (const char* start = quickPointBackFrom(end, x, y)) return std::string(start, std::size_t(end - start));
    return generalPointText(x, y);
}

MapPointText mapPoint(double x, double y) {
    static_assert(MapPointText::kRoom >= kQuickPointSize);
    MapPointText text;
    char* const end = text.chars_.data() + MapPointText::kRoom;
    if (const char* start = quickPointBackFrom(end, x, y))
        text.start_ = std::uint8_t(start - text.chars_.data());
    else
        text.long_ = generalPointText(x, y);
    return text;
}

std::string singleMapPointText(float x, float y) {
    ShortestBuffer xText;
    ShortestBuffer yText;
    return pointText(singleCoordinateDigits(xText, x), singleCoordinateDigits(yText, y));
}

std::string timeFractionText(double minutes) {
    // Under an hour the four rounded decimals are the text itself, without the leading "0" and the
    // trailing zeros; none left reads ".0".
    FixedBuffer buffer;
    if (const std::string_view fixed = fixedText(buffer, minutes / 60.0, 4); fixed.starts_with("0.")) {
        const std::string_view decimals = fixed.substr(1, fixed.find_last_not_of('0'));
        return decimals.size() > 1 ? std::string(decimals) : std::string(".0");
    }
    std::string text = numberText(roundToDecimals(minutes / 60.0, 4));
    if (!text.starts_with('.')) text.insert(0, 1, '.');
    return text;
}

std::string fleetSpeedText(double kmh) {
    const auto metresPerSecond = static_cast<float>(kmh / 3.6);
    return singleNumberText(static_cast<float>(roundToDecimals(metresPerSecond, 4)));
}

std::string roundTripText(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) return "0";
    FixedBuffer buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string roadSpeedText(double kmh) {
    const float metresPerSecond = static_cast<float>(kmh) / 3.6f;
    return roundTripText(metresPerSecond);
}

std::string fixedDecimalText(double value, int decimals) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    FixedBuffer buffer;
    std::string_view text = fixedText(buffer, value, decimals);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) {
        text.remove_prefix(1);
    }
    return std::string(text);
}

}  // namespace sortiva::core
