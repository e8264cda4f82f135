/*
 * Parses the tab-separated class table into rows plus an index from lower-cased names to row
 * positions. find looks names up through that index, and children scans the rows in order.
 */
#include "tools/aircraft_catalogue/class_table.h"

#include <charconv>

#include "shell/text_routines.h"

namespace aircraft_catalogue {
namespace {

// Empty parts are kept: "a,,b" gives "a", "", "b", and "" gives one empty part. When no separator
// remains, substr takes the rest of the text.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<double> numberOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number: "1941.5" gives 1941.5, while "1941x" or "" gives nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool ClassRow::hasType(std::string_view type) const {
    for (const std::string& own : types)
        if (own == type) return true;
    return false;
}

std::optional<ClassTable> ClassTable::parse(std::string_view text) {
    ClassTable table;
    // CR before LF is dropped. Blank lines and '#' lines are skipped anywhere, and a single row
    // without exactly six fields fails the whole parse.
    for (std::string line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != 6) return std::nullopt;
        // A row is concrete only when its field is exactly "1". An empty types field gives no
        // types rather than one empty type.
        ClassRow row{fields[0], fields[1], fields[2] == "1", numberOf(fields[3]),
                     fields[5].empty() ? std::vector<std::string>{} : split(fields[5], ',')};
        // emplace keeps the first entry, so when names repeat (ignoring case) find returns the
        // earliest row. A position is stored rather than a pointer because rows_ still grows.
        table.byLowerName_.emplace(sortiva::LowerCase(row.name), table.rows_.size());
        table.rows_.push_back(std::move(row));
    }
    return table;
}

const ClassRow* ClassTable::find(std::string_view name) const {
    const auto found = byLowerName_.find(sortiva::LowerCase(name));
    return found == byLowerName_.end() ? nullptr : &rows_[found->second];
}

std::vector<const ClassRow*> ClassTable::children(std::string_view parent) const {
    std::vector<const ClassRow*> found;
    for (const ClassRow& row : rows_)
        if (row.concrete && row.parent == parent) found.push_back(&row);
    return found;
}

}  // namespace aircraft_catalogue
