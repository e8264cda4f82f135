// The description of a saved quick mission: the properties file's lines and the description window's
// preview, in both languages.
#include <gtest/gtest.h>

#include "generator/mission/mission_description.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// An English Vehicles mission on Crimea with the Allied side attacking, the player allied, one group a side.
DescriptionChoices VehiclesMission() {
    // Fields not set here keep their defaults. The first test shows that with those defaults the
    // automatic description is written. Only slot 0 of each side holds a group.
    DescriptionChoices c;
    c.mapName = "Crimea";
    c.hour = "12";
    c.minutes = "30";
    c.weather = "Clear";
    c.playerAllied = true;
    // The second value is the loadout, which is written after "Weapons:".
    c.allied[0] = DescribedGroup{"P-51D-20NA", "default"};
    c.axis[0] = DescribedGroup{"Bf-109G-6", "R3"};
    c.attack = DescribedAttack::Vehicles;
    c.attackingArmy = Army::Allied;
    c.userText = "Stay low.";
    return c;
}

// Sets both fields the French expectations depend on. AttackSentences calls it only after each
// case's English checks.
void UseFrench() {
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
}

TEST(MissionDescription, VehiclesMissionWritesEveryPieceInOrder) {
    testing::TestApp test;
    // The name is trimmed at both ends, and each properties line is a leading space, its key, a
    // space and its value.
    const auto lines = MissionPropertiesLines("  Dawn Raid.  ", VehiclesMission());
    EXPECT_EQ(lines[0], " Name Dawn Raid.");
    EXPECT_EQ(lines[1], " Short Sortiva - Attack Vehicle Convoy (Crimea)");
    // Line breaks are written as the two characters backslash and n, so the whole description
    // stays on one line of the file.
    EXPECT_EQ(lines[2],
              " Description Mission Briefing:\\n\\n"
              "Allied offensive on Axis Vehicle Convoy.\\n\\n"
              "Location: Crimea\\nTime: 12:30 hours \\nWeather: Clear\\n\\n"
              "Allied Group 1 - P-51D-20NA\\n   -  Weapons: default\\n\\n"
              "Axis Group 1 - Bf-109G-6\\n   -  Weapons: R3\\n\\n"
              "Stay low.");

    const DescriptionPreview preview = PreviewOf(VehiclesMission());
    // The preview breaks lines with carriage returns instead, splits into header, Allied and Axis
    // pieces, and writes loadouts as "Weapons: - x" rather than "   -  Weapons: x".
    EXPECT_EQ(preview.header,
              "Allied offensive on Axis Vehicle Convoy.\r\rLocation: Crimea\rTime: 12:30 hours \rWeather: Clear\r\r");
    EXPECT_EQ(preview.allied, "Allied Group 1 - P-51D-20NA\rWeapons: - default\r\r");
    EXPECT_EQ(preview.axis, "Axis Group 1 - Bf-109G-6\rWeapons: - R3\r\r");
}

TEST(MissionDescription, UserTextAndTheAutoDescriptionChoice) {
    testing::TestApp test;
    DescriptionChoices c = VehiclesMission();
    c.autoDescription = false;
    c.userText = "";
    // With the automatic description off and no user text, only the opening "Mission Briefing:"
    // and its two escapes remain.
    EXPECT_EQ(MissionPropertiesLines("T", c)[2], " Description Mission Briefing:\\n\\n");

    // Two lines become one piece with the escape between them; no line feed reaches the file.
    c.userText = "  First line\r\nSecond line  ";
    // The user text is trimmed, and its CRLF becomes a single escaped line break.
    EXPECT_EQ(MissionPropertiesLines("T", c)[2], " Description Mission Briefing:\\n\\nFirst line\\nSecond line");
}

