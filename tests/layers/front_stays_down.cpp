// The front's own layers are in reach, so the failure beside this file is the
// window's header and nothing else.
#include "db/TTable.h"
#include "ui/Form.h"
