/*
 * Passes on its DocumentFile's signals, so that views connect to the document alone.
 */
#include "document/document.h"

Document::Document(RecoveryHeader::Kind kind, QString window, QObject* parent)
    : QObject(parent), m_file(kind, std::move(window)) {
    connect(&m_file, &DocumentFile::changed_on_disk, this, &Document::changed_on_disk);
    connect(&m_file, &DocumentFile::recovery_stopped_changed, this, &Document::recovery_stopped_changed);
    // Not signal to signal: the subclass hook has to run before the emit.
    connect(&m_file, &DocumentFile::read_only_changed, this, [this](bool read_only) {
        read_only_state_changed(read_only);
        emit read_only_changed(read_only);
    });
}

Document::~Document() = default;
