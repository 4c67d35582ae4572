// Editing the settings in the window, and Save, the one action that sends them.
#include "qtrv.h"

#include "controller_conversation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These captions also hold the switches' state. bTPS_Click and bEbrk_Click compare against the
// clear captions, so changing a text here changes how a click reads it.
const QString kTpsNormal = QStringLiteral("TPS = Normal");
const QString kTpsReverse = QStringLiteral("TPS = Reverse");
const QString kEbrakeOn = QStringLiteral("Ebrake Cut = On");
const QString kEbrakeOff = QStringLiteral("Ebrake Cut = Off");

} // namespace

// limitedBoxTexts puts box i into slot i of the texts Save sends, so this list must follow the
// save command's field order. The first three boxes use the drive range, the last three the output
// range.
QList<QTRV::PercentBox> QTRV::percentBoxes() const {
    return {{tAccel, lAccel, kDriveRange}, {tDecel, lDecel, kDriveRange},
            {tTurn, lTurn, kDriveRange},   {tMax, lMax, kOutputRange},
            {tMin, lMin, kOutputRange},    {tLFB, Label2, kOutputRange}};
}

// textChanged also fires on setText from code, so Default and limit write-backs set a "Changed"
// message until a later status text replaces it.
void QTRV::connectEditing() {
    connect(tAccel, &QLineEdit::textChanged, this, &QTRV::tAccel_Change);
    connect(tDecel, &QLineEdit::textChanged, this, &QTRV::tDecel_Change);
    connect(tTurn, &QLineEdit::textChanged, this, &QTRV::tTurn_Change);
    connect(tMax, &QLineEdit::textChanged, this, &QTRV::tMax_Change);
    connect(tMin, &QLineEdit::textChanged, this, &QTRV::tMin_Change);
    connect(tLFB, &QLineEdit::textChanged, this, &QTRV::tLFB_Change);
    connect(bTPS, &QPushButton::clicked, this, &QTRV::bTPS_Click);
    connect(bEbrk, &QPushButton::clicked, this, &QTRV::bEbrk_Click);
    connect(bCalG, &QPushButton::clicked, this, &QTRV::bCalG_Click);
    connect(bDef, &QPushButton::clicked, this, &QTRV::bDef_Click);
    connect(bSave, &QPushButton::clicked, this, &QTRV::bSave_Click);
}

void QTRV::tAccel_Change() {
    tStatus->setText(QStringLiteral("Accel Changed, save required."));
}

void QTRV::tDecel_Change() {
    tStatus->setText(QStringLiteral("Decel Changed, save required."));
}

void QTRV::tTurn_Change() {
    tStatus->setText(QStringLiteral("Turning Changed, save required."));
}

void QTRV::tMax_Change() {
    tStatus->setText(QStringLiteral("Maximum Changed, save required."));
}

void QTRV::tMin_Change() {
    tStatus->setText(QStringLiteral("Minimum Changed, save required."));
}

void QTRV::tLFB_Change() {
    tStatus->setText(QStringLiteral("LFB Threshold Changed, save required."));
}

// The two switch buttons show the switches of the record.
void QTRV::showSwitchCaptions() {
    bTPS->setText(m_parameters.TpsReverse ? kTpsReverse : kTpsNormal);
    bEbrk->setText(m_parameters.EbrakeCutOff ? kEbrakeOff : kEbrakeOn);
}

// The switch is read from its caption: anything but the clear caption counts as set.
void QTRV::bTPS_Click() {
    // With "TPS = Normal" shown, a click shows Reverse and sets TpsReverse true. Any other caption
    // goes back to Normal with false.
    const bool wasClear = bTPS->text() == kTpsNormal;
    bTPS->setText(wasClear ? kTpsReverse : kTpsNormal);
    m_parameters.TpsReverse = wasClear;
    tStatus->setText(QStringLiteral("TPS Changed, save required."));
}

void QTRV::bEbrk_Click() {
    const bool wasClear = bEbrk->text() == kEbrakeOn;
    bEbrk->setText(wasClear ? kEbrakeOff : kEbrakeOn);
    m_parameters.EbrakeCutOff = wasClear;
    tStatus->setText(QStringLiteral("Ebrake Changed, save required."));
}

void QTRV::bCalG_Click() {
    // The button stays disabled after the request, so calibration cannot be withdrawn here.
    // Default clears the flag without enabling the button again.
    bCalG->setEnabled(false);
    m_parameters.CalibrateG = true;
    tStatus->setText(QStringLiteral("G-Sensor changed, save required."));
}

void QTRV::bDef_Click() {
    // The values follow the boxes' order below: 100 for accel, decel, turn and max, 0 for min and
    // 33 for the LFB threshold.
    const QString defaults[] = {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                QStringLiteral("100"), QStringLiteral("0"),   QStringLiteral("33")};
    const QList<QLineEdit*> boxes{tAccel, tDecel, tTurn, tMax, tMin, tLFB};
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(defaults[i]);
    }
    m_parameters.TpsReverse = false;
    m_parameters.EbrakeCutOff = false;
    showSwitchCaptions();
    m_parameters.CalibrateG = false; // bCalG keeps its enabled state
    tStatus->setText(QStringLiteral("Default loaded, save required."));
}

std::optional<BoxTexts> QTRV::limitedBoxTexts(const QString& refusal) {
    BoxTexts texts;
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const PercentBox& p = boxes[i];
        // A refused text stops the loop. A limited text is written back into the box, so the box
        // shows exactly what is sent.
        const LimitedText limited = LimitBoxText(p.box->text().toStdString(), p.range);
        if (!limited.usable) {
            // Boxes before this one keep the limits already written into them.
            tStatus->setText(refusal.arg(p.caption->text()));
            p.box->setFocus();
            return std::nullopt;
        }
        if (limited.text) {
            p.box->setText(QString::fromStdString(*limited.text));
        }
        texts[static_cast<std::size_t>(i)] = p.box->text().toStdString();
    }
    return texts;
}

void QTRV::bSave_Click() {
    const auto texts = limitedBoxTexts(QStringLiteral("Save not sent: %1 is not a number."));
    if (!texts) {
        return;
    }
    const auto command = SaveCommand(*texts, m_parameters);
    // A missing command and a port that refuses the bytes get the same message. noteSaved and
    // recordSaved run only once the bytes went out.
    if (!command || !m_conversation->sendSave(*command)) {
        tStatus->setText(QStringLiteral("Save did not go out: the port did not take it."));
        return;
    }
    tStatus->setText(QStringLiteral("Save was successful!"));
    noteSaved(*command);
    recordSaved(*command); // the tune history, and the read-back when it is asked for
}
