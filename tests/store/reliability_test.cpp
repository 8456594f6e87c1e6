// A births file survives processes killed at random points and two writers at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "child_process.h"
#include "numbered_births.h"
#include "raw_sqlite.h"
#include "store/birth_csv.h"
#include "store/birth_store.h"
#include "temp_folder.h"

namespace kalvero::store {
namespace {

namespace fs = std::filesystem;

const std::string kChild = KALVERO_STORE_TEST_CHILD;

// Holds a path and no open store, because the tests open and close stores around the child
// processes that use the same file.
class ReliabilityTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    ManualUtcClock clock_{1767323045006, 1};
    const std::string db_ = folder_.File("births.sqlite");
    // The fixed seed repeats the same waits on each run; where a kill lands still depends on how
    // the system schedules the child.
    std::mt19937 random_{20261214};

    // Both ends are included.
    int RandomBetween(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // Every record of `committed` (number k -> id) is there and whole.
    void ExpectCommittedIntact(const BirthStore& store,
                               const std::map<int, std::int64_t>& committed,
                               const std::string& tag = "birth") {
        // A missing record ends this function, since it cannot be compared, but not the calling
        // test. A record that is not whole is noted and the loop goes on.
        for (const auto& [k, id] : committed) {
            const std::optional<BirthRecord> found = store.Find(id);
            ASSERT_TRUE(found) << "committed birth " << k << " (id " << id << ") is lost";
            EXPECT_TRUE(IsWholeNumberedBirth(*found, k, tag)) << "birth " << k << " is not whole";
        }
    }
};

TEST_F(ReliabilityTest, AProcessKilledWhileSavingLosesNothingCommittedAndLeavesNoPartialSave) {
    std::map<int, std::int64_t> committed;
    {
        // The inner scope closes this store before the first child opens the file.
        BirthStore store(db_, clock_);
        for (int k = 0; k < 10; ++k) {
            committed[k] = store.Add(NumberedBirth(k)).id;
        }
    }
    int next = 10;
    // Reads one line of the child's output: a word, the birth's number and its id. From 12 and 13
    // it notes birth 12 under id 13 and raises next to 13. next stays one above the highest number
    // seen, so the following round starts with unused numbers.
    const auto recordSaved = [&](const std::string& line) {
        std::istringstream saved(line);
        std::string word;
        int k = 0;
        std::int64_t id = 0;
        ASSERT_TRUE(saved >> word >> k >> id) << line;
        committed[k] = id;
        next = std::max(next, k + 1);
    };
    for (int round = 0; round < 8; ++round) {
        const int first = next;
        {
            ChildProcess child({kChild, "save", db_, std::to_string(first), "100000"});
            // Waiting for 1 to 15 reports and then up to 3 ms more lets the kill fall at different
            // points of a save.
            const int waitFor = RandomBetween(1, 15);
            std::string line;
            for (int seen = 0; seen < waitFor && child.ReadLine(line); ++seen) {
                recordSaved(line);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(RandomBetween(0, 3000)));
            child.Kill();
            // Kill has already waited for the child's end, so what is left in the pipe is final
            // and needs no waiting. These lines report saves made before the kill and must count
            // as committed.
            while (child.ReadLine(line, std::chrono::milliseconds(0))) {
                recordSaved(line);
            }
        }
        // Opening the file again is what lets SQLite undo a transaction the kill cut short.
        BirthStore store(db_, clock_);
        // The saves reported before the kill, and any the child committed without reporting,
        // are whole; nothing else is there.
        for (const BirthRecord& birth : store.List()) {
            // Skips the 6 characters of "birth ", so "birth 12" gives 12.
            const int k = std::stoi(birth.name.substr(6));
            EXPECT_TRUE(IsWholeNumberedBirth(birth, k)) << birth.name;
            // emplace keeps an id already reported for this number. If the file held the birth
            // under another id, the check below would still look for the reported one and fail.
            committed.emplace(k, birth.id);
            next = std::max(next, k + 1);
        }
        ExpectCommittedIntact(store, committed);
        // Two records with the same number share one entry in the map, so a larger count here
        // reveals a duplicate.
        EXPECT_EQ(store.Count(), static_cast<std::int64_t>(committed.size()));
        EXPECT_GT(next, first) << "round " << round << " saved nothing before the kill";
    }
}

TEST_F(ReliabilityTest, AProcessKilledDuringALongImportLeavesItWholeOrAbsent) {
    std::map<int, std::int64_t> committed;
    {
        BirthStore store(db_, clock_);
        for (int k = 0; k < 5; ++k) {
            committed[k] = store.Add(NumberedBirth(k, "kept")).id;
        }
    }
    constexpr int kRows = 3000;
    std::vector<BirthRecord> rows;
    for (int k = 0; k < kRows; ++k) {
        // The tag sets these rows apart from the "kept" births, although the numbers overlap.
        rows.push_back(NumberedBirth(k, "imported"));
    }
    const std::string csv = folder_.File("import.csv");
    std::ofstream(csv, std::ios::binary) << BirthsToCsv(rows);

    // The first import runs to its end and gives the time the others are killed within.
    std::chrono::microseconds importTime{0};
    int imports = 0;
    for (int round = 0; round < 7; ++round) {
        {
            ChildProcess child({kChild, "import", db_, csv});
            std::string line;
            // Timing starts only at the "ready" line, so the start-up of the process is left out
            // of it.
            ASSERT_TRUE(child.ReadLine(line)) << "the child did not start";
            ASSERT_EQ(line, "ready");
            const auto start = std::chrono::steady_clock::now();
            if (round == 0) {
                ASSERT_TRUE(child.ReadLine(line));
                importTime = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start);
            } else {
                // A quarter more than the measured time lets some kills come after the import is
                // done: if it took 400 ms, the waits run from 0 to 500 ms. Both outcomes, whole
                // and absent, can then occur.
                const auto limit = static_cast<int>(importTime.count() * 5 / 4);
                std::this_thread::sleep_for(std::chrono::microseconds(RandomBetween(0, limit)));
            }
            // In the first round the import is already complete. Kill still reaps the child, and
            // is harmless if it has ended by itself.
            child.Kill();
        }
        BirthStore store(db_, clock_);
        ExpectCommittedIntact(store, committed, "kept");
        const std::int64_t imported = store.Count() - static_cast<std::int64_t>(committed.size());
        // Whole imports add 3000 rows each: 6000 extra rows are two imports, while 6001 would be
        // one row of a partial one. The number is worked out from the file because a child may
        // commit just before it is killed.
        ASSERT_EQ(imported % kRows, 0) << "a partial import of " << imported % kRows << " rows";
        imports = static_cast<int>(imported / kRows);
    }
    BirthStore store(db_, clock_);
    std::map<int, int> copies;
    for (const BirthRecord& birth : store.List({"imported"})) {
        // Skips the 9 characters of "imported ".
        const int k = std::stoi(birth.name.substr(9));
        EXPECT_TRUE(IsWholeNumberedBirth(birth, k, "imported")) << birth.name;
        ++copies[k];
    }
    // The remainder alone would miss one row saved twice while another is absent, so every number
    // must be there, and as many times as there were imports.
    EXPECT_EQ(copies.size(), imports == 0 ? 0u : static_cast<std::size_t>(kRows));
    for (const auto& [k, count] : copies) {
        EXPECT_EQ(count, imports) << "birth " << k;
    }
    EXPECT_GE(imports, 1);
    RecordProperty("completed_imports", imports);
}

TEST_F(ReliabilityTest, TwoProcessesAddingAtOnceLoseNoRecord) {
    { BirthStore created(db_, clock_); }
    constexpr int kEach = 1000;
    // The constructor returns as soon as the child is forked, so both children run at the same
    // time.
    ChildProcess first({kChild, "add", db_, "first", std::to_string(kEach)});
    ChildProcess second({kChild, "add", db_, "second", std::to_string(kEach)});
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    BirthStore store(db_, clock_);
    EXPECT_EQ(store.Count(), 2 * kEach);
    for (const std::string tag : {"first", "second"}) {
        // A set counts different names, so a record saved twice cannot stand in for a lost one.
        std::set<std::string> names;
        for (const BirthRecord& birth : store.List({tag + " "})) {
            names.insert(birth.name);
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kEach)) << tag;
    }
}

