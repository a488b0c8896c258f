// The same calculation with what its layer may use compiles, so a failure of
// the two files beside it is the layering and nothing else.
#include "catalogue/CatalogueImage.h"
#include "catalogue/KvsList.h"
#include "common/NumberText.h"
