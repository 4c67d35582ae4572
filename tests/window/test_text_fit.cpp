// Every text the window shows fits its control, in every language the program speaks: the window
// keeps its size, so a translation too long for its control has to be shortened. The window is
// taken through what a user sees of it (its captions before and after Connect, each switch both
// ways, every status message that shows whole, the context menu, the unsent-changes question
// and the tune history). With QTRV_FIT_SHOTS=<folder> each is also written there as a PNG file.
#include "language.h"
#include "messages.h"
#include "say.h"
#include "status_line.h"
#include "text_fit.h"
#include "window_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

class TestTextFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void checkFindsMisfits_data();
    void checkFindsMisfits();
    void aLongCaptionInTheWindowIsFound_data();
    void aLongCaptionInTheWindowIsFound();
    void aStretchedCatalogueIsFound();
    void fits_data();
    void fits();

  private:
    QTemporaryDir m_home;
};

namespace {

QFont windowFont(qreal points) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// One control of `kind` in `root` showing `text`, `width` px wide (0: the text's own advance
// plus `slack`) and `height` px high.
QWidget* makeControl(QWidget* root, const QString& kind, const QString& text, int width, int slack,
                     int height) {
    QWidget* control = nullptr;
    if (kind == "button") {
        control = new QPushButton(text, root);
    } else if (kind == "label" || kind == "wrapped label") {
        auto* label = new QLabel(text, root);
        label->setWordWrap(kind == "wrapped label");
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        control = label;
    } else if (kind == "check box") {
        control = new QCheckBox(text, root);
    } else if (kind == "radio button") {
        control = new QRadioButton(text, root);
    } else if (kind == "group box") {
        control = new QGroupBox(text, root);
    } else if (kind == "combo box") {
        auto* box = new QComboBox(root);
        box->addItem(text);
        control = box;
    } else {
        control = new QLineEdit(text, root);
    }
    control->setFont(windowFont(8.25));
    control->setObjectName(QStringLiteral("fixture"));
    const int advance = QFontMetrics(control->font()).horizontalAdvance(text);
    control->setGeometry(0, 0, width > 0 ? width : advance + slack, height);
    return control;
}

// A catalogue that says every text twice over, as one too long everywhere would.
class Stretcher : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) + QLatin1Char(' ') + QString::fromUtf8(source);
    }
};

} // namespace

void TestTextFit::initTestCase() {
    // The tune history and the remembered choices of the windows made here stay here.
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
}

void TestTextFit::checkFindsMisfits_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width"); // 0: the text's advance plus slack
    QTest::addColumn<int>("slack");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("falls"); // "": fits; "short": too narrow; "low": too low
    auto row = [](const char* name, const char* kind, const QString& text, int width, int slack,
                  int height, const char* falls) {
        QTest::newRow(name) << QString(kind) << text << width << slack << height << QString(falls);
    };
    const QString turn = "Turning percentage value";
    const QString waiting =
        "Waiting for QTRV to respond... check your com port, its cable and the controller's power!";
    row("button with room", "button", "Save", 0, 12, 25, "");
    row("button without its margins", "button", "Save", 0, 2, 25, "short");
    row("button of a long caption", "button", "Connect to the controller", 81, 0, 22, "short");
    row("label with room", "label", "Com Port", 0, 1, 22, "");
    row("label a pixel short", "label", "Com Port", 0, -1, 22, "short");
    row("label one line too low", "label", "Com Port", 0, 4, 8, "low");
    row("wrapped label on its lines", "wrapped label", turn, 110, 0, 60, "");
    row("wrapped label one line high", "wrapped label", turn, 110, 0, 17, "low");
    row("wrapped label, a word wider than it", "wrapped label", turn, 40, 0, 200, "short");
    row("check box with room", "check box", "Show all devices", 0, 40, 22, "");
    row("check box without its indicator", "check box", "Show all devices", 0, 4, 22, "short");
    row("radio button with room", "radio button", "Reverse", 0, 40, 22, "");
    row("radio button without its indicator", "radio button", "Reverse", 0, 4, 22, "short");
    row("group box with room", "group box", "Connection", 0, 40, 60, "");
    row("group box title too long", "group box", "Connection", 0, -10, 60, "short");
    row("combo box with room", "combo box", "COM3", 0, 40, 22, "");
    row("combo box over its arrow", "combo box", "COM3", 0, 2, 22, "short");
    row("text box with room", "text box", "12345", 0, 12, 22, "");
    row("text box over its frame", "text box", "12345", 0, 1, 22, "short");
    // A menu's width is the screen's, a status message's size the status line's.
    row("menu narrower than the screen", "menu", "Tune history...", 300, 0, 0, "");
    row("menu wider than the screen", "menu",
        "Load a settings file from the disk into the window...", 150, 0, 0, "short");
    row("status message whole", "status", "Disconnected.", 233, 0, 33, "");
    row("status message cut short", "status", waiting, 233, 0, 33, "low");
}

