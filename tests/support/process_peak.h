#pragma once
// Runs a program to its end and tells its peak resident memory, as the
// system counted it for that process alone (wait4's resource use).
#include <QString>
#include <QStringList>

#include <optional>

// The peak in MiB of one whole run of `program` with `args`; empty when it
// could not be started or did not end with exit code 0.
std::optional<double> process_peak_mib(const QString& program, const QStringList& args);
