// The saved controls of every window, as data: one table per section, in the order the lines are
// written.
#include "generator/parameter_file/saved_controls.h"

#include <array>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/text_routines.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// One-letter aliases keep the table rows short. A row such as {"cboROF", I} saves the fleet
// editor's cboROF by its list index, and the writer turns it into "cboROF|index|<n>". A third
// member, as in the spacing rows, names the string-table entries whose English text the file
// holds.
constexpr SavedPart V = SavedPart::Value;
constexpr SavedPart I = SavedPart::Index;
constexpr SavedPart T = SavedPart::Text;
constexpr SavedPart L = SavedPart::List;
constexpr SavedPart C = SavedPart::Caption;
constexpr SavedPart S = SavedPart::Visible;

// The spacing captions "Very Tight" to "Sparse".
constexpr int spacingEntries[] = {490, 491, 492, 493, 494};

// The quick-mission window's controls in its control order.
constexpr SavedControl quickMisControls[] = {
    // AI flight groups.
    {"chkAITakeOff", V}, {"cboAIAttackAlt", I}, {"cboAIFuel", I}, {"cboAISkill1", I}, {"cboAISkill2", I},
    {"cboAISkill3", I}, {"cboAISkill4", I}, {"cboAIArmy", I}, {"cboAIAltitude", I}, {"cboAIPlaneNum4", I},
    {"cboAIPlaneNum3", I}, {"cboAIPlaneNum2", I}, {"cboAIPlaneNum1", I}, {"cboAIWeapons4", I},
    {"cboAIWeapons3", I}, {"cboAIWeapons2", I}, {"cboAIWeapons1", I}, {"cboAIPlane1", T}, {"cboAIPlane2", T},
    {"cboAIPlane3", T}, {"cboAIPlane4", T},
    // Player flight groups.
    {"cboPlyrPlane1", T}, {"cboPlyrPlane2", T}, {"cboPlyrPlane3", T}, {"cboPlyrPlane4", T},
    {"cboPlyrPlaneNum1", I}, {"cboPlyrWeapons2", I}, {"cboPlyrWeapons3", I}, {"cboPlyrWeapons4", I},
    {"cboPlyrPlaneNum2", I}, {"cboPlyrPlaneNum3", I}, {"cboPlyrPlaneNum4", I}, {"optPlyr1", V}, {"optPlyr2", V},
    {"optPlyr3", V}, {"optPlyr4", V}, {"cboPlyrAltitude", I}, {"cboPlyrArmy", I}, {"chkPlyrMeetAltitude", V},
    {"cboPlyrSkill4", I}, {"cboPlyrSkill3", I}, {"cboPlyrSkill2", I}, {"cboPlyrSkill1", I}, {"cboPlyrFuel", I},
    {"cboPlyrAttackAlt", I}, {"chkPlyrTakeOff", V}, {"cboPlyrWeapons1", I},
    // Environment and layout.
    {"cboWeather", I}, {"cboMins", I}, {"cboHour", I}, {"cboCloudHeight", I}, {"cboGrouping", I},
    {"cboAltAboveLead", I}, {"chkUseAdvanced", V}, {"cboDrawStyle", I}, {"cboIconSize", I},
    {"cboPlaneLists", I},
    // Attack scenarios (the attacking side's colour has a line of its own), the ship scenarios included, so
    // that a file saved with one of them brings it back.
    {"optGroundAttack", V}, {"optAirToAir", V}, {"optAntiShip", V}, {"optCarrier", V},
    // Waypoint options.
    {"chkNaval", V}, {"optMultiple", V}, {"chkAirbase", V}, {"chkShipping", V}, {"chkAttackShips", V},
    {"chkAttackAirBase", V}, {"cboAttackPos", I}, {"chkAIBomb", V}, {"chkPlyrBomb", V}, {"optIndividual", V},
    {"optUnion", V},
    // Hidden route lists.
    {"lstNavalXAI", L}, {"lstNavalYAI", L}, {"lstNavalPntsAI", L}, {"lstNavalX", L}, {"lstNavalY", L},
    {"lstNavalPnts", L}, {"lstFlyPntsAITwk", L}, {"lstFlyPntsTwk", L}, {"lstXAI", L}, {"lstYAI", L},
    {"lstFlyPntsAI", L}, {"lstFlyPnts", L}, {"lstY", L}, {"lstX", L},
};

