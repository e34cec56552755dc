#pragma once
// The context of the swatches' texts (why a swatch does not read, what it is) for translation.
#include <QCoreApplication>

class TextureText {
    Q_DECLARE_TR_FUNCTIONS(TextureText)
};
