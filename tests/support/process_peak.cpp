/*
 * Spawns a program, waits for that one child and turns the resource use reported at its exit into
 * MiB and seconds; the peak function keeps only the memory figure.
 */
#include "support/process_peak.h"

#include <QElapsedTimer>
#include <QFile>

#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

std::optional<ProcessRun> run_process(const QString& program, const QStringList& args) {
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& a : args) words.push_back(QFile::encodeName(a));
    // These pointers lead into the buffers of words, which must stay unchanged until the spawn;
    // the null entry ends the list.
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    // The path is taken as it stands, with no search through PATH.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto seconds_of = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return ProcessRun{usage.ru_maxrss / 1024.0,  // Linux counts KiB
                      clock.nsecsElapsed() / 1e9, seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime)};
}

std::optional<double> process_peak_mib(const QString& program, const QStringList& args) {
    const std::optional<ProcessRun> run = run_process(program, args);
    return run ? std::optional<double>(run->peak_mib) : std::nullopt;
}
