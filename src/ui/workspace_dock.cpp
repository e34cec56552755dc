/*
 * Looks up a dock's title in the translators installed at the call.
 */
#include "ui/workspace_dock.h"

#include <QCoreApplication>

QString dock_title(const DockDescriptor& dock) { return QCoreApplication::translate("Workspace", dock.title); }
