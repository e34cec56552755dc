#pragma once
// Loading one of Groundloom's modules: a Qt plugin in a shared object of
// its own (the 3D view's, the geodata's), which a program loads when what
// it holds is first used so that a start maps none of the libraries it
// links. A module built into the program (Q_IMPORT_PLUGIN, as the tests'
// are) is taken first; else the first of its places that exists is loaded,
// every symbol bound as it loads, when its metadata names the version the
// program is built at (one of another build of Groundloom, an upgrade
// while this one runs, is not loaded). Its code stays loaded for the rest
// of the run.
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The module's object, or nullptr with why not in *why (a text for the
// user naming the file: not installed, of another version, not loadable).
// `fits` tells the module's object among the plugins.
QObject* load_module_file(const QStringList& places, const QString& version, const std::function<bool(QObject*)>& fits,
                          QString* why);
