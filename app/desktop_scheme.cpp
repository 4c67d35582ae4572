/*
 * Holds the logic shared by every platform: the bounded wait for the first reading, the
 * portal-setting filter, and the two signals. settle() emits changed() only for a new known
 * scheme, and finishAnswer() emits answered() at most once, which lets the wait end early.
 */
#include "desktop_scheme.h"

#include "colour_scheme.h"

#include <QEventLoop>
#include <QTimer>

void DesktopScheme::waitForAnswer(int budgetMs) {
    // The budget counts from construction: with a 3000 ms budget and 1200 ms already elapsed, it
    // waits at most 1800 ms.
    const qint64 left = budgetMs - m_clock.elapsed();
    if (m_answered || left <= 0) {
        return;
    }
    QEventLoop loop;
    connect(this, &DesktopScheme::answered, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::milliseconds(left), &loop, &QEventLoop::quit);
    loop.exec();
}

void DesktopScheme::takePortalSetting(const QString& group, const QString& key,
                                      const QVariant& value) {
    if (group != QLatin1String("org.freedesktop.appearance") ||
        key != QLatin1String("color-scheme")) {
        return;
    }
    bool ok = false;
    const quint32 number = value.toUInt(&ok);
    settle(ok ? std::optional(SchemeFromPortal(number)) : std::nullopt);
}

void DesktopScheme::settle(std::optional<ColourScheme> scheme) {
    if (scheme && scheme != m_preference) {
        m_preference = scheme;
        emit changed(*scheme);
    }
}

void DesktopScheme::finishAnswer() {
    if (!m_answered) {
        m_answered = true;
        emit answered();
    }
}
