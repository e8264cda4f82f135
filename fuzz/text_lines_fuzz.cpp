// The text lines of any file the program reads: its bytes decoded and split into lines.
#include <cstdint>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/text_file.h"
#include "fuzz_program.h"

// The input bytes are decoded directly, and the text they give must be valid UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = core::fileText(bytes);
    fuzz::require(core::isValidUtf8(text), "the text of a file is UTF-8");
    // Without a leading UTF-8 byte-order mark the bytes are read as Windows-1252, so converting
    // the text back must give the input exactly.
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        fuzz::require(core::utf8ToCp1252(text) == bytes, "Windows-1252 reads back byte for byte");
    const std::vector<std::string> lines = core::splitLines(text);
    for (const std::string& line : lines)
        fuzz::require(!fuzz::holdsLineBreak(line), "no line holds a line break");
    // Splitting the decoded text must equal cutting the raw bytes into lines first and decoding
    // each line.
    fuzz::require(core::fileLines(bytes) == lines, "the lines cut first and decoded one by one are the same");
    return 0;
}
