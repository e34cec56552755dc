/*
 * Declares cells(), which window/window.cpp calls down into model/ for.
 */
#pragma once
int cells();