TEST(MissionDescription, GroupsWithoutPlanesAreLeftOutAndAxisPlayersLoadoutsTakeTheDash) {
    testing::TestApp test;
    DescriptionChoices c = VehiclesMission();
    c.playerAllied = false;
    c.userText.clear();
    // Empty slots are skipped, but numbering follows the slot, so the Hurricane in slot 3 is
    // written as Group 3.
    c.allied = {DescribedGroup{"Spitfire", "a"}, std::nullopt, DescribedGroup{"Hurricane", "b"}, std::nullopt};
    c.axis = {DescribedGroup{"Bf-109G-6", "c"}, DescribedGroup{"Fw-190A-4", "d"}, std::nullopt, std::nullopt};
    const std::string description = MissionPropertiesLines("T", c)[2];
    // Allied before Axis, whoever the player is; only the two group-1 entries carry "- ".
    EXPECT_TRUE(description.ends_with("Allied Group 1 - Spitfire\\n   -  Weapons:- a\\n\\n"
                                      "Allied Group 3 - Hurricane\\n   -  Weapons: b\\n\\n"
                                      "Axis Group 1 - Bf-109G-6\\n   -  Weapons:- c\\n\\n"
                                      "Axis Group 2 - Fw-190A-4\\n   -  Weapons: d\\n\\n"))
        << description;

    // An empty Axis array makes the Axis preview piece empty. In the preview every loadout takes
    // "- ", whichever side the player is on.
    c.axis = {};
    const DescriptionPreview preview = PreviewOf(c);
    EXPECT_EQ(preview.axis, "");
    EXPECT_EQ(preview.allied, "Allied Group 1 - Spitfire\rWeapons: - a\r\rAllied Group 3 - Hurricane\rWeapons: - b\r\r");
}

struct AttackCase {
    const char* name;
    DescribedAttack attack;
    // `team` becomes attackingArmy.
    bool playerBomb, aiBomb, attackAirBase, attackShips, playerAllied;
    Army team;
    const char* short_;
    const char* saved;    // the sentence of the saved description
    const char* preview;  // the preview's sentence
    const char* frenchSaved;
    const char* frenchPreview;
};

// The rows show that a bombing side overrides attackingArmy. An Allied player who bombs gives
// "Allied bombing" although team is Axis, and an AI bombing against an Allied player gives "Axis
// bombing". With an Axis player the AI's anchored-ship raid reads "Allied offensive". For both
// plain bombing rows the French saved sentence stays English while the French preview is
// translated.
const AttackCase attackCases[] = {
    {"air to air", DescribedAttack::AirToAir, false, false, false, false, true, Army::Allied,
     "Sortiva - Aerial Combat (Crimea)", "Battle for air superiority.\\n\\n", "Battle for air superiority.",
     "Bataille pour la supériorité aérienne.\\n\\n", "Bataille pour la supériorité aérienne."},
    {"player bombs, allied", DescribedAttack::AirToAir, true, false, false, false, true, Army::Axis,
     "Sortiva - Aerial Combat (Crimea)", "Allied bombing offensive on Axis targets.\\n\\n",
     "Allied bombing offensive on Axis targets.", "Allied bombing offensive on Axis targets.\\n\\n",
     "Offensive de bombardement Alliée sur des objectifs de l'Axe."},
    {"AI bombs, player allied", DescribedAttack::AirToAir, false, true, false, false, true, Army::Allied,
     "Sortiva - Aerial Combat (Crimea)", "Axis bombing offensive on Allied targets.\\n\\n",
     "Axis bombing offensive on Allied targets.", "Axis bombing offensive on Allied targets.\\n\\n",
     "Offensive de bombardement de l'Axe sur des objectifs Alliés."},
    {"axis player bombs an airbase", DescribedAttack::AirToAir, true, false, true, false, false, Army::Allied,
     "Sortiva - Attack Airbase (Crimea)", "Axis offensive on Allied Airbase.\\n\\n",
     "Axis offensive on Allied Airbase.", "Offensive de l'Axe sur un Aérodrome Allié.\\n\\n",
     "Offensive de l'Axe sur un Aérodrome Allié."},
    {"AI bombs anchored ships", DescribedAttack::AirToAir, false, true, false, true, false, Army::Axis,
     "Sortiva - Attack Anchored Shipping (Crimea)", "Allied offensive on Axis Anchored Shipping.\\n\\n",
     "Allied offensive on Axis Anchored Shipping.",
     "Offensive Alliée sur des Navires de l'Axe au Mouillage.\\n\\n",
     "Offensive Alliée sur des Navires de l'Axe au Mouillage."},
    {"blue team on a shipping convoy", DescribedAttack::Shipping, false, false, false, false, true,
     Army::Axis, "Sortiva - Attack Shipping Convoy (Crimea)", "Axis offensive on Allied Shipping Convoy.\\n\\n",
     "Axis offensive on Allied Shipping Convoy.", "Offensive de l'Axe sur un Convoi Maritime Allié.\\n\\n",
     "Offensive de l'Axe sur un Convoi Maritime Allié."},
    {"red team on vehicles", DescribedAttack::Vehicles, false, false, false, false, false, Army::Allied,
     "Sortiva - Attack Vehicle Convoy (Crimea)", "Allied offensive on Axis Vehicle Convoy.\\n\\n",
     "Allied offensive on Axis Vehicle Convoy.", "Offensive Alliée sur un Convoi de Véhicules de l'Axe.\\n\\n",
     "Offensive Alliée sur un Convoi de Véhicules de l'Axe."},
};

