/*
 * Calls from model/ up into window/, against window.cpp's own direction.
 */
#include "window/window.h"

int up() { return window(); }
