#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/language.h"

namespace sortiva {

// While one lives, the texts of string-table entries `First` to `First + Count - 1` are those of the
// interface language at its making, looked up once rather than at every comparison: a piece of work that
// compares them again and again, and during which the language cannot change (Create Mission's assembly),
// holds one. They may be nested; the innermost one counts.
template <int First, int Count>
class HeldEntries {
public:
    static constexpr int kFirstEntry = First;
    static constexpr int kEntries = Count;

    HeldEntries() : outer_(innermost_) {
        for (int entry = 0; entry < Count; ++entry)
            texts_[std::size_t(entry)] = UIString(First + entry);
        innermost_ = this;
    }
    ~HeldEntries() { innermost_ = outer_; }
    HeldEntries(const HeldEntries&) = delete;
    HeldEntries& operator=(const HeldEntries&) = delete;

    // The entry's text: the held one while one lives and holds it, the string table's otherwise. It lasts
    // as long as the program's texts.
    static std::string_view text(int entry) {
        const int held = entry - First;
        if (innermost_ && held >= 0 && held < Count) return innermost_->texts_[std::size_t(held)];
        return UIString(entry);
    }

private:
    std::array<std::string_view, Count> texts_;
    const HeldEntries* outer_;
    static inline const HeldEntries* innermost_ = nullptr;
};

}  // namespace sortiva
