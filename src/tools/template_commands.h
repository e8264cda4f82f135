#pragma once

#include <string>

#include "generator/side.h"

namespace sortiva {

class fmTemplateList;

// The commands of the template dialog on the imported template's lines. After each, the two side lists
// show the classes that stand in the lines, each list keeping its selected position.

// Swap: exchanges the selected Allied and Axis classes throughout the template; warns without both.
void SwapSelectedTemplatePlanes(fmTemplateList& dialog);

// Replace: opens the pick list of all aircraft for the class selected in a side's list; warns without one.
void StartTemplateReplace(fmTemplateList& dialog, Army side);

// The pick list's Ok: the class selected in the list Replace came from becomes `aircraft` on that side.
void ApplyTemplateReplace(const std::string& aircraft);

// Reverse Team Assignments: every static object and front marker goes to the other side.
void ReverseTemplateTeams(fmTemplateList& dialog);

// The side lists filled from the template's lines.
void ShowTemplatePlaneClasses(fmTemplateList& dialog);

}  // namespace sortiva
