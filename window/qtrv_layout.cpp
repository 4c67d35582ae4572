// The window's controls and where they stand.
#include "messages.h"
#include "qtrv.h"
#include "said.h"

#include "desktop_keys.h"
#include "indicator_shape.h"
#include "settings_file.h"
#include "tune_settings.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kMakerAddress = QStringLiteral("qtrv.example");
const QString kSupportAddress = QStringLiteral("help@qtrv.example");
constexpr int kClientWidthTwips = 5370;
constexpr int kClientHeightTwips = 6540;

// Positions and sizes are kept in twips, 1/1440 inch: 15 make one pixel at 96 dots per inch.
int pixels(int twips) {
    return qRound(twips / 15.0);
}

// The faces the window was drawn with, each followed by the libre faces that stand in for it
// where it is missing: a metric-compatible sans for Arial and a bold script for the decorative
// Magneto. Only the faces this system has are named: for each missing face named before the
// one it has, Qt would sort every font of the system for fallbacks (fontconfig's FcFontSort),
// about a millisecond of the window's start each time.
QFont boldFont(const QString& family, qreal points) {
    static const QHash<QString, QStringList> standIns{
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Magneto"),
         {QStringLiteral("Dancing Script"), QStringLiteral("URW Chancery L"),
          QStringLiteral("Z003")}}};
    static const QStringList installed = QFontDatabase::families();
    const QStringList named = QStringList{family} + standIns.value(family);
    QStringList present;
    for (const QString& face : named) {
        if (installed.contains(face, Qt::CaseInsensitive)) {
            present << face;
        }
    }
    QFont font;
    font.setFamilies(present.isEmpty() ? named : present);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A control takes the window's font, which most of them use, unless it has one of its own.
void place(QWidget* control, int left, int top, int width, int height, const QFont& font) {
    control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    if (font != control->font()) {
        control->setFont(font);
    }
}

QLabel* label(QWidget* parent, const QString& caption, Qt::Alignment align) {
    auto* control = new QLabel(caption, parent);
    control->setAlignment(align | Qt::AlignTop);
    control->setWordWrap(true);
    return control;
}

QLineEdit* textBox(QWidget* parent, bool enabled) {
    auto* control = new QLineEdit(parent);
    control->setAlignment(Qt::AlignCenter);
    control->setEnabled(enabled);
    return control;
}

QPushButton* button(QWidget* parent, const QString& caption, bool enabled) {
    auto* control = new QPushButton(caption, parent);
    control->setAutoDefault(false);
    control->setDefault(false);
    control->setEnabled(enabled);
    return control;
}

} // namespace

