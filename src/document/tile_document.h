#pragma once
// One tile definition file open for editing, without any widget: the
// TileEditModel (the definition, the selection, the fields, the history of
// its steps) and its file kept safe by a DocumentFile, as a map document
// keeps its own (the edit lock, the watch on disk, the recovery file of
// unsaved work, the save sequence). Each step's whole definition is kept
// for recovery.
//
// It says what changed by its signals: a file read, a save, the unsaved
// state, a change another program made on disk, the read-only state.
#include "document/document.h"
#include "recovery/recovery_offer.h"
#include "tile/tile_edit_model.h"

#include <QObject>
#include <QString>

#include <vector>

struct RecoveryContent;

class TileDocument : public Document {
    Q_OBJECT
public:
    explicit TileDocument(QObject* parent = nullptr);
    ~TileDocument() override;

    TileEditModel& model() { return m_model; }
    const TileEditModel& model() const { return m_model; }
    bool unsaved() const override { return m_model.unsaved(); }

    // Takes the lock of `path` (asking `asker` whether to open a file
    // another window holds read-only), then reads it. False, the document
    // unchanged, when the user cancelled (`refusal`) or the file does not
    // read (`error` names it and the reason); `changes` are the model's.
    struct Opened {
        bool ok = false;
        QString error;
        QString refusal;
        TileEditModel::Changes changes = TileEditModel::None;
    };
    Opened open(const QString& path, Asker& asker, const QString& title);

    // Writes the definition to `path`, which becomes the document's file;
    // a file another window holds is refused (`holder`). `changes` are the
    // model's (names the file cannot carry take their written form).
    DocumentFile::Saved save_to(const QString& path, TileEditModel::Changes* changes);
    // The newest definition of `content` that reads as a tile file.
    static std::optional<TileDefinition> newest_definition(const RecoveryContent& content, const QString& name);
    // Brings back the work `content` (read from `orphan`) holds, as one
    // step of the history, where `plan` says (as MapDocument::restore):
    // onto the file when it is unchanged since the work began (read first
    // unless the document shows it with nothing unsaved), else onto the
    // tile the recovery file keeps (the work then counts as unsaved, and
    // Save asks before replacing the file), or for into_new onto that tile
    // with no file and no lock, for Save As alone to write. This
    // document's own recovery file carries the work on.
    struct Restored {
        bool ok = false;
        recovery_offer::RestoreKind kind = recovery_offer::RestoreKind::into_file;
        Opened open;    // the source's read or lock, when it was refused or cancelled
        QString error;  // why the tile the work began from does not read
        TileEditModel::Changes changes = TileEditModel::None;
    };
    Restored restore(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                     const recovery_offer::RestorePlan& plan, Asker& asker, const QString& title);

signals:
    // The file at `path` was read (or the tile a recovery file keeps;
    // `path` is empty when the work restored has no file).
    void opened(const QString& path);

private:
    void record_step();

    TileEditModel m_model;
};
