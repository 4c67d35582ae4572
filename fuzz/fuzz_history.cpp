// The tune history: any line read by the line reader, written again and read back the same; any
// two files (the older and the newer) read by the programs' readers, forward (Read, Resolve) and
// backward from the end (Newest), which must agree; and any entry the input builds, written by
// the writer (the line, and an append to a file) and read back as it was.
//
// The input: the older file's text, a NUL, the newer file's text (no NUL: the newer file alone).
// In the files' text, 0xFF 0xFE C B stands for C KiB of the byte B, so that lines longer than
// the readers take are within reach of a small input.
#include "fuzz_support.h"
#include "history_entry.h"
#include "history_file.h"
#include "history_recorder.h"
#include "tune_settings.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

using fuzz::require;

namespace {

// Times the format writes and reads: years 0000 to 9999.
constexpr std::int64_t kFirstTime = -62167219200000; // 0000-01-01T00:00:00.000Z
constexpr std::int64_t kLastTime = 253402300799999;  // 9999-12-31T23:59:59.999Z

bool sameLine(const history::LineEntry& a, const history::LineEntry& b) {
    return a.timeMs == b.timeMs && a.program == b.program && a.device == b.device &&
           a.port == b.port && a.kind == b.kind && fuzz::SameBits(a.settings, b.settings) &&
           a.before.has_value() == b.before.has_value() &&
           (!a.before || fuzz::SameBits(*a.before, *b.before));
}

// One line: what the reader takes, the writer writes so that the reader takes the same again;
// the Qt face reads the same.
void checkLine(std::string_view line) {
    const auto entry = history::ParseEntryLine(line);
    const auto qtEntry = history::ParseEntry(
        QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())));
    require(entry.has_value() == qtEntry.has_value(), "the Qt reader takes the same lines");
    if (!entry) {
        return;
    }
    require(!entry->device.empty(), "an entry names its device");
    require(entry->timeMs >= kFirstTime && entry->timeMs <= kLastTime,
            "an entry's time is one the format can write");
    const std::string written = history::EntryLineText(*entry);
    require(written.find('\n') == written.size() - 1, "an entry is written as one line");
    const auto again = history::ParseEntryLine(written);
    require(again && sameLine(*again, *entry), "an entry read, written and read is the same");
    // The Qt face keeps no riding checks of its own: it works them out from the save when it
    // writes, as a line read with other checks than its settings show is written again.
    history::LineEntry worked = *entry;
    worked.ridingChecks = history::SaveRidingChecks(worked);
    require(history::EntryLine(*qtEntry).toStdString() == history::EntryLineText(worked),
            "the Qt writer writes the same");
}

// 0xFF 0xFE C B: C KiB of B, up to 96 KiB in all (enough for a line too long to be read).
std::string expand(std::string_view text) {
    constexpr std::size_t kMost = 96 * 1024;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 3 < text.size() && text[i] == '\xff' && text[i + 1] == '\xfe' &&
            out.size() + static_cast<unsigned char>(text[i + 2]) * std::size_t{1024} <= kMost) {
            out.append(static_cast<std::size_t>(static_cast<unsigned char>(text[i + 2])) * 1024,
                       text[i + 3]);
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

void writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(text.data(), static_cast<qint64>(text.size())) ==
                    static_cast<qint64>(text.size()),
            "the temporary file is written");
}

bool sameSettings(const std::optional<TuningParameters>& a,
                  const std::optional<TuningParameters>& b) {
    return a.has_value() == b.has_value() && (!a || fuzz::SameBits(*a, *b));
}

