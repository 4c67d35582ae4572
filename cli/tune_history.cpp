#include "tune_history.h"

#include "command_line.h"
#include "console.h"
#include "controller_session.h"
#include "history_recorder.h"

namespace tune_history {

namespace {

history::Recorder& recorder() {
    static history::Recorder kept(QStringLiteral("qtrvctl"));
    return kept;
}

} // namespace

void Keep(const QCommandLineParser& parser, const command_line::Options& options) {
    recorder().setKept(!parser.isSet(options.noHistory));
}

void Record(const ControllerSession& session, history::Kind kind, const TuningParameters& settings,
            const std::optional<TuningParameters>& before) {
    const QString& device = session.deviceName();
    const int port = session.link().chosenPortNumber().value_or(0);
    QString said;
    switch (kind) {
    case history::Kind::Read:
        said = recorder().recordRead(device, port, settings);
        break;
    case history::Kind::Saved:
        said = recorder().recordSave(device, port, settings, before.value_or(settings));
        break;
    case history::Kind::ReadBack:
        said = recorder().recordReadBack(device, port, settings);
        break;
    }
    if (!said.isEmpty()) {
        console::say(said);
    }
}

QString Path() {
    return recorder().path();
}

} // namespace tune_history
