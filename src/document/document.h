#pragma once
// What every document is: one file open for editing beneath the views that
// show it, kept safe by a DocumentFile (the edit lock, the watch on disk,
// the recovery file of unsaved work, the save sequence), and the signals
// by which any view follows it. MapDocument and TileDocument are the kinds.
#include "document/document_file.h"

#include <QObject>
#include <QString>

#include <vector>

class Document : public QObject {
    Q_OBJECT
public:
    ~Document() override;

    // The file shown (absolute); empty before the first one, and while the
    // document shows restored work that has no file yet (Save As gives it one).
    const QString& path() const { return m_file.path(); }
    // The name it is shown by ("obj.bmp"), also while it has no file.
    QString name() const { return m_file.name(); }
    // Edits since the file was last read or saved.
    virtual bool unsaved() const = 0;
    // Another window or program edits the file: nothing may change here.
    bool read_only() const { return m_file.read_only(); }
    const WatchedFile& watched_file() const { return m_file.watched(); }
    RecoveryRecorder& recovery() { return m_file.recovery(); }
    DocumentFile& file() { return m_file; }
    const DocumentFile& file() const { return m_file; }

    // What writing the document to its own file meets (the questions a
    // Save asks).
    virtual DocumentFile::SaveCheck check_save() const { return m_file.check_save(); }
    // The views close with the work saved or dropped: nothing is left to
    // recover, and the file is free for other windows.
    void close() { m_file.close(); }
    // The unsaved work that programs which are gone left for the file shown.
    std::vector<recovery_store::Orphan> orphans() const { return m_file.orphans(); }

signals:
    // The document was written to `path`, now its file.
    void saved(const QString& path);
    // The document left or came back to the state last read or saved.
    void modified_changed(bool modified);
    // Another program changed or removed the file.
    void changed_on_disk();
    void read_only_changed(bool read_only);
    // The unsaved work is no longer kept for recovery (recovery().
    // stop_message() says why), or is kept again.
    void recovery_stopped_changed(bool stopped);

protected:
    // `kind` and `window` name what its recovery files hold.
    Document(RecoveryHeader::Kind kind, QString window, QObject* parent);
    // The read-only state changed, before the views hear of it.
    virtual void read_only_state_changed(bool /*read_only*/) {}

    DocumentFile m_file;
};
