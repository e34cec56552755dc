/*
 * Joins the places as text, folding "..", without checking that they exist on disk.
 */
#include "common/program_places.h"

#include <QDir>

QStringList places_beside_program(const QString& program_dir, const QStringList& relative_places) {
    const QDir dir(program_dir);
    QStringList places;
    for (const QString& place : relative_places) places << QDir::cleanPath(dir.absoluteFilePath(place));
    return places;
}
