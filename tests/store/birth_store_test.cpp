/*
 * Exercises a births store through its public calls on a file in a temporary folder, from single
 * saves and searches to refused records and batches. The test fixture builds a new folder object,
 * clock and store for each test, so ids and times start afresh. Most records come from SampleBirth
 * and are then altered in the field under test. Saved copies are compared through AsSaved, which
 * takes over the id and times that the store sets. Where a call must fail, the tests look at the
 * thrown error and often at what the file holds afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "birth_samples.h"
#include "store/birth_store.h"
#include "store/store_error.h"
#include "temp_folder.h"

namespace kalvero::store {
namespace {

// 2026-01-02T03:04:05.006Z
constexpr std::int64_t kStartMs = 1767323045006;

class BirthStoreTest : public ::testing::Test {
  protected:
    // The order of these members matters: store_ is built from folder_ and clock_, and since
    // members are destroyed in reverse, the store is gone before the folder that holds its file.
    TempFolder folder_;
    // Time moves only as the clock is used: an Add stamped 03:04:05.006 is followed by an Update
    // stamped 03:04:06.006, the step of 1000 ms. Exact time checks and the order by last change
    // both rest on this.
    ManualUtcClock clock_{kStartMs, 1000};
    BirthStore store_{folder_.File("births.sqlite"), clock_};

    // Keeps the order in which List returns the records, so one comparison checks both which
    // births matched and how they were sorted.
    std::vector<std::string> Names(const BirthQuery& query) const {
        std::vector<std::string> names;
        for (const BirthRecord& birth : store_.List(query)) {
            names.push_back(birth.name);
        }
        return names;
    }
};

TEST_F(BirthStoreTest, SavesEveryFieldAndReadsItBack) {
    const BirthRecord given = SampleBirth();
    const BirthRecord saved = store_.Add(given);
    EXPECT_GT(saved.id, 0);
    EXPECT_EQ(saved.created, "2026-01-02T03:04:05.006Z");
    // A new record gets one clock reading for both times; a second reading would put them a step
    // apart.
    EXPECT_EQ(saved.changed, saved.created);
    EXPECT_EQ(saved, AsSaved(given, saved));
    EXPECT_EQ(store_.Get(saved.id), saved);

    // SampleBirth sets both coordinates, so a second record is needed to show that unset ones come
    // back empty and not as 0.
    BirthRecord bare;
    bare.name = "No place";
    const BirthRecord bareSaved = store_.Add(bare);
    EXPECT_EQ(store_.Get(bareSaved.id), AsSaved(bare, bareSaved))
        << "absent coordinates stay absent";
}

TEST_F(BirthStoreTest, UpdateReplacesTheFieldsKeepsCreationAndMarksTheChange) {
    const BirthRecord saved = store_.Add(SampleBirth());
    // Only the id is carried over. The creation time in this record is empty, so the check on
    // updated.created shows that Update keeps the saved time and ignores the one it is handed.
    BirthRecord changed = SampleBirth("Ada Renamed");
    changed.id = saved.id;
    // Absent values must replace stored ones too. Both coordinates are cleared together because a
    // latitude without a longitude is refused.
    changed.latitude.reset();
    changed.longitude.reset();
    changed.startFrom = StartFrom::Hand;
    const BirthRecord updated = store_.Update(changed);
    EXPECT_EQ(updated.created, saved.created);
    EXPECT_EQ(updated.changed, "2026-01-02T03:04:06.006Z");
    EXPECT_EQ(updated, AsSaved(changed, updated));
    EXPECT_EQ(store_.Count(), 1);
}

TEST_F(BirthStoreTest, IdsAreStableAndNeverReused) {
    const std::int64_t first = store_.Add(SampleBirth("one")).id;
    const std::int64_t second = store_.Add(SampleBirth("two")).id;
    const std::int64_t third = store_.Add(SampleBirth("three")).id;
    // The highest id has to go before the next Add. With ids 1, 2 and 3, removing 3 and 1 leaves 2
    // as the highest, and a plain SQLite rowid would then hand out 3 again.
    store_.Remove(third);
    store_.Remove(first);
    const std::int64_t fourth = store_.Add(SampleBirth("four")).id;
    EXPECT_GT(fourth, third);
    EXPECT_EQ(store_.Get(second).name, "two");
    EXPECT_FALSE(store_.Find(first));
}

TEST_F(BirthStoreTest, AnUnknownIdIsAClearErrorAndChangesNothing) {
    store_.Add(SampleBirth());
    BirthRecord ghost = SampleBirth("ghost");
    ghost.id = 999;
    // FAIL returns from the lambda only, so the calls after a failed one are still tried. An
    // exception of another type is not caught here and fails the test.
    const auto expectUnknown = [](const auto& action) {
        try {
            action();
            FAIL() << "no error";
        } catch (const EStoreError& error) {
            EXPECT_EQ(error.Problem(), StoreProblem::UnknownBirth);
            EXPECT_STREQ(error.what(), "No birth has the id 999");
        }
    };
    expectUnknown([&] { store_.Update(ghost); });
    expectUnknown([&] { store_.Remove(999); });
    expectUnknown([&] { store_.Get(999); });
    // ASSERT and not EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(store_.Count(), 1);
    EXPECT_EQ(store_.List().front().name, "Ada Example");
}

TEST_F(BirthStoreTest, HostileTextsRoundTripExactly) {
    std::string longText;
    for (int i = 0; i < 2500; ++i) {
        // In UTF-8 the four characters take 2, 3, 1 and 1 bytes, so the whole text is 17,500 bytes
        // long and the doubled notes 35,000.
        longText += "é☉'\"";  // 4 characters each: 10,000 characters
    }
    // The texts mix SQL quoting and statements, LIKE wildcards, backslashes, line ends, control
    // characters, several scripts and code points at the edges of Unicode. Each must come back
    // unchanged.
    const std::vector<std::string> texts = {
        "O'Brien \"the Elder\"",
        "x'); DROP TABLE births; --",
        "Robert'); DELETE FROM births WHERE 1=1; SELECT ('",
        "SELECT * FROM sqlite_master; PRAGMA user_version = 99;",
        "100% _wild_ \\ back\\slash",
        "tab\there\nnew line\r\nand CRLF",
        "👶🏽✨ Zoë Ærøskøbing 東京 عربي",
        "\uFEFFbegins with a byte-order mark",
        "noncharacters \uFFFF and \uFFFE, \uFDD0 and \U0010FFFF",
        "\uFFFF",
        "=HYPERLINK(\"http://example.com\") +1 -1 @SUM(A1)",
        "esc \x1b[31m red, bell \a, nul \0 and del \x7f",
        longText,
    };
    for (const std::string& text : texts) {
        BirthRecord birth = SampleBirth(text);
        // The same text goes through three columns, so one that is bound or read differently from
        // the others would show.
        birth.place = text;
        birth.notes = text + text;
        const BirthRecord saved = store_.Add(birth);
        EXPECT_EQ(store_.Get(saved.id), AsSaved(birth, saved)) << text.substr(0, 40);
        // substr counts bytes, so a text added here should have a character end at byte 30 or be
        // shorter, or the search would be for half a character. The long text fits: four repeats
        // of 7 bytes and a 2-byte é make 30.
        const std::vector<BirthRecord> found = store_.List({text.substr(0, 30)});
        EXPECT_FALSE(found.empty()) << "searching " << text.substr(0, 30);
    }
    // One record for each text also shows that no DROP or DELETE inside a text was run.
    EXPECT_EQ(store_.Count(), static_cast<std::int64_t>(texts.size()));
}

TEST_F(BirthStoreTest, SearchLooksAtNameAndNotesAndTakesWildcardsLiterally) {
    const auto add = [&](const std::string& name, const std::string& notes) {
        // The sample's place and date stay as they are. They contain none of the letters or signs
        // searched for below, so those matches come from the name or the notes.
        BirthRecord birth = SampleBirth(name);
        birth.notes = notes;
        store_.Add(birth);
    };
    add("Ann Smith", "");
    add("Joanna", "");
    add("Bert", "annual review");
    add("Carl 100%", "");
    add("Dora_B", "");
    add("Emil", "done 50% of it");
    struct Case {
        const char* search;
        std::vector<std::string> names;
    };
    // Names are expected in name order. Bert is found through "annual review" and Joanna by the
    // middle of the name. Taken as a wildcard, "%" would match all six births instead of the two
    // that contain the sign.
    const Case cases[] = {
        {"ann", {"Ann Smith", "Bert", "Joanna"}},
        {"ANN", {"Ann Smith", "Bert", "Joanna"}},
        {"%", {"Carl 100%", "Emil"}},
        {"_", {"Dora_B"}},
        {"a_b", {"Dora_B"}},
        {"zzz", {}},
        {"", {"Ann Smith", "Bert", "Carl 100%", "Dora_B", "Emil", "Joanna"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names({c.search}), c.names) << "search '" << c.search << "'";
    }
}

TEST_F(BirthStoreTest, SearchLooksAtThePlaceAndTheDateInEveryStyle) {
    const auto add = [&](const std::string& name, std::int32_t year, std::int32_t month,
                         std::int32_t day, const std::string& place) {
        BirthRecord birth = SampleBirth(name);
        birth.year = year;
        birth.month = month;
        birth.day = day;
        birth.place = place;
        // With the notes emptied, a match can come only from the fields set above.
        birth.notes.clear();
        store_.Add(birth);
    };
    add("New York", 1946, 6, 14, "Queens, New York, United States");
    add("Zurich", 1933, 11, 2, "Z\u00fcrich, Switzerland");
    // A negative year shows how the styles differ: ISO pads it to -0099, while the slashed forms
    // write -99.
    add("Ancient", -99, 2, 24, "");
    struct Case {
        const char* search;
        std::vector<std::string> names;
    };
    // SampleBirth gives every record the European date order, yet month-first and year-first
    // searches match as well, so the record's own order does not limit the search. Part of a date
    // is enough: "1933-11" is found inside 1933-11-02.
    const Case cases[] = {
        {"queens", {"New York"}},
        {"Z\u00fcrich", {"Zurich"}},
        {"switzerland", {"Zurich"}},
        {"1946-06-14", {"New York"}},  // ISO
        {"6/14/1946", {"New York"}},   // month/day/year
        {"14/6/1946", {"New York"}},   // day/month/year
        {"1946/6/14", {"New York"}},   // year/month/day
        {"1933-11", {"Zurich"}},
        {"2/11/1933", {"Zurich"}},
        {"-0099-02-24", {"Ancient"}},
        {"24/2/-99", {"Ancient"}},
        {"1946-6-14", {}},  // ISO is zero-padded
        {"1947", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names({c.search}), c.names) << "search '" << c.search << "'";
    }
}

TEST_F(BirthStoreTest, SortsByNameIgnoringCaseOrByLastChange) {
    // zed is added first and so has the oldest change time. The later update must bring it from
    // the last place to the front.
    const std::int64_t zed = store_.Add(SampleBirth("zed")).id;
    store_.Add(SampleBirth("Anna"));
    store_.Add(SampleBirth("bob"));
    store_.Add(SampleBirth("anna"));
    EXPECT_EQ(Names({"", SortOrder::Name}),
              (std::vector<std::string>{"Anna", "anna", "bob", "zed"}));
    EXPECT_EQ(Names({"", SortOrder::LastChange}),
              (std::vector<std::string>{"anna", "bob", "Anna", "zed"}));
    BirthRecord touched = store_.Get(zed);
    touched.notes = "seen again";
    store_.Update(touched);
    EXPECT_EQ(Names({"", SortOrder::LastChange}).front(), "zed");
}

TEST_F(BirthStoreTest, InvalidRecordsAreRefusedWithTheirReasonAndNothingIsSaved) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(BirthRecord&);
        const char* reason;
    };
    // Each case spoils one aspect of an otherwise valid sample, so the reason can only come from
    // that. Several values sit just past a limit: 501 periods against 500, and 90.0000001, which
    // the message must not round to 90. The name of spaces includes a no-break and an ideographic
    // space. The byte E9 opens a UTF-8 sequence that never continues.
    const Case cases[] = {
        {"empty name", [](BirthRecord& b) { b.name.clear(); }, "the name is empty"},
        {"name of spaces", [](BirthRecord& b) { b.name = " \t\u00A0\u3000 "; },
         "the name is empty"},
        {"30 February", [](BirthRecord& b) { b.month = 2, b.day = 30; },
         "This day does not exist in February"},
        {"month 13", [](BirthRecord& b) { b.month = 13; }, "This month number is not recognized"},
        {"year 10000", [](BirthRecord& b) { b.year = 10000; }, "Years after 9999"},
        {"hour 24", [](BirthRecord& b) { b.time = "24:00:00"; }, "'24:00:00' is not a time"},
        {"short time", [](BirthRecord& b) { b.time = "7:00"; }, "'7:00' is not a time"},
        {"latitude 91", [](BirthRecord& b) { b.latitude = 91; }, "latitude 91 is outside"},
        {"latitude just beyond 90", [](BirthRecord& b) { b.latitude = 90.0000001; },
         "latitude 90.0000001 is outside -90 to 90"},
        {"longitude -181", [](BirthRecord& b) { b.longitude = -181; }, "longitude -181"},
        {"latitude alone", [](BirthRecord& b) { b.longitude.reset(); }, "needs a longitude"},
        {"unknown sign", [](BirthRecord& b) { b.sign = "Leon"; }, "'Leon' is not a sign name"},
        {"lower-case sign", [](BirthRecord& b) { b.sign = "leo"; }, "'leo' is not a sign name"},
        {"501 periods", [](BirthRecord& b) { b.generalPeriods = 501; }, "outside 0 to 500"},
        {"unknown zone", [](BirthRecord& b) { b.zone = "Mars/Olympus"; },
         "Unknown time zone 'Mars/Olympus'"},
        {"the computer's zone", [](BirthRecord& b) { b.zone = "localtime"; },
         "'localtime' is a setting of this computer, not the zone of a place"},
        {"posixrules", [](BirthRecord& b) { b.zone = "posixrules"; }, "'posixrules' is a setting"},
        {"Factory", [](BirthRecord& b) { b.zone = "Factory"; }, "'Factory' is a setting"},
        {"bad UTF-8", [](BirthRecord& b) { b.notes = "caf\xE9"; }, "notes is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        BirthRecord birth = SampleBirth();
        c.spoil(birth);
        try {
            store_.Add(birth);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test.
            ADD_FAILURE() << c.what << ": saved";
        } catch (const EStoreError& error) {
            EXPECT_EQ(error.Problem(), StoreProblem::InvalidBirth) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
    EXPECT_EQ(store_.Count(), 0);
}

TEST_F(BirthStoreTest, AnUpdateOfARecordChangedElsewhereSinceItWasReadIsRefused) {
    const BirthRecord opened = store_.Add(SampleBirth());
    // A second store on the same path plays another program that has the file open. It shares the
    // clock, so its update gets a later change time.
    BirthStore other(store_.Path(), clock_);
    BirthRecord theirs = other.Get(opened.id);
    theirs.notes = "their notes";
    other.Update(theirs);

    BirthRecord mine = opened;
    mine.place = "my place";
    try {
        // The second argument is the record as it was read. The saved one has since got other
        // notes and a newer change time, so the update is refused, even though the two edits touch
        // different fields.
        store_.Update(mine, opened);
        ADD_FAILURE() << "saved over a change made elsewhere";
    } catch (const EStoreError& error) {
        EXPECT_EQ(error.Problem(), StoreProblem::Conflict);
        EXPECT_NE(std::string(error.what()).find("'Ada Example' (id 1) was changed elsewhere"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(store_.Get(opened.id).notes, "their notes");
    EXPECT_EQ(store_.Get(opened.id).place, SampleBirth().place);

    // Read again, the change goes through; saving over theirs on purpose does too.
    const BirthRecord reread = store_.Get(opened.id);
    mine = reread;
    mine.place = "my place";
    EXPECT_EQ(store_.Update(mine, reread).place, "my place");
    // Without the second argument there is no comparison: the outdated copy replaces the whole
    // record, and its old notes return in place of "their notes".
    BirthRecord over = opened;
    over.name = "saved over";
    EXPECT_EQ(store_.Update(over).notes, opened.notes);

    other.Remove(opened.id);
    // A removed record is an error as well, even when the caller passes what it last read.
    EXPECT_THROW(store_.Update(over, over), EStoreError);
}

TEST_F(BirthStoreTest, ModifyChangesOnlyWhatTheEditChangesAndKeepsTheFileOnAnError) {
    const BirthRecord saved = store_.Add(SampleBirth());
    // Modify hands the saved record to the callback, which edits it in place, then stores the
    // result and returns it with a new change time.
    const BirthRecord modified =
        store_.Modify(saved.id, [](BirthRecord& birth) { birth.notes = "edited"; });
    BirthRecord expected = saved;
    expected.notes = "edited";
    expected.changed = modified.changed;
    EXPECT_EQ(modified, expected);
    EXPECT_THROW(store_.Modify(saved.id, [](BirthRecord& birth) { birth.name.clear(); }),
                 EStoreError);
    // An exception from the callback reaches the caller with its own type, not turned into a store
    // error.
    EXPECT_THROW(
        store_.Modify(saved.id, [](BirthRecord&) { throw std::runtime_error("given up"); }),
        std::runtime_error);
    EXPECT_EQ(store_.Get(saved.id), modified);
    EXPECT_THROW(store_.Modify(999, [](BirthRecord&) {}), EStoreError);
}

TEST_F(BirthStoreTest, AddAllSavesAllOrNone) {
    // The invalid birth comes last, so the two valid ones before it would stay in the file if each
    // were saved on its own.
    std::vector<BirthRecord> births = {SampleBirth("a"), SampleBirth("b"), SampleBirth("")};
    EXPECT_THROW(store_.AddAll(births), EStoreError);
    EXPECT_EQ(store_.Count(), 0);
    births.back().name = "c";
    EXPECT_EQ(store_.AddAll(births), 3u);
    EXPECT_EQ(Names({}), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace kalvero::store
