// The generated description of a saved quick mission: the attack sentence, the place, time and weather,
// and every group of both armies with its aircraft and loadout.
#include "generator/mission/mission_description.h"

#include <string_view>

#include "generator/dialogs/fmMisDescription.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "shell/text_routines.h"
#include "targets/attacking_army.h"

namespace sortiva {
namespace {

// The line break of the properties file: the two characters "\n".
constexpr std::string_view escapedBreak = "\\n";
// The preview breaks lines with a carriage return, where the saved text writes the escaped break.
constexpr std::string_view previewBreak = "\r";

enum class SentenceKind { Bombing, Offensive, NoAttack };

// None gives an empty French sentence and an English one that ends after the defender.
enum class TargetKind { None, Airbase, AnchoredShipping, VehicleConvoy, ShippingConvoy };

struct TargetKindText {
    TargetKind kind;
    std::string_view english;
    // The French sentence when the Axis attacks; the Allied one follows it.
    int axisOffensiveString;
};

// Each French string pairs with the next one: an Axis vehicle-convoy offensive takes 995 and an
// Allied one takes 996.
constexpr TargetKindText targetKindTexts[] = {
    {TargetKind::Airbase, "Airbase", 991},
    {TargetKind::AnchoredShipping, "Anchored Shipping", 993},
    {TargetKind::VehicleConvoy, "Vehicle Convoy", 995},
    {TargetKind::ShippingConvoy, "Shipping Convoy", 997},
};

struct AttackSentence {
    SentenceKind kind = SentenceKind::NoAttack;
    bool alliedAttacks = false;
    TargetKind target = TargetKind::None;