// The fleet editor: its options and display boxes, its rate of fire and speed, its fleets and group icons.
constexpr SavedControl navalControls[] = {
    {"optAirbaseLand", V},      {"optCarrierLand", V},      {"optCarrierTakeOff", V}, {"optAirbaseTakeOff", V},
    {"chkShipLabels", V},       {"chkShowGrid", V},         {"chkPlaneIcons", V},
    {"cboROF", I},              {"txtSpeed", T},            {"lstAIPlanesAINavy", L}, {"lstPlyrPlanesAINavy", L},
    {"lstPlyrPlanes", L},       {"lstAIPlanes", L},         {"lstAxisNavalProp", L},  {"lstAlliedNavalProp", L},
};

// The additional options: the value boxes, the lists, then the target columns' names.
constexpr SavedControl addOptionsControls[] = {
    {"chkAISearchLights", V},   {"chkAIAntiAircraft", V},   {"chkAIHeavyAA", V},       {"chkAILightAA", V},
    {"chkPlyrSearchLights", V}, {"chkPlyrAntiAircraft", V}, {"chkPlyrHeavyAA", V},     {"chkPlyrLightAA", V},
    {"chkAALightBlue", V},      {"chkAAHeavyBlue", V},      {"chkAABlue", V},          {"chkSearchLightBlue", V},
    {"chkTakeOffBlue", V},      {"chkVehiclesBlue", V},     {"chkAALightRed", V},      {"chkAAHeavyRed", V},
    {"chkAARed", V},            {"chkSearchLightRed", V},   {"chkVehiclesRed", V},     {"chkBlueGun1", V},
    {"chkBlueGun2", V},         {"chkBlueGun3", V},         {"chkBlueGun4", V},        {"chkBlueGun5", V},
    {"chkBlueGun6", V},         {"chkTakeOffRed", V},       {"chkRedGun1", V},         {"chkRedGun2", V},
    {"chkRedGun3", V},          {"chkRedGun4", V},          {"chkRedGun5", V},         {"chkRedGun6", V},
    {"chkCameraRed", V},        {"chkCameraBlue", V},       {"chkExcludePlyrGrp1", V}, {"chkExcludePlyrGrp4", V},
    {"chkExcludePlyrGrp3", V},  {"chkExcludePlyrGrp2", V},  {"chkExcludeAIGrp1", V},   {"chkExcludeAIGrp4", V},
    {"chkExcludeAIGrp3", V},    {"chkExcludeAIGrp2", V},    {"opt500", V},             {"opt1000", V},
    {"chkForceGAttack", V},     {"chkAIAssign2", V},        {"chkAIAssign3", V},       {"chkAIAssign4", V},
    {"chkAIAssign1", V},        {"chkPlyrAssign2", V},      {"chkPlyrAssign3", V},     {"chkPlyrAssign4", V},
    {"chkPlyrAssign1", V},      {"cboBlueGrpQty", I},       {"cboBluePlaneQty", I},    {"cboBlueType", I},
    {"cboRedType", I},          {"cboRedPlaneQty", I},      {"cboRedGrpQty", I},       {"cboRedWeapons", I},
    {"cboBlueWeapons", I},      {"cboAITarget", I},         {"cboPlyrTarget", I},       {"lblCar1", C},
    {"lblCar2", C},             {"lblCar3", C},             {"lblCar4", C},
};

// The advanced options: the High and Low pictures of groups 2 and 3, the speeds, the formation captions,
// the attack targets.
constexpr SavedControl advancedControls[] = {
    {"imgAI2Low", S},      {"imgAI2High", S},     {"imgAI3Low", S},      {"imgAI3High", S},
    {"imgPlyr2High", S},   {"imgPlyr2Low", S},    {"imgPlyr3High", S},   {"imgPlyr3Low", S},
    {"cboAISpeed", I},     {"cboPlyrSpeed", I},   {"lblAISpace", C, spacingEntries},     {"lblAIAlt", C},
    {"lblPlyrSpace", C, spacingEntries},   {"lblPlyrAlt", C},     {"lstPlyr4Target", L}, {"lstPlyr3Target", L},
    {"lstPlyr2Target", L}, {"lstPlyr1Target", L}, {"lstAI4Target", L},   {"lstAI3Target", L},
    {"lstAI2Target", L},   {"lstAI1Target", L},
};