TEST_F(ReliabilityTest, TwoWritersChangingDifferentFieldsOfOneBirthLoseNoChange) {
    std::int64_t id = 0;
    {
        BirthStore store(db_, clock_);
        id = store.Add(NumberedBirth(1)).id;
    }
    constexpr int kChanges = 150;
    // Both children edit the same birth, each changing its own field 150 times.
    ChildProcess places(
        {kChild, "edit", db_, std::to_string(id), "place", std::to_string(kChanges)});
    ChildProcess notes(
        {kChild, "edit", db_, std::to_string(id), "notes", std::to_string(kChanges)});
    EXPECT_EQ(places.Wait(), 0);
    EXPECT_EQ(notes.Wait(), 0);
    // Each writer's last change is the one that stays: a read of the record before the other's
    // write, written back after it, would have put an older value back.
    BirthStore store(db_, clock_);
    const BirthRecord birth = store.Get(id);
    EXPECT_EQ(birth.place, "place " + std::to_string(kChanges));
    EXPECT_EQ(birth.notes, "notes " + std::to_string(kChanges));
    EXPECT_EQ(birth.name, NumberedBirth(1).name);
}

TEST_F(ReliabilityTest, TwoProcessesMakingANewFileAtOnceShareOneFile) {
    // No store makes the file beforehand, so both children may find it absent. If one put its file
    // in place of the other's, 20 of the 40 births would be gone.
    ChildProcess first({kChild, "add", db_, "first", "20"});
    ChildProcess second({kChild, "add", db_, "second", "20"});
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    BirthStore store(db_, clock_);
    EXPECT_EQ(store.Count(), 40);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos)
            << entry.path() << " was left behind";
    }
}

