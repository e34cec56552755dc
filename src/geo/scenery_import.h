#pragma once
// An import into the scenery an editor has open. The maps its documents
// hold are what the import reads and merges with, so that work not yet
// saved counts as the author's; the result goes through the documents'
// journals as one undo step of both maps, which the author then saves as
// any other edit. A map of the folder that no document holds (one the
// import makes, or one whose window is closed) is written as the command
// line writes it, for the editor to open.
#include "document/scenery.h"
#include "geo/geo_import.h"
#include "geo/import_apply.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace geo {

// Puts the maps of `request.scenery` that the scenery's documents hold
// (obj.bmp, texture.bmp, with their cells as they are now, and the object
// map's marks and zones) into the request.
void hold_scenery_maps(const Scenery& scenery, ImportRequest& request);

struct SceneryImported {
    ImportApplied cells;   // what went through the journals
    QStringList written;   // the maps written as files, no document holding them
    QStringList warnings;  // as save_file() gives them
};

// Applies `result` to the scenery. Refused with the reason, nothing changed
// and nothing written, when a map the import read from a document is not
// that document's any more, is open read-only or changed since, when a map
// the import read from disk was opened since, or when import_still_fits()
// refuses, or when the marks it read from the object map's document
// changed since. Then the maps no document holds are written, then what
// goes beside the maps (write_import_beside(); obj.marks only when the
// marks were not the document's), and last the documents' cells, with the
// object map's marks and zones, as one step named `name`: its cells are not
// marked as the author's, and the live rules do not run on them (the
// import applied the rules itself). A document whose map got conflicts
// reads their list, and its review shows them.
std::optional<SceneryImported> apply_scenery_import(const ImportResult& result, Scenery& scenery, const QString& name,
                                                    QString* error);

}  // namespace geo
