// The string table's reader.
#include <cstdint>
#include <stdexcept>

#include "fuzz_program.h"
#include "shell/string_table.h"

// The input is parsed straight from memory, with no file written; every entry must be one line and
// be found again by its number through text().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    try {
        const StringTable table = StringTable::parse(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& [number, text] : table.entries())
            fuzz::require(text.find('\n') == std::string::npos && table.text(number) == text,
                          "an entry is one line and found by its number");
    } catch (const std::runtime_error&) {
        // A malformed table is refused with a message.
    }
    return 0;
}
