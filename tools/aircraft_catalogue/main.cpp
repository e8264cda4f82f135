// Writes the aircraft selector's catalogue files, SVAircraftStructure.txt in English words and
// SVAircraftStructure_Fr.txt in French words, one record per aircraft of the plane list All, in the
// alphabetical order the selector's own writes keep. The facts come from the simulator's aircraft class
// table (the reference data's aircraft-classes.tsv), read once, and from the program's own catalogues
// (see catalogue_facts.h). The output is committed (resources/aircraft_catalogue/); run this again only
// when the catalogues change.
//
//   sortiva_aircraft_catalogue <aircraft-classes.tsv> <folder>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogues/plane_list_ace_variants.h"
#include "catalogues/plane_list_all_data.h"
#include "core/text_file.h"
#include "tools/aircraft_catalogue.h"
#include "tools/aircraft_catalogue/catalogue_facts.h"
#include "ui/collation.h"

namespace {

using aircraft_catalogue::AircraftFacts;

// Every aircraft of the plane list All with mod content allowed, as the program's tables name them.
std::vector<std::string> allPlanes() {
    std::vector<std::string> names;
    for (const auto& row : sortiva::AlliedFlyableTable())
        names.emplace_back(row.name);
    for (const auto& row : sortiva::AxisFlyableTable())
        names.emplace_back(row.name);
    for (const auto& row : sortiva::AlliedAIOnlyTable())
        names.emplace_back(row.name);
    for (const auto& row : sortiva::AxisAIOnlyTable())
        names.emplace_back(row.name);
    for (std::string_view ace : sortiva::PlaneListAceVariants)
        names.emplace_back(ace);
    return names;
}

std::string lineOf(const AircraftFacts& facts, const sortiva::CatalogueWords& words) {
    auto flag = [&](bool set) { return set ? words.yes : words.no; };
    const std::string fields[] = {facts.id,
                                  flag(facts.flyable),
                                  std::to_string(facts.year),
                                  facts.allied ? words.allied : words.axis,
                                  words.nations[std::size_t(facts.nation)],
                                  flag(facts.fighter),
                                  flag(facts.bomber),
                                  flag(facts.naval),
                                  flag(facts.recon),
                                  flag(facts.transport),
                                  flag(facts.seaplane),
                                  flag(facts.jet)};
    std::string line = fields[0];
    for (std::size_t i = 1; i < std::size(fields); ++i)
        line += "," + fields[i];
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sortiva_aircraft_catalogue <aircraft-classes.tsv> <folder>\n");
        return 2;
    }
    const auto text = sortiva::core::readBytes(argv[1]);
    const auto classes = text ? aircraft_catalogue::ClassTable::parse(*text) : std::nullopt;
    if (!classes) {
        std::fprintf(stderr, "sortiva_aircraft_catalogue: cannot read the class table %s\n", argv[1]);
        return 1;
    }
    std::vector<AircraftFacts> catalogue;
    for (const std::string& name : allPlanes()) {
        auto facts = aircraft_catalogue::FactsOf(name, *classes);
        if (auto* error = std::get_if<std::string>(&facts)) {
            std::fprintf(stderr, "sortiva_aircraft_catalogue: %s\n", error->c_str());
            return 1;
        }
        catalogue.push_back(std::get<AircraftFacts>(facts));
    }
    for (bool french : {false, true}) {
        const sortiva::CatalogueWords words = sortiva::CatalogueWordsOf(french);
        std::vector<std::string> lines;
        for (const AircraftFacts& facts : catalogue)
            lines.push_back(lineOf(facts, words));
        std::stable_sort(lines.begin(), lines.end(),
                         [](const std::string& a, const std::string& b) { return ui::collatesBefore(a, b); });
        const std::string path = std::string(argv[2]) + "/" + sortiva::CatalogueFileName(french);
        if (!sortiva::core::writeLines(path, lines)) {
            std::fprintf(stderr, "sortiva_aircraft_catalogue: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
