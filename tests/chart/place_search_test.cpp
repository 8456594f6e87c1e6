// The place list (GeoNames through libgeonames), as installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/place_search.h"

namespace kalvero::chart {
namespace {

TEST(PlaceSearch, AccentsAreIgnored) {
    for (const char* query : {"Zürich", "Zurich", "zurich"}) {
        // The three spellings must lead to the same first place, and its name is the list's own
        // spelling, not the one typed.
        const std::vector<Place> places = SearchPlaces(query, 5);
        ASSERT_FALSE(places.empty()) << query;
        EXPECT_EQ(places.front().name, "Zurich") << query;
        EXPECT_EQ(places.front().country, "Switzerland");
        EXPECT_EQ(places.front().zone, "Europe/Zurich");
        EXPECT_NEAR(places.front().latitude, 47.37, 0.05);
        EXPECT_NEAR(places.front().longitude, 8.55, 0.05);
    }
    // The reverse case: the query has no accent, but the name that comes back keeps its own.
    EXPECT_EQ(SearchPlaces("Sao Paulo", 1).front().name, "São Paulo");
}

TEST(PlaceSearch, SeveralMatchesMostPopulousFirst) {
    const std::vector<Place> places = SearchPlaces("London", 10);
    ASSERT_GE(places.size(), 2u);
    EXPECT_EQ(places[0].country, "United Kingdom");
    EXPECT_EQ(places[0].zone, "Europe/London");
    bool canadian = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The Canadian London is recognised by its zone, since its name is the same as the British
        // one.
        canadian = canadian || places[i].zone == "America/Toronto";
        if (i > 0) {
            // Comparing neighbours is enough to prove the whole order, and equal populations are
            // allowed.
            EXPECT_GE(places[i - 1].population, places[i].population);
        }
    }
    EXPECT_TRUE(canadian) << "London, Ontario is offered too";
    EXPECT_EQ(SearchPlaces("London", 1).size(), 1u);
}

TEST(PlaceSearch, NoMatchIsAnEmptyListOrAClearError) {
    // SearchPlaces reports no match as an empty list, while FindPlace, which must return one
    // place, throws. Its message quotes the query without the blanks around it.
    EXPECT_TRUE(SearchPlaces("Xyzzyqwv", 5).empty());
    try {
        FindPlace("  Xyzzyqwv ");
        FAIL();
    } catch (const EPlaceNotFound& error) {
        EXPECT_STREQ(error.what(), "No place matches 'Xyzzyqwv'");
    }
    EXPECT_EQ(FindPlace(" Paris ").zone, "Europe/Paris");
}

TEST(PlaceSearch, BadQueriesAreRefused) {
    // Refused are an empty query, one of blanks, one a character over the limit, a byte that is
    // not valid UTF-8 and an embedded NUL. The last needs its length of 3, or the string would end
    // after "a".
    for (const std::string& query :
         {std::string(""), std::string("   "), std::string(kMaxPlaceQueryLength + 1, 'a'),
          std::string("Z\xfcrich"), std::string("a\0b", 3)}) {
        EXPECT_THROW(SearchPlaces(query, 5), EPlaceNotFound) << query;
    }
    try {
        FindPlace("");
        FAIL();
    } catch (const EPlaceNotFound& error) {
        EXPECT_STREQ(error.what(), "The place query is empty");
    }
    EXPECT_NO_THROW(SearchPlaces("%s%n%x", 5)) << "never a format";
}

}  // namespace
}  // namespace kalvero::chart
