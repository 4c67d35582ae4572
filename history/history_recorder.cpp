#include "history_recorder.h"

#include "history_files.h"
#include "messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <deque>
#include <functional>

namespace history {

namespace {

const QString kBeforeLastSave = QStringLiteral("@before-last-save");

// Why a reference cannot be resolved when the history cannot be read.
QString unreadable(const QString& why) {
    //: Why a reference to the history cannot be resolved: %1 why the history cannot be read.
    return QCoreApplication::translate("History", "the history cannot be read: %1").arg(why);
}

// What `reference` names among the `count` entries of `device`: `nth(0)` its newest entry's
// settings, and `beforeLastSave` what it held before its newest save.
Resolved resolveAmong(const QString& reference, const QString& device, qsizetype count,
                      const std::function<TuningParameters(qsizetype)>& nth,
                      const std::optional<TuningParameters>& beforeLastSave) {
    if (reference == kBeforeLastSave) {
        if (beforeLastSave) {
            return {beforeLastSave, {}};
        }
        //: %1 the device.
        return {
            std::nullopt,
            QCoreApplication::translate("History", "the history holds no save to %1").arg(device)};
    }
    const int n = reference.mid(1).toInt();
    if (n < 1 || n > count) {
        const int held = static_cast<int>(count);
        //: %n the device's entries, %1 the device, %2 the reference asked for ("@7").
        const QString why = QCoreApplication::translate(
            "History", "the history holds %n entries for %1, not %2", nullptr, held);
        return {std::nullopt, why.arg(device, reference)};
    }
    return {nth(n - 1), {}};
}

} // namespace

Recorder::Recorder(QString program, QString path)
    : m_program(std::move(program)), m_path(std::move(path)) {}

void Recorder::setPath(const QString& path) {
    if (path != m_path) {
        m_path = path;
        m_newest.forget();
    }
}

QString Recorder::recordRead(const QString& device, int port, const TuningParameters& settings) {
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
    if (!entry.time.isValid()) {
        entry.time = QDateTime::currentDateTimeUtc();
    }
    entry.program = m_program;
    // Held alone from the look at the device's newest entry to the append: no other program's
    // entry comes between.
    files::LockedHistory held(m_path);
    QString error = held.error();
    if (error.isEmpty()) {
        m_newest.catchUp(held);
        if (entry.kind == Kind::Read) {
            if (const auto newest = m_newest.newest(held, entry.device);
                newest && *newest == entry.settings) {
                return {};
            }
        }
        files::FileState written;
        error = held.append(EntryLine(entry), &written);
        if (error.isEmpty()) {
            m_newest.appended(held, entry.device, entry.settings, written);
        } else {
            m_newest.forget();
        }
    }
    if (error.isEmpty() || m_said) {
        return {};
    }
    m_said = true;
    return QString::fromStdString(words::Say(texts::kHistoryNotKept, {error.toStdString()}));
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
    // The device's entries that may be among the newest kKept: where each came among all
    // entries, and its settings; and its newest save with what came before.
    std::deque<std::pair<qint64, TuningParameters>> own;
    std::optional<std::pair<qint64, TuningParameters>> lastSave;
    qint64 seen = 0;
    const QString error = files::ForEachLine(path, [&](const files::Line& line) {
        const auto entry = line.overlong ? std::nullopt : ParseEntry(line.text);
        if (!entry) {
            return;
        }
        const qint64 at = seen++;
        if (entry->device == device) {
            own.emplace_back(at, entry->settings);
            if (entry->kind == Kind::Saved && entry->before) {
                lastSave.emplace(at, *entry->before);
            }
        }
        while (!own.empty() && own.front().first < seen - kKept) {
            own.pop_front();
        }
    });
    if (!error.isEmpty()) {
        return {std::nullopt, unreadable(error)};
    }
    const qint64 firstKept = seen - kKept;
    return resolveAmong(
        reference, device, static_cast<qsizetype>(own.size()),
        [&](qsizetype i) { return own[own.size() - 1 - static_cast<std::size_t>(i)].second; },
        lastSave && lastSave->first >= firstKept ? std::optional(lastSave->second) : std::nullopt);
}

Resolved Resolve(const QString& reference, const QString& device, const Contents& contents) {
    if (!contents.error.isEmpty()) {
        return {std::nullopt, unreadable(contents.error)};
    }
    const QList<Entry> entries = NewestFirst(contents.entries, device);
    std::optional<TuningParameters> beforeLastSave;
    for (const Entry& entry : entries) {
        if (entry.kind == Kind::Saved && entry.before) {
            beforeLastSave = entry.before;
            break;
        }
    }
    return resolveAmong(
        reference, device, entries.size(), [&](qsizetype i) { return entries[i].settings; },
        beforeLastSave);
}

} // namespace history
