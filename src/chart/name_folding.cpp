/*
 * Folds a text one code point at a time: each is decoded and looked up, and either its replacement
 * or its original bytes are appended while blanks are collapsed. ASCII goes through a direct index
 * filled by the constructor, other code points through a binary search of the same table, which
 * therefore has to be sorted.
 */
#include "chart/name_folding.h"

#include <algorithm>

#include "chart/utf8_code_points.h"

namespace kalvero::chart {

namespace {

// Appends text, one blank for a run of blanks and none at the start.
void AppendCollapsingBlanks(std::string& folded, std::string_view text) {
    for (const char c : text) {
        // Looks at the end of folded, not of text, so blanks also merge across calls, as when a
        // replacement ends in a blank and the next character is one.
        if (c == ' ' && (folded.empty() || folded.back() == ' ')) {
            continue;
        }
        folded.push_back(c);
    }
}

}  // namespace

NameFolding::NameFolding(std::vector<CharacterFold> folds) : folds_(std::move(folds)) {
    asciiFolds_.fill(kNoFold);
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i].codePoint < asciiFolds_.size()) {
            asciiFolds_[folds_[i].codePoint] = i;
        }
    }
}

const std::string* NameFolding::ReplacementOf(char32_t codePoint) const {
    if (codePoint < asciiFolds_.size()) {
        const std::size_t index = asciiFolds_[codePoint];
        return index == kNoFold ? nullptr : &folds_[index].replacement;
    }
    const auto found = std::lower_bound(
        folds_.begin(), folds_.end(), codePoint,
        [](const CharacterFold& fold, char32_t wanted) { return fold.codePoint < wanted; });
    return found != folds_.end() && found->codePoint == codePoint ? &found->replacement : nullptr;
}

std::string NameFolding::Folded(std::string_view text) const {
    std::string folded;
    folded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const std::optional<char32_t> codePoint = NextCodePoint(text, at);
        const std::string* replacement = codePoint ? ReplacementOf(*codePoint) : nullptr;
        // NextCodePoint moves at forward, so start to at spans the bytes just read; they are
        // copied unchanged when there is no fold.
        AppendCollapsingBlanks(folded, replacement != nullptr ? std::string_view(*replacement)
                                                              : text.substr(start, at - start));
    }
    // Collapsing leaves at most one blank at the end, so removing one is enough.
    if (!folded.empty() && folded.back() == ' ') {
        folded.pop_back();
    }
    return folded;
}

}  // namespace kalvero::chart
