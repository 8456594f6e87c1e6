// The named rule sets of the births file and the set each saved birth names.

#include <algorithm>
#include <map>

#include "periods/rule_choices.h"
#include "store/birth_store.h"
#include "store/sql_connection.h"
#include "store/store_error.h"

namespace kalvero::store {

namespace {

constexpr std::size_t kLongestRuleSetName = 100;

bool IsDefaultSet(const std::string& name) {
    return name == periods::kDefaultRuleSetName;
}

// Throws for a name no set can be saved under. The form is tested before the built-in name, which
// is reserved although its form may be fine.
void CheckRuleSetName(const std::string& name) {
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, bytes of non-ASCII letters could be negative where char is signed, and
        // would count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    const bool padded = !name.empty() && (name.front() == ' ' || name.back() == ' ');
    if (name.empty() || name.size() > kLongestRuleSetName || control || padded) {
        throw EStoreError(StoreProblem::InvalidRuleSet,
                          "A rule set's name is 1 to 100 characters, without line breaks or "
                          "blanks at either end: '" +
                              name + "' is not one");
    }
    if (IsDefaultSet(name)) {
        throw EStoreError(StoreProblem::InvalidRuleSet,
                          "The built-in set '" + name + "' cannot be changed or removed");
    }
}

// The stored choices of a set in the order ApplyRuleSetting reads them (the year before
// Capricorn); a rule the file does not name keeps its default.
periods::PeriodRules RulesOf(const std::map<std::string, std::string>& choices,
                             const std::string& name) {
    periods::PeriodRules rules;
    try {
        // Walks the engine's list of keys instead of the map, because the map is sorted by key and
        // would lose the order the settings have to be applied in.
        for (const std::string& key : periods::RuleSettingKeys()) {
            const auto found = choices.find(key);
            if (found != choices.end()) {
                periods::ApplyRuleSetting(rules, key, found->second);
            }
        }
    } catch (const periods::ERuleChoice& error) {
        throw EStoreError(StoreProblem::InvalidRuleSet,
                          "The rule set '" + name + "' holds a rule this program does not know (" +
                              error.what() + ")");
    }
    return rules;
}

}  // namespace

std::vector<std::string> BirthStore::RuleSetNames() const {
    // A set has one row per rule, hence DISTINCT. The built-in set is not saved as rows, so
    // callers that want it in the list add it themselves, as GetRuleSet does.
    QSqlQuery query =
        connection_->Run(QStringLiteral("SELECT DISTINCT name FROM rule_sets ORDER BY name"), {},
                         StoreProblem::CannotOpen);
    std::vector<std::string> names;
    while (query.next()) {
        names.push_back(query.value(0).toString().toStdString());
    }
    return names;
}

std::optional<periods::PeriodRules> BirthStore::FindRuleSet(const std::string& name) const {
    // The built-in set is answered from the program's defaults without a look at the file.
    if (IsDefaultSet(name)) {
        return periods::PeriodRules{};
    }
    QSqlQuery query =
        connection_->Run(QStringLiteral("SELECT rule, choice FROM rule_sets WHERE name = ?"),
                         {QString::fromStdString(name)}, StoreProblem::CannotOpen);
    std::map<std::string, std::string> choices;
    while (query.next()) {
        choices[query.value(0).toString().toStdString()] = query.value(1).toString().toStdString();
    }
    // A set exists only through its rows, so no rows means no such set.
    if (choices.empty()) {
        return std::nullopt;
    }
    return RulesOf(choices, name);
}

// Like FindRuleSet, but an unknown name throws, with the known sets listed in the message.
// RemoveRuleSet and SetBirthRuleSet also call it just for that check.
periods::PeriodRules BirthStore::GetRuleSet(const std::string& name) const {
    std::optional<periods::PeriodRules> found = FindRuleSet(name);
    if (!found) {
        std::string known(periods::kDefaultRuleSetName);
        for (const std::string& stored : RuleSetNames()) {
            known += ", " + stored;
        }
        throw EStoreError(StoreProblem::UnknownRuleSet,
                          "No rule set is named '" + name + "'; the sets are " + known);
    }
    return *found;
}

// Replaces the set as a whole: the old rows go first, as the table's key (name, rule) would refuse
// a second row for the same rule. Delete and inserts share one transaction, so that a half-written
// set is not committed.
void BirthStore::SaveRuleSet(const std::string& name, const periods::PeriodRules& rules) {
    CheckRuleSetName(name);
    const QString setName = QString::fromStdString(name);
    WriteTransaction transaction(*connection_);
    connection_->Run(QStringLiteral("DELETE FROM rule_sets WHERE name = ?"), {setName});
    for (const auto& [rule, choice] : periods::RuleSettings(rules)) {
        connection_->Run(
            QStringLiteral("INSERT INTO rule_sets (name, rule, choice) VALUES (?, ?, ?)"),
            {setName, QString::fromStdString(rule), QString::fromStdString(choice)});
    }
    transaction.Commit();
}

void BirthStore::RemoveRuleSet(const std::string& name) {
    if (IsDefaultSet(name)) {
        // For the built-in name this call throws, so nothing below runs. Other names are not
        // tested for form; one that is not stored is reported by GetRuleSet.
        CheckRuleSetName(name);
    }
    GetRuleSet(name);
    const QString setName = QString::fromStdString(name);
    WriteTransaction transaction(*connection_);
    // The table has no foreign key to rule_sets, so this count is what stops a set from vanishing
    // while a birth still names it. It runs in the same transaction as the delete, so both work on
    // the same state of the file.
    QSqlQuery count =
        connection_->Run(QStringLiteral("SELECT count(*) FROM birth_rule_sets WHERE rule_set = ?"),
                         {setName}, StoreProblem::CannotOpen);
    const qlonglong births = count.next() ? count.value(0).toLongLong() : 0;
    if (births > 0) {
        throw EStoreError(StoreProblem::InvalidRuleSet,
                          "The rule set '" + name + "' is named by " + std::to_string(births) +
                              " saved birth" + (births == 1 ? "" : "s") +
                              "; choose another set for them first");
    }
    connection_->Run(QStringLiteral("DELETE FROM rule_sets WHERE name = ?"), {setName});
    transaction.Commit();
}

std::string BirthStore::BirthRuleSet(std::int64_t id) const {
    Get(id);
    QSqlQuery query =
        connection_->Run(QStringLiteral("SELECT rule_set FROM birth_rule_sets WHERE birth = ?"),
                         {QVariant::fromValue<qlonglong>(id)}, StoreProblem::CannotOpen);
    // A birth without a row uses the built-in set, which is how SetBirthRuleSet records that
    // choice.
    return query.next() ? query.value(0).toString().toStdString()
                        : std::string(periods::kDefaultRuleSetName);
}

void BirthStore::SetBirthRuleSet(std::int64_t id, const std::string& name) {
    Get(id);
    // Throws before the transaction begins when no set has this name.
    GetRuleSet(name);
    const QVariant birth = QVariant::fromValue<qlonglong>(id);
    WriteTransaction transaction(*connection_);
    // Choosing the built-in set removes the birth's row instead of storing the name. Any other
    // choice replaces the row, as the birth id is the primary key and allows one row per birth.
    if (IsDefaultSet(name)) {
        connection_->Run(QStringLiteral("DELETE FROM birth_rule_sets WHERE birth = ?"), {birth});
    } else {
        connection_->Run(
            QStringLiteral(
                "INSERT OR REPLACE INTO birth_rule_sets (birth, rule_set) VALUES (?, ?)"),
            {birth, QString::fromStdString(name)});
    }
    transaction.Commit();
}

}  // namespace kalvero::store