// The skins window in its control order: the comparison list and the Group Skin Lists, the apply-all
// boxes, the mode, the group options and the plane boxes; then the group options again in group order, so
// that reading ends on the saved active group.
constexpr SavedControl skinsControls[] = {
    {"lstCompare", L},       {"lstSkinAI4", L},     {"lstSkinAI3", L},     {"lstSkinAI2", L},
    {"lstSkinAI1", L},       {"lstSkinPlyr4", L},   {"lstSkinPlyr3", L},   {"lstSkinPlyr2", L},
    {"lstSkinPlyr1", L},     {"chkApplyAllSKins", V}, {"chkApplyAllMks", V}, {"optIndividual", V},
    {"optAllAircraft", V},   {"optPlyr4Active", V}, {"optPlyr3Active", V}, {"optPlyr2Active", V},
    {"optPlyr1Active", V},   {"optAI4Active", V},   {"optAI3Active", V},   {"optAI2Active", V},
    {"optAI1Active", V},     {"chkMarkings1", V},   {"chkPln1Skin", V},    {"chkMarkings2", V},
    {"chkPln2Skin", V},      {"chkPln3Skin", V},    {"chkMarkings3", V},   {"chkMarkings4", V},
    {"chkPln4Skin", V},      {"optPlyr1Active", V}, {"optPlyr2Active", V}, {"optPlyr3Active", V},
    {"optPlyr4Active", V},   {"optAI1Active", V},   {"optAI2Active", V},   {"optAI3Active", V},
    {"optAI4Active", V},
};

// Searches the given lists in order and returns the first whose listName equals the name exactly,
// letter case included, widened to ItemList. It returns null when none matches.
ui::ItemList* findList(std::initializer_list<ui::TextList*> lists, std::string_view name) {
    for (ui::TextList* list : lists)
        if (list->listName() == name) return list;
    return nullptr;
}

}  // namespace

// The word is field 2 of each control line. Readers must match these exact words; a List row
// writes "listval", not "list".
std::string_view KindWord(SavedPart kind) {
    switch (kind) {
    case SavedPart::Value: return "value";
    case SavedPart::Index: return "index";
    case SavedPart::Text: return "text";
    case SavedPart::List: return "listval";
    case SavedPart::Caption: return "caption";
    case SavedPart::Visible: return "visible";
    }
    // Reached only for a value outside the enumeration; the empty word then marks no known kind.
    return "";
}

// Headers are the section markers written first in each section and matched by SectionOfHeader.
std::string_view SectionHeader(SavedSection section) {
    switch (section) {
    case SavedSection::QuickMis: return "[fmQuickMis]";
    case SavedSection::NavalProperties: return "[fmNavalProperties]";
    case SavedSection::AddOptions: return "[fmAddOptions]";
    case SavedSection::Advanced: return "[fmAdvanced]";
    case SavedSection::QuickMisSkins: return "[fmQuickMisSkins]";
    case SavedSection::MultiVarBaseVars: return "[MultiVarBaseVars]";
    }
    // Like KindWord, an out-of-range section gives an empty header.
    return "";
}

// Lower-cases the line once, then compares it whole with each lower-cased header. "[FMQUICKMIS]"
// gives QuickMis, while "[fmQuickMis] " with a trailing blank matches nothing, since no trimming
// is done. The headers are distinct, so at most one section matches.
std::optional<SavedSection> SectionOfHeader(std::string_view line) {
    const std::string lower = LowerCase(line);
    for (SavedSection section : AllSavedSections)
        if (lower == LowerCase(SectionHeader(section))) return section;
    return std::nullopt;
}