void QTRV::createControls() {
    setWindowTitle(QStringLiteral("www.") + kMakerAddress);
    setFixedSize(pixels(kClientWidthTwips), pixels(kClientHeightTwips));
    // A window of fixed size offers no maximise button (Qt's own Wayland title bar would show
    // one that does nothing).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const QFont arial975 = boldFont(QStringLiteral("Arial"), 9.75);
    const QFont arial825 = boldFont(QStringLiteral("Arial"), 8.25);
    const Qt::Alignment centre = Qt::AlignHCenter;
    // Set before any control is made: no control is first laid out in the toolkit's default face
    // (which would be loaded for nothing) and then again in its own.
    setFont(arial975);

    tLogo = label(this, kMakerAddress, centre);
    place(tLogo, 120, 240, 2655, 495, boldFont(QStringLiteral("Magneto"), 15.75));
    // The window's title beside the maker's address.
    tTitle = label(this, Said(texts::kTitle), centre);
    place(tTitle, 2760, 360, 2535, 375, arial975);

    // The caption of the box that takes the serial port.
    tCPort = label(this, Said(texts::kComPort), centre);
    place(tCPort, 537, 1080, 1215, 330, arial975);
    pCPort = new QComboBox(this);
    place(pCPort, 1857, 1080, 735, 330, arial825); // before its text box is made, in this font
    pCPort->setEditable(true);
    pCPort->setInsertPolicy(QComboBox::NoInsert);
    bOpen = button(this, Said(texts::kConnect), true);
    place(bOpen, 2817, 1080, 1215, 330, arial825);
    Shape1 = new IndicatorShape(this);
    Shape1->setGeometry(pixels(4339), pixels(1080), pixels(495), pixels(330));

    lAccel = label(this, tunes::SettingCaption(0), centre);
    place(lAccel, 240, 1920, 1575, 255, arial975);
    tAccel = textBox(this, false);
    place(tAccel, 1920, 1920, 495, 285, arial975);
    lMin = label(this, tunes::SettingCaption(4), centre);
    place(lMin, 2880, 1920, 1455, 255, arial975);
    tMin = textBox(this, false);
    place(tMin, 4440, 1920, 495, 285, arial975);

    lDecel = label(this, tunes::SettingCaption(1), centre);
    place(lDecel, 240, 2400, 1575, 255, arial975);
    tDecel = textBox(this, false);
    place(tDecel, 1920, 2400, 495, 285, arial975);
    lMax = label(this, tunes::SettingCaption(3), centre);
    place(lMax, 2880, 2400, 1455, 255, arial975);
    tMax = textBox(this, false);
    place(tMax, 4440, 2400, 495, 285, arial975);

    lTurn = label(this, tunes::SettingCaption(2), centre);
    place(lTurn, 240, 2880, 1575, 255, arial975);
    tTurn = textBox(this, false);
    place(tTurn, 1920, 2880, 495, 285, arial975);
    Label2 = label(this, tunes::SettingCaption(5), Qt::AlignLeft);
    place(Label2, 2880, 2880, 1455, 375, boldFont(QStringLiteral("MS Sans Serif"), 8.25));
    tLFB = textBox(this, true);
    place(tLFB, 4440, 2880, 495, 285, boldFont(QStringLiteral("Arial"), 9));

    bCalG = button(this, tunes::SettingCaption(kSettingsCount - 1), false);
    place(bCalG, 1800, 3360, 1815, 375, arial825);
    bTPS = button(this, QString::fromStdString(SwitchCaption(6, false)), false);
    place(bTPS, 600, 3840, 1815, 375, arial825);
    bEbrk = button(this, QString::fromStdString(SwitchCaption(7, false)), false);
    place(bEbrk, 3098, 3840, 1815, 375, arial825);
    // Loads the default tune into the boxes.
    bDef = button(this, Said(texts::kDefault), false);
    place(bDef, 720, 4320, 855, 375, arial825);
    // Sends the settings to QTRV.
    bSave = button(this, Said(texts::kSave), false);
    place(bSave, 2040, 4320, 975, 375, arial825);
    bExit = button(this, Said(texts::kExit), true);
    place(bExit, 3360, 4320, 975, 375, arial825);

    tStatus = new StatusLine(this);
    tStatus->setAlignment(centre | Qt::AlignTop);
    tStatus->setWordWrap(true);
    place(tStatus, 945, 4800, 3495, 495, arial975);
    // %1 the support's e-mail address.
    Label1 = label(this, Said(texts::kSupport, kSupportAddress), centre);
    place(Label1, 720, 5640, 3975, 615, boldFont(QStringLiteral("Magneto"), 12));

    // Screen readers name each box by the caption beside it.
    QLineEdit* const boxes[] = {tAccel, tDecel, tTurn, tMax, tMin, tLFB};
    for (int i = 0; i < kPercentCount; ++i) {
        boxes[i]->setAccessibleName(tunes::SettingCaption(i));
    }
    pCPort->setAccessibleName(tCPort->text());
    // The indicator says the link state in words; the status line is read as its message.
    //: What screen readers call the red, yellow or green light beside Connect.
    Shape1->setAccessibleName(tr("Link state"));
    // The link state of the light beside Connect, as screen readers say it.
    Shape1->setColorWords({{kRed, Said(texts::kLinkDisconnected)},
                           // The link state of the light beside Connect.
                           {kYellow, Said(texts::kLinkWaiting)},
                           // The link state of the light beside Connect.
                           {kGreen, Said(texts::kLinkConnected)}});
    //: What screen readers call the status line.
    tStatus->setAccessibleDescription(tr("Status"));

    const QList<QWidget*> keyboardOrder{tAccel, tDecel, tTurn, bSave, bTPS,   bEbrk, tMin,
                                        tMax,   bExit,  bCalG, bOpen, pCPort, tLFB,  bDef};
    for (qsizetype i = 1; i < keyboardOrder.size(); ++i) {
        setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);
    }
    bExit->setFocus(); // the first control of the order that is enabled at creation
    UseDesktopKeys(this, {bOpen, bCalG, bTPS, bEbrk, bDef, bSave, bExit});
}
