#include "window_tour.h"

#include "history_dialog.h"
#include "indicator_shape.h"
#include "messages.h"
#include "settings_file.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The shared messages without a place, which the status line shows whole.
const words::Text kWhole[] = {
    texts::kWaitingForReport, texts::kReportReceived, texts::kDisconnected, texts::kLinkLost,
    texts::kUnreadable,       texts::kDefaultLoaded,  texts::kSaveSent,     texts::kSaveNotSent,
    texts::kUndoNothing,      texts::kFileNotASave,   texts::kHistoryLoaded};

class Look {
  public:
    Look(QString shots, QString language, QList<Fit>* seen)
        : m_shots(std::move(shots)), m_language(std::move(language)), m_seen(seen) {
        if (!m_shots.isEmpty()) {
            QDir().mkpath(m_shots);
        }
    }

    // The texts of `root`, and its picture when it is named.
    void at(QWidget* root, const QString& picture) {
        *m_seen += TextsIn(root);
        if (!m_shots.isEmpty() && !picture.isEmpty()) {
            const QString path = m_shots + picture + '-' + m_language + ".png";
            QVERIFY2(root->grab().save(path), qPrintable(path));
        }
    }

    void status(const QTRV& window) {
        if (const auto misfit = StatusMisfit(window.tStatus)) {
            m_seen->append(*misfit);
        }
        *m_seen += TextsIn(window.tStatus);
    }

    // From now on every message the status line shows is looked at as it shows.
    void watch(const QTRV& window) {
        QObject::connect(&m_watch, &QTimer::timeout, [this, &window] {
            if (window.tStatus->message() != m_last) {
                m_last = window.tStatus->message();
                ++m_messages;
                status(window);
            }
        });
        m_watch.start(5);
    }
    // How many messages have shown, and the one showing, as the watch saw them.
    int messages() const { return m_messages; }
    const QString& last() const { return m_last; }

    // Runs `open`, which opens a modal dialog or a popup menu; it is looked at, then `close`d.
    void through(const QString& picture, const std::function<void()>& open,
                 const std::function<void(QWidget*)>& close) {
        QWidget* seen = nullptr;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* shown = QApplication::activePopupWidget();
            if (!shown) {
                shown = QApplication::activeModalWidget();
            }
            if (!shown || shown == seen) {
                return;
            }
            seen = shown;
            if (auto* menu = qobject_cast<QMenu*>(shown)) {
                m_seen->append(MenuFit(menu, menu->screen()->availableGeometry().width()));
            }
            at(shown, picture);
            close(shown);
        });
        poll.start(5);
        open();
        QVERIFY2(seen, qPrintable(picture));
    }

    // With the pictures, the room of every text: room-<language>.txt.
    void writeRoom() {
        if (m_shots.isEmpty()) {
            return;
        }
        QStringList room;
        for (const Fit& fit : std::as_const(*m_seen)) {
            room << fit.said() + (fit.fits() ? QString() : QStringLiteral("  DOES NOT FIT"));
        }
        room.removeDuplicates();
        room.sort();
        QFile file(m_shots + "room-" + m_language + ".txt");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(room.join('\n').toUtf8() + '\n');
    }

  private:
    QTimer m_watch;
    QString m_last;
    int m_messages = 0;
    QString m_shots;
    QString m_language;
    QList<Fit>* m_seen;
};

} // namespace

void NameControls(QTRV& window) {
    for (const auto& [name, control] : ControlsByName(window)) {
        control->setObjectName(name);
    }
}

void TourTheWindow(const QString& shots, const QString& language, QList<Fit>* seen) {
    WindowDriver d;
    QTRV& w = d.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    NameControls(w);
    w.aReadBack->setChecked(false); // remembered: as a user new to the window has it
    Look look(shots, language, seen);
    look.watch(w);
    look.at(&w, "window");
    look.through(
        "menu",
        [&] {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(3, 3),
                                         w.mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(&w, &rightClick);
        },
        [](QWidget* menu) { menu->close(); });

    QCOMPARE(d.connectLink(), QByteArray("R\r"));
    look.status(w);
    look.at(&w, "waiting");
    QVERIFY(d.controller().write(WindowDriver::typicalReport()));
    QVERIFY(QTest::qWaitFor([&] { return w.Shape1->fillColor() == QTRV::kGreen; },
                            WindowDriver::kPatience));
    look.status(w);
    look.at(&w, "connected");
    for (QLineEdit* box : {w.tAccel, w.tDecel, w.tTurn, w.tMax, w.tMin, w.tLFB}) {
        d.type(box, "50");
        look.status(w);
    }
    // Each switch shows its other caption; Default, the last, shows whatever it loads.
    for (QPushButton* button : {w.bTPS, w.bEbrk, w.bCalG, w.bDef}) {
        d.click(button);
        look.status(w);
        look.at(&w, QString());
    }
    look.at(&w, "changed");
    w.tStatus->setText(QString()); // a save is said once the history holds it
    d.click(w.bSave);
    QVERIFY(
        QTest::qWaitFor([&] { return !w.tStatus->message().isEmpty(); }, WindowDriver::kPatience));
    look.status(w);
    QCOMPARE(d.controller().read(WindowDriver::kPatience, 57).size(), 57);
    // Saves with the read-back: answered with what was sent, with other settings, and not at all.
    w.aReadBack->setChecked(true);
    for (int answer = 0; answer < 3; ++answer) {
        w.tStatus->setText(QString());
        QVERIFY(QTest::qWaitFor([&] { return look.last().isEmpty(); }, WindowDriver::kPatience));
        const int before = look.messages();
        d.click(w.bSave);
        const QByteArray sent = d.controller().read(WindowDriver::kPatience, 57);
        QCOMPARE(d.controller().read(WindowDriver::kPatience, 2), QByteArray("R\r"));
        if (answer < 2) {
            QVERIFY(d.controller().write(answer == 0 ? "P" + sent.mid(1)
                                                     : WindowDriver::typicalReport()));
        }
        // The save's words, then the read-back's.
        QVERIFY(QTest::qWaitFor([&] { return look.messages() >= before + 2; },
                                WindowDriver::kPatience));
    }
    w.aReadBack->setChecked(false);

    look.through(
        "history", [&] { w.aHistory->trigger(); },
        [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    d.type(w.tAccel, "120");
    look.through(
        "unsent", [&] { d.click(w.bOpen); },
        [](QWidget* box) {
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Discard)->click();
        });
    QVERIFY(!w.MSComm1->isOpen());
    look.status(w);

    for (const words::Text& text : kWhole) {
        w.tStatus->setText(QString::fromStdString(words::Say(text)));
        look.status(w);
    }
    for (int box = 0; box < 6; ++box) {
        const std::string caption = tunes::SettingCaption(box).toStdString();
        for (const words::Text& text : {texts::kSaveNotANumber, texts::kFileNotANumber}) {
            w.tStatus->setText(QString::fromStdString(words::Say(text, {caption})));
            look.status(w);
        }
    }

    QVERIFY(d.connectWithReport(WindowDriver::typicalReport()));
    d.controller().pullCable();
    QVERIFY(QTest::qWaitFor([&] { return !w.MSComm1->isOpen(); }, WindowDriver::kPatience));
    look.status(w);
    look.at(&w, "lost");
    look.writeRoom();
}
