/*
 * Loads the atlas file into memory in one piece and decodes it into tables, refusing it at the
 * first inconsistency. A FieldReader walks the bytes once, in the fixed order header, text block,
 * countries, regions, zones, folds, places. Names stay in the text block and the tables hold
 * offsets into it, which Text turns into views. The places come last, so their indexes can be
 * checked against tables already filled. Damage is raised as EDamaged and leaves Read as
 * EAtlasUnavailable with the file's name.
 */
#include "chart/atlas_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "chart/chart_errors.h"

namespace kalvero::chart {

namespace {

constexpr std::string_view kMagic("KVATLAS\x01", 8);
constexpr std::int32_t kMaxLatitude = 90 * 100000;
constexpr std::int32_t kMaxLongitude = 180 * 100000;
// Name 6 bytes, region 4, country and zone 2 each, population, latitude and longitude 4 each; it
// must change along with the place loop in Read.
constexpr std::size_t kPlaceSize = 26;  // bytes of one place in the file

class EDamaged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the file's little-endian fields in order; running past its end is damage.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    std::string_view Bytes(std::size_t count) {
        // at_ never passes the end, so this difference cannot wrap below zero.
        if (bytes_.size() - at_ < count) {
            throw EDamaged("it ends too early");
        }
        const std::string_view bytes = bytes_.substr(at_, count);
        at_ += count;
        return bytes;
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::int32_t I32() {
        const std::uint32_t value = U32();
        std::int32_t signedValue = 0;
        std::memcpy(&signedValue, &value, sizeof value);
        return signedValue;
    }
    AtlasText Text() {
        AtlasText text;
        text.offset = U32();
        text.length = U16();
        return text;
    }
    std::size_t Position() const { return at_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::uint64_t Unsigned(std::size_t size) {
        const std::string_view bytes = Bytes(size);
        std::uint64_t value = 0;
        // The last byte is the highest, so going backwards shifts it up first: bytes 34 12 (hex)
        // give 0x12, then 0x1234.
        for (std::size_t i = size; i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw EAtlasUnavailable("The place atlas " + path.string() +
                                " cannot be read; build Kalvero again, or name the file in "
                                "KALVERO_ATLAS");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        throw EAtlasUnavailable("The place atlas " + path.string() + " cannot be read");
    }
    // An empty file gets this far with no bytes and is refused by Read as ending too early.
    return std::move(bytes).str();
}

}  // namespace

AtlasFile::AtlasFile(const std::filesystem::path& path) : bytes_(FileBytes(path)) {
    Read(path.string());
}

AtlasFile::AtlasFile(std::string bytes, const std::string& origin) : bytes_(std::move(bytes)) {
    Read(origin);
}

// Offsets count from the start of the text block, not of the file. The view points into bytes_ and
// must not outlive it; Read has checked the range of every text in the tables.
std::string_view AtlasFile::Text(AtlasText text) const {
    return std::string_view(bytes_).substr(textStart_ + text.offset, text.length);
}

std::vector<CharacterFold> AtlasFile::Folds() const {
    std::vector<CharacterFold> folds;
    folds.reserve(folds_.size());
    for (const auto& [codePoint, replacement] : folds_) {
        folds.push_back({codePoint, std::string(Text(replacement))});
    }
    return folds;
}

void AtlasFile::Read(const std::string& origin) {
    try {
        FieldReader reader(bytes_);
        if (reader.Bytes(kMagic.size()) != kMagic) {
            throw EDamaged("it is no atlas of this version");
        }
        const std::uint32_t placeCount = reader.U32();
        const std::uint32_t countryCount = reader.U32();
        const std::uint32_t regionCount = reader.U32();
        const std::uint32_t zoneCount = reader.U32();
        const std::uint32_t foldCount = reader.U32();
        textSize_ = reader.U32();
        textStart_ = reader.Position();
        // Passing over the block proves that it is there in full; the tables begin right after it.
        reader.Bytes(textSize_);
        const auto checked = [this](AtlasText text) {
            // Testing the offset first keeps the subtraction from wrapping. In a block of 100
            // bytes, offset 95 with length 5 passes and with length 6 fails.
            if (text.offset > textSize_ || textSize_ - text.offset < text.length) {
                throw EDamaged("a string lies outside its text");
            }
            return text;
        };
        const auto index = [](std::uint32_t value, std::size_t count, const char* what) {
            if (value >= count) {
                throw EDamaged(std::string("a place names no ") + what);
            }
            return value;
        };
        for (std::uint32_t i = 0; i < countryCount; ++i) {
            AtlasCountry country;
            country.code = std::string(reader.Bytes(2));
            country.name = checked(reader.Text());
            countries_.push_back(std::move(country));
        }
        for (std::uint32_t i = 0; i < regionCount; ++i) {
            AtlasRegion region;
            region.code = checked(reader.Text());
            region.name = checked(reader.Text());
            regions_.push_back(region);
        }
        for (std::uint32_t i = 0; i < zoneCount; ++i) {
            zones_.push_back(checked(reader.Text()));
            if (zones_.back().length == 0) {
                throw EDamaged("a zone has no name");
            }
        }
        for (std::uint32_t i = 0; i < foldCount; ++i) {
            const char32_t codePoint = reader.U32();
            // Equal neighbours are refused too, so each code point has one fold at most.
            if (!folds_.empty() && folds_.back().first >= codePoint) {
                throw EDamaged("its folds are out of order");
            }
            folds_.emplace_back(codePoint, checked(reader.Text()));
        }
        // The count is tested before memory is reserved for it, so a damaged one cannot ask for
        // space out of proportion to the file. With 1,000 bytes left, at most 38 places are
        // accepted.
        if (placeCount > reader.Remaining() / kPlaceSize) {
            throw EDamaged("it ends too early");
        }
        places_.reserve(placeCount);
        for (std::uint32_t i = 0; i < placeCount; ++i) {
            AtlasRecord place;
            place.name = checked(reader.Text());
            place.region = reader.U32();
            // kNoAtlasRegion would fail the index test, so it is let past; a country and a zone
            // are required.
            if (place.region != kNoAtlasRegion) {
                index(place.region, regions_.size(), "region");
            }
            place.country =
                static_cast<std::uint16_t>(index(reader.U16(), countries_.size(), "country"));
            place.zone = static_cast<std::uint16_t>(index(reader.U16(), zones_.size(), "zone"));
            place.population = reader.U32();
            place.latitude = reader.I32();
            place.longitude = reader.I32();
            // The limits themselves are allowed: a latitude of 9000000 is the pole, 9000001 is
            // refused.
            if (place.name.length == 0 || place.latitude < -kMaxLatitude ||
                place.latitude > kMaxLatitude || place.longitude < -kMaxLongitude ||
                place.longitude > kMaxLongitude) {
                throw EDamaged("a place has no name or lies off the globe");
            }
            places_.push_back(place);
        }
        if (!reader.AtEnd()) {
            throw EDamaged("bytes follow its last place");
        }
    } catch (const EDamaged& damage) {
        throw EAtlasUnavailable("The place atlas " + origin + " is damaged: " + damage.what() +
                                "; build Kalvero again");
    }
}

}  // namespace kalvero::chart
