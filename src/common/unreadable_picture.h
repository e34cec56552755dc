#pragma once
// The picture shown in a palette for a file that cannot be read: a red cross
// on white, 40 pixels square.
#include <QImage>

QImage unreadable_picture();
