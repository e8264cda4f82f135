#include "generator/parameter_files.h"

namespace sortiva {

// Stand-in: reading parameter files comes with the quick-mission window's file commands.
void OpenSortivaFromFile(const std::string&) {}

}  // namespace sortiva
