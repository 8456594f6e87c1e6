// The atlas file: a small atlas written here field by field, as data/atlas/make_atlas.js writes
// one, read and searched; damaged copies of it and a missing file refused with clear messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "chart/chart_errors.h"

namespace kalvero::chart {
namespace {

// The bytes of an atlas, built by appending fields in the file's order.
class AtlasWriter {
  public:
    // Appends the string to the text area and returns where it lies, so a table written later can
    // point at it. Lengths count bytes, not characters: "Zürich" takes 7 in UTF-8.
    AtlasText Text(const std::string& value) {
        const AtlasText text{static_cast<std::uint32_t>(text_.size()),
                             static_cast<std::uint16_t>(value.size())};
        text_ += value;
        return text;
    }
    void U16(std::uint16_t value) { Unsigned(value, 2); }
    void U32(std::uint32_t value) { Unsigned(value, 4); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    // A reference takes six bytes in a table: a 32-bit offset into the text, then a 16-bit length.
    void Ref(AtlasText text) {
        U32(text.offset);
        U16(text.length);
    }
    void Raw(const std::string& bytes) { tables_ += bytes; }

    // Puts the file together: eight identifying bytes, the record counts, the text's size, the
    // text, then the tables. The text goes before the tables but is still growing while they are
    // being prepared, which is why the two are kept in separate buffers until here.
    std::string Bytes(const std::vector<std::uint32_t>& counts) const {
        // The literal's eighth byte is the version; the damage test overwrites it at index 7.
        std::string bytes("KVATLAS\x01", 8);
        for (const std::uint32_t count : counts) {
            AppendUnsigned(bytes, count, 4);
        }
        AppendUnsigned(bytes, static_cast<std::uint32_t>(text_.size()), 4);
        return bytes + text_ + tables_;
    }

  private:
    static void AppendUnsigned(std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            // The lowest byte goes first whatever the host's byte order: 341730 (0x000536E2)
            // becomes E2 36 05 00.
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    void Unsigned(std::uint32_t value, int size) { AppendUnsigned(tables_, value, size); }

    std::string text_;
    std::string tables_;
};

// The defaults give a valid atlas. A test changes one field to bring in a single kind of damage.
struct SmallAtlasOptions {
    std::uint16_t zugZone = 0;
    // Hundred-thousandths of a degree: 4716667 is 47.16667°, and 9000001 is just past the pole.
    std::int32_t zugLatitude = 4716667;
    bool foldsOutOfOrder = false;
    std::uint16_t zugNameLength = 3;
};

// Zürich (canton of Zurich) and Zug (no region), Switzerland; folds for A to Z and ü.
std::string SmallAtlas(const SmallAtlasOptions& options = {}) {
    AtlasWriter writer;
    const AtlasText switzerland = writer.Text("Switzerland");
    const AtlasText zh = writer.Text("ZH");
    const AtlasText zurichRegion = writer.Text("Zurich");
    const AtlasText zone = writer.Text("Europe/Zurich");
    const AtlasText zurich = writer.Text("Zürich");
    const AtlasText zug = writer.Text("Zug");
    const AtlasText u = writer.Text("u");
    std::vector<AtlasText> lowerCase;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        lowerCase.push_back(writer.Text(std::string(1, letter)));
    }
    // From here the records follow the file's order: country, region, zone, folds, places. Each
    // Ref points at text stored above, and the order of these calls is the file's layout, so
    // moving one shifts all that comes after it.
    writer.Raw("CH");
    writer.Ref(switzerland);
    writer.Ref(zh);
    writer.Ref(zurichRegion);
    writer.Ref(zone);
    for (std::uint32_t i = 0; i < 26; ++i) {
        // Folds must rise strictly by character. With foldsOutOfOrder the second entry repeats 'A'
        // instead of giving 'B', and that duplicate alone breaks the order.
        writer.U32(options.foldsOutOfOrder && i == 1 ? 'A' : 'A' + i);
        writer.Ref(lowerCase[i]);
    }
    writer.U32(0xFC);  // ü
    writer.Ref(u);
    writer.Ref(zurich);
    // The place's region, country and zone are indexes into their tables. Each table holds one
    // entry here, so 0 is the sole valid index.
    writer.U32(0);
    writer.U16(0);
    writer.U16(0);
    writer.U32(341730);
    writer.I32(4736667);
    writer.I32(855000);
    // Zug starts at byte 39 of a 69-byte text, so a length of 300 runs past its end.
    writer.Ref({zug.offset, options.zugNameLength});
    // This marker in place of an index means no region; the place then reads back with an empty
    // region name.
    writer.U32(kNoAtlasRegion);
    writer.U16(0);
    writer.U16(options.zugZone);
    writer.U32(30934);
    writer.I32(options.zugLatitude);
    writer.I32(851667);
    // The counts must match the records written above: 2 places come first, and 27 folds, A to Z
    // and ü, come last.
    return writer.Bytes({2, 1, 1, 1, 27});
}

// The message of the EAtlasUnavailable that reading `bytes` raises, or none.
std::optional<std::string> RefusalOf(const std::string& bytes) {
    try {
        // The name given here is what the refusal quotes. An exception of another type is not
        // caught and fails the calling test.
        Atlas atlas(AtlasFile(bytes, "test.atlas"));
    } catch (const EAtlasUnavailable& error) {
        return error.what();
    }
    return std::nullopt;
}

TEST(AtlasFile, ASmallAtlasIsReadAndSearched) {
    const Atlas atlas(AtlasFile(SmallAtlas(), "small.atlas"));
    ASSERT_EQ(atlas.size(), 2u);
    // Both names begin with "zu" once case and accents are folded and neither equals it, so
    // population decides: 341730 before 30934.
    const std::vector<Place> places = atlas.Search("ZU", 5);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].name, "Zürich");
    EXPECT_EQ(places[0].region, "Zurich");
    EXPECT_EQ(places[0].country, "Switzerland");
    EXPECT_EQ(places[0].zone, "Europe/Zurich");
    // Exact equality holds because dividing 4736667 by 100000 rounds to the same double as the
    // literal.
    EXPECT_EQ(places[0].latitude, 47.36667);
    EXPECT_EQ(places[0].longitude, 8.55);
    EXPECT_EQ(places[0].population, 341730u);
    EXPECT_EQ(places[1].name, "Zug");
    EXPECT_EQ(places[1].region, "");
    EXPECT_EQ(atlas.Find("zug").population, 30934u) << "the exact name before the more populous";
    EXPECT_EQ(atlas.Find("Zur").name, "Zürich");
    EXPECT_EQ(atlas.Find("Zür").name, "Zürich");
    // A part after the comma may be a country code in either case. Both places are in CH, so the
    // more populous one wins.
    EXPECT_EQ(atlas.Find("Zu, ch").name, "Zürich");
    EXPECT_EQ(atlas.Find("Zu, Zur").name, "Zürich") << "the region's name";
    EXPECT_TRUE(atlas.Search("Zug, ZH", 5).empty()) << "Zug has no region";
}

TEST(AtlasFile, DamagedAtlasesAreRefused) {
    const std::string whole = SmallAtlas();
    // Tries each proper prefix, from no bytes at all to one byte short, so a cut inside any field
    // or between two tables has to be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::optional<std::string> refusal = RefusalOf(whole.substr(0, length));
        ASSERT_TRUE(refusal) << "cut to " << length << " bytes";
        // Searching backwards from position 0 can match at the start alone, so this checks how the
        // message begins.
        EXPECT_EQ(refusal->rfind("The place atlas test.atlas is damaged: ", 0), 0u) << *refusal;
    }
    std::string otherVersion = whole;
    otherVersion[7] = '\x02';
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {otherVersion, "no atlas of this version"},
        {whole + '\0', "bytes follow its last place"},
        {SmallAtlas({.zugZone = 1}), "a place names no zone"},
        {SmallAtlas({.zugNameLength = 300}), "a string lies outside its text"},
        {SmallAtlas({.zugLatitude = 9000001}), "lies off the globe"},
        {SmallAtlas({.foldsOutOfOrder = true}), "folds are out of order"},
    };
    for (const auto& [bytes, reason] : damaged) {
        const std::optional<std::string> refusal = RefusalOf(bytes);
        ASSERT_TRUE(refusal) << reason;
        EXPECT_NE(refusal->find(reason), std::string::npos) << *refusal;
    }
}

