#pragma once
// One map open for editing, without any widget: its cells (CellGrid), the
// journal every change of them goes through (EditJournal), the map file it
// came from (MapFile: the bytes a save keeps), the cells counted by value
// (CellUsage), and its file kept safe by a DocumentFile (the edit lock, the
// watch on disk, the recovery file of unsaved work).
//
// It says what changed by its signals, which any view follows: the cells a
// gesture, Undo or Redo changed (the journal's rectangle), a Load, a Save,
// the unsaved state, a change another program made on disk, the read-only
// state. A map window is one view of a document; the 3D view and the
// texture window's Textures Beneath are others.
//
// An object map's document also holds the layers beside it (MarkLayers:
// the marks and zones of obj.marks), loaded, saved and recovered with it.
//
// A map that a merge left with conflicts (a conflict list beside it) has
// its ConflictReview here, made anew with each Load and each read after a
// change on disk, gone with the map; a Save writes the list anew. The
// Conflicts dock is a view of it.
#include "document/document.h"
#include "document/mark_layers.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/cell_usage.h"
#include "map/model/edit_journal.h"
#include "merge/conflict_review.h"
#include "recovery/recovery_offer.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct CellDifference;
struct RecoveryContent;

class MapDocument : public Document {
    Q_OBJECT
public:
    // `window` names the kind of map in recovery files and Recent Maps
    // ("map_edit": an object map, "txt_des": a texture map).
    // What a map keeps beside it: nothing, or its marks and zones.
    enum class Beside { nothing, marks };
    explicit MapDocument(QString window, Beside beside = Beside::nothing, QObject* parent = nullptr);
    ~MapDocument() override;

    // "map_edit" or "txt_des".
    const QString& window() const { return m_file.window(); }
    const CellGrid& grid() const { return m_grid; }
    EditJournal& journal() { return m_journal; }
    const EditJournal& journal() const { return m_journal; }
    // The marks and zones beside an object map; nullptr for other maps.
    MarkLayers* marks() { return m_marks.get(); }
    const MarkLayers* marks() const { return m_marks.get(); }
    // Another program changed the map's file or the mark file beside it.
    DocumentFile::SaveCheck check_save() const override;
    // The file as last loaded or saved; empty before the first Load.
    const MapFile& map() const { return m_map; }
    bool empty() const { return m_map.empty(); }
    bool unsaved() const override { return m_journal.unsaved(); }
    // Whether the document's own file is being read again because another
    // program changed it (while loaded() is emitted for it).
    bool reloading() const { return m_reloading; }
    // The cells counted by value, up to date (counted on first use after a
    // Load, then kept by each edit, Undo and Redo).
    const CellUsage& usage();

    // Reads the map at `path` and takes its lock: another window or
    // program holding it, `asker` is asked (title `title`) whether to open
    // it read-only. False, the document unchanged, when the file is refused
    // (`error` names it and the reason) or the user cancelled (`refusal`
    // says why).
    struct Loaded {
        bool ok = false;
        QString error;
        QString refusal;
    };
    Loaded load(const QString& path, Asker& asker, const QString& title);
    // Reads the document's own file again (another program changed it),
    // dropping the unsaved work; the lock stays. False with the reason when
    // it does not read, the document unchanged.
    bool reload(QString* error);

    // Writes the map to `path`, which becomes the document's file; a file
    // another window holds is refused (`holder`). The bytes not a cell are
    // the loaded file's.
    DocumentFile::Saved save_to(const QString& path, const SaveFileFactory& make_file = {});
    // Keep Mine: the next save replaces what another program wrote without
    // asking. False when the file cannot be read now.
    bool keep_mine();
    // The file is given to another window: the document shows it read-only.
    void give_up_file();
    // The document holds no map any more (its last view closed, the work
    // saved or dropped): the file is free, nothing is left to recover.
    void unload();

    // Brings back the work `content` (read from `orphan`) holds, as one
    // step "Restore", where `plan` (recovery_offer::plan_restore) says:
    // into_file, onto the file as it is (read first unless the document
    // shows it with nothing unsaved); over_changed_file, onto the map the
    // work began from, which the recovery file keeps (the work then counts
    // as unsaved, and Save asks before replacing the file); into_new, onto
    // that map with no file and no lock (opened_unnamed: only Save As
    // writes it). A file that changed since the plan was made is taken as
    // it is now. This document's own recovery file carries the work on, and
    // the old one goes once that is on the disk.
    struct Restored {
        bool ok = false;
        recovery_offer::RestoreKind kind = recovery_offer::RestoreKind::into_file;
        int replayed = 0;  // steps put back
        int lost = 0;      // steps cut short when the program ended, or unreadable
        Loaded load;       // the source's Load or lock, when it was refused or cancelled
        QString error;     // why the map the work began from does not read
    };
    Restored restore(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                     const recovery_offer::RestorePlan& plan, Asker& asker, const QString& title);

    // The review of the conflicts listed beside the file, or null when
    // there is no list (or it does not belong to the map: review_failed()
    // said why).
    ConflictReview* review() const { return m_review.get(); }
    // Reads the conflict list beside the file again, the map staying as it
    // is (an import wrote the list while the map is open): review_changed()
    // follows.
    void read_review() { find_review(); }

signals:
    // The document holds no map any more (unload()).
    void unloaded();
    // The journal changed these cells (a gesture, Undo, Redo, a Restore).
    void cells_changed(const QRect& cells);
    // A map was read from `path` (reloading() tells a change on disk read
    // again): every cell may be new. `path` is empty for restored work that
    // has no file.
    void loaded(const QString& path);
    // The review was made anew or dropped (a Load, a read after a change
    // on disk, an unload): views let go of the one they showed and show
    // review(). Told before loaded() (and unloaded()).
    void review_changed();
    // The conflict list beside the file does not read or belongs to another
    // map, or could not be written at a Save: what the user is told, naming
    // the file and the reason.
    void review_failed(const QString& message);

private:
    void read_only_state_changed(bool read_only) override { m_journal.set_read_only(read_only); }
    // `map` shown as the file at `path`: what the file holds, or with
    // `from_file` false the copy a recovery file keeps of what it held (a
    // conflict list beside the file is then not its).
    void show(const QString& path, MapFile map, DocumentFile::Lock lock, bool from_file = true);
    // The map the work of `orphan` began from, with no file (into_new).
    bool show_unnamed(const recovery_store::Orphan& orphan, const RecoveryContent& content, const QString& name,
                      QString* error);
    // The cells of `map` shown, the journal and the counts started anew.
    void take_map(MapFile map, const QString& path);
    // The review of the list beside the file (none with `beside_file`
    // false), the one before dropped.
    void find_review(bool beside_file = true);

    void record_step(const CellChange& change);
    // The steps so far in one: the cells that differ from the file as the
    // work began.
    CellDifference work_so_far() const;
    // Writes the cells of `cells` that differ from the grid as one step,
    // with what `content` recorded of the layers beside.
    void write_difference(const QString& name, const std::vector<std::uint8_t>& cells,
                          const RecoveryContent* content = nullptr);

    CellGrid m_grid;
    EditJournal m_journal{m_grid};
    std::unique_ptr<MarkLayers> m_marks;
    QString m_layers_file;  // the recovery file that holds the layers' start
    MapFile m_map;
    CellUsage m_usage;
    bool m_reloading = false;
    // After the journal: it goes first, and its undo steps hold it by a
    // QPointer only.
    std::unique_ptr<ConflictReview> m_review;
};
