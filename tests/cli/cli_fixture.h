#pragma once
// Helpers of the command-line tool's tests: running a command and making
// small sceneries.
#include "cli/cli_app.h"
#include "map/bmp_writer.h"
#include "tile/tile_definition.h"
#include "tile/tile_file.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

inline const QString kDemoFolder = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

inline CliRun run_tool(const QStringList& args) {
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::run_cli(QStringList{QStringLiteral("groundloom-cli")} + args, out, err);
    return run;
}

inline void write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// An 8-bit map of `side` x `side` cells holding `values` row by row from the
// top (the rest 0).
inline QByteArray map_bytes(int side, std::initializer_list<int> values) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    spec.pixels = QByteArray(side * side, '\0');
    int i = 0;
    for (int v : values) spec.pixels[i++] = static_cast<char>(v);
    return make_bmp(spec);
}

// A tile file holding one sphere.
inline QByteArray sphere_tile() {
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    def.row(1).x_pos = 0.5f;
    def.row(1).y_pos = 0.5f;
    def.row(1).s = 20;
    return tile_file_bytes(def);
}
