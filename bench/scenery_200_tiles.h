#pragma once
// The scenery of the Load and start figures: a 1024 x 1024 obj.bmp whose
// cells run through the values 0 to 200, and p001.def .. p200.def beside
// it, twelve objects each, in a folder of its own that goes with it.
#include "support/bmp_writer.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

struct Scenery200Tiles {
    static constexpr int kSide = 1024;

    Scenery200Tiles() {
        BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.pixels.resize(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i) spec.pixels[i] = static_cast<char>(i % 201);
        write_bmp_file(map_path(), spec);
        const char* kinds[] = {"Sphere", "Light", "Road", "Array", "House", "Thermal", "Patch", "Tower"};
        for (int n = 1; n <= 200; ++n) {
            QByteArray text = QByteArray::number(12) + "\r\n";
            for (int i = 0; i < 12; ++i) {
                text += QByteArray(kinds[(n + i) % 8]) + " " + QByteArray::number(0.05 + 0.07 * i) + " " +
                        QByteArray::number(0.9 - 0.06 * i) + " 0.3 " + QByteArray::number(5 + i) + " 1.5 0.2 " +
                        QByteArray::number(100 + 10 * i) + "\r\n";
            }
            text += "@\r\nThis file was made by Marrowdale.\r\n";
            QFile f(dir.filePath(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0'))));
            f.open(QIODevice::WriteOnly);
            f.write(text);
            files.push_back(f.fileName());
        }
        files.push_back(map_path());
    }
    QString map_path() const { return dir.filePath(QStringLiteral("obj.bmp")); }

    QTemporaryDir dir;
    QStringList files;  // every file of the scenery, the map last
};
