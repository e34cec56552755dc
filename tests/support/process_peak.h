#pragma once
// Runs a program to its end and tells its peak resident memory, as the
// system counted it for that process alone (wait4's resource use), and how
// long it ran.
#include <QString>
#include <QStringList>

#include <optional>

struct ProcessRun {
    double peak_mib = 0;
    double seconds = 0;      // wall time from its start to its end
    double cpu_seconds = 0;  // processor time of all its threads, user and system
};

// One whole run of `program` with `args` in this process's environment;
// empty when it could not be started or did not end with exit code 0.
std::optional<ProcessRun> run_process(const QString& program, const QStringList& args);
// The peak in MiB of such a run.
std::optional<double> process_peak_mib(const QString& program, const QStringList& args);
