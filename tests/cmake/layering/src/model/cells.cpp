/*
 * Returns the constant that window() passes on to its callers.
 */
#include "model/cells.h"

int cells() { return 1; }
