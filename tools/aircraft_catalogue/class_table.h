#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aircraft_catalogue {

// One row of the simulator's aircraft class table: the class, its parent class, whether it can be placed
// in a mission, its first year of service and its type interfaces (own and inherited).
struct ClassRow {
    std::string name;
    std::string parent;
    bool concrete = false;
    std::optional<double> yearService;
    std::vector<std::string> types;

    bool hasType(std::string_view type) const;
};

// The class table, its rows found by class name without regard to letter case.
class ClassTable {
public:
    // Reads the table's text: a comment line starting with "#", then tab-separated rows.
    static std::optional<ClassTable> parse(std::string_view text);

    const ClassRow* find(std::string_view name) const;
    // The concrete classes of the parent class, in table order.
    std::vector<const ClassRow*> children(std::string_view parent) const;

private:
    std::vector<ClassRow> rows_;
    std::map<std::string, std::size_t> byLowerName_;
};

}  // namespace aircraft_catalogue
