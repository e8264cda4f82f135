#pragma once

#include <string>
#include <vector>

#include "generator/mission/assembly_values.h"

namespace sortiva {

class fmQuickMis;

// The stretches of the quick mission that the assembly writes itself, each appended to the Mission Line
// Store in the mission's order. They read the window's choices at the moment of the assembly.

// "[MAIN]": the map line, the time, the weather, the cloud height, the player's group, the player's army
// and the player's place in the group.
void AppendMainSection(fmQuickMis& window, const AssemblyValues& values);

// "[Wing]": the ids of the groups with planes, of the airbase traffic flights and of the composite
// aircraft's carried group.
void AppendWingList(fmQuickMis& window, const AssemblyValues& values);

// The ids of the airbase traffic flights that the wing list holds ("  " and the id, in the list's order):
// with "Populate Airbases" outside Union Waypoints, the flights each airbase's options ask for.
std::vector<std::string> BaseFlightIds(const fmQuickMis& window);

// The airbase traffic flights written after the player's groups (on a map with variable bases, those of
// both bases) and after the AI's groups; each only with "Populate Airbases" outside Union Waypoints.
void AppendPlayerTurnBaseFlights(fmQuickMis& window);
void AppendAITurnBaseFlights(fmQuickMis& window);

// The writers of the airbase vehicle columns' chief lines that the chiefs section runs, in its order: the
// side and the army text each is given. None in Union Waypoints.
struct BaseColumnWriter {
    Army side;
    std::string army;
};
std::vector<BaseColumnWriter> BaseColumnWriters(const fmQuickMis& window);

// A fleet that sails (its route has two points or more) and whose metres have fallen out of step with its
// picture points (a plane list changed in the Multiple Waypoints mode on a map with default tracks empties
// them) converted afresh, so that its road has a line for every point and the groups that take off from or
// land on its ships start and end where it starts. Before the groups are written.
void RefreshFleetMetres(fmQuickMis& window);

// "[Chiefs]" when any moving unit may be needed, then the chief lines and the chief road sections of the
// airbase columns, the attack targets and the fleets.
void AppendChiefsSection(fmQuickMis& window);

// The stationary-objects section: with "Use Template" during Create Mission its header alone, otherwise
// the objects of the attack points; then, with "Populate Airbases", the Axis and the Allied airbase.
void AppendStationarySection(fmQuickMis& window);

// "[Buildings]", "[StaticCamera]" when cameras are wanted, the cameras, "[Bridge]" and "[House]".
void AppendClosingSections(fmQuickMis& window);

// The army of the Axis side and of the Allied side, from the player's and the AI's army choices.
std::string AxisArmyText(const fmQuickMis& window);
std::string AlliedArmyText(const fmQuickMis& window);

}  // namespace sortiva
