// The place search over the built atlas (GeoNames' places of 1,000 people or more).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "chart/chart_errors.h"

namespace kalvero::chart {
namespace {

// Loads the built atlas once for the whole suite and shares it among the tests, which do nothing
// but query it. It exists from SetUpTestSuite to TearDownTestSuite.
class AtlasSearch : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { atlas_ = std::make_unique<Atlas>(DefaultAtlasPath()); }
    static void TearDownTestSuite() { atlas_.reset(); }

    static std::vector<Place> Search(const std::string& query, std::size_t limit = 10) {
        return atlas_->Search(query, limit);
    }

    static std::unique_ptr<Atlas> atlas_;
};

std::unique_ptr<Atlas> AtlasSearch::atlas_;

// One query and the place that must lead its results. The pointers are to string literals, so
// nothing here owns memory.
struct Expected {
    const char* query;
    const char* name;
    const char* region;
    const char* country;
    const char* zone;
};

// The first of the places is the one expected.
void ExpectFirst(const std::vector<Place>& places, const Expected& expected) {
    // A fatal check leaves this helper but not the test that called it. It keeps front() from
    // being called on an empty list.
    ASSERT_FALSE(places.empty()) << expected.query;
    EXPECT_EQ(places.front().name, expected.name) << expected.query;
    EXPECT_EQ(places.front().region, expected.region) << expected.query;
    EXPECT_EQ(places.front().country, expected.country) << expected.query;
    EXPECT_EQ(places.front().zone, expected.zone) << expected.query;
}

TEST_F(AtlasSearch, CaseAndAccentsAreIgnoredBothWays) {
    // Accents may be missing from the query ("Koln") or from the place's name ("san josé" finds
    // San Jose), and a space in the query matches a hyphen in the name.
    for (const Expected& expected : {
             Expected{"Zürich", "Zürich", "Zurich", "Switzerland", "Europe/Zurich"},
             Expected{"zurich", "Zürich", "Zurich", "Switzerland", "Europe/Zurich"},
             Expected{"ZÜRICH", "Zürich", "Zurich", "Switzerland", "Europe/Zurich"},
             Expected{"Koln", "Köln", "North Rhine-Westphalia", "Germany", "Europe/Berlin"},
             Expected{"Sao Paulo", "São Paulo", "São Paulo", "Brazil", "America/Sao_Paulo"},
             Expected{"san josé, california", "San Jose", "California", "United States",
                      "America/Los_Angeles"},
             Expected{"Saint Etienne", "Saint-Étienne", "Auvergne-Rhône-Alpes", "France",
                      "Europe/Paris"},
         }) {
        ExpectFirst(Search(expected.query, 3), expected);
    }
    // Takes a copy, because the vector that Search returns is gone at the end of this statement
    // and a reference into it would dangle.
    const Place zurich = Search("Zurich").front();
    EXPECT_EQ(zurich.latitude, 47.36667);
    EXPECT_EQ(zurich.longitude, 8.55);
    EXPECT_GT(zurich.population, 300000u);
}

TEST_F(AtlasSearch, PrefixesFindThePlaceAsTheNameIsTyped) {
    const std::string name = "Grindelwald";
    // Runs from "Grinde", six letters, to the full eleven.
    for (std::size_t length = 6; length <= name.size(); ++length) {
        const std::vector<Place> places = Search(name.substr(0, length));
        ASSERT_FALSE(places.empty()) << length;
        EXPECT_EQ(places.front().name, name) << name.substr(0, length);
    }
    EXPECT_EQ(Search("puerto mon").front().name, "Puerto Montt");
    // The query must be a prefix of the name, not the name a prefix of the query, so one letter
    // too many finds nothing.
    EXPECT_TRUE(Search("Grindelwaldx").empty());
}

// The characters of UTF-8 text: the bytes that do not continue one.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx. "París" has six bytes, one of them a
        // continuation, and so counts five characters.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

TEST_F(AtlasSearch, TheExactNameFirstThenTheMostPopulous) {
    // Names as long as the query are the query itself, accents aside ("París" for "Paris").
    for (const std::string query : {"Paris", "San", "London"}) {
        const std::vector<Place> places = Search(query, 40);
        // Enough results are required for the order checked below to mean something.
        ASSERT_GE(places.size(), 10u) << query;
        EXPECT_EQ(places.front().name, query);
        // Holds whether the previous result was an exact name. Once a longer name has appeared it
        // is false, and an exact name after that fails the check.
        bool exact = true;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const bool named = CharacterCount(places[i].name) == CharacterCount(query);
            EXPECT_FALSE(named && !exact) << query << ": " << places[i].name << " after others";
            // Population must fall only within each group. Where exact names give way to longer
            // ones it may rise, as a small exact match still precedes a large partial one.
            if (i > 0 && named == exact) {
                EXPECT_GE(places[i - 1].population, places[i].population) << query << " " << i;
            }
            exact = named;
        }
    }
    EXPECT_EQ(Search("Paris").front().country, "France");
    EXPECT_EQ(Search("London").front().zone, "Europe/London");
    EXPECT_EQ(Search("London", 1).size(), 1u);
    EXPECT_TRUE(Search("London", 0).empty());
}

