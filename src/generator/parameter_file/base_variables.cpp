/*
 * Lists the base variables of the [MultiVarBaseVars] parameter section and ties each key to a
 * field of the shared main, quick mission or Pacific airbase settings. BaseVariables gives the
 * keys in the section's order, each with the kind of value it accepts and its separator.
 * MultiVarBaseVarsLines writes the section from the current fields, IsBaseVariableValue checks a
 * text against a variable's kind, and SetBaseVariable stores it. Keys are resolved by exact string
 * match, so a key must be spelled alike in every table.
 */
#include "generator/parameter_file/base_variables.h"

#include <algorithm>

#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

using enum BaseVariableValues;

// Gives the text field of a key, or null for any key not listed, the two flags included. The
// pointers lead into the objects the three accessors return, so a write through one changes the
// shared settings.
std::string* textVariable(std::string_view key) {
    MainSV& main = mainSV();
    QuickMisSV& quick = quickMisSV();
    PacificAirbaseSV& pacific = pacificAirbaseSV();
    const std::pair<std::string_view, std::string*> variables[] = {
        {"PlyrTakeOff", &main.PlyrTakeOff},
        {"PlyrLanding", &main.PlyrLanding},
        {"AITakeOff", &main.AITakeOff},
        {"AILanding", &main.AILanding},
        {"MultiPlyrLandPnt", &quick.MultiPlyrLandPnt},
        {"MultiPlyrTOffPnt", &quick.MultiPlyrTOffPnt},
        {"MultiAILandPnt", &quick.MultiAILandPnt},
        {"MultiAITOffPnt", &quick.MultiAITOffPnt},
        {"CurBase1", &main.CurBase1},
        {"CurBase2", &main.CurBase2},
        {"QuickMisPlyrLandPnt", &quick.QuickMisPlyrLandPnt},
        {"QuickMisPlyrTOffPnt", &quick.QuickMisPlyrTOffPnt},
        {"QuickMisAILandPnt", &quick.QuickMisAILandPnt},
        {"QuickMisAITOffPnt", &quick.QuickMisAITOffPnt},
        {"MultiVarPlyrLandingBase", &quick.MultiVarPlyrLandingBase},
        {"MultiVarPlyrTOffBase", &quick.MultiVarPlyrTOffBase},
        {"MultiVarAILandingBase", &quick.MultiVarAILandingBase},
        {"MultiVarAITOffBase", &quick.MultiVarAITOffBase},
        {"MVBBase1Props", &pacific.MVBBase1Props},
        {"MVBBase2Props", &pacific.MVBBase2Props},
    };
    for (const auto& [name, variable] : variables)
        if (name == key) return variable;
    return nullptr;
}

// The only two keys stored as booleans; every other key is looked up as text.
bool* flagVariable(std::string_view key) {
    if (key == "MultiVariableBaseMap") return &quickMisSV().MultiVariableBaseMap;
    if (key == "AllowResetTOffPlaneType") return &quickMisSV().AllowResetTOffPlaneType;
    return nullptr;
}

}  // namespace

const std::vector<BaseVariable>& BaseVariables() {
    // Built once, on the first call. Every key here must be found by flagVariable or textVariable,
    // because MultiVarBaseVarsLines dereferences the text pointer of each key that is not a flag.
    static const std::vector<BaseVariable> variables = {
        {"PlyrTakeOff", TakeOffLanding, false},
        {"PlyrLanding", TakeOffLanding, false},
        {"AITakeOff", TakeOffLanding, false},
        {"AILanding", TakeOffLanding, false},
        {"MultiPlyrLandPnt", TakeOffLanding, false},
        {"MultiPlyrTOffPnt", TakeOffLanding, false},
        {"MultiAILandPnt", TakeOffLanding, false},
        {"MultiAITOffPnt", TakeOffLanding, false},
        {"CurBase1", Side, false},
        {"CurBase2", Side, false},
        {"QuickMisPlyrLandPnt", TakeOffLanding, false},
        {"QuickMisPlyrTOffPnt", TakeOffLanding, false},
        {"QuickMisAILandPnt", TakeOffLanding, false},
        {"QuickMisAITOffPnt", TakeOffLanding, false},
        {"MultiVariableBaseMap", Flag, false},
        {"MultiVarPlyrLandingBase", VariableBase, false},
        {"MultiVarPlyrTOffBase", VariableBase, false},
        {"MultiVarAILandingBase", VariableBase, false},
        {"MultiVarAITOffBase", VariableBase, false},
        {"AllowResetTOffPlaneType", Flag, false},
        {"MVBBase1Props", AnyText, true},
        {"MVBBase2Props", AnyText, true},
    };
    return variables;
}

std::vector<std::string> MultiVarBaseVarsLines() {
    std::vector<std::string> lines{"[MultiVarBaseVars]"};
    for (const BaseVariable& variable : BaseVariables()) {
        std::string value;
        if (variable.key == "AllowResetTOffPlaneType")
            value = "False";  // the flag is the map's and the aircraft choices' to set, never the file's
        else if (const bool* flag = flagVariable(variable.key))
            value = *flag ? "1" : "0";
        else
            value = *textVariable(variable.key);
        // E.g. CurBase1 holding Allied gives Variable|CurBase1|Allied; the two entries marked for
        // tilde use ~ in both places.
        const char separator = variable.tilde ? '~' : '|';
        lines.push_back(std::string("Variable") + separator + std::string(variable.key) + separator + value);
    }
    return lines;
}

bool IsBaseVariableValue(const BaseVariable& variable, std::string_view text) {
    auto oneOf = [&](std::initializer_list<std::string_view> values) {
        return std::find(values.begin(), values.end(), text) != values.end();
    };
    switch (variable.values) {
    // Matching is exact, case included, and the empty text passes for each listed kind.
    case TakeOffLanding: return oneOf({"", "Base", "Carrier"});
    case Side: return oneOf({"", "Allied", "Axis"});
    case VariableBase: return oneOf({"", "Base1", "Base2", "Null"});
    case Flag: {
        // Only flags are compared after LowerCase, so 1, 0 and the False the writer emits all
        // pass.
        const std::string lower = LowerCase(text);
        return lower == "1" || lower == "0" || lower == "true" || lower == "false";
    }
    case AnyText: return true;
    }
    return false;
}

void SetBaseVariable(const BaseVariable& variable, const std::string& text) {
    // Takes the text as given, without checking it against the variable's kind, which
    // IsBaseVariableValue does. A flag becomes true only for 1 or true after LowerCase and false
    // for any other text, and a key in neither table changes nothing.
    if (bool* flag = flagVariable(variable.key)) {
        const std::string lower = LowerCase(text);
        *flag = lower == "1" || lower == "true";
    } else if (std::string* value = textVariable(variable.key)) {
        *value = text;
    }
}

}  // namespace sortiva
