#include "bluetooth_serial.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace bluetooth {

namespace {

// BlueZ's files are small; a larger one is not read past this.
constexpr qint64 kMostRead = 64 * 1024;
// A Bluetooth name is at most 248 bytes; a longer text is cut.
constexpr qsizetype kLongestName = 248;

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(kMostRead));
}

// A value as BlueZ's key files write it: \s, \n, \t, \r and \\ stand for their characters.
QString unescaped(QStringView value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        text += next == u's'   ? QChar(u' ')
                : next == u'n' ? QChar(u'\n')
                : next == u't' ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                               : next;
    }
    return text;
}

// A name fit to show on one line: no control or format characters, blanks run together.
QString shown(const QString& name) {
    QString text;
    for (const QChar c : name) {
        text += c.isPrint() ? c : QChar(u' ');
    }
    return text.simplified().left(kLongestName);
}

// The first of `keys` that the [General] group of the key file at `path` gives a value.
QString generalValue(const QString& path, std::initializer_list<QStringView> keys) {
    const QString text = readText(path);
    QString found;
    qsizetype foundRank = qsizetype(keys.size());
    bool inGeneral = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inGeneral = line == u"[General]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGeneral || equals <= 0 || line.startsWith(u'#')) {
            continue;
        }
        const QStringView key = line.first(equals).trimmed();
        qsizetype rank = 0;
        for (const QStringView wanted : keys) {
            if (key == wanted) {
                break;
            }
            ++rank;
        }
        const QString value = shown(unescaped(line.sliced(equals + 1).trimmed()));
        if (rank < foundRank && !value.isEmpty()) {
            found = value;
            foundRank = rank;
        }
    }
    return found;
}

QString readLine(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(256)).trimmed() : QString();
}

} // namespace

QString NormalAddress(QStringView text) {
    static const QRegularExpression address(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    const QString trimmed = text.trimmed().toString();
    return address.match(trimmed).hasMatch() ? trimmed.toUpper() : QString();
}

QString KnownName(const QString& storage, const QString& address) {
    if (NormalAddress(address) != address || address.isEmpty()) {
        return {}; // never a path made of anything but an address
    }
    const QStringList adapters =
        QDir(storage).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // What the user paired with first, on any adapter; then what was only seen.
    for (const QString& adapter : adapters) {
        const QString name = generalValue(
            QStringLiteral("%1/%2/%3/info").arg(storage, adapter, address), {u"Alias", u"Name"});
        if (!name.isEmpty()) {
            return name;
        }
    }
    for (const QString& adapter : adapters) {
        const QString name =
            generalValue(QStringLiteral("%1/%2/cache/%3").arg(storage, adapter, address),
                         {u"Name", u"ShortName"});
        if (!name.isEmpty()) {
            return name;
        }
    }
    return {};
}

QString RfcommAddress(const QString& ttys, const QString& name) {
    return NormalAddress(readLine(QStringLiteral("%1/%2/address").arg(ttys, name)));
}

PortDevice DescribeRfcomm(const QString& ttys, const QString& name, const QString& storage) {
    PortDevice device{QStringLiteral("/dev/") + name, QString(), PortDevice::Kind::Bluetooth,
                      QString()};
    const QString address = RfcommAddress(ttys, name);
    const QString known = address.isEmpty() ? QString() : KnownName(storage, address);
    bool isNumber = false;
    const int channel = readLine(QStringLiteral("%1/%2/channel").arg(ttys, name)).toInt(&isNumber);
    QStringList parts{QStringLiteral("Bluetooth serial")};
    for (const QString& part : {known, address}) {
        if (!part.isEmpty()) {
            parts << part;
        }
    }
    if (isNumber && channel > 0) {
        parts << QStringLiteral("channel %1").arg(channel);
    }
    device.description = parts.join(QStringLiteral(", "));
    if (address.isEmpty()) {
        device.summary = QStringLiteral("Bluetooth serial %1").arg(name);
    } else if (known.isEmpty()) {
        device.summary = QStringLiteral("Bluetooth %1").arg(address);
    } else {
        device.summary = QStringLiteral("Bluetooth %1 (%2)").arg(known, address);
    }
    return device;
}

QString StableName(const QString& ttys, const QString& name) {
    const QString address = RfcommAddress(ttys, name);
    return address.isEmpty() ? QString() : QStringLiteral("Bluetooth ") + address;
}

} // namespace bluetooth
