#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::chart {

// One character's fold: the text that stands for it in a folded name.
struct CharacterFold {
    char32_t codePoint = 0;
    std::string replacement;
};

// Names and queries without case and accents ("Zürich", "ZURICH" and "zurich" all become
// "zurich"), by the fold table that the atlas carries, so that a query folds exactly as the
// names did. Blanks run together into one and none lead or trail.
class NameFolding {
  public:
    // `folds` in ascending order of code points; a character without a fold stays as it is.
    explicit NameFolding(std::vector<CharacterFold> folds);

    // Bytes that are no UTF-8 are kept as they are.
    std::string Folded(std::string_view text) const;

  private:
    const std::string* ReplacementOf(char32_t codePoint) const;

    std::vector<CharacterFold> folds_;
    // Where in folds_ each ASCII character's fold stands (kNoFold: it has none).
    static constexpr std::size_t kNoFold = static_cast<std::size_t>(-1);
    std::array<std::size_t, 128> asciiFolds_{};
};

}  // namespace kalvero::chart