    std::string attacker() const { return alliedAttacks ? "Allied" : "Axis"; }
    std::string defender() const { return alliedAttacks ? "Axis" : "Allied"; }
};

// Bombing wins only when no attack box is ticked; otherwise bombing, vehicles or shipping make an
// offensive. With both sides bombing, the Allied side attacks whichever side the player is on, and
// with no bombing the attacking army decides.
AttackSentence AttackOf(const DescriptionChoices& c) {
    const bool bombing = c.playerBomb || c.aiBomb;
    const bool attackBox = c.attackAirBase || c.attackShips;
    const bool bombingSideAllied = (c.playerBomb && c.playerAllied) || (c.aiBomb && !c.playerAllied);
    const bool teamAllied = c.attackingArmy == Army::Allied;

    AttackSentence sentence;
    if (bombing && !attackBox) {
        sentence.kind = SentenceKind::Bombing;
        sentence.alliedAttacks = bombingSideAllied;
    } else if (c.attack == DescribedAttack::Vehicles || c.attack == DescribedAttack::Shipping || bombing) {
        sentence.kind = SentenceKind::Offensive;
        sentence.alliedAttacks = bombing ? bombingSideAllied : teamAllied;
    }
    // The target is chosen apart from the kind: airbase comes before anchored shipping when both
    // boxes are ticked, and an Other attack keeps None.
    if (c.attack == DescribedAttack::AirToAir && c.attackAirBase)
        sentence.target = TargetKind::Airbase;
    else if (c.attack == DescribedAttack::AirToAir && c.attackShips)
        sentence.target = TargetKind::AnchoredShipping;
    else if (c.attack == DescribedAttack::Vehicles)
        sentence.target = TargetKind::VehicleConvoy;
    else if (c.attack == DescribedAttack::Shipping)
        sentence.target = TargetKind::ShippingConvoy;
    return sentence;
}

const TargetKindText* TextOf(TargetKind kind) {
    for (const TargetKindText& text : targetKindTexts)
        if (text.kind == kind) return &text;
    return nullptr;
}

// The offensive sentence without its full stop: English built from its words, French a whole string.
std::string OffensiveSentence(const AttackSentence& attack) {
    const TargetKindText* target = TextOf(attack.target);
    // French ignores the English words, so an Allied anchored-shipping offensive is string 994 and
    // no target gives an empty sentence; English gives, for example, "Axis offensive on Allied
    // Vehicle Convoy".
    if (IsFrench()) return target ? UIString(target->axisOffensiveString + (attack.alliedAttacks ? 1 : 0)) : "";
    return attack.attacker() + " offensive on " + attack.defender() + " " +
           std::string(target ? target->english : std::string_view());
}

// The saved text uses this English sentence in both languages, while the French preview takes
// strings 999 and 1000 instead.
std::string BombingSentence(const AttackSentence& attack) {
    return attack.attacker() + " bombing offensive on " + attack.defender() + " targets";
}

// The sentence of the saved description, its breaks included.
std::string SavedSentence(const AttackSentence& attack) {
    // The ending is a full stop and two escaped breaks, five characters in all.
    const std::string end = "." + std::string(escapedBreak) + std::string(escapedBreak);
    switch (attack.kind) {
        case SentenceKind::Bombing:
            return BombingSentence(attack) + end;
        case SentenceKind::Offensive:
            return OffensiveSentence(attack) + end;
        case SentenceKind::NoAttack:
            break;
    }
    // With no attack, string 983 stands alone.
    return UIString(983) + end;
}

std::string PreviewSentence(const AttackSentence& attack) {
    switch (attack.kind) {
        case SentenceKind::Bombing:
            if (IsFrench()) return UIString(attack.alliedAttacks ? 1000 : 999) + ".";
            return BombingSentence(attack) + ".";
        case SentenceKind::Offensive:
            return OffensiveSentence(attack) + ".";
        case SentenceKind::NoAttack:
            break;
    }
    return UIString(983) + ".";
}

// For example, the army string, then "2 - " and the aircraft name.
std::string GroupHeading(int armyString, int group, const DescribedGroup& entry) {
    return UIString(armyString) + " " + std::to_string(group) + " - " + entry.aircraft;
}

// Picks the heading string: 989 for Allied groups, 990 for Axis.
enum class DescribedArmy { Allied, Axis };

// The saved entries of an army's groups. With the player on the Axis side, group 1's loadout follows
// "- " instead of a blank.
std::string SavedGroups(DescribedArmy army, const std::array<std::optional<DescribedGroup>, 4>& groups, bool playerAllied) {
    const std::string br(escapedBreak);
    std::string text;
    for (int group = 1; group <= 4; ++group) {
        const auto& entry = groups[group - 1];
        // Groups without planes are left out, and the others keep their own numbers, so groups 1
        // and 3 stay 1 and 3.
        if (!entry) continue;
        const std::string beforeLoadout = (!playerAllied && group == 1) ? "- " : " ";
        text += GroupHeading(army == DescribedArmy::Allied ? 989 : 990, group, *entry) + br + "   -  " + UIString(20) +
                beforeLoadout + entry->loadout + br + br;
    }
    return text;
}

std::string PreviewGroups(DescribedArmy army, const std::array<std::optional<DescribedGroup>, 4>& groups) {
    const std::string cr(previewBreak);
    std::string text;
    for (int group = 1; group <= 4; ++group) {
        const auto& entry = groups[group - 1];
        if (!entry) continue;
        // Unlike the saved entry, the line starts with string 20 itself, and " - " joins it to the
        // loadout.
        text += GroupHeading(army == DescribedArmy::Allied ? 989 : 990, group, *entry) + cr + UIString(20) + " - " +
                entry->loadout + cr + cr;
    }
    return text;
}

std::string GeneratedDescription(const DescriptionChoices& c) {
    const std::string br(escapedBreak);
    // Place, time and weather follow the sentence, then a blank line, then Allied groups before
    // Axis; hour "14" and minutes "30" read "14:30 hours ".
    return SavedSentence(AttackOf(c)) + UIString(985) + ": " + c.mapName + br + UIString(986) + ": " + c.hour + ":" +
           c.minutes + " hours " + br + UIString(13) + ": " + c.weather + br + br +
           SavedGroups(DescribedArmy::Allied, c.allied, c.playerAllied) + SavedGroups(DescribedArmy::Axis, c.axis, c.playerAllied);
}

// The user's text on one line: blanks around it dropped, each carriage return written as "\n", line feeds
// dropped.
std::string UserTextLine(const std::string& text) {
    // For example, "A\r\nB" becomes A, a backslash, n, B, all on one line.
    std::string line;
    for (char c : TrimBlanks(text)) {
        if (c == '\r')
            line += escapedBreak;
        else if (c != '\n')
            line += c;
    }
    return line;
}

std::string ShortSummary(const DescriptionChoices& c) {
    const std::string map = "(" + c.mapName + ")";
    // An airbase attack gets English text in either language.
    if (c.attack == DescribedAttack::AirToAir && c.attackAirBase) return "Sortiva - Attack Airbase " + map;
    std::string summary;
    if (c.attack == DescribedAttack::AirToAir)
        summary = UIString(c.attackShips ? 979 : 980);
    else if (c.attack == DescribedAttack::Vehicles)
        summary = UIString(981);
    else if (c.attack == DescribedAttack::Shipping)
        summary = UIString(982);
    // An Other attack leaves the summary empty, giving "Sortiva - " with two blanks before the map
    // in brackets.
    return "Sortiva - " + summary + " " + map;
}

std::array<std::optional<DescribedGroup>, 4> GroupsOf(fmQuickMis& window, Side side) {
    std::array<std::optional<DescribedGroup>, 4> groups;
    // A plane-number index below 1 leaves the group out, as the assembly's has-planes test does.
    for (int group = 1; group <= 4; ++group)
        if (window.planeNumCombo(side, group)->listIndex() >= 1)
            groups[group - 1] = DescribedGroup{window.planeCombo(side, group)->text(),
                                               window.weaponsCombo(side, group)->text()};
    return groups;
}

}  // namespace

DescriptionChoices CurrentDescriptionChoices(fmQuickMis& window, const fmMisDescription& description) {
    DescriptionChoices c;
    c.mapName = CurrentMap();
    c.hour = window.cboHour.text();
    c.minutes = window.cboMins.text();
    c.weather = window.cboWeather.text();
    c.playerAllied = PlayerIsAllied();
    // A player on the Axis side fills axis with their own groups and allied with the AI's.
    c.allied = GroupsOf(window, c.playerAllied ? Side::Player : Side::AI);
    c.axis = GroupsOf(window, c.playerAllied ? Side::AI : Side::Player);
    // The first ticked option wins, air-to-air before ground attack before anti-ship; none gives
    // Other.
    if (window.optAirToAir.value())
        c.attack = DescribedAttack::AirToAir;
    else if (window.optGroundAttack.value())
        c.attack = DescribedAttack::Vehicles;
    else if (window.optAntiShip.value())
        c.attack = DescribedAttack::Shipping;
    else
        c.attack = DescribedAttack::Other;
    c.playerBomb = window.chkPlyrBomb.ticked();
    c.aiBomb = window.chkAIBomb.ticked();
    c.attackAirBase = window.chkAttackAirBase.ticked();
    c.attackShips = window.chkAttackShips.ticked();
    // The attacking army counts only for vehicle or shipping offensives without bombing.
    c.attackingArmy = AttackingArmy();
    c.userText = description.txtUserdescription.text();
    c.autoDescription = description.chkAutoDesc.ticked();
    return c;
}

// There are three lines, each led by a blank; with the automatic description off, the description
// holds only string 978, two breaks and the user's text.
std::array<std::string, 3> MissionPropertiesLines(const std::string& typedTitle, const DescriptionChoices& choices) {
    const std::string br(escapedBreak);
    return {" Name " + TrimBlanks(typedTitle), " Short " + ShortSummary(choices),
            " Description " + UIString(978) + ":" + br + br +
                (choices.autoDescription ? GeneratedDescription(choices) : std::string()) +
                UserTextLine(choices.userText)};
}

DescriptionPreview PreviewOf(const DescriptionChoices& c) {
    const std::string cr(previewBreak);
    DescriptionPreview preview;
    // This is built like the saved description but with carriage returns, the sentence's breaks
    // added here; the groups stay in their own fields.
    preview.header = PreviewSentence(AttackOf(c)) + cr + cr + UIString(985) + ": " + c.mapName + cr + UIString(986) +
                     ": " + c.hour + ":" + c.minutes + " hours " + cr + UIString(13) + ": " + c.weather + cr + cr;
    preview.allied = PreviewGroups(DescribedArmy::Allied, c.allied);
    preview.axis = PreviewGroups(DescribedArmy::Axis, c.axis);
    return preview;
}

}  // namespace sortiva
