// The window's reactions, and the one place where its parts are wired together.
#include "qtrv.h"

#include "controller_link.h"
#include "indicator_shape.h"
#include "messages.h"
#include "port_chooser.h"
#include "port_watcher.h"
#include "said.h"
#include "settings_files.h"
#include "settings_form.h"
#include "tune_recorder.h"
#include "unsent_marks.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QTRV::QTRV(PortCatalogue catalogue, QWidget* parent) : QWidget(parent) {
    createControls();
    createParts(std::move(catalogue));
    wireParts();
    Form_Load();
}

QTRV::~QTRV() {
    m_history->flush(); // the tune history loses nothing at the end
}

void QTRV::createParts(PortCatalogue catalogue) {
    m_link = new ControllerLink(catalogue, tStatus, this);
    MSComm1 = m_link->port();
    m_form = new SettingsForm({{tAccel, tDecel, tTurn, tMax, tMin, tLFB}, bTPS, bEbrk, bCalG, bDef},
                              tStatus, this);
    m_unsent = new UnsentMarks({tAccel, tDecel, tTurn, tMax, tMin, tLFB, bTPS, bEbrk, bCalG}, this);
    m_ports = new PortChooser(pCPort, std::move(catalogue), this);
    m_files = new SettingsFiles(this, bDef, tStatus);
    aLoadSettings = m_files->loadAction();
    aSaveSettings = m_files->saveAction();
    m_history = new TuneRecorder(this, tStatus, kReadBackPauseMs, kReadBackAnswerMs);
    aHistory = m_history->historyAction();
    aUndoSave = m_history->undoAction();
    aReadBack = m_history->readBackAction();
}

void QTRV::wireParts() {
    // The link, as the conversation hears the port: it reads each arrival and hands on every
    // whole report first, and tells of a loss only once it has forgotten the unfinished report,
    // so the window never shows a lost link and then a report or a half report from it.
    connect(m_link, &ControllerLink::linkLost, this, &QTRV::MSComm1_OnComm);
    connect(m_link, &ControllerLink::reportReceived, this, &QTRV::HandleInput);
    connect(m_link, &ControllerLink::unreadableReceived, this,
            [this] { tStatus->setText(Said(texts::kUnreadable)); });
    connect(m_link, &ControllerLink::wireLogStopped, this, [this](const QString& reason) {
        tStatus->setText(Said(texts::kWireLogStopped, reason));
    });
    connect(m_ports, &PortChooser::catalogueChanged, MSComm1, &SerialLink::setCatalogue);

    // The controls' reactions.
    connect(bOpen, &QPushButton::clicked, this, &QTRV::bOpen_Click);
    connect(bExit, &QPushButton::clicked, this, &QTRV::bExit_Click);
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

    // Settings files and the tune history, from the context menu.
    connect(m_files, &SettingsFiles::loadChosen, this, &QTRV::loadSettingsFile);
    connect(m_files, &SettingsFiles::saveChosen, this, &QTRV::saveSettingsFile);
    connect(aHistory, &QAction::triggered, this, &QTRV::showHistory);
    connect(aUndoSave, &QAction::triggered, this, &QTRV::undoLastSave);
    connect(m_history, &TuneRecorder::readBackDue, this, [this] {
        // Asked as Connect asks: what waited before the request is never its answer. A request
        // the port does not take shows as a lost link, through MSComm1_OnComm.
        if (m_link->isOpen()) {
            m_history->readBackSent(m_link->requestReport());
        }
    });
}

const TuningParameters& QTRV::parameters() const {
    return m_form->parameters();
}

bool QTRV::hasUnsentChanges() const {
    return m_unsent->differ(m_form->wouldSend());
}

history::BackgroundRecorder& QTRV::tuneHistory() {
    return m_history->recorder();
}

void QTRV::useWireLog(WireLog* log) {
    m_link->useWireLog(log);
}

