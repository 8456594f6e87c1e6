/*
 * Builds a file name from a person's name by replacing unfit characters, trimming, shortening and
 * trimming again, then joins it to the kind and suffix, which go in as given.
 */
#include "reports/export_file_name.h"

namespace kalvero::reports {

namespace {

constexpr std::size_t kLongestName = 100;  // bytes

// Takes an unsigned byte so that UTF-8 bytes from 0x80 up don't compare as negative, and so below
// 0x20; they pass as fit.
bool Unfit(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(byte)) != std::string_view::npos;
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

// The name's characters that fit, blanks run together.
std::string FittingName(std::string_view name) {
    std::string fitting;
    for (const char byte : name) {
        // A tab is a control character too, but is let through here so that it joins a run of
        // blanks instead of becoming "_".
        const char kept = Unfit(static_cast<unsigned char>(byte)) && !IsBlank(byte) ? '_' : byte;
        if (IsBlank(kept)) {
            if (!fitting.empty() && fitting.back() != ' ') {
                fitting += ' ';
            }
        } else {
            fitting += kept;
        }
    }
    return fitting;
}

// Without blanks and dots at either end.
std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" .");
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" .");
    return text.substr(first, last - first + 1);
}

// At most kLongestName bytes, cut before a UTF-8 continuation byte's character.
std::string Shortened(std::string text) {
    if (text.size() <= kLongestName) {
        return text;
    }
    std::size_t end = kLongestName;
    // text[end] is the first byte to be dropped. While it continues a character, the cut moves
    // back to that character's lead byte, so a two-byte character at bytes 99 and 100 goes whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string ExportFileName(std::string_view name, std::string_view kind, std::string_view suffix) {
    // The first trim keeps leading dots from using up the 100 bytes; the second removes a blank or
    // dot that the cut left at the end.
    const std::string person = Trimmed(Shortened(Trimmed(FittingName(name))));
    const std::string file = std::string(kind) + '.' + std::string(suffix);
    return person.empty() ? file : person + " - " + file;
}

}  // namespace kalvero::reports
