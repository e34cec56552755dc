/*
 * Declares window() for its own source and model/up.cpp.
 */
#pragma once
int window();
