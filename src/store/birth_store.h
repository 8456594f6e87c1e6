#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "periods/period_rules.h"
#include "store/birth_record.h"
#include "store/utc_clock.h"

namespace kalvero::store {

class SqlConnection;

enum class OpenMode { ReadWrite, ReadOnly };
enum class SortOrder { Name, LastChange };  // A to Z; most recently changed first

struct BirthQuery {
    // Found in the name, the notes, the place or the date (ISO "1946-06-14", or 6/14/1946,
    // 14/6/1946, 1946/6/14); ASCII letters ignore case; "" = all.
    std::string search;
    SortOrder order = SortOrder::Name;
};

// What a list of births shows of each.
struct BirthSummary {
    std::int64_t id = 0;
    std::string name;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::string time;
    std::string place;
    std::string changed;
    bool operator==(const BirthSummary&) const = default;
};

// The births file: one SQLite file of saved births.
//
// Opening checks the file before anything is written to it: a folder that does not exist, a
// file that is not a Kalvero births file (also an empty file or another program's empty
// database), or one that is shorter than its pages, fails its integrity check or holds values
// no births file keeps is reported (EStoreError) and left as it is. Only a path where no file
// exists gets a new file, which appears with the current layout whole or not at all. A file of
// an older layout is upgraded in one transaction. A file written by a newer version, or one in a
// folder (or on a file system) that cannot be written to, is opened read-only and Notice() says
// why. The journal is WAL and writers wait for each other, so several processes may use one
// file at the same time.
//
// Every change is one transaction: after a crash at any point the file holds the change whole
// or not at all. Errors are EStoreError with a message meant to be shown as it is.
class BirthStore {
  public:
    BirthStore(const std::string& path, const UtcClock& clock, OpenMode mode = OpenMode::ReadWrite);
    ~BirthStore();
    BirthStore(const BirthStore&) = delete;
    BirthStore& operator=(const BirthStore&) = delete;

    const std::string& Path() const;
    bool ReadOnly() const;
    // Why the file is open read-only when it was asked for writing; empty otherwise.
    const std::string& Notice() const { return notice_; }

    // Saves a new record (its id is ignored) and returns it as stored, with id and times.
    BirthRecord Add(const BirthRecord& birth);
    // Saves all the records in one transaction: all or none. Returns how many.
    std::size_t AddAll(const std::vector<BirthRecord>& births);
    // Replaces the record with the same id; keeps its creation time. UnknownBirth when none.
    BirthRecord Update(const BirthRecord& birth);
    // The same, only while the stored record is still `asRead` (as Get gave it before):
    // otherwise nothing is saved and EStoreError (Conflict) says that it was changed meanwhile.
    // The comparison and the write are one transaction.
    BirthRecord Update(const BirthRecord& birth, const BirthRecord& asRead);
    // Reads the record, lets `edit` change it and writes it back, all in one transaction that
    // holds the write lock throughout, so no other writer's change falls between the reading
    // and the writing. Returns the record as stored. UnknownBirth when there is none; whatever
    // `edit` throws leaves the file as it was.
    BirthRecord Modify(std::int64_t id, const std::function<void(BirthRecord&)>& edit);
    // UnknownBirth when there is no such record.
    void Remove(std::int64_t id);

    std::optional<BirthRecord> Find(std::int64_t id) const;
    BirthRecord Get(std::int64_t id) const;  // UnknownBirth when there is no such record
    std::vector<BirthRecord> List(const BirthQuery& query = {}) const;
    // The same births as List, with only what a list shows: quicker for a long list.
    std::vector<BirthSummary> ListSummaries(const BirthQuery& query = {}) const;
    std::int64_t Count() const;

    // Named rule sets. The built-in set of the default rules (periods::kDefaultRuleSetName) is
    // not stored and cannot be saved over or removed (InvalidRuleSet); FindRuleSet gives the
    // default rules for its name. A name is 1 to 100 characters without line breaks or
    // control characters, and without blanks at either end.
    std::vector<std::string> RuleSetNames() const;  // the stored sets, A to Z
    std::optional<periods::PeriodRules> FindRuleSet(const std::string& name) const;
    // UnknownRuleSet, naming the known sets, when there is none of that name.
    periods::PeriodRules GetRuleSet(const std::string& name) const;
    // Adds the set, or replaces the one of the same name.
    void SaveRuleSet(const std::string& name, const periods::PeriodRules& rules);
    // UnknownRuleSet when there is none; InvalidRuleSet while a saved birth names it.
    void RemoveRuleSet(const std::string& name);

    // The set a saved birth is read with: the default set's name unless one was chosen.
    std::string BirthRuleSet(std::int64_t id) const;
    // UnknownBirth, or UnknownRuleSet for a set that is neither stored nor the default.
    void SetBirthRuleSet(std::int64_t id, const std::string& name);

  private:
    void OpenChecked(OpenMode mode, bool fullCheck);
    void PrepareLayout(bool upgrade);
    void ReopenReadOnly(bool journalPending);
    BirthRecord WriteOver(const BirthRecord& birth);
    std::string Now() const;

    const UtcClock& clock_;
    std::unique_ptr<SqlConnection> connection_;
    std::string notice_;
};

// "No birth has the id 42" as an EStoreError (UnknownBirth).
[[noreturn]] void ThrowUnknownBirth(std::int64_t id);

}  // namespace kalvero::store
