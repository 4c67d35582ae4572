#include "spoken_language.h"

#include "language.h"

#include <cstdio>

void SpeakLanguage(const QString& chosen) {
    bool found = true;
    language::Use(chosen, &found);
    if (!found) {
        //: %1 the language asked for with --lang.
        const QString notice =
            QCoreApplication::translate("qtrv", "qtrv: no translation for %1; English is used.")
                .arg(chosen);
        std::fputs((notice + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
}

WordsBeforeWindow::WordsBeforeWindow(const QString& chosen) {
    if (QCoreApplication::instance() == nullptr) {
        m_application.emplace(m_count, m_arguments);
    }
    SpeakLanguage(chosen);
}
