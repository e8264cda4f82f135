#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sortiva {

// The take-off, landing and base-ownership variables that a parameter file keeps in its
// "[MultiVarBaseVars]" section.
enum class BaseVariableValues {
    TakeOffLanding,  // "Base", "Carrier" or empty
    Side,            // "Allied", "Axis" or empty
    VariableBase,    // "Base1", "Base2", "Null" or empty
    Flag,            // "1", "0", "True" or "False", letter case ignored
    AnyText,         // an Airbase Options String
};

struct BaseVariable {
    std::string_view key;
    BaseVariableValues values;
    bool tilde;  // written "Variable~key~value": the value holds "|"
};

// The variables in the order they are written (AllowResetTOffPlaneType included).
const std::vector<BaseVariable>& BaseVariables();

// The section's lines for the variables as they stand.
std::vector<std::string> MultiVarBaseVarsLines();

// Whether `text` is one of the values the variable takes.
bool IsBaseVariableValue(const BaseVariable& variable, std::string_view text);

// Gives the variable the value (already checked).
void SetBaseVariable(const BaseVariable& variable, const std::string& text);

}  // namespace sortiva
