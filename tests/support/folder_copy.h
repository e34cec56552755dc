#pragma once
// A folder copied with everything in it, for fixtures and benchmarks made
// from the demo scenery.
#include <QDir>

// Copies the files and folders of `from` into `to`, which exists.
void copy_folder(const QDir& from, const QDir& to);
