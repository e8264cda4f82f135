#pragma once

#include <string>
#include <vector>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The countries of an imported template's static planes follow the armies chosen in the quick-mission
// window.

// The markings code of the army that flies for a side: the player's army for the player's side, the AI's
// for the other.
std::string TemplateMarkingsCode(const fmQuickMis& window, Army side);

// The markings codes of the two sides.
struct TemplateMarkings {
    std::string allied;
    std::string axis;
};

// Rewrites the template's lines from the first: every static plane of army "1" or "2" is rebuilt with the
// code of its side, every other stationary object and every front marker from its fields (front markers
// keep four). The rewriting ends at the buildings header unless the template has front markers. A line
// whose fields do not parse, and a static plane of another army, stay as they stand.
void RewriteTemplateArmies(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes);

// The same walk with the armies exchanged: each stationary object and front marker of army "1" goes to
// "2" and of "2" to "1" (another army stays), static planes taking the code of their new side.
void ReverseTemplateArmies(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes);

// The markings codes of the two sides as the quick-mission window's armies give them.
TemplateMarkings TemplateMarkingsOf(const fmQuickMis& window);

// The imported template's lines (quickMisSV().TemplateLines) rewritten with the window's armies.
void SetTemplateArmies(fmQuickMis& window);

}  // namespace sortiva