void QTRV::watchPorts() {
    if (!m_ports->isWatching()) {
        watchPorts(new PortWatcher(MSComm1->catalogue()));
    }
}

void QTRV::watchPorts(PortWatcher* watcher) {
    m_ports->watch(watcher);
}

void QTRV::Form_Load() {
    tStatus->setText(QString());
    Shape1->setFillColor(kRed);
    bOpen->setEnabled(false);
    m_form->clearCalibration();
    m_ports->start();
    // An adapter whose driver failed lists no port: the user would look for it in vain.
    if (const QString problem = m_ports->adapterProblem(); !problem.isEmpty()) {
        tStatus->setText(problem);
    }
    bOpen->setEnabled(true);
}

void QTRV::bOpen_Click() {
    if (m_link->isOpen()) {
        // The link may be lost while the user answers; then there is nothing left to close.
        if (settleUnsentChanges(Said(texts::kSaveBeforeDisconnecting)) && m_link->isOpen()) {
            disconnectLink();
        }
    } else {
        connectLink();
    }
}

void QTRV::connectLink() {
    if (!m_link->open(pCPort->currentText())) {
        return; // nothing else changes: the link stays down and the user can pick another port
    }
    m_ports->userConnected();
    m_ports->setHeldDevice(MSComm1->chosenDevice()->path);
    showLook(LinkLook::AwaitingReport);
    tStatus->setText(Said(texts::kWaitingForReport));
    // A request the port does not take shows as a lost link, through MSComm1_OnComm.
    m_link->requestReport();
}

void QTRV::disconnectLink() {
    m_link->close();
    m_ports->setHeldDevice({});
    showLinkDown();
    tStatus->setText(Said(texts::kDisconnected));
}

void QTRV::showLinkDown() {
    m_link->forgetUnfinished();
    m_history->linkDown();
    showLook(LinkLook::Disconnected);
}

void QTRV::showLook(LinkLook look) {
    Shape1->setFillColor(look == LinkLook::Disconnected     ? kRed
                         : look == LinkLook::AwaitingReport ? kYellow
                                                            : kGreen);
    bOpen->setText(look == LinkLook::Disconnected ? Said(texts::kConnect)
                                                  : Said(texts::kDisconnect));
    m_form->setEnabled(look == LinkLook::Connected);
    bSave->setEnabled(look == LinkLook::Connected);
    bExit->setEnabled(true);
}

void QTRV::MSComm1_OnComm() {
    // Only the link's loss reaches the window: a Receive was read by the conversation, which
    // handed on each whole line. The port is closed already; show it, once.
    showLinkDown();
    tStatus->setText(Said(texts::kLinkLost));
    m_ports->heldDeviceLost();
}

void QTRV::HandleInput(const TuningParameters& report) {
    // Taken before the boxes show the report, so no box is marked on the way.
    m_unsent->noteHeld(SaveFieldsOf(report));
    // Each text set here runs that box's change reaction at once, before the next box: in the
    // order tAccel, tDecel, tTurn, tMax, tMin, tLFB.
    m_form->show(report);
    showLook(LinkLook::Connected);
    tStatus->setText(Said(texts::kReportReceived));
    // The tune history; a read-back's result takes the status line.
    m_history->takenIn(m_link->device(), m_link->portNumber(), report);
}

void QTRV::bExit_Click() {
    if (!settleUnsentChanges(Said(texts::kSaveBeforeClosing))) {
        return;
    }
    m_link->close();
    close();
    QCoreApplication::quit();
}

void QTRV::closeEvent(QCloseEvent* event) {
    // Only a close by the window system (title bar, Alt+F4) asks. Exit has asked already and
    // closed the port; an end of the program (a signal, quit) closes without asking.
    if (event->spontaneous() && !settleUnsentChanges(Said(texts::kSaveBeforeClosing))) {
        event->ignore();
        return;
    }
    m_link->close(); // what was written still goes out first
    event->accept();
}
