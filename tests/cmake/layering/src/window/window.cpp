/*
 * Takes its result from model/, so window/ depends on model/.
 */
#include "window/window.h"

#include "model/cells.h"

int window() { return cells(); }