TEST_F(ReliabilityTest, ASoundFileInAFolderThatCannotBeWrittenIsOpenedReadOnlySayingWhy) {
    // Root writes into any folder; the child that opens the file runs as the user "nobody".
    const bool root = geteuid() == 0;
    // The child may run as another user, who must be able to pass through this outer folder to
    // reach the locked one.
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    const fs::path locked = folder_.Path() / "locked";
    fs::create_directory(locked);
    const std::string path = (locked / "births.sqlite").string();
    {
        BirthStore store(path, clock_);
        store.Add(NumberedBirth(3));
    }
    const std::string before = FileBytes(path);
    // Only the folder loses its write permission. SQLite needs to create a journal beside the
    // database to change it, so this alone prevents saving.
    fs::permissions(locked,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // 65534 is the usual id of "nobody". Any user other than root is already bound by the
    // permissions, so the child then keeps the user of the test.
    ChildProcess child({kChild, "open", path}, root ? std::optional<uid_t>(65534) : std::nullopt);
    std::string notice;
    std::string count;
    std::string add;
    ASSERT_TRUE(child.ReadLine(notice));
    ASSERT_TRUE(child.ReadLine(count));
    ASSERT_TRUE(child.ReadLine(add));
    EXPECT_EQ(child.Wait(), 0);
    // Write permission comes back before the fixture ends, since files in a folder without it
    // cannot be deleted.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(notice, "notice The births file '" + path +
                          "' cannot be changed: you have no permission to write in the folder '" +
                          locked.string() + "'. It is open read-only: nothing can be saved to it");
    EXPECT_EQ(count, "count 1");
    EXPECT_EQ(add, "add The births file '" + path + "' is open read-only; nothing was saved");
    EXPECT_EQ(FileBytes(path), before);
    // The births file is the only entry, so the refused save left no journal or other file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kalvero::store
