// The TIME value of a mission: read into the hour and minute lists, and written back from them.
#include <gtest/gtest.h>

#include "editor/mission_time.h"

namespace sortiva {
namespace {

// Each value's fraction of an hour becomes minutes, rounded up to the next multiple of five, with
// the hour padded to two digits: "9.25" gives 0.25 × 60 = 15, so "09" and "15"; "13.02" gives 1.2,
// so "05"; "17.1" gives 6, so "10". Trailing text such as "12." or a trailing space still reads.
TEST(MissionTime, ReadIntoHourAndMinuteEntries) {
    const struct {
        const char* value;
        const char* hour;
        const char* minutes;
    } cases[] = {
        {"12.5", "12", "30"},    {"9.25", "09", "15"},  {"12.0833", "12", "05"}, {"17.1", "17", "10"},
        {"12.0", "12", "00"},    {"24.5", "24", "30"},  {"0.5", "00", "30"},     {"7.75", "07", "45"},
        {"6.9167", "06", "55"},  {"8.3333", "08", "20"}, {"8.5833", "08", "35"},  {"8.8333", "08", "50"},
        {"12.", "12", "00"},     {"12.5 ", "12", "30"}, {"13.02", "13", "05"},   {"13.9", "13", "55"},
        // Minutes past 55 would round up to 60, which the list lacks: they show its last entry.
        {"12.95", "12", "55"},   {"12.9999", "12", "55"},
        // Digits beyond what a whole number holds are too small to count.
        {"10.2500000000000000000001", "10", "15"},
    };
    // The value is streamed with each failure, so a broken case names itself among the many in the
    // table.
    for (const auto& c : cases) {
        const auto time = ReadMissionTime(c.value);
        ASSERT_TRUE(time) << c.value;
        EXPECT_EQ(time->hour, c.hour) << c.value;
        EXPECT_EQ(time->minutes, c.minutes) << c.value;
    }
    // A value without a point is refused, and so is an empty one.
    EXPECT_FALSE(ReadMissionTime("12"));
    EXPECT_FALSE(ReadMissionTime(""));
}

// Rounding goes up to the next multiple of five, and one digit is padded: "3" gives "05". "56" to
// "59" give "60", while anything past 60, any non-digit text and an empty text give an empty
// result.
TEST(MissionTime, MinutesRoundUpToTheNextStep) {
    const struct {
        const char* minutes;
        const char* rounded;
    } cases[] = {
        {"00", "00"}, {"05", "05"}, {"55", "55"}, {"60", "60"}, {"01", "05"}, {"04", "05"},
        {"06", "10"}, {"14", "15"}, {"16", "20"}, {"54", "55"}, {"56", "60"}, {"59", "60"},
        {"3", "05"},  {"61", ""},   {"xx", ""},   {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundMinutesToStep(c.minutes), c.rounded) << c.minutes;
}

// The fraction is minutes ÷ 60 to four decimals with trailing zeros dropped, but one digit always
// stays: "05" gives 0.08333…, so ".0833"; "15" gives ".25"; "00" gives ".0". The hour loses its
// leading zero, so "09" is written "9".
TEST(MissionTime, WrittenFromTheHourAndMinuteEntries) {
    const struct {
        const char* minutes;
        const char* fraction;
    } fractions[] = {
        {"00", ".0"},     {"05", ".0833"}, {"10", ".1667"}, {"15", ".25"},   {"20", ".3333"}, {"25", ".4167"},
        {"30", ".5"},     {"35", ".5833"}, {"40", ".6667"}, {"45", ".75"},   {"50", ".8333"}, {"55", ".9167"},
    };
    for (const auto& f : fractions)
        EXPECT_EQ(TimeValue("12", f.minutes), std::string("12") + f.fraction) << f.minutes;

    EXPECT_EQ(TimeValue("09", "05"), "9.0833");
    EXPECT_EQ(TimeValue("24", "00"), "24.0");
    EXPECT_EQ(TimeValue("01", "30"), "1.5");
    EXPECT_EQ(TimeValue("07", "45"), "7.75");
    EXPECT_EQ(TimeValue("10", "00"), "10.0");
}

// A four-decimal fraction is slightly under the true value, e.g. ".0833" × 60 = 4.998, so reading
// back "05" only works because reading rounds up instead of cutting the minutes down to 04.
TEST(MissionTime, EveryListTimeReadsBackAsWritten) {
    for (int hour = 1; hour <= 24; ++hour) {
        for (int minute = 0; minute <= 55; minute += 5) {
            const std::string hourText = (hour < 10 ? "0" : "") + std::to_string(hour);
            const std::string minuteText = (minute < 10 ? "0" : "") + std::to_string(minute);
            const auto time = ReadMissionTime(TimeValue(hourText, minuteText));
            ASSERT_TRUE(time);
            EXPECT_EQ(time->hour, hourText);
            EXPECT_EQ(time->minutes, minuteText) << hourText << ":" << minuteText;
        }
    }
}

}  // namespace
}  // namespace sortiva
