// Settings files read: the file (regular files only, never waited on) or a device, and the
// text handed to the plain reader of settings_core.h.
#include "checked_open.h"
#include "settings_keys.h"

#include <QCoreApplication>

namespace tunes {

namespace {

PatchResult refuse(const QString& error) {
    return {std::nullopt, error};
}

PatchResult fromCore(const ParsedSettings& parsed) {
    return {parsed.patch, QString::fromStdString(parsed.error)};
}

} // namespace

PatchResult ParseSettings(const QByteArray& json) {
    return fromCore(ParseSettingsText(
        std::string_view(json.constData(), static_cast<std::size_t>(json.size()))));
}

PatchResult ReadSettingsFile(const QString& path) {
    QFile file;
    if (QString error; !OpenRegularFile(file, path, &error)) {
        //: Why a settings file was not loaded: %1 the system's reason.
        return refuse(QCoreApplication::translate("Files", "cannot be read (%1)").arg(error));
    }
    return ReadSettingsFrom(file);
}

PatchResult ReadSettingsFrom(QIODevice& device) {
    // Pipes and terminals hand over what they have; read on until the end or too much. The
    // reader refuses what is over the limit.
    QByteArray json;
    while (json.size() <= kMaxFileSize) {
        const QByteArray piece = device.read(kMaxFileSize + 1 - json.size());
        if (piece.isEmpty()) {
            break;
        }
        json += piece;
    }
    return ParseSettings(json);
}

PatchResult ParseAssignment(const QString& text) {
    return fromCore(ParseAssignmentText(text.toStdString()));
}

} // namespace tunes
