/*
 * Opens births files in many states and checks what the BirthStore constructor does with each:
 * create, read, upgrade, open read-only or refuse with an EStoreError. The tests build a file
 * through BirthStore itself, through raw SQL or by writing bytes, and close it before the store
 * under test opens it. Where a file must stay untouched, its bytes are taken before the opening
 * and compared afterwards. The last test covers ChooseStorePath, which picks the path when none,
 * one or both of its sources are given.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "birth_samples.h"
#include "raw_sqlite.h"
#include "store/birth_store.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/store_location.h"
#include "temp_folder.h"

namespace kalvero::store {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture for each test, so every test starts with an empty folder and no
// file at path_. The members depend on their order: path_ is built from folder_, which must
// therefore be declared first.
class StoreOpenTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    ManualUtcClock clock_{1767323045006, 1000};
    const std::string path_ = folder_.File("births.sqlite");

    // Opening fails with this problem and a message holding `words`.
    void ExpectRefused(const std::string& path, StoreProblem problem, const std::string& words,
                       OpenMode mode = OpenMode::ReadWrite) {
        // The constructor does the opening, so a refusal arrives as an exception from it and
        // reaching the next line is the failure. The checks do not stop the test, so a caller can
        // go on to its next path or mode.
        try {
            BirthStore store(path, clock_, mode);
            ADD_FAILURE() << path << " opened";
        } catch (const EStoreError& error) {
            EXPECT_EQ(error.Problem(), problem) << error.what();
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    }

    // SQLite puts these files beside the database: -wal and -shm in write-ahead mode, -journal in
    // rollback mode. The bytes of the main file alone would not show that an opening had left one
    // behind.
    void ExpectNoJournalFiles() {
        EXPECT_FALSE(fs::exists(path_ + "-wal"));
        EXPECT_FALSE(fs::exists(path_ + "-shm"));
        EXPECT_FALSE(fs::exists(path_ + "-journal"));
    }
};

TEST_F(StoreOpenTest, ANewFileGetsTheCurrentLayoutAWriteAheadJournalAndKeepsItsRecords) {
    // Kept outside the block, because the store that gives the id is closed before the file is
    // looked at and opened again.
    std::int64_t id = 0;
    {
        BirthStore store(path_, clock_);
        EXPECT_FALSE(store.ReadOnly());
        EXPECT_EQ(store.Notice(), "");
        id = store.Add(SampleBirth()).id;
    }
    {
        const RawSqlite raw(path_);
        // All three values are stored in the file and not in the connection, so a plain SQLite
        // connection sees what the store set. This includes write-ahead mode, which stays on after
        // the store closes.
        EXPECT_EQ(raw.Run("PRAGMA user_version").toInt(), kSchemaVersion);
        EXPECT_EQ(raw.Run("PRAGMA application_id").toInt(), kApplicationId);
        EXPECT_EQ(raw.Run("PRAGMA journal_mode").toString(), "wal");
    }
    BirthStore again(path_, clock_);
    EXPECT_EQ(again.Get(id).name, "Ada Example");
}

TEST_F(StoreOpenTest, PlacesThatCannotHoldTheFileAreRefusedAndNothingIsCreated) {
    WriteFile(folder_.File("plain-file"), "x");
    fs::create_directory(folder_.File("a-folder"));
    // Tests run as root, which ignores permission bits: a folder that cannot be written is
    // stood for by a path under a plain file, which can never be a folder.
    ExpectRefused(folder_.File("missing/births.sqlite"), StoreProblem::CannotOpen,
                  "missing' of the births file does not exist");
    ExpectRefused(folder_.File("plain-file/births.sqlite"), StoreProblem::CannotOpen,
                  "is not a folder");
    ExpectRefused(folder_.File("a-folder"), StoreProblem::CannotOpen, "is a folder");
    // The same path is created when it is opened for writing, so this refusal depends on the mode.
    // A read-only opening has to find a file already there.
    ExpectRefused(path_, StoreProblem::CannotOpen, "does not exist", OpenMode::ReadOnly);
    ExpectRefused("", StoreProblem::CannotOpen, "No births file");
    // Looked at after all the refusals, so it covers each of them: neither the absent folder nor
    // the births file was made on the way to an error.
    EXPECT_FALSE(fs::exists(folder_.File("missing")));
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(StoreOpenTest, AFileThatIsNotAKalveroDatabaseIsLeftUntouched) {
    const std::string text = "name,date\nAda,1946-6-14\n";
    WriteFile(path_, text);
    ExpectRefused(path_, StoreProblem::NotKalvero, "not an SQLite database");
    EXPECT_EQ(FileBytes(path_), text);

    // The text file has to go first, since the SQL below needs a path where SQLite can start a new
    // database.
    fs::remove(path_);
    {
        const RawSqlite raw(path_);
        raw.Run("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)");
        raw.Run("INSERT INTO invoices (total) VALUES (12.5)");
    }
    // Read after the block has closed the raw connection, so that the bytes are those of a
    // finished file.
    const std::string before = FileBytes(path_);
    ExpectRefused(path_, StoreProblem::NotKalvero, "another program");
    EXPECT_EQ(FileBytes(path_), before);
    ExpectNoJournalFiles();
}

TEST_F(StoreOpenTest, ADamagedFileIsReportedAndLeftUntouched) {
    {
        BirthStore store(path_, clock_);
        // Three hundred births make the file long enough to be damaged in the middle, which the
        // size check below confirms.
        std::vector<BirthRecord> many(300, SampleBirth());
        store.AddAll(many);
    }
    // The store is closed by now, and closing the last connection moves the write-ahead log into
    // the main file. Reading earlier could miss pages that were still in the log.
    std::string bytes = FileBytes(path_);
    // Stops the test if the file is too short, because the loop below writes at offsets up to 5 *
    // 4096 = 20480 without looking at the size.
    ASSERT_GT(bytes.size(), 6u * 4096u);
    // Overwrites every seventh byte from offset 8192 up to 20480. The first 8192 bytes keep the
    // SQLite header, so the file still counts as a database and the expected problem is Damaged,
    // not NotKalvero.
    for (std::size_t i = 2 * 4096; i < 5 * 4096; i += 7) {
        bytes[i] = static_cast<char>(0xA5);
    }
    WriteFile(path_, bytes);
    ExpectRefused(path_, StoreProblem::Damaged, "is damaged");
    EXPECT_EQ(FileBytes(path_), bytes);
}

// A closed births file with a few births, as bytes.
std::string SoundStoreBytes(const std::string& path, const UtcClock& clock) {
    {
        BirthStore store(path, clock);
        // Forty births give the file a row with id 7, which one of the cases below alters.
        store.AddAll(std::vector<BirthRecord>(40, SampleBirth()));
    }
    const std::string bytes = FileBytes(path);
    // Frees the path, so that a case starts without a file and decides itself what to put there.
    std::filesystem::remove(path);
    return bytes;
}

// One kind of bad file together with the refusal it must cause. Cases that start from a births
// file write `sound` first and then spoil it; the others ignore it.
struct RefusedFile {
    const char* what;
    // Makes the file at the path; `sound` holds the bytes of a sound births file.
    std::function<void(const std::string& path, const std::string& sound)> make;
    StoreProblem problem;
    // A part of the expected message. It holds the reason given in brackets or the id of the bad
    // birth, so that two cases with the same problem can still be told apart.
    const char* words;
};

// Runs the statements in order on one connection, which is closed on return. The caller can then
// read the complete file.
void RunSql(const std::string& path, const std::vector<QString>& statements) {
    const RawSqlite raw(path);
    for (const QString& statement : statements) {
        raw.Run(statement);
    }
}

const RefusedFile kRefusedFiles[] = {
    {"an empty file", [](const std::string& path, const std::string&) { WriteFile(path, ""); },
     StoreProblem::NotKalvero, "(it is an empty file); it was left as it is"},
    {"a text file",
     [](const std::string& path, const std::string&) { WriteFile(path, "name,date\nAda,1\n"); },
     StoreProblem::NotKalvero, "(it is not an SQLite database)"},
    {"another program's database without tables",
     [](const std::string& path, const std::string&) {
         // SQLite writes nothing to a new file until a statement changes it. Creating and dropping
         // a table leaves a file with a valid header and no tables, unlike the file of zero bytes
         // in the first case.
         RunSql(path, {"CREATE TABLE t (x)", "DROP TABLE t"});
     },
     StoreProblem::NotKalvero, "(it is an empty SQLite database)"},
    {"another program's database",
     [](const std::string& path, const std::string&) {
         RunSql(path, {"CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)",
                       "INSERT INTO invoices (total) VALUES (12.5)"});
     },
     StoreProblem::NotKalvero, "(it is an SQLite database of another program)"},
    {"a store cut by one byte",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound.substr(0, sound.size() - 1));
     },
     StoreProblem::Damaged, "(it is 1 byte shorter than its"},
    {"a store cut by two bytes",
     [](const std::string& path, const std::string& sound) {
         // Together with the cut by one byte this checks the wording as well as the count: "1
         // byte" but "2 bytes".
         WriteFile(path, sound.substr(0, sound.size() - 2));
     },
     StoreProblem::Damaged, "(it is 2 bytes shorter than its"},
    {"a store cut by 100 bytes",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound.substr(0, sound.size() - 100));
     },
     StoreProblem::Damaged, "(it is 100 bytes shorter than its"},
    {"a store cut by a whole page",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound.substr(0, sound.size() - 4096));
     },
     StoreProblem::Damaged, "(it is 4096 bytes shorter than its"},
    {"a store with version -1",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound);
         // The sound file is in write-ahead mode. Switching to DELETE first makes the next
         // statement write its change straight into the main file.
         RunSql(path, {"PRAGMA journal_mode = DELETE", "PRAGMA user_version = -1"});
     },
     StoreProblem::Damaged, "(its file version -1 is unknown)"},
    {"a store of version 1 with the tables of version 2",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound);
         // Only the number changes and the tables stay those of the current layout. The store must
         // compare the two, or it would try to upgrade tables that already have the newer form.
         RunSql(path, {"PRAGMA journal_mode = DELETE", "PRAGMA user_version = 1"});
     },
     StoreProblem::Damaged, "(its tables are not those of its file version 1)"},
    {"a store holding values no births file keeps",
     [](const std::string& path, const std::string& sound) {
         WriteFile(path, sound);
         // The raw connection goes round the checks of BirthStore and stores zero characters.
         // Version and tables are still right, so only reading the rows can reveal the fault, and
         // the message names the birth.
         RunSql(path, {"PRAGMA journal_mode = DELETE",
                       "UPDATE births SET zone = char(0, 0), sign = char(0) WHERE id = 7"});
     },
     StoreProblem::Damaged, "the saved birth 7 holds values no births file keeps"},
};

TEST_F(StoreOpenTest, FilesThatAreNotSoundBirthsFilesAreRefusedAndLeftByteForByte) {
    const std::string sound = SoundStoreBytes(path_, clock_);
    for (const RefusedFile& file : kRefusedFiles) {
        SCOPED_TRACE(file.what);
        file.make(path_, sound);
        // Taken after the case has made its file, so any later difference comes from the refused
        // openings.
        const std::string before = FileBytes(path_);
        // Both modes run on the same file, one after the other. The read-only pass thus also meets
        // the file as the refused read-write opening left it.
        for (const OpenMode mode : {OpenMode::ReadWrite, OpenMode::ReadOnly}) {
            ExpectRefused(path_, file.problem, file.words, mode);
            // Compared inside EXPECT_TRUE so that a failure prints the short text and not two
            // whole binary files.
            EXPECT_TRUE(FileBytes(path_) == before) << "the file was changed";
            ExpectNoJournalFiles();
        }
        // The cases that only run SQL would otherwise work on the file of the case before them.
        fs::remove(path_);
    }
}

TEST_F(StoreOpenTest, AFileOfANewerVersionIsOpenedReadOnlyAndNeverChanged) {
    std::int64_t id = 0;
    {
        BirthStore store(path_, clock_);
        id = store.Add(SampleBirth()).id;
    }
    {
        const RawSqlite raw(path_);
        // One above the current version is the smallest number that counts as newer, for example 3
        // if kSchemaVersion were 2. The tables stay as they are, so the births can still be read.
        raw.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
        raw.Run("PRAGMA journal_mode = DELETE");
    }
    const std::string before = FileBytes(path_);
    // Opened in the default mode, without asking for read-only: it is the file's version that
    // makes the store refuse writes.
    BirthStore store(path_, clock_);
    EXPECT_TRUE(store.ReadOnly());
    EXPECT_NE(store.Notice().find("written by a newer Kalvero (file version " + std::to_string(kSchemaVersion + 1)), std::string::npos)
        << store.Notice();
    EXPECT_EQ(store.Get(id).name, "Ada Example");
    // Written out as a try block because the kind of problem matters here, which EXPECT_THROW does
    // not look at.
    try {
        store.Add(SampleBirth("new"));
        ADD_FAILURE() << "saved into a newer file";
    } catch (const EStoreError& error) {
        EXPECT_EQ(error.Problem(), StoreProblem::ReadOnly);
    }
    EXPECT_THROW(store.Remove(id), EStoreError);
    EXPECT_EQ(FileBytes(path_), before);
}

TEST_F(StoreOpenTest, AReadOnlyOpeningReadsButNeverWrites) {
    // Tests run as root, which ignores permission bits: a read-only file is stood for by
    // the read-only opening, which refuses every write the same way.
    std::int64_t id = 0;
    {
        BirthStore store(path_, clock_);
        id = store.Add(SampleBirth()).id;
    }
    const std::string before = FileBytes(path_);
    {
        BirthStore store(path_, clock_, OpenMode::ReadOnly);
        EXPECT_TRUE(store.ReadOnly());
        EXPECT_EQ(store.List().size(), 1u);
        BirthRecord changed = store.Get(id);
        changed.name = "changed";
        EXPECT_THROW(store.Update(changed), EStoreError);
        EXPECT_THROW(store.Add(SampleBirth()), EStoreError);
        // The change function does nothing, yet the call must fail: Modify is refused for being a
        // write, whatever it would alter.
        EXPECT_THROW(store.Modify(id, [](BirthRecord&) {}), EStoreError);
        // After three refused writes the same store still reads, and it gives the old name.
        EXPECT_EQ(store.Get(id).name, "Ada Example");
    }
    EXPECT_TRUE(FileBytes(path_) == before);
    ExpectNoJournalFiles();
}

// A file written by the first version of the layout, with rows put in by plain SQL.
void MakeVersionOneFile(const std::string& path, int rows) {
    const RawSqlite raw(path);
    for (const std::string_view statement : SchemaStep(1)) {
        // A string_view need not end in a zero character, so its length is passed along with its
        // data.
        raw.Run(QString::fromUtf8(statement.data(), static_cast<qsizetype>(statement.size())));
    }
    raw.Run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    raw.Run("PRAGMA user_version = 1");
    // Row i can be worked out again from its number. Row 8 has year 1908, latitude 10 + 8/8 = 11
    // and longitude -20 - 8/16 = -20.5. Eighths and sixteenths are exact in binary, so the test
    // can compare them with ==. The name is bound as a value, so its quotes and SQL stay plain
    // text.
    for (int i = 0; i < rows; ++i) {
        raw.Run(
            "INSERT INTO births (name, year, month, day, time, place, latitude, longitude, zone, "
            "sign, general_periods, long_sign_names, loose_bond_major, date_order, notes, "
            "created, changed) VALUES (?, ?, 6, 14, '10:54:00', ?, ?, ?, 'Europe/Paris', 'Leo', "
            "?, 1, 0, 'scientific', ?, '2020-01-01T00:00:00.000Z', '2021-01-01T00:00:00.000Z')",
            {QStringLiteral("Person %1 'quoted'; DROP TABLE births").arg(i), 1900 + i,
             QStringLiteral("Place %1 👶").arg(i), 10.0 + i / 8.0, -20.0 - i / 16.0, i % 40,
             QStringLiteral("notes %1").arg(i)});
    }
}

TEST_F(StoreOpenTest, AFileOfTheFirstVersionIsUpgradedKeepingEveryRecord) {
    constexpr int kRows = 60;
    MakeVersionOneFile(path_, kRows);
    // Must come before the read-write opening below, which upgrades the file. An upgrade has to
    // write, so a read-only opening can only refuse.
    ExpectRefused(path_, StoreProblem::CannotOpen, "needs an upgrade", OpenMode::ReadOnly);

    BirthStore store(path_, clock_);
    const std::vector<BirthRecord> births = store.List({"", SortOrder::LastChange});
    ASSERT_EQ(births.size(), static_cast<std::size_t>(kRows));
    for (const BirthRecord& birth : births) {
        // The year leads back to the row number, so the check does not depend on the order in
        // which List returns the births.
        const int i = birth.year - 1900;
        // Fields not set below keep the defaults of BirthRecord. One of them is fold, which the
        // INSERT does not name, so the comparison also covers what the upgrade supplies for it.
        BirthRecord expected;
        expected.id = i + 1;
        expected.name = "Person " + std::to_string(i) + " 'quoted'; DROP TABLE births";
        expected.year = 1900 + i;
        expected.month = 6;
        expected.day = 14;
        expected.time = "10:54:00";
        expected.place = "Place " + std::to_string(i) + " 👶";
        expected.latitude = 10.0 + i / 8.0;
        expected.longitude = -20.0 - i / 16.0;
        expected.zone = "Europe/Paris";
        expected.sign = "Leo";
        expected.generalPeriods = i % 40;
        expected.longSignNames = true;
        expected.dateOrder = DateOrder::Scientific;
        expected.notes = "notes " + std::to_string(i);
        expected.created = "2020-01-01T00:00:00.000Z";
        expected.changed = "2021-01-01T00:00:00.000Z";
        EXPECT_EQ(birth, expected) << "row " << i;
    }
    BirthRecord lotBirth = SampleBirth("after the upgrade");
    // A birth added after the upgrade must get its fold back as Later, which shows that the
    // upgraded tables really store it.
    EXPECT_EQ(store.Get(store.Add(lotBirth).id).fold, Fold::Later);
    const RawSqlite raw(path_);
    EXPECT_EQ(raw.Run("PRAGMA user_version").toInt(), kSchemaVersion);
}

TEST(StoreLocation, TheOptionWinsThenTheEnvironmentThenTheApplicationDataFolder) {
    TempFolder home;
    // Copied into a string at once, because setenv may change the memory that getenv points to.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The fallback path depends on the home folder. Pointing HOME at a temporary folder keeps the
    // test out of the real one and lets it check where the path begins.
    setenv("HOME", home.Path().c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(ChooseStorePath(std::string("/x/a.sqlite"), std::string("/y/b.sqlite")),
              "/x/a.sqlite");
    EXPECT_EQ(ChooseStorePath(std::nullopt, std::string("/y/b.sqlite")), "/y/b.sqlite");
    // An empty environment value counts as no value: it must give the same path as the call
    // without one below.
    const std::string fallback = ChooseStorePath(std::nullopt, std::string());
    EXPECT_EQ(ChooseStorePath(std::nullopt, std::nullopt), fallback);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // path begins with the home folder.
    EXPECT_EQ(fallback.rfind(home.Path().string(), 0), 0u) << fallback;
    EXPECT_EQ(fs::path(fallback).filename(), "births.sqlite");
    EXPECT_TRUE(fs::is_directory(fs::path(fallback).parent_path()));
    // Test mode and HOME belong to the whole process, so they are put back for later tests. The
    // checks above do not end the test when they fail, so these lines still run.
    QStandardPaths::setTestModeEnabled(false);
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace kalvero::store
