// The text lines of any file the program reads: its bytes decoded and split into lines.
#include <cstdint>
#include <string>

#include "core/cp1252.h"
#include "core/text_file.h"
#include "fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = core::fileText(bytes);
    fuzz::require(core::isValidUtf8(text), "the text of a file is UTF-8");
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        fuzz::require(core::utf8ToCp1252(text) == bytes, "Windows-1252 reads back byte for byte");
    for (const std::string& line : core::splitLines(text))
        fuzz::require(!fuzz::holdsLineBreak(line), "no line holds a line break");
    return 0;
}
