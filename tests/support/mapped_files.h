#pragma once
// What a process has mapped (/proc/PID/maps), for the tests of what the
// programs load when.
#include <QFile>
#include <QString>
#include <QStringList>

// The files the process `pid` has mapped ("self" for this one).
inline QStringList mapped_files(const QString& pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0) files << QString::fromLocal8Bit(line.mid(slash));
    }
    files.removeDuplicates();
    return files;
}

// The files of `files` that are the geodata's: its module and GDAL.
inline QStringList geodata_files(const QStringList& files) {
    QStringList out;
    for (const QString& f : files)
        if (f.endsWith(QLatin1String("/groundloom-geo.so")) || f.contains(QLatin1String("/libgdal.so"))) out << f;
    return out;
}
