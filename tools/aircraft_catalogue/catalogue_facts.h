#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "tools/aircraft_catalogue/class_table.h"

namespace aircraft_catalogue {

// What the catalogue says of one aircraft, before it is put into the words of a language.
struct AircraftFacts {
    std::string id;
    bool flyable = false;
    // The first year of service; 0 where no class gives one.
    int year = 0;
    bool allied = false;
    // Among the selector's eight nations: France, Germany, Great Britain, Italy, Japan, Romania, Russia, USA.
    int nation = 0;
    bool fighter = false;
    bool bomber = false;
    // No source gives the carrier aircraft or the jets: they stay "No".
    bool naval = false;
    bool recon = false;
    bool transport = false;
    bool seaplane = false;
    bool jet = false;
};

// The facts of an aircraft of the plane list All (a class code, or one of the program's display names).
// From the simulator's class table: the year (of the class, else of the class an ace variant is a variant
// of, else the earliest of the concrete classes beside it) and the roles: fighter, bomber (bomber, dive
// bomber, or ground attack without being a fighter), reconnaissance (scout), transport and seaplane. From the program's own catalogues: whether a
// player may fly it, its nation (of the aircraft, else of the class an ace variant is a variant of, else
// of the first aircraft beside it) and so its army. An error text when a fact has no source.
std::variant<AircraftFacts, std::string> FactsOf(std::string_view name, const ClassTable& classes);

}  // namespace aircraft_catalogue
