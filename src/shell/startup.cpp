#include "shell/startup.h"

#include "shell/app.h"
#include "shell/fmSortiva.h"

namespace sortiva {

void Main() {
    app().form<fmSortiva>().show();
}

}  // namespace sortiva