TEST(AtlasFile, AMissingFileIsNamed) {
    // The folder does not exist either, so no file left behind by another run can be found here.
    const std::filesystem::path missing =
        std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "kalvero.atlas";
    try {
        Atlas atlas(missing);
        FAIL();
    } catch (const EAtlasUnavailable& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string() + " cannot be read"),
                  std::string::npos)
            << error.what();
    }
}

TEST(AtlasFile, KalveroAtlasNamesTheFileElseItLiesBesideTheProgram) {
    const char* const saved = std::getenv("KALVERO_ATLAS");
    // The value is copied before setenv runs, since setenv may invalidate the pointer that getenv
    // returned.
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("KALVERO_ATLAS", "/elsewhere/test.atlas", 1);
    EXPECT_EQ(DefaultAtlasPath(), std::filesystem::path("/elsewhere/test.atlas"));
    ::setenv("KALVERO_ATLAS", "", 1);
    // An empty variable counts as unset, so the path falls back to the program's own folder.
    const std::filesystem::path beside = DefaultAtlasPath();
    EXPECT_EQ(beside.filename(), kAtlasFileName);
    EXPECT_EQ(beside.parent_path(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
    // Restores the environment for later tests in this process, keeping "unset" apart from "set
    // but empty". The checks above are EXPECTs, so a failed one still reaches this point.
    if (saved != nullptr) {
        ::setenv("KALVERO_ATLAS", savedValue.c_str(), 1);
    } else {
        ::unsetenv("KALVERO_ATLAS");
    }
}

}  // namespace
}  // namespace kalvero::chart
