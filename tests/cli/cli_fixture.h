#pragma once
// Helpers of the command-line tool's tests: running a command and making
// small sceneries.
#include "cli/cli_app.h"
#include "map/map_window_fixture.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
#include <vector>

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

// An 8-bit map of `side` x `side` cells holding `values` row by row from the
// top (the rest 0), its colour table the writer's default one.
inline QByteArray map_bytes(int side, std::initializer_list<int> values) {
    const std::vector<int> v(values);
    return square_map(side, [&](int c, int r) {
        const std::size_t i = static_cast<std::size_t>(r * side + c);
        return i < v.size() ? v[i] : 0;
    });
}
