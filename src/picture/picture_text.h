#pragma once
// The context of the picture files' texts (why a picture could not be written) for translation.
#include <QCoreApplication>

class PictureText {
    Q_DECLARE_TR_FUNCTIONS(PictureText)
};
