#include "tools/template_lists.h"

namespace sortiva {

// Stand-in: the template dialog and its lists come with the template import; there is nothing to empty.
void ClearTemplateLists() {}

}  // namespace sortiva