// The two files as the programs read them: the entries forward, each device's newest from the
// end, and references resolved while reading and in what was read.
void checkFiles(std::string_view input) {
    const QString path = QString::fromStdString(fuzz::TemporaryFolder()) + "/history.jsonl";
    const std::size_t nul = input.find('\0');
    if (nul != std::string_view::npos) {
        writeFile(history::OlderPath(path), expand(input.substr(0, nul)));
    } else {
        QFile::remove(history::OlderPath(path));
    }
    writeFile(path, expand(nul == std::string_view::npos ? input : input.substr(nul + 1)));

    const history::Contents contents = history::Read(path);
    require(contents.error.isEmpty(), "files that are there are read");
    require(contents.entries.size() <= history::kKept, "at most the entries kept are read");
    // The first few devices (each one reads the files again), and one never seen.
    QStringList devices;
    for (const history::Entry& entry : contents.entries) {
        if (devices.size() < 3 && !devices.contains(entry.device)) {
            devices << entry.device;
        }
    }
    devices << QStringLiteral("/dev/not-in-the-history");
    const bool whole = contents.entries.size() < history::kKept;
    for (const QString& device : devices) {
        const QList<history::Entry> own = history::NewestFirst(contents.entries, device);
        const auto newest = history::Newest(path, device);
        require(newest.has_value() == !own.isEmpty(), "the newest entry is found from the end");
        if (newest && whole) {
            require(history::EntryLine(*newest) == history::EntryLine(own.first()),
                    "the newest entry from the end is the last one read");
        }
        for (const QString& reference :
             {QStringLiteral("@1"), QStringLiteral("@2"), QStringLiteral("@before-last-save")}) {
            require(history::IsReference(reference), "a reference is one");
            const auto streamed = history::Resolve(reference, device, path);
            const auto among = history::Resolve(reference, device, contents);
            require(sameSettings(streamed.settings, among.settings) &&
                        streamed.error == among.error,
                    "a reference means the same read or streamed");
        }
    }
}

// An entry built from the input (texts as Qt decodes them, so valid UTF-8), written and read.
void checkRoundTrip(fuzz::Bytes& bytes) {
    history::Entry entry;
    const std::uint64_t span = static_cast<std::uint64_t>(kLastTime - kFirstTime) + 1;
    const std::uint64_t raw = static_cast<std::uint64_t>(bytes.word()) << 32 | bytes.word();
    entry.time =
        QDateTime::fromMSecsSinceEpoch(kFirstTime + static_cast<std::int64_t>(raw % span), Qt::UTC);
    entry.port = static_cast<int>(bytes.word());
    entry.kind = static_cast<history::Kind>(bytes.byte() % 3);
    entry.settings = fuzz::MakeTune(bytes);
    if (bytes.byte() % 2 != 0) {
        entry.before = fuzz::MakeTune(bytes);
    }
    const std::size_t programSize = bytes.byte() % 32;
    const std::string_view program = bytes.text(programSize);
    entry.program = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
    const std::string_view device = bytes.text(256);
    entry.device = QString::fromUtf8(device.data(), static_cast<qsizetype>(device.size()));
    if (entry.device.isEmpty()) {
        entry.device = QStringLiteral("/dev/ttyUSB0");
    }
    bool finite = true;
    for (const SettingInfo& setting : kSettings) {
        finite = finite && (!setting.number ||
                            (std::isfinite(entry.settings.*setting.number) &&
                             (!entry.before || std::isfinite((*entry.before).*setting.number))));
    }
    const history::LineEntry line = history::ToLineEntry(entry);
    const std::string written = history::EntryLineText(line);
    const auto read = history::ParseEntryLine(written);
    if (!finite) {
        require(!read, "an entry that is not finite is no entry");
        return;
    }
    require(read && sameLine(*read, line), "an entry written is read back as it was");
    // Appended to a file and read by the programs' readers; one entry in eight, as the append
    // may wait on the disk.
    if (bytes.byte() % 8 != 0) {
        return;
    }
    const QString path = QString::fromStdString(fuzz::TemporaryFolder()) + "/appended.jsonl";
    QFile::remove(path);
    QFile::remove(history::OlderPath(path));
    require(history::Append(path, entry).isEmpty(), "an entry is appended");
    const history::Contents contents = history::Read(path);
    require(contents.entries.size() == 1 && contents.skipped == 0 &&
                history::EntryLine(contents.entries.first()) == history::EntryLine(entry),
            "an entry appended is read back as it was");
    const auto newest = history::Newest(path, entry.device);
    require(newest && history::EntryLine(*newest) == history::EntryLine(entry),
            "an entry appended is the device's newest");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        checkLine(input.substr(start, end - start));
        start = end + 1;
    }
    // Any time at all is written without fault.
    fuzz::Bytes raw(input);
    const std::uint64_t time = static_cast<std::uint64_t>(raw.word()) << 32 | raw.word();
    require(!history::TimeTextUtc(static_cast<std::int64_t>(time)).empty(), "a time is written");
    checkFiles(input);
    fuzz::Bytes bytes(input);
    checkRoundTrip(bytes);
    return 0;
}
