#include "editor/mission_reading.h"

#include <algorithm>
#include <span>

#include "core/text_file.h"
#include "editor/editor_store.h"
#include "editor/value_lists.h"
#include "shell/aircraft_names.h"
#include "shell/aircraft_tests.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

constexpr std::string_view compositeAircraft = "FW_190A8MSTL";
// Lines 1 to 8 are each read by their number.
constexpr std::size_t mainSectionLinesRead = 8;

// The text of a line from character `position` (counted from 1) on; empty when the line is shorter.
std::string_view From(std::string_view line, std::size_t position) {
    return position <= line.size() ? line.substr(position - 1) : std::string_view();
}

// The position that a line's last character gives in a list of `count` entries; nothing when it is not a
// digit or lies past the list.
std::optional<int> LastCharacterPosition(std::string_view line, int count) {
    if (line.empty() || line.back() < '0' || line.back() > '9') return std::nullopt;
    const int position = line.back() - '0';
    if (position >= count) return std::nullopt;
    return position;
}

bool Offers(const std::vector<std::string>& entries, std::string_view text) {
    return std::ranges::find(entries, text) != entries.end();
}

// One reading: the lines in order, each examined once, the state of the sections it is in.
class MisFileReader {
public:
    MisFileReader(core::TextLines lines, const EditControlValues& shown, const ReadingChoices& choices)
        : choices_(choices), weapons_(choices.weapons) {
        reading_.misLines = std::move(lines);
        reading_.shown = shown;
        // Every opening refills the flight positions, the first chosen.
        reading_.shown.flightPositions = 4;
        reading_.shown.flightPos = 0;
    }

    std::size_t lineCount() const { return reading_.misLines.size(); }

    // Examines the line at `index` and holds it; false when the reading stops there.
    bool Examine(std::size_t index) {
        core::TextLines& lines = reading_.misLines;
        const bool classLine = IsClassLine(lines[index]);
        // The player's section reads its lines as the file has them, before the class becomes a display name.
        const std::string fileLine = inPlayerSection_ && classLine ? std::string(lines[index]) : std::string();
        if (classLine) lines.set(index, "  Class air." + ClassToDisplayName(ClassOfLine(lines[index])));
        const std::string_view line = lines[index];

        if (!ReadMainSectionLine(index + 1, line)) return false;
        if (inPlayerSection_) {
            if (!ReadPlayerSectionLine(fileLine.empty() ? line : fileLine, index)) return false;
            if (line.starts_with('[')) inPlayerSection_ = false;
        }
        if (reading_.playerGroup && line == playerHeader_) inPlayerSection_ = true;
        if (inWing_ && !ReadWingLine(line)) return false;
        if (line == "[Wing]") inWing_ = true;
        return true;
    }

    // The line to examine after the one at `index`: the next while the main section's first eight lines or
    // a section read whole (the wing, the player's) go on, otherwise the next of `noted` (the section
    // headers and class lines), since no other line can change the reading; lineCount() after the last.
    std::size_t NextLine(std::size_t index, std::span<const std::size_t> noted) const {
        if (index + 1 < mainSectionLinesRead || inWing_ || inPlayerSection_) return index + 1;
        const auto next = std::ranges::upper_bound(noted, index);
        return next == noted.end() ? lineCount() : *next;
    }

    MissionReading Result() && { return std::move(reading_); }

private:
    // Lines 2 to 6 and 8 of the main section; the others are not examined.
    bool ReadMainSectionLine(std::size_t number, std::string_view line) {
        EditControlValues& shown = reading_.shown;
        switch (number) {
        case 2:
            reading_.mapName = MissionMapName(From(line, 7));
            return reading_.mapName.has_value();
        case 3: {
            const auto time = ReadMissionTime(From(line, 8));
            if (!time || EntryIndex(HourList(), time->hour) < 0) return false;
            shown.hour = time->hour;
            if (EntryIndex(MinuteList(), time->minutes) < 0) return false;
            shown.minutes = MinutesAfterChoice(shown.hour, time->minutes);
            return true;
        }
        case 4: {
            const auto weather = LastCharacterPosition(line, int(WeatherList().entries.size()));
            if (!weather) return false;
            shown.weather = *weather;
            return true;
        }
        case 5:
            if (EntryIndex(CloudHeightList(), From(line, 15)) < 0) return false;
            shown.cloudHeight = From(line, 15);
            return true;
        case 6:
            if (line.starts_with("  player")) {
                reading_.playerGroup = std::string(From(line, 10));
                reading_.allFlights.push_back(*reading_.playerGroup);
                playerHeader_ = "[" + *reading_.playerGroup + "]";
            }
            return true;
        case 8:
            if (line.starts_with("  playerNum")) {
                const auto position = LastCharacterPosition(line, shown.flightPositions);
                if (!position) return false;
                shown.flightPos = *position;
            }
            return true;
        default:
            return true;
        }
    }

