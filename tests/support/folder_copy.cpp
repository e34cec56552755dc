/*
 * Walks a folder depth first and makes each subfolder in the target before descending into it,
 * since QFile::copy creates no missing folders.
 */
#include "support/folder_copy.h"

#include <QFile>
#include <QFileInfo>

void copy_folder(const QDir& from, const QDir& to) {
    for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            to.mkdir(entry.fileName());
            copy_folder(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
        } else {
            QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
        }
    }
}
