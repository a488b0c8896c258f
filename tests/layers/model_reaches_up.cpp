// A calculation that reaches up into the control model: its layer's include
// root must not find the header.
#include "sizing/KvsList.h"
#include "ui/Edit.h"
