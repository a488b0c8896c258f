// A calculation that reaches up into the control model: its layer's include
// root must not find the header.
#include "catalogue/KvsList.h"
#include "ui/Edit.h"
