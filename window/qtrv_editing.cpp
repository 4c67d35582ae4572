// The window's reactions to editing and saving, and to the context menu's settings files, history
// and undo: each asks the parts in turn.
#include "qtrv.h"

#include "controller_link.h"
#include "device_name.h"
#include "messages.h"
#include "port_resolver.h"
#include "said.h"
#include "settings_file.h"
#include "settings_files.h"
#include "settings_form.h"
#include "tune_recorder.h"
#include "unsent_marks.h"

#include <QComboBox>
#include <QPushButton>

void QTRV::tAccel_Change() {
    boxChanged(0);
}

void QTRV::tDecel_Change() {
    boxChanged(1);
}

void QTRV::tTurn_Change() {
    boxChanged(2);
}

void QTRV::tMax_Change() {
    boxChanged(3);
}

void QTRV::tMin_Change() {
    boxChanged(4);
}

void QTRV::tLFB_Change() {
    boxChanged(5);
}

// A box's change concerns that box alone: only its field is read again.
void QTRV::boxChanged(int box) {
    m_form->boxChanged(box);
    m_unsent->mark(box, m_form->wouldSend(box));
}

void QTRV::bTPS_Click() {
    m_form->flipTps();
    m_unsent->markAll(m_form->wouldSend());
}

void QTRV::bEbrk_Click() {
    m_form->flipEbrake();
    m_unsent->markAll(m_form->wouldSend());
}

void QTRV::bCalG_Click() {
    m_form->requestCalibration();
    m_unsent->markAll(m_form->wouldSend());
}

void QTRV::bDef_Click() {
    m_form->loadDefault();
    m_unsent->markAll(m_form->wouldSend());
}

void QTRV::bSave_Click() {
    save();
}

bool QTRV::save() {
    const auto fields = m_form->limitForSave(texts::kSaveNotANumber);
    if (!fields) {
        return false;
    }
    const auto save = MakeSave(*fields);
    // What the save replaces is kept on the disk before its bytes leave.
    m_history->beforeSave();
    if (!save || !m_link->sendSave(save->command)) {
        tStatus->setText(Said(texts::kSaveNotSent));
        return false;
    }
    // A switch change to check before riding is said with the save, compared with what the
    // controller held before it.
    const QString said = Said(texts::kSaveSent) + m_unsent->ridingCheck(*fields);
    m_unsent->noteHeld(*fields);
    m_unsent->markAll(m_form->wouldSend());
    // The tune history, which says the save once its entry is on the disk, and the read-back
    // when it is asked for.
    m_history->saved(m_link->device(), m_link->portNumber(), save->settings, said);
    return true;
}

bool QTRV::settleUnsentChanges(const QString& question) {
    // Only a window that shows the controller's settings can save them; a lost link never asks.
    const SaveFields now = m_form->wouldSend();
    if (!m_link->isOpen() || !bSave->isEnabled() || !m_unsent->differ(now)) {
        return true;
    }
    switch (m_unsent->ask(question, now, m_form->texts())) {
    case UnsentMarks::Answer::Save:
        // Exactly what the Save button does; a refused box or a failed write stops the way out.
        return save();
    case UnsentMarks::Answer::Discard:
        return true;
    case UnsentMarks::Answer::Cancel:
        break;
    }
    return false;
}

void QTRV::loadIntoWindow(const tunes::SettingsPatch& patch) {
    m_form->load(patch);
    m_unsent->markAll(m_form->wouldSend());
}

// As Default does: each box set from code runs its edit reaction, the switches take the values
// and their captions. Keys the file leaves out keep what the window shows.
bool QTRV::loadSettingsFile(const QString& path) {
    const auto patch = m_files->read(path);
    if (!patch) {
        return false;
    }
    loadIntoWindow(*patch);
    m_files->sayLoaded(path);
    return true;
}

// The nine values Save would send now, read from the boxes as Save reads them.
bool QTRV::saveSettingsFile(const QString& path) {
    const auto fields = m_form->limitForSave(texts::kFileNotANumber);
    if (!fields) {
        return false;
    }
    const auto save = MakeSave(*fields);
    if (!save) {
        tStatus->setText(Said(texts::kFileNotASave));
        return false;
    }
    return m_files->write(path, save->settings);
}

void QTRV::showHistory() {
    // The device the window is on, or would open: the port box's text as Connect reads it.
    QString device;
    if (m_link->isOpen()) {
        device = m_link->device();
    } else if (const auto target = ResolvePort(MSComm1->catalogue(), pCPort->currentText());
               target.device) {
        device = StableDeviceName(target.device->path);
    }
    const auto chosen = m_history->choose(device, m_form->wouldSend(), bDef->isEnabled());
    if (!chosen || !bDef->isEnabled()) {
        return;
    }
    loadIntoWindow(tunes::SettingsPatch::whole(*chosen));
    tStatus->setText(Said(texts::kHistoryLoaded));
}

bool QTRV::undoLastSave() {
    const auto& before = m_history->beforeLastSave();
    if (!before) {
        return false;
    }
    loadIntoWindow(tunes::SettingsPatch::whole(*before));
    const QString changes =
        m_unsent->describe(m_form->wouldSend(), m_form->texts()).replace(QLatin1Char('\n'), "; ");
    tStatus->setText(changes.isEmpty() ? Said(texts::kUndoNothing)
                                       : Said(texts::kUndoSendsBack, changes));
    return true;
}
