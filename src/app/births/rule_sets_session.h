#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "app/rules/rules_dialog.h"

class QAction;

namespace kalvero::store {
class BirthStore;
}

namespace kalvero::app {

class TBirthSession;
class BirthWindow;

// Settings ▸ Rules…: the Rules dialog over the births file's rule sets. Saving and deleting a
// set go to the births file at once; OK puts the chosen rules and their set's name into the
// document, casts the shown chart again when the lots' rules changed, and lists the shown
// periods again under the new rules. Every error goes to the window's error box.
class TRuleSetsSession : public QObject {
    Q_OBJECT

  public:
    TRuleSetsSession(BirthWindow& form, TBirthSession& births);

    void ShowRules();
    TRulesDialog* Dialog();

    // The set a saved birth is read with, put in force (before its periods are listed). A set
    // that no longer exists puts the default rules in force and throws to say so.
    void PutBirthSetInForce(const store::BirthStore& births, std::int64_t id);
    // Records the set in force with a saved birth. Rules changed from a set and not saved as
    // one are not recorded: the birth keeps its set, and the error says how to keep them.
    void RecordBirthSet(store::BirthStore& births, std::int64_t id);

    QAction* actRules = nullptr;

  private:
    std::vector<NamedRuleSet> Sets();
    void SaveSet(const QString& name, const periods::PeriodRules& rules);
    void DeleteSet(const QString& name);
    void PutInForce();

    BirthWindow& form_;
    TBirthSession& births_;
    TRulesDialog* dialog_ = nullptr;
};

}  // namespace kalvero::app
