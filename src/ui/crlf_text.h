#pragma once

// Lines of the program's constant data stored as a file holds them, kept in a header of its own so that the
// data files that hold such lines include no more than this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// The number of lines of a text laid out as a file holds them: plain ASCII, each line ended by CR LF (the
// last one too), no line holding a CR or a line feed of its own. Nothing for any other text.
constexpr std::optional<std::uint32_t> CrlfLineCount(std::string_view text) {
    std::uint32_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) > 0x7F) return std::nullopt;
        if (c == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n')) return std::nullopt;
        if (c == '\n') {
            if (pos == 0 || text[pos - 1] != '\r') return std::nullopt;
            ++count;
        }
    }
    if (!text.empty() && text.back() != '\n') return std::nullopt;
    return count;
}

// Whether a text is one line of plain ASCII, without CR or line feed.
constexpr bool IsPlainLine(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 0x7F || c == '\r' || c == '\n') return false;
    return true;
}

// Such a line as it stands in the program's constant data, checked when the program is compiled (a
// character array that is not such a line does not compile).
class ConstantLine {
public:
    template <std::size_t Size>
    consteval ConstantLine(const char (&text)[Size]) : text_(text), size_(std::uint32_t(Size - 1)) {
        if (!IsPlainLine({text, Size - 1})) throw "not one line of plain ASCII";
    }

    constexpr std::string_view text() const { return {text_, size_}; }

private:
    const char* text_;
    std::uint32_t size_;
};

// Lines laid out with CR LF as they stand in the program's constant data, with their count: both checked and
// counted when the program is compiled (a character array that is not such lines does not compile), so that
// a list that keeps its lines the same way (the Mission Line Store) takes them in one copy without looking at
// them. Two words, as a pair of views would be, and no more.
class CrlfText {
public:
    template <std::size_t Size>
    consteval CrlfText(const char (&text)[Size])
        : text_(text), size_(std::uint32_t(Size - 1)), lines_(CountOf({text, Size - 1})) {}

    // The lines one after the other, each followed by CR LF.
    constexpr std::string_view text() const { return {text_, size_}; }
    constexpr std::uint32_t lineCount() const { return lines_; }

private:
    static consteval std::uint32_t CountOf(std::string_view text) {
        const std::optional<std::uint32_t> count = CrlfLineCount(text);
        if (!count) throw "not lines of plain ASCII each ended by CR LF";
        return *count;
    }

    const char* text_ = "";
    std::uint32_t size_ = 0;
    std::uint32_t lines_ = 0;
};

}  // namespace ui
