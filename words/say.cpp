/*
 * Each text goes through the lookup last set by UseLookup (or stays English when none is set),
 * then FillPlaces puts its places in; Say asks with count -1 and SayCount with its count.
 */
#include "say.h"

#include <atomic>

namespace words {

namespace {

// Stored with release and loaded with acquire, so a Say on another thread sees either the old
// lookup or the new one.
std::atomic<Lookup> lookupInUse{nullptr};

std::string lookUp(const Text& text, int count) {
    const Lookup lookup = lookupInUse.load(std::memory_order_acquire);
    // A text not counted is always looked up with -1, whatever count was passed.
    return lookup ? lookup(text.context, text.source, text.counted ? count : -1)
                  : std::string(text.source);
}

} // namespace

void UseLookup(Lookup lookup) {
    lookupInUse.store(lookup, std::memory_order_release);
}

std::string FillPlaces(std::string_view said, std::span<const std::string_view> places, int count) {
    std::string out;
    out.reserve(said.size() + 16);
    for (std::size_t i = 0; i < said.size(); ++i) {
        const char next = i + 1 < said.size() ? said[i + 1] : '\0';
        // With one place, "%2" stays "%2": '2' - '1' is 1, not below 1.
        if (said[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < places.size()) {
            out += places[next - '1'];
            ++i;
        } else if (said[i] == '%' && next == 'n' && count >= 0) {
            out += std::to_string(count);
            ++i;
        } else {
            out += said[i];
        }
    }
    return out;
}

std::string Say(const Text& text, std::initializer_list<std::string_view> places) {
    return FillPlaces(lookUp(text, -1), places);
}

std::string SayCount(const Text& text, int count, std::initializer_list<std::string_view> places) {
    return FillPlaces(lookUp(text, count), places, count);
}

} // namespace words
