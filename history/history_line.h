#pragma once

// One line of the tune history in plain C++ (no Qt, no I/O): the JSON Lines format that the
// desktop programs append to history.jsonl and the web page keeps, written and read by the same
// code on both. history_entry.h gives the same with Qt's types.
#include "controller_messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace history {

enum class Kind {
    Read,     // a report taken in
    Saved,    // a save that went out
    ReadBack, // the report read after a save to check it
};

struct LineEntry {
    std::int64_t timeMs = 0; // milliseconds since 1970-01-01T00:00:00Z
    std::string program;
    std::string device; // a stable name: /dev/serial/by-id/ link, virtual port name, device path
    int port = 0;       // the port number, 0 when the port was given as a path
    Kind kind = Kind::Read;
    TuningParameters settings;
    std::optional<TuningParameters> before; // a save: what the controller held just before it
    // A save: the switches it changed in a way to check before riding (RidingChecks), by their
    // indexes in the record's order; empty for other entries and in lines written before it.
    std::vector<int> ridingChecks;
};

// What happened, in English as the lines keep it: "read from QTRV", "saved", "read back".
std::string_view KindWords(Kind kind);
// The same as a user reads it, in the language in use.
std::string SayKind(Kind kind);
// The time as written, in UTC with milliseconds: "2026-12-12T19:20:01.123Z".
std::string TimeTextUtc(std::int64_t timeMs);
// An ISO 8601 date and time ("2026-12-12T19:20:01.123Z", "...T21:20:01+02:00"; one without a
// zone is taken as UTC) as milliseconds since 1970 in UTC; empty when it is none, or when its zone
// puts it outside the years 0000 to 9999 in UTC.
std::optional<std::int64_t> ReadTimeText(std::string_view text);

// The switches a save entry changed from `before` to `settings` in a way to check before
// riding, as its `ridingChecks`; empty for an entry that is no save or has no `before`.
std::vector<int> SaveRidingChecks(const LineEntry& entry);

// The entry as one line of JSON, line end included, the keys in alphabetical order:
// {"before":{nine keys},"check_before_riding":["tps_reverse"],"device":...,
//  "format":"qtrv-history","kind":"saved","port":3,"program":...,"settings":{nine keys},
//  "time":...}; "before" and "check_before_riding" only where the entry has them.
std::string EntryLineText(const LineEntry& entry);
// One line (its end may be there or not). Empty when the line is damaged or not an entry:
// every field must be there with its type, and the settings whole (all nine keys, finite
// numbers, true or false), as the controller reported them. "check_before_riding" may be
// missing (older lines); where it is there it is a list of texts, of which the keys of
// switches are taken and any other text is passed over.
std::optional<LineEntry> ParseEntryLine(std::string_view line);

} // namespace history