// Returns spans over the constant tables above, so the rows live for the whole run and need no
// copying.
std::span<const SavedControl> SavedControls(SavedSection section) {
    switch (section) {
    case SavedSection::QuickMis: return quickMisControls;
    case SavedSection::NavalProperties: return navalControls;
    case SavedSection::AddOptions: return addOptionsControls;
    case SavedSection::Advanced: return advancedControls;
    case SavedSection::QuickMisSkins: return skinsControls;
    // The base-variables section has no controls, so SectionLines writes no control lines for it;
    // its lines come from elsewhere.
    case SavedSection::MultiVarBaseVars: return {};
    }
    return {};
}

// Both names are lower-cased, so "CBOROF" finds the fleet editor's cboROF. The skins table lists
// each active-group option twice; the first row is returned, and both rows carry the same kind.
const SavedControl* FindSavedControl(SavedSection section, std::string_view name) {
    const std::string lower = LowerCase(name);
    for (const SavedControl& control : SavedControls(section))
        if (LowerCase(control.name) == lower) return &control;
    return nullptr;
}

// Maps each section to the window whose controls its rows name.
ui::Form& SectionWindow(SavedSection section) {
    switch (section) {
    case SavedSection::NavalProperties: return app().form<fmNavalProperties>();
    case SavedSection::AddOptions: return app().form<fmAddOptions>();
    case SavedSection::Advanced: return app().form<fmAdvanced>();
    case SavedSection::QuickMisSkins: return app().form<fmQuickMisSkins>();
    // The quick-mission section and the base-variables section, along with any value outside the
    // enumeration, fall through to the quick-mission window. A caller passing the base-variables
    // section therefore gets fmQuickMis.
    case SavedSection::QuickMis:
    case SavedSection::MultiVarBaseVars: break;
    }
    return app().form<fmQuickMis>();
}

ui::Control* VisibilityCompanion(SavedSection section, const ui::Control& control) {
    // Only the advanced options pair a picture with a label; every other section gives null
    // without creating fmAdvanced.
    if (section != SavedSection::Advanced) return nullptr;
    return app().form<fmAdvanced>().labelBeside(control);
}

ui::ItemList* SavedList(SavedSection section, std::string_view name) {
    switch (section) {
    // Each case opens braces so its own window reference stays local to that case.
    case SavedSection::QuickMis: {
        fmQuickMis& w = app().form<fmQuickMis>();
        // The fourteen route lists here match the fourteen List rows of quickMisControls, so the
        // writer finds every one of them here.
        return findList({&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI, &w.lstFlyPntsTwk,
                         &w.lstFlyPntsAITwk, &w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI,
                         &w.lstNavalPnts, &w.lstNavalPntsAI},
                        name);
    }
    case SavedSection::NavalProperties: {
        fmNavalProperties& w = app().form<fmNavalProperties>();
        // The six fleet and group-plane lists match the six List rows of navalControls.
        return findList({&w.lstAlliedNavalProp, &w.lstAxisNavalProp, &w.lstPlyrPlanes, &w.lstAIPlanesAINavy,
                         &w.lstAIPlanes, &w.lstPlyrPlanesAINavy},
                        name);
    }
    case SavedSection::Advanced: {
        fmAdvanced& w = app().form<fmAdvanced>();
        // The eight target lists, player groups first, match the advanced table's eight List rows.
        return findList({&w.lstPlyr1Target, &w.lstPlyr2Target, &w.lstPlyr3Target, &w.lstPlyr4Target,
                         &w.lstAI1Target, &w.lstAI2Target, &w.lstAI3Target, &w.lstAI4Target},
                        name);
    }
    case SavedSection::QuickMisSkins: {
        fmQuickMisSkins& w = app().form<fmQuickMisSkins>();
        // The eight Group Skin Lists and the comparison list match the nine List rows that open
        // skinsControls.
        return findList({&w.lstSkinPlyr1, &w.lstSkinPlyr2, &w.lstSkinPlyr3, &w.lstSkinPlyr4, &w.lstSkinAI1,
                         &w.lstSkinAI2, &w.lstSkinAI3, &w.lstSkinAI4, &w.lstCompare},
                        name);
    }
    // The additional options have no saved list here, and their table holds no List row either.
    case SavedSection::AddOptions:
    case SavedSection::MultiVarBaseVars: break;
    }
    // Null means no saved list; AppendControlLines then looks for a list control of that name in
    // the window.
    return nullptr;
}

}  // namespace sortiva
