#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sortiva {

// The numbered interface texts of the program, English from entry 10 and French at the same number
// plus 5000. The table is compiled into the program from resources/strings.txt: one entry per line,
// the number, a tab and the text (UTF-8); empty lines and lines starting with "#" are comments.
class StringTable {
public:
    static StringTable parse(std::string_view source);
    static const StringTable& builtIn();

    // The text of an entry; the empty text for a number the table does not hold. It lasts as long as the
    // table.
    const std::string& text(int number) const;
    bool contains(int number) const { return entries_.count(number) != 0; }
    const std::map<int, std::string>& entries() const { return entries_; }

private:
    std::map<int, std::string> entries_;
};

}  // namespace sortiva
