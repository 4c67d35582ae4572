#pragma once

#include "say.h"

// The texts the window, qtrvctl and the page all say, each written once as a whole sentence.
// Say them with words::Say(texts::kName, {places...}). Texts said by one program only are written
// where that program says them (tr() in the window, the page's own texts in web/page_texts.cpp).
namespace texts {

// The link to the controller.
inline constexpr words::Text kWaitingForReport =
    QTRV_TEXT("Link", "Waiting for QTRV to respond... check your com port!");
inline constexpr words::Text kReportReceived =
    QTRV_TEXT("Link", "Parmeters Received from Controller.");
inline constexpr words::Text kDisconnected = QTRV_TEXT("Link", "Disconnected.");
inline constexpr words::Text kLinkLost =
    QTRV_TEXT("Link", "Link to QTRV lost. Check the cable and power, then Connect.");
// qtrvctl: %1 the port.
inline constexpr words::Text kLinkLostAtPort =
    QTRV_TEXT("Link", "Link to QTRV lost. Check the cable and power at port %1.");
inline constexpr words::Text kUnreadable =
    QTRV_TEXT("Link", "Could not read QTRV's answer; nothing was changed.");
// qtrvctl: %1 the port.
inline constexpr words::Text kUnreadableOnPort =
    QTRV_TEXT("Link", "Could not read QTRV's answer on port %1. Nothing was changed.");
// %1 the port, %2 why.
inline constexpr words::Text kCannotOpen = QTRV_TEXT("Link", "Cannot open port %1: %2.");
// %1 the port, %2 why, %3 the process id of the program holding it.
inline constexpr words::Text kCannotOpenHeld =
    QTRV_TEXT("Link", "Cannot open port %1: %2 (pid %3).");
// %1 what was typed.
inline constexpr words::Text kNotAPort =
    QTRV_TEXT("Link", "Cannot open port \"%1\": type a port number, COMn or a device path.");
// %1 why.
inline constexpr words::Text kWireLogStopped = QTRV_TEXT("Link", "Wire log stopped: %1.");

// Editing and saving.
inline constexpr words::Text kDefaultLoaded =
    QTRV_TEXT("Editing", "Default loaded, save required.");
inline constexpr words::Text kSaveSent = QTRV_TEXT("Editing", "Save was successful!");
// qtrvctl write --verify: the settings read back are those sent.
inline constexpr words::Text kSaveSentVerified =
    QTRV_TEXT("Editing", "Save was successful! QTRV holds the values sent.");
inline constexpr words::Text kSaveNotSent =
    QTRV_TEXT("Editing", "Save did not go out: the port did not take it.");
// %1 the caption of the box.
inline constexpr words::Text kSaveNotANumber =
    QTRV_TEXT("Editing", "Save not sent: %1 is not a number.");
inline constexpr words::Text kUndoNothing =
    QTRV_TEXT("Editing", "Undo: QTRV already holds the settings from before the last save.");
// %1 the changes, "Acceleration %: 150 → 100" and the like.
inline constexpr words::Text kUndoSendsBack = QTRV_TEXT("Editing", "Undo: Save will send back %1.");
inline constexpr words::Text kSaveBeforeDisconnecting =
    QTRV_TEXT("Editing", "Save the changed settings to QTRV before disconnecting?");
inline constexpr words::Text kSaveBeforeClosing =
    QTRV_TEXT("Editing", "Save the changed settings to QTRV before closing?");
// %1 what the switch was.
inline constexpr words::Text kChangedCheckBeforeRiding =
    QTRV_TEXT("Editing", "Changed from %1, not saved: check it before riding.");

// Settings files. %1 the file's name, %2 why.
inline constexpr words::Text kFileLoaded =
    QTRV_TEXT("Files", "Settings loaded from %1, save required.");
inline constexpr words::Text kFileNotLoaded =
    QTRV_TEXT("Files", "Settings not loaded from %1: %2.");
inline constexpr words::Text kFileWritten = QTRV_TEXT("Files", "Settings written to %1.");
inline constexpr words::Text kFileNotWritten =
    QTRV_TEXT("Files", "Settings not written to %1: %2.");
inline constexpr words::Text kFileNotASave =
    QTRV_TEXT("Files", "Settings not written: the boxes do not make a save.");
// %1 the caption of the box.
inline constexpr words::Text kFileNotANumber =
    QTRV_TEXT("Files", "Settings not written: %1 is not a number.");

// The tune history. %1 why.
inline constexpr words::Text kHistoryLoaded =
    QTRV_TEXT("History", "Settings loaded from the history, save required.");
inline constexpr words::Text kHistoryUnreadable =
    QTRV_TEXT("History", "The history cannot be read: %1.");
inline constexpr words::Text kHistoryNotKept = QTRV_TEXT("History", "History not kept: %1.");

} // namespace texts
