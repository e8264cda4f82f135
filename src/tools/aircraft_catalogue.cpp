#include "tools/aircraft_catalogue.h"

#include <charconv>
#include <limits>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

std::string_view trimmedItem(std::string_view item) {
    const auto first = item.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return item.substr(first, item.find_last_not_of(" \t") - first + 1);
}

// A whole number of 16 bits, sign and leading zeros allowed; 0 for any other text.
std::int16_t yearOf(std::string_view item) {
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc() || end != item.data() + item.size()) return 0;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return 0;
    return std::int16_t(value);
}

struct Item {
    std::string text;
    int line;
    // Where the item begins in its line, blanks included.
    std::size_t start;
};

CatalogueRecord recordOf(const Item* items) {
    CatalogueRecord record;
    record.AircraftID = items[0].text;
    record.Flyable = items[1].text;
    record.Year = yearOf(items[2].text);
    std::string* texts[] = {&record.Army,  &record.Nation,    &record.Fighter,  &record.Bomber, &record.Naval,
                            &record.Recon, &record.Transport, &record.Seaplane, &record.Jet};
    for (int i = 0; i < 9; ++i)
        *texts[i] = items[3 + i].text;
    return record;
}

}  // namespace

std::array<std::string, CatalogueItemsPerRecord> CatalogueFields(const CatalogueRecord& record) {
    return {record.AircraftID, record.Flyable, std::to_string(record.Year), record.Army, record.Nation,
            record.Fighter,    record.Bomber,  record.Naval,                record.Recon, record.Transport,
            record.Seaplane,   record.Jet};
}

std::string CatalogueLine(const CatalogueRecord& record) {
    const auto fields = CatalogueFields(record);
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        line += ',';
        line += fields[i];
    }
    return line;
}

const std::string& CatalogueProperty(const CatalogueRecord& record, int property) {
    const std::string* properties[CatalogueProperties] = {&record.Flyable, &record.Fighter,   &record.Bomber,
                                                          &record.Naval,   &record.Recon,     &record.Transport,
                                                          &record.Seaplane, &record.Jet};
    return *properties[property];
}

CatalogueReading ReadCatalogueLines(const std::vector<std::string>& lines) {
    std::vector<Item> items;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (trimmedItem(line).empty()) continue;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(',', start);
            items.push_back({std::string(trimmedItem(line.substr(start, comma - start))), int(index) + 1, start});
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    CatalogueReading reading;
    std::size_t next = 0;
    for (; next + CatalogueItemsPerRecord <= items.size(); next += CatalogueItemsPerRecord)
        reading.records.push_back(recordOf(&items[next]));
    for (; next < items.size(); ++next) {
        const Item& item = items[next];
        if (!reading.passedOverLines.empty() && reading.passedOverLines.back() == item.line) continue;
        reading.passedOverLines.push_back(item.line);
        std::string text = lines[std::size_t(item.line - 1)].substr(item.start);
        // Blanks alone after the last record's twelfth item would be a blank line, which holds no item.
        if (!trimmedItem(text).empty()) reading.passedOverText.push_back(std::move(text));
    }
    return reading;
}

bool FitsCatalogueItem(std::string_view text) {
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

bool CatalogueLineReadsBack(const std::string& line, core::TextEncoding encoding) {
    if (line.find_first_of("\r\n") != std::string::npos || !core::encodingHolds(encoding, line)) return false;
    const CatalogueReading reading = ReadCatalogueLines({line});
    return reading.records.size() == 1 && reading.passedOverLines.empty() &&
           CatalogueLine(reading.records.front()) == line;
}

const char* CatalogueFileName(bool french) {
    return french ? "SVAircraftStructure_Fr.txt" : "SVAircraftStructure.txt";
}

std::string CatalogueFilePath(bool french) {
    return ProgramPath(CatalogueFileName(french));
}

CatalogueWords CatalogueWordsOf(bool french) {
    const StringTable& table = StringTable::builtIn();
    const int offset = GetLanguageOffset(french ? 1 : 0);
    CatalogueWords words{french ? "Oui" : "Yes", french ? "Non" : "No", table.text(1105 + offset),
                         table.text(1106 + offset), {}};
    for (int i = 0; i < 8; ++i)
        words.nations[std::size_t(i)] = table.text(1110 + i + offset);
    return words;
}

PlaneParameters& planeParameters() {
    return app().state<PlaneParameters>();
}

}  // namespace sortiva
