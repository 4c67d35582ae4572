/*
 * Registers each .ttf and .otf file in the program's fonts folder with Qt's font database.
 */
#include "bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void AddBundledFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        // The returned id is not checked, so a file that fails to load is skipped.
        QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}
