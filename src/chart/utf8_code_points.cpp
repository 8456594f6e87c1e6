// UTF-8 as RFC 3629 defines it.
#include "chart/utf8_code_points.h"

namespace kalvero::chart {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The least code point that needs this many bytes; a smaller result is an overlong form, as C0
    // 80 is for 0.
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        // A stray continuation byte (80 to BF) or F8 to FF cannot start a sequence.
        ++at;
        return std::nullopt;
    }
    // Keeps the loop below from reading past the end when a sequence is cut short.
    if (text.size() - at < length) {
        ++at;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            ++at;
            return std::nullopt;
        }
        // Six bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++at;
        return std::nullopt;
    }
    at += length;
    return codePoint;
}

bool IsUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Tests the optional, not its value, so U+0000 passes; each call moves `at` on, which ends
        // the loop.
        if (!NextCodePoint(text, at)) {
            return false;
        }
    }
    return true;
}

}  // namespace kalvero::chart
