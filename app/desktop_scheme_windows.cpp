// Windows: the user's "app mode" in the registry, read again when Windows says it changed.
#include "colour_scheme.h"
#include "desktop_scheme.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

#include <windows.h>

#include <cwchar>
#include <functional>
#include <utility>

namespace {

std::optional<ColourScheme> appMode() {
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                       "Themes\\Personalize"),
        QSettings::NativeFormat);
    return SchemeFromAppsUseLightTheme(personalize.value(QStringLiteral("AppsUseLightTheme")));
}

} // namespace

// Windows sends every top-level window WM_SETTINGCHANGE with "ImmersiveColorSet" when the
// user's colours change, light and dark among them. A native event filter hears it whatever Qt
// itself makes of it (Qt 6.4 follows dark mode only when asked to, -platform windows:darkmode=2).
class ColourSetNews : public QAbstractNativeEventFilter {
  public:
    explicit ColourSetNews(std::function<void()> reread) : m_reread(std::move(reread)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"ImmersiveColorSet") == 0) {
            m_reread();
        }
        return false;
    }

  private:
    std::function<void()> m_reread;
};

struct DesktopScheme::Reader {
    explicit Reader(std::function<void()> reread) : news(std::move(reread)) {
        QCoreApplication::instance()->installNativeEventFilter(&news);
    }
    ~Reader() { QCoreApplication::instance()->removeNativeEventFilter(&news); }

    ColourSetNews news;
};

DesktopScheme::~DesktopScheme() = default;

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent) {
    m_clock.start();
    // Read once the message is handled: the registry holds the new value by then.
    m_reader = std::make_unique<Reader>(
        [this] { QTimer::singleShot(0, this, [this] { settle(appMode()); }); });
    settle(appMode());
    finishAnswer();
}
