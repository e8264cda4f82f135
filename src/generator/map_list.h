#pragma once

namespace sortiva {

// Refills the map-list window for the chosen plane list and gives it and its list these heights (twips).
void SetMapList(int FmHt, int LstHt);

}  // namespace sortiva
