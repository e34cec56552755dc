/*
 * Finds a module in a fixed order: plugins built in, then the listed places. It ends in one object
 * or in one reason written to *why, which is left alone on success.
 */
#include "common/module_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace {

class ModuleText {
    Q_DECLARE_TR_FUNCTIONS(ModuleFile)
};

}  // namespace

QObject* load_module_file(const QStringList& places, const QString& version, const std::function<bool(QObject*)>& fits,
                          QString* why) {
    for (QObject* instance : QPluginLoader::staticInstances())
        if (fits(instance)) return instance;
    for (const QString& path : places) {
        // Only a place with no file leads on to the next. The first file found decides, so a wrong
        // version or a failed load there ends the search.
        if (!QFileInfo(path).isFile()) continue;
        QPluginLoader loader(path);
        // A module that does not fit fails here, not in the middle of its
        // work.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Qt reads the metadata without loading the library, so no code of another version's
        // module runs. Metadata with no version gives an empty string.
        const QString its =
            loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("version")).toString();
        if (its != version) {
            *why = ModuleText::tr("its module %1 is of Groundloom %2, not %3")
                       .arg(QDir::toNativeSeparators(path), its.isEmpty() ? ModuleText::tr("(unknown)") : its, version);
            return nullptr;
        }
        if (QObject* instance = loader.instance(); instance && fits(instance)) return instance;
        *why = ModuleText::tr("its module %1 could not be loaded (%2)")
                   .arg(QDir::toNativeSeparators(path), loader.errorString());
        return nullptr;
    }
    QStringList shown;
    for (const QString& place : places) shown << QDir::toNativeSeparators(place);
    *why = ModuleText::tr("its module is not installed (looked for %1)").arg(shown.join(ModuleText::tr(" and ")));
    return nullptr;
}