TEST(MissionDescription, AttackSentencesAndSummariesInBothLanguages) {
    for (const AttackCase& k : attackCases) {
        // Each case builds its own TestApp before its English checks.
        testing::TestApp test;
        DescriptionChoices c = VehiclesMission();
        c.attack = k.attack;
        c.playerBomb = k.playerBomb;
        c.aiBomb = k.aiBomb;
        c.attackAirBase = k.attackAirBase;
        c.attackShips = k.attackShips;
        c.playerAllied = k.playerAllied;
        c.attackingArmy = k.team;
        const std::string opening = " Description Mission Briefing:\\n\\n";
        auto lines = MissionPropertiesLines("T", c);
        EXPECT_EQ(lines[1], std::string(" Short ") + k.short_) << k.name;
        // The prefix length covers the opening, the sentence and the 9 characters of "Location:",
        // so the sentence must be followed directly by the location.
        EXPECT_EQ(lines[2].substr(0, opening.size() + std::string(k.saved).size() + 9),
                  opening + k.saved + "Location:")
            << k.name;
        EXPECT_TRUE(PreviewOf(c).header.starts_with(std::string(k.preview) + "\r\rLocation: ")) << k.name;

        UseFrench();
        lines = MissionPropertiesLines("T", c);
        const std::string frenchOpening = " Description Briefing de la Mission:\\n\\n";
        // In French the labels change, while the map, the weather and "hours" stay as given.
        EXPECT_TRUE(lines[2].starts_with(frenchOpening + k.frenchSaved + "Lieu: Crimea\\nHeure: 12:30 hours \\n"
                                                                          "Météo: Clear\\n\\nGroupe Allié 1 - "))
            << k.name << ": " << lines[2];
        EXPECT_TRUE(PreviewOf(c).header.starts_with(std::string(k.frenchPreview) + "\r\rLieu: ")) << k.name;
    }
}

TEST(MissionDescription, FrenchSummariesComeFromTheStringTable) {
    testing::TestApp test;
    UseFrench();
    DescriptionChoices c = VehiclesMission();
    // The vehicle-convoy summary comes translated from the string table. The prefix "Sortiva" and
    // the map name stay as they are.
    EXPECT_EQ(MissionPropertiesLines("T", c)[1], " Short Sortiva - Attaque de Convoi de Véhicules (Crimea)");
    c.attack = DescribedAttack::AirToAir;
    c.attackAirBase = true;
    // The airbase summary is English in both languages.
    EXPECT_EQ(MissionPropertiesLines("T", c)[1], " Short Sortiva - Attack Airbase (Crimea)");
}

}  // namespace
}  // namespace sortiva
