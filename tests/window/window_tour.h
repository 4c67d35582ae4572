#pragma once

#include "text_fit.h"
#include "window_driver.h"

// Names the window's controls as the window calls them (bOpen, tStatus, ...), so that a misfit
// says which control it is.
void NameControls(QTRV& window);

// Makes the window in the language in use and takes it through what a user sees of it: the
// captions before Connect, while waiting and once connected, both ways of each switch, the
// status messages of typing, the buttons, Save, Disconnect and a lost link (each to show whole),
// the messages every program shares, the context menu, the unsent-changes question and the tune
// history dialog. Every text measured on the way goes to `seen`, fitting or not. With `shots` (a
// folder and its slash) each of these is written there as <what>-<language>.png, and what was
// measured as room-<language>.txt.
void TourTheWindow(const QString& shots, const QString& language, QList<Fit>* seen);
