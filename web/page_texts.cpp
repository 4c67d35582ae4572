// The texts only the page says, each written once, in the catalogues' context "Page"; the texts it
// shares with the window and qtrvctl are named from words/messages.h.
#include "page_texts.h"

#include "messages.h"

namespace {

const NamedText kPage[] = {
    // Where the page cannot reach any adapter.
    {"kNeedsSecurePage",
     QTRV_TEXT("Page", "Serial ports need a secure page: open it from https, from localhost or as "
                       "the file itself, in Chrome, Edge, Chromium or Chrome on Android, or use "
                       "the desktop program qtrv.")},
    {"kNoSerialNorUsb",
     QTRV_TEXT("Page", "This browser cannot reach serial ports (Web Serial) nor USB adapters "
                       "(WebUSB): use Chrome, Edge or Chromium, Chrome on Android, or the desktop "
                       "program qtrv.")},
    {"kNoAdapterChosen",
     QTRV_TEXT("Page", "No adapter was chosen: press Connect or Com Port and pick one.")},
    // Why an adapter did not open: the %2 of "Cannot open port %1: %2.".
    {"kPortBusy", QTRV_TEXT("Page", "busy, another program or browser tab holds it")},
    {"kHeldElsewhere", QTRV_TEXT("Page", "another program or the system's own driver holds it: "
                                         "use Web Serial or the desktop program qtrv")},
    {"kNotPluggedIn", QTRV_TEXT("Page", "the adapter is not plugged in")},
    //: %1 the request's number, "0x20".
    {"kAdapterRefused", QTRV_TEXT("Page", "the adapter refused request %1")},
    // Why the tune history cannot be kept: the %1 of "History not kept: %1.".
    {"kNoStorage", QTRV_TEXT("Page", "this browser keeps no data for pages")},

    // The port button before an adapter is chosen, and its caption for the chosen one.
    {"kPortChoose", QTRV_TEXT("Page", "Choose")},
    {"kPortBluetooth", QTRV_TEXT("Page", "Bluetooth")},
    {"kPortSerial", QTRV_TEXT("Page", "Serial")},
    {"kPortUsb", QTRV_TEXT("Page", "USB")},
    // The line under the port row that names the chosen adapter. %1 its service.
    {"kBluetoothModule", QTRV_TEXT("Page", "Bluetooth serial module (%1)")},
    {"kSerialPortProfile", QTRV_TEXT("Page", "Serial Port Profile")},
    //: %1 a Bluetooth service's number.
    {"kBluetoothService", QTRV_TEXT("Page", "service %1")},
    {"kSerialNoIds", QTRV_TEXT("Page", "serial port (no USB ids)")},
    //: %1 the maker and chip, "FTDI FT232R"; %2 the USB ids, "0403:6001".
    {"kUsbSerialNamed", QTRV_TEXT("Page", "USB serial: %1 (USB %2)")},
    //: %1 the USB ids, "0403:6001".
    {"kUsbSerial", QTRV_TEXT("Page", "USB serial (USB %1)")},
    // The question of the way to an adapter where both are open.
    {"kWaySerial", QTRV_TEXT("Page", "Serial port (Web Serial)")},
    {"kWayUsb", QTRV_TEXT("Page", "USB adapter (direct)")},

    // A percentage box's - and + on a phone. %1 the box's caption.
    {"kDecrease", QTRV_TEXT("Page", "Decrease %1")},
    {"kIncrease", QTRV_TEXT("Page", "Increase %1")},
    // The phone's button that opens the context menu.
    {"kMenu", QTRV_TEXT("Page", "Menu")},
    {"kExportHistory", QTRV_TEXT("Page", "Export tune history...")},
    {"kImportHistory", QTRV_TEXT("Page", "Import tune history...")},
    //: %1 the file's name.
    {"kHistoryWritten", QTRV_TEXT("Page", "Tune history written to %1.")},
    //: %1 the file's name, %n the entries taken.
    {"kHistoryTaken", QTRV_TEXT_N("Page", "Tune history taken from %1: %n entries.")},
    //: %1 the file's name, %n the entries taken, %2 the lines left out.
    {"kHistoryTakenSkipped",
     QTRV_TEXT_N("Page", "Tune history taken from %1: %n entries, %2 damaged or foreign line(s) "
                         "skipped.")},
    // The chooser of the page's language.
    {"kLanguage", QTRV_TEXT("Page", "Language")},
};

#define QTRV_SHARED(name)                                                                          \
    NamedText {                                                                                    \
#name, texts::name                                                                         \
    }

const NamedText kShared[] = {
    QTRV_SHARED(kTitle),
    QTRV_SHARED(kSupport),
    QTRV_SHARED(kComPort),
    QTRV_SHARED(kConnect),
    QTRV_SHARED(kDisconnect),
    QTRV_SHARED(kDefault),
    QTRV_SHARED(kSave),
    QTRV_SHARED(kExit),
    QTRV_SHARED(kLinkState),
    QTRV_SHARED(kLinkDisconnected),
    QTRV_SHARED(kLinkWaiting),
    QTRV_SHARED(kLinkConnected),
    QTRV_SHARED(kUnsentWords),
    QTRV_SHARED(kSwitchUnsent),
    QTRV_SHARED(kLoadSettingsFile),
    QTRV_SHARED(kSaveSettingsFile),
    QTRV_SHARED(kTuneHistoryItem),
    QTRV_SHARED(kUndoLastSave),
    QTRV_SHARED(kAnswerSave),
    QTRV_SHARED(kAnswerDiscard),
    QTRV_SHARED(kCancel),
    QTRV_SHARED(kClose),
    QTRV_SHARED(kWaitingForReport),
    QTRV_SHARED(kReportReceived),
    QTRV_SHARED(kDisconnected),
    QTRV_SHARED(kLinkLost),
    QTRV_SHARED(kUnreadable),
    QTRV_SHARED(kCannotOpen),
    QTRV_SHARED(kDefaultLoaded),
    QTRV_SHARED(kSaveSent),
    QTRV_SHARED(kSaveNotSent),
    QTRV_SHARED(kSaveNotANumber),
    QTRV_SHARED(kUndoNothing),
    QTRV_SHARED(kUndoSendsBack),
    QTRV_SHARED(kSaveBeforeDisconnecting),
    QTRV_SHARED(kSaveBeforeClosing),
    QTRV_SHARED(kChangedCheckBeforeRiding),
    QTRV_SHARED(kAccelChanged),
    QTRV_SHARED(kDecelChanged),
    QTRV_SHARED(kTurningChanged),
    QTRV_SHARED(kMaximumChanged),
    QTRV_SHARED(kMinimumChanged),
    QTRV_SHARED(kLfbChanged),
    QTRV_SHARED(kTpsChanged),
    QTRV_SHARED(kEbrakeChanged),
    QTRV_SHARED(kGSensorChanged),
    QTRV_SHARED(kFileLoaded),
    QTRV_SHARED(kFileNotLoaded),
    QTRV_SHARED(kFileWritten),
    QTRV_SHARED(kFileNotASave),
    QTRV_SHARED(kFileNotANumber),
    QTRV_SHARED(kHistoryLoaded),
    QTRV_SHARED(kHistoryUnreadable),
    QTRV_SHARED(kHistoryNotKept),
    QTRV_SHARED(kHistoryTitle),
    QTRV_SHARED(kHistoryHelp),
    QTRV_SHARED(kShowAllDevices),
    QTRV_SHARED(kLoadIntoWindow),
    QTRV_SHARED(kLoadIntoWindowHelp),
    QTRV_SHARED(kLinesSkipped),
    QTRV_SHARED(kKindAndCheck),
    QTRV_SHARED(kSameAsWindow),
    QTRV_SHARED(kDiffersFromWindow),
    QTRV_SHARED(kNotANumber),
};

} // namespace

std::span<const NamedText> PageTexts() {
    return kPage;
}

std::span<const NamedText> SharedTexts() {
    return kShared;
}

const words::Text* FindText(std::string_view name) {
    for (const std::span<const NamedText> texts : {PageTexts(), SharedTexts()}) {
        for (const NamedText& named : texts) {
            if (name == named.name) {
                return &named.text;
            }
        }
    }
    return nullptr;
}
