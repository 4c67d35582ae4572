#include "window_scheme.h"

WindowScheme::WindowScheme(ThemeChoice choice, QObject* parent)
    : QObject(parent), m_choice(choice) {
    if (choice == ThemeChoice::System) {
        m_desktop = std::make_unique<DesktopScheme>();
    }
}

void WindowScheme::settle() {
    if (!m_desktop) {
        show(std::nullopt);
        return;
    }
    m_desktop->waitForAnswer(kWaitBeforeShowMs);
    show(m_desktop->preference());
    connect(m_desktop.get(), &DesktopScheme::changed, this,
            [this](ColourScheme scheme) { show(scheme); });
}

void WindowScheme::show(std::optional<ColourScheme> desktop) {
    m_look.show(ChosenScheme(m_choice, desktop));
}
