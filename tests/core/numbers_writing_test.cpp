/*
 * Checks the functions that round and write numbers: roundToDecimals, the double, single and
 * coordinate texts, mapPoint, the values their texts read back as, shortestText and the unit and
 * fixed-decimal texts. Helpers built on std::to_chars and std::from_chars give the reference
 * answers: TextRounded rounds through the exact decimal text, HundredthsText lays out two
 * decimals, and TextOfScientificDigits lays out scientific digits. Seeded sweeps over hundreds of
 * thousands of values compare each function with those references, using ASSERT so that the first
 * mismatch ends the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"

namespace sortiva::core {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Expected results follow the exact binary value: 0.125 is exactly a half and goes to the even
    // 0.12, 2.5 goes to 2 and 3.5 to 4.
    const Case cases[] = {
        {0.125, 2, 0.12},
        {700.125, 2, 700.12},
        {0.375, 2, 0.38},
        {-0.125, 2, -0.12},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {1234.5678, 2, 1234.57},
        {0.00005, 4, 0.0001},  // 0.00005 is a little above the half
        {1.005, 2, 1},         // 1.005 is a little below the half
        {45485.015625, 2, 45485.02},
        {5.55555582, 4, 5.5556},
        {12.0, 2, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    }
}

// The rounding of the decimal text.
double TextRounded(double value, int decimals) {
    // With a precision, std::to_chars rounds the exact binary value; 512 characters hold the fixed
    // text of any finite double, whose whole part has at most 309 digits.
    std::array<char, 512> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals).ptr;
    double rounded = 0;
    std::from_chars(buffer.data(), end, rounded);
    return rounded;
}

// A number with at most two decimals written with two, then without trailing zeros and leading zero.
std::string HundredthsText(double value) {
    std::array<char, 512> buffer{};
    // For example, -0.001 writes as -0.00. Cutting the zeros leaves "-0.", removing the point
    // leaves "-0", and the last line turns that into "0". For 12.50 the same steps give 12.5, and
    // for 0.50 they give .5.
    std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                  std::chars_format::fixed, 2).ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text == "-0" ? "0" : text;
}

// Values on and around thousandths (halves of hundredths among them), values whose hundredths reach far,
// and values spread over every size.
std::vector<double> SweptValues() {
    std::vector<double> values;
    // Steps of 37 thousandths are prime to 1000 and span 600 units, so every ending in thousandths
    // occurs. Each value is added with its two neighbouring doubles, a value just short of the
    // next half hundredth, and a value near 45485.
    for (int thousandths = -300000; thousandths <= 300000; thousandths += 37) {
        const double value = thousandths / 1000.0;
        values.insert(values.end(), {value, std::nextafter(value, -1e300), std::nextafter(value, 1e300),
                                     value + 0.0049999, value + 1e-9, 45485.0 + value / 64});
    }
    // Multiplying by 3.7 walks from 1e9 past 1e16, where .125, .375 and .005 approach and then
    // pass a double's precision.
    for (double far = 1e9; far < 1e16; far *= 3.7)
        values.insert(values.end(), {far + 0.125, -far - 0.375, far + 0.005, 0x1p45 / 100 + far / 1e7});
    std::mt19937_64 random(63);
    for (int n = 0; n < 20000; ++n)
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), n % 70 - 20));
    return values;
}

// The rounding and the texts of numbers with two decimals agree with the decimal text wherever the
// quicker ways in double precision are taken.
TEST(Rounding, AgreesWithTheRoundingOfTheDecimalText) {
    for (const double value : SweptValues()) {
        // Ten decimals go beyond what most of these values' texts need, so the rounding must pass
        // unchanged values through.
        for (const int decimals : {0, 2, 4, 9, 10})
            ASSERT_EQ(roundToDecimals(value, decimals), TextRounded(value, decimals)) << value << ", " << decimals;
        const double hundredths = TextRounded(value, 2);
        // Below 1e12, two decimals make at most fourteen significant digits, so numberText keeps
        // them all and must match the plain fixed text.
        if (std::fabs(hundredths) < 1e12) {
            ASSERT_EQ(numberText(hundredths), HundredthsText(hundredths)) << value;
        }
        // coordinateText must equal numberText of the value rounded to hundredths at every size,
        // including sizes above 1e12.
        ASSERT_EQ(coordinateText(value), numberText(hundredths)) << value;
        // The float is checked against the rounding of its own exact value to hundredths, narrowed
        // back to float before singleNumberText writes it.
        const auto single = static_cast<float>(value);
        ASSERT_EQ(singleCoordinateText(single), singleNumberText(static_cast<float>(TextRounded(single, 2))))
            << value;
    }
}

// A single's hundredths are rounded as its decimal text is, halves of hundredths included; from 100000 on,
// seven digits leave one decimal, then none. The texts agree with the rounding of the decimal text, halves
// of tenths and of whole numbers and the steps to 1000000 and 10000000 included.
TEST(Rounding, SinglePrecisionAgreesWithTheRoundingOfTheDecimalTextAtEverySize) {
    // Hand-picked floats around 100000, 1000000 and 10000000, where seven digits leave one decimal
    // fewer, including halves that sit on those steps.
    std::vector<float> values{99999.99f,  99999.995f, 100000.f,    123456.25f,  123456.75f,  -123456.25f,
                              999999.94f, 999999.95f, 999999.97f,  1000000.f,   -999999.97f, 1000000.06f,
                              1234567.5f, 1234568.5f, -1234568.5f, 9999999.5f,  9999999.99f, 10000000.f,
                              10000001.f, 99999999.f};
    // Quarters from 99750 to 1000250 and halves from 999500 to 10000500 are exact in float, giving
    // halves of tenths and of whole numbers across both steps.
    for (int quarters = 399000; quarters <= 4001000; quarters += 37)
        values.insert(values.end(), {quarters / 4.0f, -quarters / 4.0f});
    for (int halves = 1999000; halves <= 20001000; halves += 101)
        values.insert(values.end(), {halves / 2.0f, -halves / 2.0f});
    // Eighths are halves of hundredths, at every size.
    for (int eighths = 1; eighths <= 80000000; eighths += eighths / 64 + 1)
        for (const int near : {eighths, eighths + 2, eighths + 5})
            values.insert(values.end(), {near / 8.0f, -near / 8.0f});
    // Random floats up to 1.1e7 in either sign cover every size the fixed lists reach.
    std::mt19937 random(1946);
    for (int n = 0; n < 100000; ++n)
        values.push_back(std::uniform_real_distribution<float>(-1.1e7f, 1.1e7f)(random));
    for (const float single : values)
        ASSERT_EQ(singleCoordinateText(single), singleNumberText(static_cast<float>(TextRounded(single, 2))))
            << single;
}

// The number of numberText's text is found without the text, the halves of the fifteenth digit, the edges of
// the powers of ten and every size included.
TEST(NumberTextValue, IsTheNumberTheTextReadsBackAs) {
    std::vector<double> values = SweptValues();
    for (int decade = -12; decade <= 17; ++decade) {
        const double power = std::pow(10.0, decade);
        // The products with 9.999999999999995 and 1.000000000000005 sit where rounding to fifteen
        // digits can carry into the next power of ten or fall just short of it.
        for (const double near : {power, std::nextafter(power, 0), std::nextafter(power, 1e300), power * 0.9999999999999999,
                                  power * 9.999999999999995, power * 9.9999999999999995, power * 1.000000000000005})
            values.insert(values.end(), {near, -near});
    }
    // Exact halves of the fifteenth digit, of both parities, and the doubles beside them.
    for (const double half : {123456789012345.5, 123456789012344.5, 999999999999999.5, 100000000000000.5,
                              12345678901234.25, 1234567890123.125, 0.5000000000000005, 1000000000000005.0}) {
        values.insert(values.end(), {half, std::nextafter(half, 0), std::nextafter(half, 1e300), -half});
    }
    std::mt19937_64 random(14);
    for (int n = 0; n < 100000; ++n)
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(random), n % 90 - 35));
    // Any double at all, most of them far beyond the quicker way's sizes.
    for (int n = 0; n < 3000; ++n)
        if (const double value = std::bit_cast<double>(random()); std::isfinite(value)) values.push_back(value);
    values.insert(values.end(), {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(), 5e-324, 1.7976931348623157e308});
    for (const double value : values) {
        // The expected number is what numberText's own text reads back as. Bit patterns are
        // compared, so negative zero must stay negative and NaN is checked even though it never
        // equals itself under ==.
        const double expected = valueOf(numberText(value));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(numberTextValue(value)), std::bit_cast<std::uint64_t>(expected))
            << value << ": " << numberText(value);
    }
    EXPECT_EQ(numberTextValue(0.1 + 0.2), 0.3);
    EXPECT_EQ(numberTextValue(2.0 / 3.0), 0.666666666666667);
}

// A coordinate's number is that of its text, the halves of the hundredths, the rounding to zero and values
// of any size included.
TEST(NumberTextValue, ACoordinateIsTheNumberItsTextReadsBackAs) {
    std::vector<double> values = SweptValues();
    std::mt19937_64 random(1944);
    for (int n = 0; n < 50000; ++n) {
        // Whole hundredths within ten million metres in either sign, each with the half above it
        // and with an eighth of a hundredth, plus the neighbouring doubles of each.
        const double hundredths = double(std::int64_t(random() % 2000000000) - 1000000000);
        for (const double eighths : {hundredths / 100, (hundredths + 0.5) / 100, hundredths / 800})
            values.insert(values.end(),
                          {eighths, std::nextafter(eighths, 0), std::nextafter(eighths, 1e300)});
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), n % 80 - 20));
        if (const double any = std::bit_cast<double>(random()); std::isfinite(any)) values.push_back(any);
    }
    values.insert(values.end(),
                  {0.0, -0.0, -0.004, 0.005, -0.005, 0.015, 1e13, -1e15, 1e20,
                   std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()});
    for (const double metres : values) {
        const double expected = valueOf(coordinateText(metres));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(coordinateTextValue(metres)),
                  std::bit_cast<std::uint64_t>(expected))
            << metres << ": " << coordinateText(metres);
    }
}

TEST(Rounding, ToWholeNumbers) {
    // Halves go to the even whole number in either sign (0.5 to 0, 840.5 to 840), while -0.6 goes
    // to the nearer -1.
    const std::pair<double, double> cases[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2},   {0.5, 0},    {1.5, 2},
                                               {2.49, 2}, {-0.6, -1}, {8295, 8295}, {840.5, 840}};
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(roundToWhole(value), whole) << value;
}

// One shortestText case: the value, its number of significant digits, whether a zero is written
// before the point, and the expected text.
struct TextCase {
    double value;
    int digits;
    LeadingZero leadingZero;
    const char* text;
};

void expectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        EXPECT_EQ(shortestText(c.value, c.digits, c.leadingZero), c.text) << c.value << ", " << c.digits;
    }
}

// As the tables show, Omit writes .5 and Keep writes 0.5 for values between -1 and 1.
constexpr auto Omit = LeadingZero::Omit;
constexpr auto Keep = LeadingZero::Keep;

TEST(ShortestText, PlainDecimalWithoutExponentOrTrailingZeros) {
    expectTexts({
        {1234.5, 15, Omit, "1234.5"},
        {500, 15, Omit, "500"},
        {-40.25, 15, Omit, "-40.25"},
        {0, 15, Keep, "0"},
        {-0.0, 15, Keep, "0"},
        {1e15, 15, Omit, "1000000000000000"},
        {1.5e20, 15, Omit, "150000000000000000000"},
        {1.25e-7, 15, Keep, "0.000000125"},
    });
}

TEST(ShortestText, LeadingZeroOfValuesBetweenMinusOneAndOne) {
    expectTexts({
        {0.5, 15, Omit, ".5"},
        {0.5, 15, Keep, "0.5"},
        {-0.25, 15, Omit, "-.25"},
        {-0.25, 15, Keep, "-0.25"},
        {0.0001, 15, Omit, ".0001"},
        {-1.25e-7, 15, Omit, "-.000000125"},
        {1.5, 15, Omit, "1.5"},
    });
}

TEST(ShortestText, RoundsToTheSignificantDigits) {
    // Rounding to the digits can carry into a new place: 9999999.6 at seven digits becomes
    // 10000000, and 0.99999996 becomes 1.
    expectTexts({
        {0.1 + 0.2, 15, Keep, "0.3"},
        {0.1 + 0.2, 17, Keep, "0.30000000000000004"},
        {2.0 / 3.0, 15, Omit, ".666666666666667"},
        {2.0 / 3.0, 7, Omit, ".6666667"},
        {123456.78, 7, Omit, "123456.8"},
        {1234567.5, 7, Omit, "1234568"},
        {9999999.6, 7, Omit, "10000000"},
        {0.99999996, 7, Keep, "1"},
        {45485.0195, 7, Omit, "45485.02"},
        {1234.5678, 1, Omit, "1000"},
    });
}

// The shortest text laid out from the value's digits rounded in scientific notation, the way every text
// was made before short decimals were written from their own digits.
std::string TextOfScientificDigits(double value, int significantDigits, LeadingZero leadingZero) {
    // Both zeros return "0" here, since -0.0 would otherwise keep its minus sign through the
    // layout below.
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    // Scientific form with significantDigits - 1 decimals gives exactly that many digits, rounded
    // from the exact value; for example, 1234.5678 at one digit is 1e+03.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, significantDigits - 1).ptr;
    std::string scientific(buffer.data(), end);
    const bool negative = scientific.front() == '-';
    if (negative) scientific.erase(0, 1);
    const auto e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string digits = scientific.substr(0, e);
    std::erase(digits, '.');
    // Trailing zeros of the digits are cut, but at least one digit is kept.
    digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
    const int count = int(digits.size());
    std::string text = negative ? "-" : "";
    // Exponents of at least count - 1 pad with zeros (1e+03 gives 1000). Smaller non-negative
    // exponents put the point inside the digits (1.2345e+03 gives 1234.5). Negative exponents put
    // -exponent - 1 zeros after the point (1.25e-07 gives .000000125).
    if (exponent >= count - 1)
        text += digits + std::string(std::size_t(exponent - (count - 1)), '0');
    else if (exponent >= 0)
        text += digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(std::size_t(exponent) + 1);
    else
        text += (leadingZero == LeadingZero::Keep ? "0." : ".") + std::string(std::size_t(-exponent - 1), '0') + digits;
    return text;
}

// Short decimals are written from their own digits: over decimals of every length and number of decimals,
// the singles' values and any double, each text is the one the scientific digits give.
TEST(ShortestText, ShortDecimalsAreTheTextsOfTheirScientificDigits) {
    std::mt19937_64 random(14202);
    std::vector<double> values{0.1 + 0.2, 2.0 / 3.0, 8.6111, 36.869897645844, 999999999999999, 1e-15, 0.5e-15};
    for (int n = 0; n < 12000; ++n) {
        const int decimals = int(random() % 17);
        // The random whole number is shifted right by up to 49 bits, so it can have any number of
        // digits; dividing by a power of ten then places the point.
        const std::int64_t whole = std::int64_t(random() % 1000000000000000) >> (random() % 50);
        const double decimal = double(whole) / std::pow(10.0, decimals);
        // A random 32-bit pattern read as a float gives single values of every exponent, some of
        // them infinite or NaN and dropped below.
        const double single = double(std::bit_cast<float>(std::uint32_t(random())));
        const double any = std::bit_cast<double>(random());
        for (const double value : {decimal, -decimal, std::nextafter(decimal, 1e300), single, any})
            if (std::isfinite(value)) values.push_back(value);
    }
    for (const double value : values) {
        // One digit forces the most rounding, seven matches single precision, and fifteen matches
        // the double texts.
        for (const int digits : {1, 7, 15}) {
            ASSERT_EQ(shortestText(value, digits, Omit), TextOfScientificDigits(value, digits, Omit))
                << value << " to " << digits;
            ASSERT_EQ(shortestText(value, digits, Keep), TextOfScientificDigits(value, digits, Keep))
                << value << " to " << digits;
        }
    }
}

TEST(ShortestText, TheExtremesOfADoubleAreWrittenWhole) {
    // No exponent is ever written: even 1e300 and the largest double are laid out with all their
    // zeros.
    EXPECT_EQ(shortestText(1e300, 15, Omit), "1" + std::string(300, '0'));
    EXPECT_EQ(shortestText(-1.7976931348623157e308, 17, Omit), "-17976931348623157" + std::string(292, '0'));
    EXPECT_EQ(shortestText(5e-324, 1, Keep), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(shortestText(-5e-324, 1, Omit), "-." + std::string(323, '0') + "5");
}

TEST(NumberText, DoubleAndSingleForms) {
    // Fifteen significant digits turn 0.1 + 0.2 into .3, written without a leading zero.
    EXPECT_EQ(numberText(0.1 + 0.2), ".3");
    EXPECT_EQ(numberText(-1234.5), "-1234.5");
    EXPECT_EQ(numberText(4330), "4330");
    // A single widened to double has noise beyond its seventh digit.
    EXPECT_EQ(singleNumberText(0.1f), ".1");
    EXPECT_EQ(singleNumberText(1530.3f), "1530.3");
    EXPECT_EQ(singleNumberText(-123456.78f), "-123456.8");
}

TEST(CoordinateText, RoundsToTwoDecimalsAndDropsZeros) {
    // A small negative value that rounds to zero is written 0 without a sign; 0.125 is an exact
    // half and goes to the even .12.
    const std::pair<double, const char*> cases[] = {
        {12150, "12150"}, {150.5, "150.5"},        {-40.25, "-40.25"},        {0.5, ".5"},
        {-0.25, "-.25"},  {0.125, ".12"},          {700.125, "700.12"},       {-0.001, "0"},
        {0.004, "0"},     {48326.519, "48326.52"}, {123456.789, "123456.79"}, {1234.999, "1235"},
    };
    for (const auto& [metres, text] : cases)
        EXPECT_EQ(coordinateText(metres), text) << metres;
    EXPECT_EQ(mapPointText(234.5, 678), "234.5 678");
    EXPECT_EQ(mapPointText(-0.5, 60237.594), "-.5 60237.59");
    // 0.001 rounds to 0 and 1e20 is written whole.
    EXPECT_EQ(mapPointText(0.001, -1e20), "0 -100000000000000000000");
    // Infinity and NaN are written as inf and nan.
    EXPECT_EQ(mapPointText(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()),
              "inf nan");
}

// A coordinate's hundredths are written as their short decimal is: over hundredths of every size, the halves
// of a hundredth, zero, negative values and values beyond the hundredths' quicker way, each coordinate and
// each point is the text of its rounded number.
TEST(CoordinateText, IsTheTextOfItsRoundedNumber) {
    std::vector<double> values{0.0,  -0.0, 0.004, -0.004, 0.005, -0.005,
                               0.05, -0.5, 1e13,  -1e15,  1e20,  0x1p45 / 100};
    std::mt19937_64 random(1947);
    for (int n = 0; n < 60000; ++n) {
        const double hundredths =
            double(std::int64_t(random() % (std::uint64_t(1) << 46)) >> (random() % 46));
        for (const double metres : {hundredths / 100, -hundredths / 100, (hundredths + 0.5) / 100})
            values.insert(values.end(), {metres, std::nextafter(metres, 0), std::nextafter(metres, 1e300)});
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), n % 70 - 20));
    }
    // The reference text is numberText of the value already rounded to hundredths.
    const auto rounded = [](double metres) { return numberText(roundToDecimals(metres, 2)); };
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each value is paired with the one from the other end of the list, so points mix sizes
        // and signs.
        const double x = values[i], y = values[values.size() - 1 - i];
        ASSERT_EQ(coordinateText(x), rounded(x)) << x;
        ASSERT_EQ(mapPointText(x, y), rounded(x) + " " + rounded(y)) << x << " " << y;
        // The text kept in place, the widest ones and those beyond its room included, is the same.
        ASSERT_EQ(mapPoint(x, y).view(), mapPointText(x, y)) << x << " " << y;
    }
    // -(2^45 - 1) / 100 writes as -351843720888.31, so this pair's text is 33 characters long.
    const double widest = -(0x1p45 - 1) / 100;
    EXPECT_EQ(mapPoint(widest, widest).view(), "-351843720888.31 -351843720888.31");
    EXPECT_EQ(mapPoint(1e20, -0.5).view(), "100000000000000000000 -.5");
    EXPECT_EQ(mapPoint(std::numeric_limits<double>::infinity(), 1).view(), "inf 1");
    // A default MapPointText views as an empty text.
    EXPECT_EQ(MapPointText().view(), "");
}

TEST(CoordinateText, SinglePrecisionKeepsSevenDigits) {
    // Seven significant digits: 123456.78f keeps one decimal, and 1234567.5f, an exact half, goes
    // to the even 1234568.
    const std::pair<float, const char*> cases[] = {
        {45485.015625f, "45485.02"},
        {60237.59f, "60237.59"},
        {51195.f, "51195"},
        {0.f, "0"},
        {0.5f, ".5"},
        {-12.345f, "-12.35"},
        {123456.78f, "123456.8"},
        {1234567.5f, "1234568"},
        {-0.004f, "0"},
    };
    for (const auto& [metres, text] : cases)
        EXPECT_EQ(singleCoordinateText(metres), text) << metres;
    EXPECT_EQ(singleMapPointText(45485.015625f, 123456.78f), "45485.02 123456.8");
}

TEST(TimeFractionText, TheTwelveMinuteChoices) {
    // Each text is minutes / 60 to four decimals without trailing zeros or a leading zero; for
    // example, 5 minutes is .08333… and gives .0833, while 0 is written .0.
    const std::pair<double, const char*> cases[] = {
        {0, ".0"},  {5, ".0833"},  {10, ".1667"}, {15, ".25"}, {20, ".3333"}, {25, ".4167"},
        {30, ".5"}, {35, ".5833"}, {40, ".6667"}, {45, ".75"}, {50, ".8333"}, {55, ".9167"},
        // Fractions that round to a whole hour or to nothing.
        {59.999, ".1"}, {0.002, ".0"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(timeFractionText(minutes), text) << minutes;
}

TEST(FleetSpeedText, MetresPerSecondToFourDecimals) {
    // Each text is km/h divided by 3.6 to four decimals without trailing zeros; for example, 31
    // gives 8.61111… and writes 8.6111.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},  {1, ".2778"},   {3, ".8333"},   {4, "1.1111"}, {9, "2.5"},      {10, "2.7778"},
        {18, "5"}, {20, "5.5556"}, {31, "8.6111"}, {36, "10"},    {50, "13.8889"}, {63, "17.5"},
    };
    for (const auto& [kmh, text] : cases)
        EXPECT_EQ(fleetSpeedText(kmh), text) << kmh;
}

TEST(RoadSpeedText, SinglePrecisionQuotientWrittenToRoundTrip) {
    // The expected texts are float quotients widened to double; for example, 6 / 3.6 in float is
    // 1.6666667, which widens to 1.6666667461395264.
    const std::pair<double, const char*> cases[] = {
        {6, "1.6666667461395264"}, {8.5, "2.3611111640930176"}, {9.5, "2.6388890743255615"},
        {11, "3.055555582046509"}, {12.5, "3.472222328186035"}, {17, "4.722222328186035"},
        {20, "5.555555820465088"},
    };
    for (const auto& [kmh, text] : cases)
        EXPECT_EQ(roadSpeedText(kmh), text) << kmh;
}

TEST(RoundTripText, ShortestPlainTextThatReadsBackExactly) {
    // Texts keep the zero before the point, have no exponent, and use as few digits as still read
    // back to the same double, so 0.1 stays short while 0.1 + 0.2 needs seventeen digits.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.0 / 3.0, "0.6666666666666666"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {1e22, "10000000000000000000000"},
        {1e-7, "0.0000001"},
        {123456789012345680.0, "123456789012345680"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(roundTripText(value), text);
    // Each text must read back through valueOf to the very same double.
    for (const double value : {0.1 + 0.2, 2.0 / 3.0, 1.0 / 3.6, 1e-7 / 3.0, 98765.4321e10}) {
        EXPECT_EQ(valueOf(roundTripText(value)), value) << roundTripText(value);
    }
}

TEST(FixedDecimalText, ExactlyTheGivenDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Zeros after the point and before it are kept; -0.001 becomes 0.00 without a sign, and 1.005,
    // stored just below its half, becomes 1.00.
    const Case cases[] = {
        {500, 2, "500.00"}, {9746.5, 2, "9746.50"}, {-21, 2, "-21.00"},  {217700.36, 2, "217700.36"},
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"},     {-0.001, 2, "0.00"}, {1000, 1, "1000.0"},
        {2.5, 0, "2"},      {1.005, 2, "1.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedDecimalText(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace sortiva::core
