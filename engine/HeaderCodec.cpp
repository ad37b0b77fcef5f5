#include "engine/HeaderCodec.h"

#include <cstddef>

namespace kestrin::engine {

namespace {

// Only the first nine letters take part: byte i is mixed with kKey[i mod 9].
constexpr char kKey[] = "qumrtadbez";
constexpr std::size_t kKeyCycle = 9;

int shiftOf(std::size_t i) {
    if (i >= 1 && i <= 3) return -5;
    if (i == 4 || i == 5) return -10;
    return 5;
}

int keyAt(std::size_t i) {
    return static_cast<unsigned char>(kKey[i % kKeyCycle]);
}

} // namespace

std::string ScrambleHeader(const std::string& header) {
    const std::size_t n = header.size();
    std::string mixed(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        int t = static_cast<unsigned char>(header[i]) + shiftOf(i);
        mixed[i] = static_cast<char>((t ^ keyAt(i)) & 0xFF);
    }
    // Weaving n characters leaves those whose index has the parity of n - 1 in descending
    // order, followed by the others in ascending order.
    std::string woven;
    woven.reserve(n);
    for (std::size_t k = 0; k < n; k += 2)
        woven += mixed[n - 1 - k];
    for (std::size_t i = n % 2; i < n; i += 2)
        woven += mixed[i];
    return woven;
}

std::string UnweaveText(const std::string& text) {
    std::string rest;
    rest.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        rest += text[i];
    }
    // Taking the first character and reversing the rest takes characters alternately from
    // the front and the back; each taken one goes before the ones taken earlier.
    std::string taken;
    taken.reserve(rest.size());
    std::size_t lo = 0, hi = rest.size();
    for (bool front = true; lo < hi; front = !front)
        taken += front ? rest[lo++] : rest[--hi];
    return std::string(taken.rbegin(), taken.rend());
}

std::optional<std::string> DecodeHeaderBytes(const std::string& text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        int t = (static_cast<unsigned char>(text[i]) ^ keyAt(i)) - shiftOf(i);
        if (t < 0 || t > 255) return std::nullopt;
        out[i] = static_cast<char>(t);
    }
    return out;
}

} // namespace kestrin::engine
