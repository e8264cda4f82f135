/*
 * Holds both fleets' ship types. Each type pairs a literal caption or a string-table number, a
 * class code, and a flag set on carriers. The functions map between a caption shown in the pop-up
 * and a class code. A caption from the string table follows the current language, so a caption
 * read back after a language change may not match, and a lookup that finds nothing returns an
 * empty string. The Get functions fix the army for callers that name it.
 */
#include "naval/ship_catalogue.h"

#include "shell/language.h"

namespace sortiva {
namespace {

// The string-table entries of the translated captions.
constexpr int genericCarrier = 343, dryCargo = 344, liquidCargo = 345;

// The lists are searched in order, so the first matching caption or code wins. The same caption
// can name different codes in the two lists, as Battleship Generic does.
constexpr ShipType axisTypes[] = {
    {"Akagi CV", 0, "IJNAkagiCV", true},
    {"Shokaku CV", 0, "IJNShokakuCV", true},
    {"Zuikaku CV", 0, "IJNZuikakuCV", true},
    {{}, genericCarrier, "IJNCVGeneric", true},
    {"Battleship Generic", 0, "IJNBBGeneric"},
    {"Akizuki DD42", 0, "IJNAkizukiDD42"},
    {"Amatsukaze DD41", 0, "IJNAmatsukazeDD41"},
    {"Arashi DD41", 0, "IJNArashiDD41"},
    {"Kagero DD41", 0, "IJNKageroDD41"},
    {"Nowaki DD41", 0, "IJNNowakiDD41"},
    {"Yukikaze DD41", 0, "IJNYukikazeDD41"},
    {"Amatsukaze DD43", 0, "IJNAmatsukazeDD43"},
    {"Nowaki DD43", 0, "IJNNowakiDD43"},
    {"Yukikaze DD43", 0, "IJNYukikazeDD43"},
    {"Amatsukaze DD45", 0, "IJNAmatsukazeDD45"},
    {"Yukikaze DD45", 0, "IJNYukikazeDD45"},
    {"Amiral Murgesku", 0, "Murgesku"},
    {"Niobe", 0, "Niobe"},
    {"Illmarinen", 0, "Illmarinen"},
    {"Vainamoinen", 0, "Vainamoinen"},
    {"Tirpitz", 0, "Tirpitz"},
    {"Trawl", 0, "Tral"},
    {{}, dryCargo, "Tramp"},
    {{}, liquidCargo, "Tanker"},
};

constexpr ShipType alliedTypes[] = {
    {"Lexington", 0, "USSLexingtonCV2", true},
    {"Saratoga", 0, "USSSaratogaCV3", true},
    {{}, genericCarrier, "USSCVGeneric", true},
    {"Battleship Generic", 0, "USSBBGeneric"},
    {"Indianapolis CA35", 0, "USSIndianapolisCA35"},
    {"Ward DD139", 0, "USSWardDD139"},
    {"Dent DD116", 0, "USSDentDD116"},
    {"Fletcher DD445", 0, "USSFletcherDD445"},
    {"O'Bannon DD450", 0, "USSOBannonDD450"},
    {"Kidd DD661", 0, "USSKiddDD661"},
    {"Casablanca CVE55", 0, "USSCasablancaCVE55", true},
    {"Kitkun Bay CVE71", 0, "USSKitkunBayCVE71", true},
    {"Shamrock Bay CVE84", 0, "USSShamrockBayCVE84", true},
    {"Essex CV9", 0, "USSEssexCV9", true},
    {"Intrepid CV11", 0, "USSIntrepidCV11", true},
    {"Illustrious CV", 0, "HMSIllustriousCV", true},
    {"Prince of Wales BB", 0, "HMSPoWBB"},
    {"King George V BB", 0, "HMSKingGeorgeVBB"},
    {"Duke of York BB", 0, "HMSDukeOfYorkBB"},
    {"Rus Destroyer", 0, "Destroyer_USSR_Type7"},
    {"Rus Destroyer 1944", 0, "Destroyer_USSR_Type7_44"},
    {"Aurora", 0, "Aurora"},
    {"Marat", 0, "Marat"},
    {"Kirov", 0, "Kirov"},
    {"Tashkent", 0, "Tashkent"},
    {"Trawl", 0, "Tral"},
    {{}, dryCargo, "Tramp"},
    {{}, liquidCargo, "Tanker"},
};

// The generic carriers' label on the water picture, which stays English in French too.
constexpr std::string_view genericCarrierLabel = "Carrier Generic";
constexpr std::string_view inactive = "Inactive";

}  // namespace

// Any army other than Axis gets the Allied list.
std::span<const ShipType> ShipTypes(Army army) {
    if (army == Army::Axis) return axisTypes;
    return alliedTypes;
}

std::string ShipTypeCaption(const ShipType& type) {
    // A nonzero string number takes precedence over the literal caption, which is empty for those
    // entries.
    if (type.captionString != 0) return UIString(type.captionString);
    return std::string(type.caption);
}

// Compares against each caption in its current translation: a caption taken in the other language
// matches nothing and gives an empty code.
std::string ShipClassOf(Army army, const std::string& caption) {
    for (const ShipType& type : ShipTypes(army))
        if (ShipTypeCaption(type) == caption) return std::string(type.code);
    return {};
}

// "Inactive" passes through unchanged, though no type has that code. A generic carrier gets the
// fixed English label instead of its translated caption, and an unknown code gives an empty
// string.
std::string ShipNameOf(Army army, const std::string& code) {
    if (code == inactive) return std::string(inactive);
    for (const ShipType& type : ShipTypes(army)) {
        if (type.code != code) continue;
        if (type.captionString == genericCarrier) return std::string(genericCarrierLabel);
        return ShipTypeCaption(type);
    }
    return {};
}

std::string GetAxisShipClass(const std::string& caption) {
    return ShipClassOf(Army::Axis, caption);
}

std::string GetAlliedShipClass(const std::string& caption) {
    return ShipClassOf(Army::Allied, caption);
}

std::string GetAxisShipName(const std::string& code) {
    return ShipNameOf(Army::Axis, code);
}

std::string GetAlliedShipName(const std::string& code) {
    return ShipNameOf(Army::Allied, code);
}

}  // namespace sortiva
