#pragma once

#include "controller_messages.h"
#include "history_entry.h"

#include <QString>

#include <optional>

class ControllerSession;
class QCommandLineParser;

namespace command_line {
struct Options;
}

// qtrvctl's part in the tune history: what read and write learn of the controller is recorded
// there, as the window records it. A history that cannot be written is said once on standard
// error; the exit status stays what the command makes it.
namespace tune_history {

// --no-history: nothing is recorded for the rest of the run.
void Keep(const QCommandLineParser& parser, const command_line::Options& options);
// Records what `session`'s controller held or was sent: a report taken in (left out when it
// equals the device's newest entry), a save with `before`, or a read-back.
void Record(const ControllerSession& session, history::Kind kind, const TuningParameters& settings,
            const std::optional<TuningParameters>& before = std::nullopt);
// The history file qtrvctl reads and appends.
QString Path();

} // namespace tune_history
