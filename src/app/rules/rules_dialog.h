#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "periods/period_rules.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvero::app {

// A rule set as the dialog lists it: its name and its rules.
using NamedRuleSet = std::pair<std::string, periods::PeriodRules>;

// The Rules dialog: every rule of periods::RuleDescriptions() with its choices, each choice's
// source note beside it, and the rule sets to choose from. Choosing a set shows its rules;
// "Save as Set" asks for the current choices to be saved under the typed name, "Delete Set"
// for the chosen set to be deleted (both refused for the built-in default set, whose buttons
// stay disabled). OK accepts: ChosenSetName() and ChosenRules() are then what to put in force.
class TRulesDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TRulesDialog(QWidget* parent = nullptr);

    // The sets to choose from (the default set first) and the set and rules in force. A set
    // name that is not among `sets` stands for rules changed from a set and not saved.
    void ShowSets(const std::vector<NamedRuleSet>& sets, const std::string& setName,
                  const periods::PeriodRules& rules);

    periods::PeriodRules ChosenRules() const;
    // The chosen set's name, or, when the choices differ from that set's rules, the name with
    // " (changed)" after it.
    std::string ChosenSetName() const;

  signals:
    void saveRequested(const QString& name, const periods::PeriodRules& rules);
    void deleteRequested(const QString& name);

  private:
    void BuildRules(QWidget* page);
    QWidget* BuildSets();
    void ShowRules(const periods::PeriodRules& rules);
    void SetChosen(int index);
    void UpdateButtons();
    const NamedRuleSet* ChosenSet() const;

    QComboBox* cbRuleSet_ = nullptr;
    QLabel* lblDefaultNote_ = nullptr;
    QLineEdit* editSetName_ = nullptr;
    QPushButton* btnSaveSet_ = nullptr;
    QPushButton* btnDeleteSet_ = nullptr;
    std::vector<QButtonGroup*> ruleGroups_;  // one per rule, in the order of the descriptions
    std::vector<NamedRuleSet> sets_;
};

}  // namespace kalvero::app
