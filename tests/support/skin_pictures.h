#pragma once

#include <cstdint>
#include <string>

namespace sortiva::testing {

// A small bitmap file of one colour (red in the low byte, as the toolkit gives colours): an 8 x 8 pixel,
// 24-bit, uncompressed BMP that any picture reader decodes.
inline std::string TinyBitmap(std::uint32_t colour, int side = 8) {
    const std::uint32_t rowBytes = std::uint32_t(side) * 3 + (4 - std::uint32_t(side) * 3 % 4) % 4;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(side);
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(char((value >> (8 * i)) & 0xFF));
    };
    bytes += "BM";
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(std::uint32_t(side), 4);
    put(std::uint32_t(side), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bytes.push_back(char((colour >> 16) & 0xFF));  // blue, green, red
            bytes.push_back(char((colour >> 8) & 0xFF));
            bytes.push_back(char(colour & 0xFF));
        }
        bytes.append(rowBytes - std::uint32_t(side) * 3, '\0');
    }
    return bytes;
}

}  // namespace sortiva::testing
