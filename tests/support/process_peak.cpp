/*
 * Starts the program by its path, with no shell or PATH search, waits for that one child and turns
 * its peak from KiB into MiB.
 */
#include "support/process_peak.h"

#include <QFile>

#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

std::optional<double> process_peak_mib(const QString& program, const QStringList& args) {
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& a : args) words.push_back(QFile::encodeName(a));
    // These pointers lead into the byte arrays of words, so that list must be complete before they
    // are taken and outlive the spawn.
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return usage.ru_maxrss / 1024.0;  // Linux counts KiB
}
