#include "history_recorder.h"

#include <QRegularExpression>

namespace history {

namespace {

const QString kBeforeLastSave = QStringLiteral("@before-last-save");

} // namespace

Recorder::Recorder(QString program, QString path)
    : m_program(std::move(program)), m_path(std::move(path)) {}

QString Recorder::recordRead(const QString& device, int port, const TuningParameters& settings) {
    if (!m_kept) {
        return {};
    }
    if (const auto newest = Newest(m_path, device); newest && newest->settings == settings) {
        return {};
    }
    return record({{}, {}, device, port, Kind::Read, settings, std::nullopt});
}

QString Recorder::recordSave(const QString& device, int port, const TuningParameters& sent,
                             const TuningParameters& before) {
    return record({{}, {}, device, port, Kind::Saved, sent, before});
}

QString Recorder::recordReadBack(const QString& device, int port,
                                 const TuningParameters& settings) {
    return record({{}, {}, device, port, Kind::ReadBack, settings, std::nullopt});
}

QString Recorder::record(Entry entry) {
    if (!m_kept || entry.device.isEmpty()) {
        return {};
    }
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = m_program;
    const QString error = Append(m_path, entry);
    if (error.isEmpty() || m_said) {
        return {};
    }
    m_said = true;
    return QStringLiteral("History not kept: %1.").arg(error);
}

bool IsReference(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^@[0-9]{1,9}$"));
    return text == kBeforeLastSave || number.match(text).hasMatch();
}

QList<Entry> NewestFirst(const QList<Entry>& entries, const QString& device) {
    QList<Entry> chosen;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->device == device) {
            chosen.append(*it);
        }
    }
    return chosen;
}

Resolved Resolve(const QString& reference, const QString& device, const QString& path) {
    return Resolve(reference, device, Read(path));
}

Resolved Resolve(const QString& reference, const QString& device, const Contents& contents) {
    if (!contents.error.isEmpty()) {
        return {std::nullopt, QStringLiteral("the history cannot be read: %1").arg(contents.error)};
    }
    const QList<Entry> entries = NewestFirst(contents.entries, device);
    if (reference == kBeforeLastSave) {
        for (const Entry& entry : entries) {
            if (entry.kind == Kind::Saved && entry.before) {
                return {entry.before, {}};
            }
        }
        return {std::nullopt, QStringLiteral("the history holds no save to %1").arg(device)};
    }
    const int n = reference.mid(1).toInt();
    if (n < 1 || n > entries.size()) {
        return {std::nullopt, QStringLiteral("the history holds %1 entries for %2, not %3")
                                  .arg(entries.size())
                                  .arg(device, reference)};
    }
    return {entries[n - 1].settings, {}};
}

} // namespace history
