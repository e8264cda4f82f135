/*
 * Holds the fleet editor's two ship pop-up tables as constant arrays and hands one out by side.
 * Each row pairs an entry name with the class code whose caption the ship catalogue gives. A row
 * with an empty code marks a separator, so a caller walking the span must draw or skip those rows
 * rather than look their code up. Any army other than Axis gets the Allied table.
 */
#include "naval/ship_menus.h"

namespace sortiva {
namespace {

// Axis rows: 25 in all, the 24 types plus one separator after the sixteenth. The last three names
// begin with "men" rather than "mnu", so a lookup by name must use them as they stand.
constexpr ShipMenuEntry axisEntries[] = {
    {"mnuIJNCVGeneric", "IJNCVGeneric"},
    {"mnuIJNAkagiCV", "IJNAkagiCV"},
    {"mnuIJNShokakuCV", "IJNShokakuCV"},
    {"mnuIJNZuikakuCV", "IJNZuikakuCV"},
    {"mnuIJNBBGeneric", "IJNBBGeneric"},
    {"mnuIJNAkizukiDD42", "IJNAkizukiDD42"},
    {"mnuIJNAmatsukazeDD41", "IJNAmatsukazeDD41"},
    {"mnuIJNAmatsukazeDD43", "IJNAmatsukazeDD43"},
    {"mnuIJNAmatsukazeDD45", "IJNAmatsukazeDD45"},
    {"mnuIJNArashiDD41", "IJNArashiDD41"},
    {"mnuIJNKageroDD41", "IJNKageroDD41"},
    {"mnuIJNNowakiDD41", "IJNNowakiDD41"},
    {"mnuIJNNowakiDD43", "IJNNowakiDD43"},
    {"mnuIJNYukikazeDD41", "IJNYukikazeDD41"},
    {"mnuIJNYukikazeDD43", "IJNYukikazeDD43"},
    {"mnuIJNYukikazeDD45", "IJNYukikazeDD45"},
    {"mnuAxisSep1", ""},
    {"mnuMurgesku", "Murgesku"},
    {"mnuNiobe", "Niobe"},
    {"mnuIllmarinen", "Illmarinen"},
    {"mnuVainamoinen", "Vainamoinen"},
    {"mnuTirpitz", "Tirpitz"},
    {"menTral", "Tral"},
    {"menTramp", "Tramp"},
    {"menTanker", "Tanker"},
};

// Allied rows: 30 in all, the 28 types plus two separators. Name and code are not always the same
// text after the prefix: "mnuLexington" holds "USSLexingtonCV2". A code must therefore be read
// from the row, not built from the name.
constexpr ShipMenuEntry alliedEntries[] = {
    {"mnuUSSCVGeneric", "USSCVGeneric"},
    {"mnuLexington", "USSLexingtonCV2"},
    {"mnuSaratoga", "USSSaratogaCV3"},
    {"mnuUSSCasablancaCVE55", "USSCasablancaCVE55"},
    {"mnuUSSKitkunBayCVE71", "USSKitkunBayCVE71"},
    {"mnuUSSShamrockBayCVE84", "USSShamrockBayCVE84"},
    {"mnuUSSEssexCV9", "USSEssexCV9"},
    {"mnuUSSIntrepidCV11", "USSIntrepidCV11"},
    {"mnuUSSBBGeneric", "USSBBGeneric"},
    {"mnuUSSIndianapolisCA35", "USSIndianapolisCA35"},
    {"mnuUSSWardDD139", "USSWardDD139"},
    {"mnuUSSDentDD116", "USSDentDD116"},
    {"mnuUSSFletcherDD445", "USSFletcherDD445"},
    {"mnuUSSOBannonDD450", "USSOBannonDD450"},
    {"mnuUSSKiddDD661", "USSKiddDD661"},
    {"mnuAlliedSep1", ""},
    {"mnuHMSIllustriousCV", "HMSIllustriousCV"},
    {"mnuHMSPoWBB", "HMSPoWBB"},
    {"mnuHMSKingGeorgeVBB", "HMSKingGeorgeVBB"},
    {"mnuHMSDukeOfYorkBB", "HMSDukeOfYorkBB"},
    {"mnuAlliedSep2", ""},
    {"mnuDestroyer_USSR_Type7", "Destroyer_USSR_Type7"},
    {"mnuDestroyer_USSR_Type7_44", "Destroyer_USSR_Type7_44"},
    {"mnuAurora", "Aurora"},
    {"mnuMarat", "Marat"},
    {"mnuKirov", "Kirov"},
    {"mnuTashkent", "Tashkent"},
    {"mnuTral", "Tral"},
    {"mnuTramp", "Tramp"},
    {"mnuTanker", "Tanker"},
};

}  // namespace

// The array converts to a span that keeps its length, so callers see 25 or 30 rows, separators
// included.
std::span<const ShipMenuEntry> ShipMenuEntries(Army army) {
    if (army == Army::Axis) return axisEntries;
    return alliedEntries;
}

}  // namespace sortiva
