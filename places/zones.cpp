// Placeholder: the zone arithmetic is being written on its own branch.
#include "zones.h"
