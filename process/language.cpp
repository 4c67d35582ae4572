#include "language.h"

#include "say.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <mutex>
#include <string_view>
#include <utility>

namespace language {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// The direction a language is written in, which Qt asks of the catalogues as one is installed:
// each of ours answers it ("LTR"), so that Qt's own catalogue is not read for it at start.
constexpr const char* kWritingDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

std::string lookUp(const char* context, const char* source, int count) {
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

// "de-DE" and "de_DE" name the same language; a catalogue may be kept for the language alone.
QString catalogueFor(QString tag) {
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList have = Available();
    for (const QString& candidate : {tag, tag.section(QLatin1Char('_'), 0, 0)}) {
        for (const QString& one : have) {
            if (one.compare(candidate, Qt::CaseInsensitive) == 0) {
                return one;
            }
        }
    }
    return {};
}

bool english(const QString& tag) {
    return tag == QLatin1String("C") || tag == QLatin1String("POSIX") ||
           tag.section(QLatin1Char('_'), 0, 0)
                   .section(QLatin1Char('-'), 0, 0)
                   .compare(QLatin1String("en"), Qt::CaseInsensitive) == 0;
}

// Whether the messages' locale is C (or POSIX), as LC_ALL, LC_MESSAGES and LANG say in that
// order: then LANGUAGE's list is not read, as gettext does not, so that a script's LC_ALL=C gets
// the texts as written whatever the desktop's languages.
bool messagesInC() {
#ifdef Q_OS_WIN
    return false;
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            const QString locale = value.section(QLatin1Char('.'), 0, 0);
            return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
        }
    }
    return true;
#endif
}

// Qt's own words (the file dialogs, the standard buttons, the boxes' menus) are asked for only
// when one of those opens, never at start: their catalogue is read then, not with the window.
// The catalogue is held by a translator of its own, never installed, so that reading it sends
// no language change to the window. The writing's direction is our catalogue's to say; Qt asks
// for it here only while this one is installed, before ours is.
class QtsOwnWords : public QTranslator {
  public:
    QtsOwnWords(QString path, QObject* parent) : QTranslator(parent), m_path(std::move(path)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (source && std::string_view(source) == kWritingDirection) {
            return {};
        }
        std::call_once(m_read, [this] {
            // Unreadable by then: Qt's words stay in English, as where there is no catalogue.
            static_cast<void>(m_catalogue.load(m_path));
        });
        return m_catalogue.translate(context, source, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

  private:
    const QString m_path;
    mutable std::once_flag m_read;
    mutable QTranslator m_catalogue;
};

} // namespace

void SayThroughQt() {
    words::UseLookup(&lookUp);
}

QStringList Available() {
    // The catalogues are built into the program: listed once, however often a language is sought.
    static const QStringList found = [] {
        QStringList languages{QStringLiteral("en")};
        // Without a name filter, which would build a regular expression for this one listing.
        for (const QString& file : QDir(kFolder).entryList(QDir::Files, QDir::Name)) {
            if (file.startsWith(QLatin1String("qtrv_")) && file.endsWith(QLatin1String(".qm"))) {
                languages << file.mid(5, file.size() - 8);
            }
        }
        return languages;
    }();
    return found;
}

QString Use(const QString& chosen, bool* found) {
    QString use;
    if (!chosen.isEmpty()) {
        use = english(chosen) ? QStringLiteral("en") : catalogueFor(chosen);
        if (found) {
            *found = !use.isEmpty();
        }
    } else if (!messagesInC()) {
        for (const QString& tag : QLocale::system().uiLanguages()) {
            if (english(tag)) {
                break;
            }
            if (!(use = catalogueFor(tag)).isEmpty()) {
                break;
            }
        }
    }
    // One language at a time: the catalogues in use before are let go, English included.
    static QTranslator* installed = nullptr;
    static QTranslator* qtsOwn = nullptr;
    for (QTranslator** held : {&installed, &qtsOwn}) {
        if (*held) {
            QCoreApplication::removeTranslator(*held);
            delete *held;
            *held = nullptr;
        }
    }
    words::UseLookup(nullptr);
    if (use.isEmpty() || use == QLatin1String("en")) {
        return QStringLiteral("en");
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(kFolder + QStringLiteral("/qtrv_") + use + QStringLiteral(".qm"))) {
        delete translator;
        return QStringLiteral("en");
    }
    // Qt's own words, where the system keeps Qt's catalogues (Debian's qt6-translations-l10n);
    // installed first, so that ours come first.
    const QString qtsPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                            QStringLiteral("/qtbase_") + use + QStringLiteral(".qm");
    if (QFile::exists(qtsPath)) {
        qtsOwn = new QtsOwnWords(qtsPath, QCoreApplication::instance());
        QCoreApplication::installTranslator(qtsOwn);
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    SayThroughQt();
    return use;
}

} // namespace language
