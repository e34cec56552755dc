/*
 * Connects an import with the documents open in the editor, before and after it runs.
 * hold_scenery_maps() puts the bytes of the open maps into the request; apply_scenery_import()
 * later compares those bytes with the documents and refuses if they differ. After the checks, maps
 * without a document are written to disk and the open ones are changed through their journals.
 * Whether a map has `held` bytes decides between the two ways throughout.
 */
#include "geo/scenery_import.h"

#include "geo/geo_text.h"
#include "map/palette/palette.h"
#include "rules/marks_file.h"

#include <QFileInfo>

namespace geo {

namespace {

const QString kTextureMap = QStringLiteral("texture.bmp");
const QString kObjectMap = QStringLiteral("obj.bmp");

bool same_file(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Whether `doc` shows the file at `path`.
bool holds(const MapDocument& doc, const QString& path) {
    // A document without a path has not been saved anywhere, so it cannot stand for a file of the
    // folder.
    return !doc.empty() && !doc.path().isEmpty() && same_file(doc.path(), path);
}

// The map with its current cells, unsaved edits included. Both the request and the later check use
// these bytes, so an edit that was undone in between does not count as a change.
QByteArray held_bytes(const MapDocument& doc) { return map_bytes_with_grid(doc.map(), doc.grid()); }

// Whether the document of `map` still holds what the import read of it.
bool still_held(const MapOutcome& map, const MapDocument& doc, QString* error) {
    const QString name = QFileInfo(map.path).fileName();
    // The import read this map from disk. If a document shows it by now, writing the file would go
    // past that document, so it is refused.
    if (!map.held) {
        if (!holds(doc, map.path)) return true;
        *error = GeoText::tr(
                     "%1 was opened in the editor since the import read it: preview the import again; nothing "
                     "written")
                     .arg(name);
        return false;
    }
    if (!holds(doc, map.path))
        *error = GeoText::tr("%1 is no longer open in the editor: preview the import again; nothing written").arg(name);
    else if (doc.read_only())
        *error = GeoText::tr("%1 is open read-only: nothing written").arg(name);
    else if (held_bytes(doc) != *map.held)
        *error =
            GeoText::tr("%1 changed in the editor since the import read it: preview the import again; nothing written")
                .arg(name);
    else
        return true;
    return false;
}

// The layers of `doc` as a mark file's bytes; none when they are not read
// and written with it (not an obj.bmp, or its mark file refused).
std::optional<QByteArray> held_marks(const MapDocument& doc) {
    // The size passed on is that of the editable cells, not of the whole grid.
    const MarkLayers* layers = doc.marks();
    if (!layers || !layers->active() || !layers->error().isEmpty()) return std::nullopt;
    const CellGrid& grid = doc.grid();
    return rules::marks_file_bytes(layers->marks(), layers->zones(), grid.editable_columns(), grid.editable_rows());
}

// Whether the object map's document still holds the marks the import read
// of it.
bool marks_still_held(const ImportRules& rules, const MapDocument& doc, QString* error) {
    // Without held marks there is nothing to compare. If the layers have become inactive or in
    // error since, held_marks() gives none and the comparison fails, as it should.
    if (!rules.marks_held || held_marks(doc) == rules.marks_held) return true;
    *error = GeoText::tr("%1 changed in the editor since the import read it: preview the import again; nothing written")
                 .arg(rules::kMarksFileName);
    return false;
}

// An empty journal stands for a map that was written as a file and has no cells to change in the
// editor.
MapJournal journal_of(const MapOutcome& map, MapDocument& doc) {
    return map.held ? MapJournal{&doc.grid(), &doc.journal()} : MapJournal{};
}

}  // namespace

void hold_scenery_maps(const Scenery& scenery, ImportRequest& request) {
    const auto hold = [&](const QString& name, const MapDocument& doc, std::optional<QByteArray>& into) {
        const std::optional<QString> path = find_name_ignoring_case(request.scenery, name);
        if (path && holds(doc, *path)) into = held_bytes(doc);
    };
    hold(kTextureMap, scenery.textures(), request.texture_held);
    hold(kObjectMap, scenery.objects(), request.objects_held);
    // Marks are taken only together with the object map they belong to.
    if (request.objects_held) request.marks_held = held_marks(scenery.objects());
}

std::optional<SceneryImported> apply_scenery_import(const ImportResult& r, Scenery& scenery, const QString& name,
                                                    QString* error) {
    MapDocument& textures = scenery.textures();
    MapDocument& objects = scenery.objects();
    // The checks run before anything is changed, and the first to refuse leaves its reason in
    // *error.
    if (!still_held(r.texture, textures, error) || !still_held(r.objects, objects, error) ||
        !marks_still_held(r.rules, objects, error) || !import_still_fits(r, error))
        return std::nullopt;
    SceneryImported out;
    // Files come before the journals because writing can fail: the function then returns with the
    // documents' cells untouched. A warning does not stop the import.
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        if (map->held) continue;
        QString warning;
        if (!write_map(map->path, *map->file, *map->cells, error, {}, &warning)) return std::nullopt;
        if (!warning.isEmpty()) out.warnings << warning;
        out.written << map->path;
    }
    if (!write_import_beside(r, error, &out.warnings)) return std::nullopt;
    // The import's marks go into the document with its cells, and the
    // rules, which the import applied already, stand aside.
    MarkLayers* layers = r.rules.marks_held ? objects.marks() : nullptr;
    // Stays empty when the import read no marks from the document.
    MarkJournals marks;
    if (layers) {
        marks = {{&layers->marks(), &layers->mark_journal()}, {&layers->zones(), &layers->zone_journal()}};
        // Set just around the step that writes the import's cells and marks, and cleared straight
        // after, so that later edits meet the rules again.
        layers->set_writing_own_marks(true);
    }
    out.cells = apply_import_cells(r, journal_of(r.texture, textures), journal_of(r.objects, objects), name, marks);
    if (layers) layers->set_writing_own_marks(false);
    // Only a map that is open has a review to refresh, and only conflicts give it something to
    // show.
    if (r.texture.held && !r.texture.conflicts.runs.empty()) textures.read_review();
    if (r.objects.held && !r.objects.conflicts.runs.empty()) objects.read_review();
    return out;
}

}  // namespace geo
