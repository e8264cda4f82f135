#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace sortiva::core {
namespace {

// Code points of the bytes 0x80 to 0x9F; the other bytes are their own code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char byteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    const auto it = std::find(kHighControls.begin(), kHighControls.end(), cp);
    if (it == kHighControls.end()) return '?';
    return static_cast<char>(0x80 + std::distance(kHighControls.begin(), it));
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;  // bytes consumed; a malformed part has no code point
    bool valid;
};

// Decodes the character at text[pos]. A malformed sequence consumes its longest valid-looking start
// (at least one byte), so that decoding resumes at the first byte that broke it.
Decoded decodeAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t length = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return {0, i, false};
        const std::uint8_t next = byte(pos + i);
        const bool inRange = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!inRange) return {0, i, false};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length, true};
}

// The length of the run of ASCII bytes at text[pos], looked at eight bytes at a time.
std::size_t asciiRunAt(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    std::size_t end = pos;
    for (std::uint64_t word; end + sizeof word <= text.size(); end += sizeof word) {
        std::memcpy(&word, text.data() + end, sizeof word);
        if (word & highBits) break;
    }
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
        ++end;
    return end - pos;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);  // most lines of a mission
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Plain ASCII is the same in both: it goes over a run at a time.
        if (const std::size_t run = asciiRunAt(bytes, pos); run > 0) {
            out.append(bytes.substr(pos, run));
            pos += run;
            continue;
        }
        const auto b = static_cast<std::uint8_t>(bytes[pos++]);
        appendUtf8(out, b <= 0x9F ? kHighControls[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendCp1252(out, text);
    return out;
}

void appendCp1252(std::string& out, std::string_view text) {
    if (isAscii(text)) {
        out.append(text);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + text.size());
    out.resize(start + writeCp1252(out.data() + start, text));
}

std::size_t writeCp1252(char* out, std::string_view text) {
    if (isAscii(text)) {  // most lines of a mission
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        return text.size();
    }
    char* const begin = out;
    for (std::size_t pos = 0; pos < text.size();) {
        // Plain ASCII, most of any mission, is the same in both: it goes over a run at a time.
        const std::size_t run = asciiRunAt(text, pos);
        if (run > 0) {
            std::memcpy(out, text.data() + pos, run);
            out += run;
            pos += run;
            continue;
        }
        const Decoded d = decodeAt(text, pos);
        *out++ = d.valid ? byteFor(d.codePoint) : '?';
        pos += d.length;
    }
    return std::size_t(out - begin);
}

bool fitsCp1252(std::string_view text) {
    return !firstCharacterWithoutByte(text);
}

std::optional<CharacterWithoutByte> firstCharacterWithoutByte(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t run = asciiRunAt(text, pos); run > 0) {
            pos += run;
            continue;
        }
        const Decoded d = decodeAt(text, pos);
        if (!d.valid) return CharacterWithoutByte{text.substr(pos, d.length), std::nullopt};
        if (byteFor(d.codePoint) == '?') return CharacterWithoutByte{text.substr(pos, d.length), d.codePoint};
        pos += d.length;
    }
    return std::nullopt;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decodeAt(text, pos);
        if (!d.valid) return false;
        pos += d.length;
    }
    return true;
}

}  // namespace sortiva::core
