// groundloom-cli edit keeps no undo history: its peak memory with 1,000
// whole-map --rect edits against its peak with one (getrusage of each run).
#include "figures.h"

#include "support/bmp_writer.h"
#include "support/process_peak.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

std::pair<double, double> edit_peaks() {
    QTemporaryDir dir;
    const QString map = dir.filePath("obj.bmp");
    BmpSpec spec;
    spec.width = 1024;
    spec.height = 1024;
    spec.pixels = QByteArray(1024 * 1024, 3);
    QFile f(map);
    if (!f.open(QIODevice::WriteOnly) || f.write(make_bmp(spec)) <= 0) return {-1, -1};
    f.close();
    const QString out = dir.filePath("out.bmp");
    QStringList one{"edit", map, "-o", out, "--rect", "0,0,1024,1024=5"};
    QStringList many{"edit", map, "-o", out};
    // Each edit changes every cell: 5, 6, 5, 6, ...
    for (int i = 0; i < 1000; ++i) many << "--rect" << QStringLiteral("0,0,1024,1024=%1").arg(5 + i % 2);
    const QString cli = QStringLiteral(GROUNDLOOM_CLI);
    return {process_peak_mib(cli, one).value_or(-1), process_peak_mib(cli, many).value_or(-1)};
}

}  // namespace

GL_MEASURED_FIGURE("cli_edit_1000_rects_peak", 1.5, "MiB",
                   "groundloom-cli edit peak memory, 1,000 whole-map --rect edits / one", edit_peaks);
