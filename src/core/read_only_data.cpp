/*
 * Tells whether a text lies wholly inside a loaded segment without write access of the module that
 * holds this code. The segments are found once through dl_iterate_phdr and cached in a
 * function-local static. Where link.h is missing, the list is empty and every text gives false.
 */
#include "core/read_only_data.h"

#include <cstdint>
#include <utility>
#include <vector>

#if __has_include(<link.h>)
#include <link.h>
#define SORTIVA_HAS_PROGRAM_HEADERS 1
#endif

namespace sortiva::core {
namespace {

struct AddressRange {
    std::uintptr_t begin;
    std::uintptr_t end;
};

#ifdef SORTIVA_HAS_PROGRAM_HEADERS
// The segments that the loader maps without write access from the program file (or shared library) whose
// segments hold `marker`.
std::vector<AddressRange> ReadOnlySegmentsHolding(std::uintptr_t marker) {
    struct Search {
        std::uintptr_t marker;
        std::vector<AddressRange> found;
    } search{marker, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            std::vector<AddressRange> readOnly;
            bool holdsMarker = false;
            for (int index = 0; index < info->dlpi_phnum; ++index) {
                const auto& header = info->dlpi_phdr[index];
                if (header.p_type != PT_LOAD) continue;
                // dlpi_addr is the load offset: an offset of 0x5000 with p_vaddr 0x1000 and
                // p_memsz 0x200 gives the range 0x6000 to 0x6200.
                const AddressRange range{info->dlpi_addr + header.p_vaddr,
                                         info->dlpi_addr + header.p_vaddr + header.p_memsz};
                holdsMarker = holdsMarker || (search.marker >= range.begin && search.marker < range.end);
                if ((header.p_flags & PF_W) == 0) readOnly.push_back(range);
            }
            // A nonzero return stops the walk at the module that holds the marker.
            if (!holdsMarker) return 0;
            search.found = std::move(readOnly);
            return 1;
        },
        &search);
    return search.found;
}
#endif

const std::vector<AddressRange>& ReadOnlySegments() {
#ifdef SORTIVA_HAS_PROGRAM_HEADERS
    // This function's own address selects the module that holds this code.
    static const std::vector<AddressRange> segments =
        ReadOnlySegmentsHolding(reinterpret_cast<std::uintptr_t>(&ReadOnlySegments));
#else
    static const std::vector<AddressRange> segments;
#endif
    return segments;
}

}  // namespace

bool inReadOnlyProgramData(std::string_view text) {
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    for (const AddressRange& range : ReadOnlySegments())
        if (begin >= range.begin && begin <= range.end && text.size() <= range.end - begin) return true;
    return false;
}

}  // namespace sortiva::core