    // A line of the player's section, in its form in the file: its planes, fuel, skill, aircraft or
    // weapons, chosen in the lists as they stand; any other line is passed over.
    bool ReadPlayerSectionLine(std::string_view line, std::size_t index) {
        EditControlValues& shown = reading_.shown;
        if (line.starts_with("  Planes ")) {
            const int planes = EntryIndex(PlaneCountList(), From(line, 10));
            if (planes < 0) return false;
            shown.planes = From(line, 10);
            shown.flightPositions = planes + 1;
            // The flight position as far as the lines read so far give it.
            const int playerNum = index >= 7 ? GetPlayerNum(reading_.misLines) : 0;
            shown.flightPos = PositionAfterPlanesChoice(shown.flightPositions, playerNum);
        } else if (line.starts_with("  Fuel ")) {
            const std::string fuel = FuelEntry(From(line, 8));
            if (EntryIndex(FuelList(), fuel) < 0) return false;
            shown.fuel = fuel;
        } else if (line.starts_with("  Skill ")) {
            const std::string_view skill = From(line, 9);
            if (skill.size() == 1 && skill[0] >= '0' && skill[0] <= '3') shown.skill = skill[0] - '0';
        } else if (line.starts_with("  Class air.")) {
            const std::string_view aircraftClass = From(line, 13);
            if (aircraftClass == compositeAircraft) {
                ++reading_.compositePlayerLines;
                return true;
            }
            const std::string aircraft = ClassToDisplayName(aircraftClass);
            if (!IsFlyable(aircraft)) return true;
            if (!Offers(choices_.aircraft, aircraft)) return false;
            shown.aircraft = aircraft;
            weapons_ = choices_.loadoutsOf(aircraft);
            shown.weapons = WeaponsAfterAircraftChoice(weapons_, shown.weapons);
        } else if (line.starts_with("  weapons ")) {
            if (!Offers(weapons_, From(line, 11))) return false;
            shown.weapons = From(line, 11);
        }
        return true;
    }

    // A line after "[Wing]": a flight group's name behind two blanks, up to the next header line.
    bool ReadWingLine(std::string_view line) {
        const std::string group = reading_.playerGroup.value_or(std::string());
        const bool listed = line != "[Wing]" && TrimBlanks(line) != group;
        if (listed && line.size() < 2) return false;
        if (line.starts_with('['))
            inWing_ = false;
        else if (listed)
            reading_.allFlights.emplace_back(line.substr(2));
        return true;
    }

    MissionReading reading_;
    const ReadingChoices& choices_;
    // The entries of the weapons list: those of the last aircraft chosen.
    std::vector<std::string> weapons_;
    std::string playerHeader_;
    bool inPlayerSection_ = false;
    bool inWing_ = false;
};

}  // namespace

std::variant<MissionReading, ReadingError> ReadMisFile(const std::string& path, const EditControlValues& shown,
                                                       const ReadingChoices& choices) {
    std::optional<core::FileTextLines> file = core::readFileTextLines(path, sectionAndClassStarts);
    if (!file) return ReadingError{path, 0};
    MisFileReader reader(std::move(file->lines), shown, choices);
    for (std::size_t index = 0; index < reader.lineCount(); index = reader.NextLine(index, file->noted))
        if (!reader.Examine(index)) return ReadingError{path, int(index + 1)};
    MissionReading reading = std::move(reader).Result();
    reading.encoding = file->encoding;
    reading.sectionAndClassLines = std::move(file->noted);
    return reading;
}

}  // namespace sortiva