TEST_F(AtlasSearch, PartsAfterACommaNarrowByRegionOrCountry) {
    // The parts match a region's name or code, a country's name or code, or just the beginning of
    // a name ("Ill"). Several parts must all hold, and a space before the comma does not matter.
    for (const Expected& expected : {
             Expected{"Paris, Texas", "Paris", "Texas", "United States", "America/Chicago"},
             Expected{"Paris, tx", "Paris", "Texas", "United States", "America/Chicago"},
             Expected{"Paris, FR", "Paris", "Île-de-France", "France", "Europe/Paris"},
             Expected{"Paris , ontario", "Paris", "Ontario", "Canada", "America/Toronto"},
             Expected{"London, Ontario, Canada", "London", "Ontario", "Canada", "America/Toronto"},
             Expected{"Springfield, Ill", "Springfield", "Illinois", "United States",
                      "America/Chicago"},
         }) {
        const std::vector<Place> places = Search(expected.query);
        ExpectFirst(places, expected);
        // Each result has to satisfy the narrowing, not just the first.
        for (const Place& place : places) {
            EXPECT_EQ(place.country, expected.country) << expected.query;
        }
    }
    EXPECT_TRUE(Search("Paris, Atlantis").empty());
    EXPECT_EQ(Search("Paris,").front().country, "France") << "a blank part narrows nothing";
}

TEST_F(AtlasSearch, NoMatchIsAnEmptyListOrAClearError) {
    EXPECT_TRUE(Search("Xyzzyqwv").empty());
    // Punctuation alone is a valid query with no match, unlike the blank queries below, which
    // throw.
    EXPECT_TRUE(Search("--").empty()) << "a name of punctuation only matches nothing";
    try {
        atlas_->Find("  Xyzzyqwv ");
        FAIL();
    } catch (const EPlaceNotFound& error) {
        // The message quotes the query with its outer spaces trimmed.
        EXPECT_STREQ(error.what(), "No place matches 'Xyzzyqwv'");
    }
    EXPECT_EQ(atlas_->Find(" Paris ").zone, "Europe/Paris");
}

TEST_F(AtlasSearch, BadQueriesAreRefused) {
    // In order: empty, blank, one byte over the limit, a lone Latin-1 byte, an embedded NUL, an
    // overlong encoding, a UTF-16 surrogate and a sequence cut after its lead byte. The NUL case
    // passes its length, as the string would otherwise end at "a".
    for (const std::string& query :
         {std::string(""), std::string("   "), std::string(kMaxPlaceQueryLength + 1, 'a'),
          std::string("Z\xfcrich"), std::string("a\0b", 3), std::string("\xc0\xaf"),
          std::string("\xed\xa0\x80"), std::string("Z\xc3")}) {
        // Search throws for these itself; the refusal is not left to Find.
        EXPECT_THROW(Search(query), EPlaceNotFound) << query;
    }
    try {
        atlas_->Find("");
        FAIL();
    } catch (const EPlaceNotFound& error) {
        EXPECT_STREQ(error.what(), "The place query is empty");
    }
    EXPECT_NO_THROW(Search("%s%n%x")) << "never a format";
}

}  // namespace
}  // namespace kalvero::chart
