#pragma once
// Who the editor is to the desktop: its name, the desktop file that
// launched it (which the window manager and the task bar match its windows
// with) and the icon of its windows.
#include <QIcon>
#include <QString>
#include <QWidget>

// The desktop file's name without ".desktop", also the id of the AppStream
// metainfo.
inline const QString kDesktopFileName = QStringLiteral("org.groundloom.Groundloom");

// The program's icon at every size of the icon theme (16 to 256 pixels),
// from the program's own resources, so that it shows also when Groundloom
// is not installed.
QIcon application_icon();

// Sets the application's name and desktop file name; called once the
// QApplication exists.
void set_application_identity();
// Gives the windows their icon once `first` is on the screen: reading its
// pictures is no work for the first frame, and a window manager takes a
// later icon as well.
void give_window_icon_after(QWidget& first);
