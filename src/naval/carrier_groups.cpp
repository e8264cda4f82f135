#include "naval/carrier_groups.h"

#include "shell/shared_routines.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

constexpr std::string_view carrierClasses[] = {
    "USSLexingtonCV2",   "USSSaratogaCV3",       "USSCVGeneric", "USSCasablancaCVE55", "USSKitkunBayCVE71",
    "USSShamrockBayCVE84", "USSEssexCV9",        "USSIntrepidCV11", "HMSIllustriousCV",  "IJNAkagiCV",
    "IJNShokakuCV",      "IJNZuikakuCV",         "IJNCVGeneric"};

std::string Ship(const std::string& entry) {
    return GetField(entry, " ", 3);
}

void RebuildEntry(ui::TextList& groups, int index, const std::string& ship) {
    const std::string entry = groups.list(index);
    const std::string rebuilt = GetField(entry, " ", 1) + " " + GetField(entry, " ", 2) + " " + ship + " " +
                                GetField(entry, " ", 4);
    groups.removeItem(index);
    groups.addItem(rebuilt, index);
}

}  // namespace

bool IsCarrierClass(std::string_view code) {
    for (std::string_view carrier : carrierClasses)
        if (code == carrier) return true;
    return false;
}

bool HasCarrierGroup(const ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) != "None") return true;
    return false;
}

bool HasAirbaseGroup(const ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) == "None") return true;
    return false;
}

void SetGroupShips(ui::TextList& groups, const std::string& ship) {
    const int count = groups.listCount();
    for (int i = 0; i < count; ++i)
        RebuildEntry(groups, i, ship);
}

void AssignGroupsToFirstShip(ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) == "None") RebuildEntry(groups, i, "0");
}

}  // namespace sortiva
