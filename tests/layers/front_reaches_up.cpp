// The Qt front naming a window: its layer's include root must not find it.
#include "db/TTable.h"
#include "sizing_form/Dobor_zaworu.h"
