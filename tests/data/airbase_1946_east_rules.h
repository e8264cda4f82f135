#pragma once

// The rules of the airbase tables of Slovakia, Bessarabia, Manchuria, Murmansk and Singapore, in the form
// of the other 1946 tables' rules (data/airbase_1946_rules.h).

#include <vector>

#include "data/airbase_1946_rules.h"

namespace sortiva::rules {

std::vector<Base1946Rules> Bases1946EastUnderTest();

}  // namespace sortiva::rules
