#pragma once

#include "say.h"

// The texts the window, qtrvctl and the page all say, each written once as a whole sentence.
// Say them with words::Say(texts::kName, {places...}). Texts said by one program only are written
// where that program says them (tr() in the window, the page's own texts in web/page_texts.cpp).
namespace texts {

//: The window's own controls, which the page shows too.
inline constexpr words::Text kTitle = QTRV_TEXT("Window", "Tuning Utility V2.0");
//: %1 the support's address.
inline constexpr words::Text kSupport = QTRV_TEXT("Window", "Support: %1");
inline constexpr words::Text kComPort = QTRV_TEXT("Window", "Com Port");
inline constexpr words::Text kConnect = QTRV_TEXT("Window", "Connect");
inline constexpr words::Text kDisconnect = QTRV_TEXT("Window", "Disconnect");
inline constexpr words::Text kDefault = QTRV_TEXT("Window", "Default");
inline constexpr words::Text kSave = QTRV_TEXT("Window", "Save");
inline constexpr words::Text kExit = QTRV_TEXT("Window", "Exit");
//: The indicator as a screen reader reads it. %1 the link's state, one of the three below.
inline constexpr words::Text kLinkState = QTRV_TEXT("Window", "Link state: %1");
inline constexpr words::Text kLinkDisconnected = QTRV_TEXT("Window", "disconnected");
inline constexpr words::Text kLinkWaiting = QTRV_TEXT("Window", "waiting for QTRV");
inline constexpr words::Text kLinkConnected = QTRV_TEXT("Window", "connected");
//: What a screen reader says of a setting the controller does not hold.
inline constexpr words::Text kUnsentWords = QTRV_TEXT("Window", "changed, not saved");
//: A switch button's name while its change is unsent: %1 its caption, %2 its word now, %3 the
//: word it had ("TPS Reverse, changed from Normal, not saved").
inline constexpr words::Text kSwitchUnsent =
    QTRV_TEXT("Window", "%1 %2, changed from %3, not saved");
//: The context menu.
inline constexpr words::Text kLoadSettingsFile = QTRV_TEXT("Window", "Load settings file...");
inline constexpr words::Text kSaveSettingsFile = QTRV_TEXT("Window", "Save settings to file...");
inline constexpr words::Text kTuneHistoryItem = QTRV_TEXT("Window", "Tune history...");
inline constexpr words::Text kUndoLastSave = QTRV_TEXT("Window", "Undo last save");
//: The question before unsent changes are dropped: its buttons, & before the access key.
inline constexpr words::Text kAnswerSave = QTRV_TEXT("Window", "&Save");
inline constexpr words::Text kAnswerDiscard = QTRV_TEXT("Window", "&Discard");
inline constexpr words::Text kCancel = QTRV_TEXT("Window", "Cancel");
inline constexpr words::Text kClose = QTRV_TEXT("Window", "Close");

//: The link to the controller.
inline constexpr words::Text kWaitingForReport =
    QTRV_TEXT("Link", "Waiting for QTRV to respond... check your com port!");
inline constexpr words::Text kReportReceived =
    QTRV_TEXT("Link", "Parmeters Received from Controller.");
inline constexpr words::Text kDisconnected = QTRV_TEXT("Link", "Disconnected.");
inline constexpr words::Text kLinkLost =
    QTRV_TEXT("Link", "Link to QTRV lost. Check the cable and power, then Connect.");
//: qtrvctl: %1 the port.
inline constexpr words::Text kLinkLostAtPort =
    QTRV_TEXT("Link", "Link to QTRV lost. Check the cable and power at port %1.");
inline constexpr words::Text kUnreadable =
    QTRV_TEXT("Link", "Could not read QTRV's answer; nothing was changed.");
//: qtrvctl: %1 the port.
inline constexpr words::Text kUnreadableOnPort =
    QTRV_TEXT("Link", "Could not read QTRV's answer on port %1. Nothing was changed.");
//: %1 the port, %2 why.
inline constexpr words::Text kCannotOpen = QTRV_TEXT("Link", "Cannot open port %1: %2.");
//: %1 the port, %2 why, %3 the process id of the program holding it.
inline constexpr words::Text kCannotOpenHeld =
    QTRV_TEXT("Link", "Cannot open port %1: %2 (pid %3).");
//: %1 what was typed.
inline constexpr words::Text kNotAPort =
    QTRV_TEXT("Link", "Cannot open port \"%1\": type a port number, COMn or a device path.");
//: %1 why.
inline constexpr words::Text kWireLogStopped = QTRV_TEXT("Link", "Wire log stopped: %1.");

//: Editing and saving.
inline constexpr words::Text kDefaultLoaded =
    QTRV_TEXT("Editing", "Default loaded, save required.");
inline constexpr words::Text kSaveSent = QTRV_TEXT("Editing", "Save was successful!");
//: qtrvctl write --verify: the settings read back are those sent.
inline constexpr words::Text kSaveSentVerified =
    QTRV_TEXT("Editing", "Save was successful! QTRV holds the values sent.");
inline constexpr words::Text kSaveNotSent =
    QTRV_TEXT("Editing", "Save did not go out: the port did not take it.");
//: %1 the caption of the box.
inline constexpr words::Text kSaveNotANumber =
    QTRV_TEXT("Editing", "Save not sent: %1 is not a number.");
inline constexpr words::Text kUndoNothing =
    QTRV_TEXT("Editing", "Undo: QTRV already holds the settings from before the last save.");
//: %1 the changes, "Acceleration %: 150 → 100" and the like.
inline constexpr words::Text kUndoSendsBack = QTRV_TEXT("Editing", "Undo: Save will send back %1.");
inline constexpr words::Text kSaveBeforeDisconnecting =
    QTRV_TEXT("Editing", "Save the changed settings to QTRV before disconnecting?");
inline constexpr words::Text kSaveBeforeClosing =
    QTRV_TEXT("Editing", "Save the changed settings to QTRV before closing?");
//: What an edit leaves on the status line, one text a setting.
inline constexpr words::Text kAccelChanged = QTRV_TEXT("Editing", "Accel Changed, save required.");
inline constexpr words::Text kDecelChanged = QTRV_TEXT("Editing", "Decel Changed, save required.");
inline constexpr words::Text kTurningChanged =
    QTRV_TEXT("Editing", "Turning Changed, save required.");
inline constexpr words::Text kMaximumChanged =
    QTRV_TEXT("Editing", "Maximum Changed, save required.");
inline constexpr words::Text kMinimumChanged =
    QTRV_TEXT("Editing", "Minimum Changed, save required.");
inline constexpr words::Text kLfbChanged =
    QTRV_TEXT("Editing", "LFB Threshold Changed, save required.");
inline constexpr words::Text kTpsChanged = QTRV_TEXT("Editing", "TPS Changed, save required.");
inline constexpr words::Text kEbrakeChanged =
    QTRV_TEXT("Editing", "Ebrake Changed, save required.");
inline constexpr words::Text kGSensorChanged =
    QTRV_TEXT("Editing", "G-Sensor changed, save required.");
//: %1 what the switch was.
inline constexpr words::Text kChangedCheckBeforeRiding =
    QTRV_TEXT("Editing", "Changed from %1, not saved: check it before riding.");

//: Settings files. %1 the file's name, %2 why.
inline constexpr words::Text kFileLoaded =
    QTRV_TEXT("Files", "Settings loaded from %1, save required.");
inline constexpr words::Text kFileNotLoaded =
    QTRV_TEXT("Files", "Settings not loaded from %1: %2.");
inline constexpr words::Text kFileWritten = QTRV_TEXT("Files", "Settings written to %1.");
inline constexpr words::Text kFileNotWritten =
    QTRV_TEXT("Files", "Settings not written to %1: %2.");
inline constexpr words::Text kFileNotASave =
    QTRV_TEXT("Files", "Settings not written: the boxes do not make a save.");
//: %1 the caption of the box.
inline constexpr words::Text kFileNotANumber =
    QTRV_TEXT("Files", "Settings not written: %1 is not a number.");

//: The tune history. %1 why.
inline constexpr words::Text kHistoryLoaded =
    QTRV_TEXT("History", "Settings loaded from the history, save required.");
inline constexpr words::Text kHistoryUnreadable =
    QTRV_TEXT("History", "The history cannot be read: %1.");
inline constexpr words::Text kHistoryNotKept = QTRV_TEXT("History", "History not kept: %1.");
//: The history's list: where an entry differs from the window. %1 the setting's caption, %2 its
//: value in the entry, %3 in the window ("Acceleration % 150 (window 120)").
inline constexpr words::Text kDiffersFromWindow = QTRV_TEXT("History", "%1 %2 (window %3)");
//: A setting's value where its box holds no number (the history's list, the unsent changes).
inline constexpr words::Text kNotANumber = QTRV_TEXT("History", "not a number");
//: An entry's "What happened": %1 what it was ("saved"), %2 the sentence on what to check
//: before riding.
inline constexpr words::Text kKindAndCheck = QTRV_TEXT("History", "%1; %2");
inline constexpr words::Text kSameAsWindow = QTRV_TEXT("History", "same as the window");
inline constexpr words::Text kLinesSkipped =
    QTRV_TEXT_N("History", "%n damaged or foreign line(s) in the history were skipped.");

//: The tune history's dialog.
inline constexpr words::Text kHistoryTitle = QTRV_TEXT("History", "Tune history");
inline constexpr words::Text kHistoryHelp =
    QTRV_TEXT("History", "Newest first. Each entry gives its time, what happened, the device and "
                         "the settings in which it differs from the window.");
inline constexpr words::Text kShowAllDevices = QTRV_TEXT("History", "Show &all devices");
inline constexpr words::Text kLoadIntoWindow = QTRV_TEXT("History", "&Load into window");
inline constexpr words::Text kLoadIntoWindowHelp =
    QTRV_TEXT("History", "Puts the chosen entry's settings into the window, marked unsent. "
                         "Nothing is sent until Save.");

} // namespace texts
