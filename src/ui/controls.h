#pragma once

// Every control of the forms kit.
#include "ui/buttons.h"
#include "ui/drive_lists.h"
#include "ui/file_list_box.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/list_controls.h"
#include "ui/list_view.h"
#include "ui/menu.h"
#include "ui/picture_box.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"
