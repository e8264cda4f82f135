#pragma once

// Whether text is plain ASCII, kept in a header of its own so that any part of the program can ask it of
// short texts as they go by without a call.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace sortiva::core {

// Whether every byte of the text is plain ASCII, the same in Windows-1252 and UTF-8. Every byte's high bit
// is gathered 32 bytes at a time into four words, then eight bytes at a time, with no early stop, so that
// the loop stays short and branch-free.
inline bool isAscii(std::string_view text) {
    std::uint64_t gathered = 0;
    std::size_t pos = 0;
    const char* const data = text.data();
    for (std::uint64_t a, b, c, d; pos + 4 * sizeof a <= text.size(); pos += 4 * sizeof a) {
        std::memcpy(&a, data + pos, sizeof a);
        std::memcpy(&b, data + pos + sizeof a, sizeof b);
        std::memcpy(&c, data + pos + 2 * sizeof a, sizeof c);
        std::memcpy(&d, data + pos + 3 * sizeof a, sizeof d);
        gathered |= (a | b) | (c | d);
    }
    for (std::uint64_t word; pos + sizeof word <= text.size(); pos += sizeof word) {
        std::memcpy(&word, data + pos, sizeof word);
        gathered |= word;
    }
    for (; pos < text.size(); ++pos)
        gathered |= static_cast<unsigned char>(text[pos]);
    return (gathered & 0x8080808080808080ULL) == 0;
}

}  // namespace sortiva::core
