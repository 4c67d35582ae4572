// Every text of the window reads in both colour schemes: at least 4.5:1 against what it is drawn
// on (WCAG's contrast ratio), for the palette's pairs and for the window's own controls as they
// stand, the status line among them; the indicator's colours, which carry no words, stand out
// at 3:1 as a control's edges must.
#include "contrast.h"
#include "indicator_shape.h"
#include "qtrv.h"
#include "scheme_palette.h"
#include "status_line.h"
#include "window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(ColourScheme)

class TestSchemeContrast : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void paletteTextReads_data();
    void paletteTextReads();
    void windowTextReads_data();
    void windowTextReads();
    void indicatorStandsOut_data();
    void indicatorStandsOut();

  private:
    std::unique_ptr<SchemeLook> m_look;
    std::unique_ptr<QTRV> m_window;
};

namespace {

constexpr double kText = 4.5;
constexpr double kEdge = 3.0;

double ratio(const QColor& one, const QColor& other) {
    return ContrastRatio(RelativeLuminance(one.red(), one.green(), one.blue()),
                         RelativeLuminance(other.red(), other.green(), other.blue()));
}

QByteArray said(double measured, const QColor& one, const QColor& other) {
    return QStringLiteral("%1:1, %2 on %3")
        .arg(measured, 0, 'f', 2)
        .arg(one.name(), other.name())
        .toUtf8();
}

void addForBothSchemes(const char* name, const std::function<void(QTestData&)>& columns) {
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        QTestData& row =
            QTest::addRow("%s: %s", scheme == ColourScheme::Dark ? "dark" : "light", name);
        row << scheme;
        columns(row);
    }
}

} // namespace

void TestSchemeContrast::initTestCase() {
    m_look = std::make_unique<SchemeLook>(); // before anything else changes the palette
    m_window = std::make_unique<QTRV>(PortCatalogue{});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSchemeContrast::cleanupTestCase() {
    m_window.reset();
    m_look->show(ColourScheme::Light);
}

void TestSchemeContrast::paletteTextReads_data() {
    QTest::addColumn<ColourScheme>("scheme");
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");
    struct Pair {
        const char* name;
        QPalette::ColorGroup group;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    const Pair pairs[] = {
        {"text on window", QPalette::Active, QPalette::WindowText, QPalette::Window},
        {"text on window, inactive", QPalette::Inactive, QPalette::WindowText, QPalette::Window},
        {"button text on button", QPalette::Active, QPalette::ButtonText, QPalette::Button},
        {"text on base", QPalette::Active, QPalette::Text, QPalette::Base},
        {"text on alternate base", QPalette::Active, QPalette::Text, QPalette::AlternateBase},
        {"highlighted text on highlight", QPalette::Active, QPalette::HighlightedText,
         QPalette::Highlight},
        {"highlighted text on highlight, inactive", QPalette::Inactive, QPalette::HighlightedText,
         QPalette::Highlight},
        {"tooltip text on tooltip", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const Pair& pair : pairs) {
        addForBothSchemes(pair.name, [&pair](QTestData& row) {
            row << pair.group << pair.text << pair.background;
        });
    }
}

void TestSchemeContrast::paletteTextReads() {
    QFETCH(ColourScheme, scheme);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    QVERIFY(m_look->show(scheme));
    const QPalette palette = QApplication::palette();
    const QColor fore = palette.color(group, text);
    const QColor back = palette.color(group, background);
    const double measured = ratio(fore, back);
    QVERIFY2(measured >= kText, said(measured, fore, back).constData());
}

void TestSchemeContrast::windowTextReads_data() {
    QTest::addColumn<ColourScheme>("scheme");
    QTest::addColumn<QString>("control");
    for (const char* name : {"tStatus", "tTitle", "tCPort", "lAccel", "Label2", "Label1", "tLogo",
                             "pCPort", "bOpen", "bSave", "bExit", "tAccel", "tLFB"}) {
        addForBothSchemes(name, [name](QTestData& row) { row << QString::fromLatin1(name); });
    }
}

void TestSchemeContrast::windowTextReads() {
    QFETCH(ColourScheme, scheme);
    QFETCH(QString, control);
    QVERIFY(m_look->show(scheme));
    QWidget* widget = ControlsByName(*m_window)[control];
    QVERIFY(widget);
    // What the control itself draws with, in its own state: a control that takes nothing just
    // now (Save before a report) is held to it too once it takes input again.
    const QPalette palette = widget->palette();
    const QColor fore = palette.color(QPalette::Active, widget->foregroundRole());
    const QColor back = palette.color(QPalette::Active, widget->backgroundRole());
    const double measured = ratio(fore, back);
    QVERIFY2(measured >= kText, said(measured, fore, back).constData());
}

void TestSchemeContrast::indicatorStandsOut_data() {
    QTest::addColumn<ColourScheme>("scheme");
    QTest::addColumn<quint32>("fill");
    addForBothSchemes("red", [](QTestData& row) { row << QTRV::kRed; });
    addForBothSchemes("yellow", [](QTestData& row) { row << QTRV::kYellow; });
    addForBothSchemes("green", [](QTestData& row) { row << QTRV::kGreen; });
}

void TestSchemeContrast::indicatorStandsOut() {
    QFETCH(ColourScheme, scheme);
    QFETCH(quint32, fill);
    QVERIFY(m_look->show(scheme));
    m_window->Shape1->setFillColor(fill);
    // What shows: the shape's own pixels and the window's around it.
    const QImage shape = m_window->Shape1->grab().toImage();
    const QColor inside = shape.pixelColor(shape.width() / 2, shape.height() / 2);
    const QColor edge = shape.pixelColor(0, shape.height() / 2);
    const QColor window = m_window->palette().color(QPalette::Active, QPalette::Window);
    // The fill stands out from the window by itself, or the outline does from both.
    const double byFill = ratio(inside, window);
    const double byOutline = std::min(ratio(edge, window), ratio(edge, inside));
    QVERIFY2(
        std::max(byFill, byOutline) >= kEdge,
        (said(byFill, inside, window) + ", outline " + said(byOutline, edge, window)).constData());
}

QTEST_MAIN(TestSchemeContrast)
#include "test_scheme_contrast.moc"
