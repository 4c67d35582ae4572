#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The language qtrv speaks: the one --lang names, or else the first of the user's languages
// that has a catalogue, or else English.

// Takes `chosen` (from --lang; empty: the user's languages) for every text said from now on.
// A language without a catalogue is named on standard error, in one line, and English spoken.
// Needs the application object.
void SpeakLanguage(const QString& chosen);

// What qtrv says before its window's application exists (the command line's help and mistakes,
// a display out of reach, a wire log that cannot be opened) is said in the language the window
// would have spoken: while this lives, an application object of its own carries the catalogue.
// The program ends after those words; no other application object is made.
class WordsBeforeWindow {
  public:
    explicit WordsBeforeWindow(const QString& chosen);
    WordsBeforeWindow(const WordsBeforeWindow&) = delete;
    WordsBeforeWindow& operator=(const WordsBeforeWindow&) = delete;

  private:
    // Its own arguments: the program's name alone, so Qt's help says "Usage: qtrv".
    int m_count = 1;
    char m_name[5] = {'q', 't', 'r', 'v', '\0'};
    char* m_arguments[2] = {m_name, nullptr};
    std::optional<QCoreApplication> m_application;
};