void TestTextFit::checkFindsMisfits() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, slack);
    QFETCH(int, height);
    QFETCH(QString, falls);
    QList<Fit> found;
    QWidget root;
    root.resize(800, 400);
    QMenu menu;
    StatusLine line(&root);
    if (kind == "menu") {
        menu.addAction(text);
        menu.addAction(QStringLiteral("Undo"));
        if (const Fit fit = MenuFit(&menu, width); !fit.fits()) {
            found.append(fit);
        }
    } else if (kind == "status") {
        line.setFont(windowFont(9.75));
        line.setWordWrap(true);
        line.setGeometry(0, 0, width, height);
        line.setText(text);
        if (const auto misfit = StatusMisfit(&line)) {
            found.append(*misfit);
        }
    } else {
        makeControl(&root, kind, text, width, slack, height);
        found = MisfitsIn(&root);
    }
    QStringList said;
    for (const Fit& misfit : found) {
        said << misfit.said();
    }
    if (falls.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(said.join('\n')));
        return;
    }
    QVERIFY2(found.size() == 1, qPrintable(said.join('\n')));
    QCOMPARE(found[0].text, text);
    QCOMPARE(found[0].high, falls == "low");
    QVERIFY2(found[0].needs > found[0].has, qPrintable(said.join('\n')));
    QVERIFY(said[0].startsWith(QStringLiteral("%1 \"%2\" needs ").arg(found[0].control, text)));
}

void TestTextFit::aLongCaptionInTheWindowIsFound_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("button") << "bOpen"
                            << "Connect to the controller";
    QTest::newRow("one-line label") << "lAccel"
                                    << "Acceleration in per cent";
    QTest::newRow("title") << "tTitle"
                           << "Tuning Utility for the QTRV, version 2.0";
    QTest::newRow("switch") << "bEbrk"
                            << "Electric brake cut = On";
}

void TestTextFit::aLongCaptionInTheWindowIsFound() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    WindowDriver d;
    QTRV& w = d.window();
    NameControls(w);
    QVERIFY(MisfitsIn(&w).isEmpty());
    auto* control = w.findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else {
        qobject_cast<QPushButton*>(control)->setText(text);
    }
    const QList<Fit> found = MisfitsIn(&w);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].control, name);
    QCOMPARE(found[0].text, text);
}

void TestTextFit::aStretchedCatalogueIsFound() {
    // Installed as language::Use installs a catalogue, for tr() and for the shared texts.
    Stretcher stretcher;
    QCoreApplication::installTranslator(&stretcher);
    language::SayThroughQt();
    QList<Fit> seen;
    TourTheWindow(QString(), QStringLiteral("stretched"), &seen);
    words::UseLookup(nullptr);
    QCoreApplication::removeTranslator(&stretcher);
    const QString waiting = QString::fromUtf8(texts::kWaitingForReport.source);
    QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [&](const Fit& fit) {
        return !fit.fits() && fit.control == "tStatus" && fit.text == waiting + ' ' + waiting;
    }));
}

void TestTextFit::fits_data() {
    QTest::addColumn<QString>("language");
    // English first: a language chosen later would not take back the catalogue of one before.
    for (const QString& language : language::Available()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTextFit::fits() {
    QFETCH(QString, language);
    QCOMPARE(language::Use(language), language); // before the window is made, as the program does
    const QString shots = qEnvironmentVariable("QTRV_FIT_SHOTS");
    QList<Fit> seen;
    TourTheWindow(shots.isEmpty() ? QString() : shots + '/', language, &seen);
    QStringList said;
    for (const Fit& fit : std::as_const(seen)) {
        if (!fit.fits()) {
            said << language + ": " + fit.said();
        }
        if (const QChar missing = Unwritten(fit.text); !missing.isNull()) {
            said << QStringLiteral("%1: %2 \"%3\" cannot be measured: no font here writes %4")
                        .arg(language, fit.control, fit.text, missing);
        }
    }
    said.removeDuplicates();
    QVERIFY2(said.isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not fit or cannot be measured here:\n%2")
                            .arg(said.size())
                            .arg(said.join('\n'))));
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
