/*
 * Lets the user pick a rule set, change single rules and save or delete sets by name. ShowSets
 * loads the sets and the rules in force; the radio buttons then hold the current choices, which
 * ChosenRules reads back. Choosing another set overwrites the buttons with that set's rules.
 * Saving and deleting are just requested by signal: sets_ changes only through ShowSets, so the
 * receiver must call it again to show the outcome. Rules, button groups and choices are matched by
 * index throughout.
 */
#include "app/rules/rules_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "periods/rule_choices.h"

namespace kalvero::app {

namespace {

// Marks a set name whose choices differ from the saved set. ChosenSetName appends it and ShowSets
// strips it, so both must use the same text.
const QString kChanged = QStringLiteral(" (changed)");

// A string_view need not end in a null character, so its length is passed along.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* NoteLabel(const periods::RuleChoice& choice, QWidget* parent) {
    auto* note = new QLabel(Text(choice.note), parent);
    note->setWordWrap(true);
    note->setAccessibleName(QStringLiteral("Source of \"%1\"").arg(Text(choice.label)));
    note->setForegroundRole(QPalette::PlaceholderText);
    return note;
}

}  // namespace

TRulesDialog::TRulesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RulesDialog"));
    setWindowTitle(QStringLiteral("Rules"));
    setAccessibleName(QStringLiteral("Rules of the technique"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildSets());
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("RulesScroll"));
    scroll->setAccessibleName(QStringLiteral("The rules and their choices"));
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    // The page gets its layout and contents before setWidget, because a scroll area does not show
    // a layout that is added to its widget later.
    BuildRules(page);
    scroll->setWidget(page);
    column->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setAccessibleName(QStringLiteral("Put these rules in force"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setAccessibleName(QStringLiteral("Close without changing the rules"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(760, 640);
}

QWidget* TRulesDialog::BuildSets() {
    auto* box = new QGroupBox(QStringLiteral("Rule sets"), this);
    box->setAccessibleName(QStringLiteral("Rule sets"));
    auto* grid = new QGridLayout(box);
    auto* label = new QLabel(QStringLiteral("&Set:"), box);
    cbRuleSet_ = new QComboBox(box);
    cbRuleSet_->setObjectName(QStringLiteral("cbRuleSet"));
    cbRuleSet_->setAccessibleName(QStringLiteral("Rule set"));
    label->setBuddy(cbRuleSet_);
    label->setAccessibleName(QStringLiteral("Set"));
    btnDeleteSet_ = new QPushButton(QStringLiteral("&Delete Set"), box);
    btnDeleteSet_->setObjectName(QStringLiteral("btnDeleteRuleSet"));
    btnDeleteSet_->setAccessibleName(QStringLiteral("Delete the chosen rule set"));
    lblDefaultNote_ = new QLabel(
        QStringLiteral("The default set is built in: it cannot be changed, saved over or "
                       "deleted. Change a choice and save it under a name of your own."),
        box);
    lblDefaultNote_->setObjectName(QStringLiteral("lblDefaultRuleSetNote"));
    lblDefaultNote_->setAccessibleName(QStringLiteral("About the default rule set"));
    lblDefaultNote_->setWordWrap(true);
    auto* saveLabel = new QLabel(QStringLiteral("Save the choices &as:"), box);
    editSetName_ = new QLineEdit(box);
    editSetName_->setObjectName(QStringLiteral("editRuleSetName"));
    editSetName_->setAccessibleName(QStringLiteral("Name of the rule set to save"));
    saveLabel->setBuddy(editSetName_);
    saveLabel->setAccessibleName(QStringLiteral("Save the choices as"));
    btnSaveSet_ = new QPushButton(QStringLiteral("Sa&ve as Set"), box);
    btnSaveSet_->setObjectName(QStringLiteral("btnSaveRuleSet"));
    btnSaveSet_->setAccessibleName(QStringLiteral("Save the choices as a rule set"));
    // Push buttons in a dialog are auto-default, so without these two lines Return could save or
    // delete a set instead of going to OK.
    btnSaveSet_->setAutoDefault(false);
    btnDeleteSet_->setAutoDefault(false);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cbRuleSet_, 0, 1);
    grid->addWidget(btnDeleteSet_, 0, 2);
    grid->addWidget(lblDefaultNote_, 1, 0, 1, 3);
    grid->addWidget(saveLabel, 2, 0);
    grid->addWidget(editSetName_, 2, 1);
    grid->addWidget(btnSaveSet_, 2, 2);
    grid->setColumnStretch(1, 1);
    // This signal is also sent when the program changes the index, which is why ShowSets blocks it
    // while filling the box.
    connect(cbRuleSet_, &QComboBox::currentIndexChanged, this, &TRulesDialog::SetChosen);
    connect(editSetName_, &QLineEdit::textChanged, this, &TRulesDialog::UpdateButtons);
    connect(btnSaveSet_, &QPushButton::clicked, this,
            [this] { emit saveRequested(editSetName_->text().trimmed(), ChosenRules()); });
    connect(btnDeleteSet_, &QPushButton::clicked, this, [this] {
        // The name is copied into a QString before the signal goes out, so a receiver that calls
        // ShowSets, replacing sets_, does not pull it away.
        if (const NamedRuleSet* set = ChosenSet()) {
            emit deleteRequested(QString::fromStdString(set->first));
        }
    });
    return box;
}

void TRulesDialog::BuildRules(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    const std::vector<periods::RuleDescription>& rules = periods::RuleDescriptions();
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        const periods::RuleDescription& description = rules[rule];
        auto* box = new QGroupBox(Text(description.title), page);
        box->setObjectName(QStringLiteral("RuleGroup_%1").arg(Text(description.key)));
        box->setAccessibleName(Text(description.title));
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        // One group for each rule makes its radio buttons exclusive among themselves and gives the
        // rule's choice a single number.
        auto* group = new QButtonGroup(box);
        for (std::size_t choice = 0; choice < description.choices.size(); ++choice) {
            const periods::RuleChoice& made = description.choices[choice];
            auto* radio = new QRadioButton(Text(made.label), box);
            radio->setObjectName(
                QStringLiteral("rbRule_%1_%2").arg(Text(description.key), Text(made.token)));
            radio->setAccessibleName(
                QStringLiteral("%1: %2").arg(Text(description.title), Text(made.label)));
            radio->setToolTip(Text(made.note));
            // The id is the choice's index in the description, the same number ChosenIndex returns
            // and Choose takes. Reordering the buttons without the ids would select the wrong
            // rules.
            group->addButton(radio, static_cast<int>(choice));
            const int row = static_cast<int>(choice);
            grid->addWidget(radio, row, 0);
            grid->addWidget(NoteLabel(made, box), row, 1);
        }
        connect(group, &QButtonGroup::idClicked, this, &TRulesDialog::UpdateButtons);
        // Groups are stored in the order of RuleDescriptions, so a position in ruleGroups_ is also
        // the rule's index.
        ruleGroups_.push_back(group);
        column->addWidget(box);
    }
    column->addStretch(1);
}

void TRulesDialog::ShowSets(const std::vector<NamedRuleSet>& sets, const std::string& setName,
                            const periods::PeriodRules& rules) {
    sets_ = sets;
    QString name = QString::fromStdString(setName);
    // The name may come from ChosenSetName with the mark on it: "Mine (changed)" loses its last 10
    // characters and is looked up as "Mine".
    if (name.endsWith(kChanged)) {
        name.chop(kChanged.size());
    }
    {
        // Clearing and refilling the box moves its current index, and each move would call
        // SetChosen with the list half built. The block ends with this scope.
        const QSignalBlocker blocker(cbRuleSet_);
        cbRuleSet_->clear();
        for (const NamedRuleSet& set : sets_) {
            cbRuleSet_->addItem(QString::fromStdString(set.first));
        }
        // An unknown name gives -1, which becomes 0, the first set.
        cbRuleSet_->setCurrentIndex(std::max(0, cbRuleSet_->findText(name)));
    }
    // Shows the rules passed in, not those stored in the selected set, so choices that were
    // changed but not saved are kept.
    ShowRules(rules);
    editSetName_->clear();
    UpdateButtons();
}

void TRulesDialog::ShowRules(const periods::PeriodRules& rules) {
    for (std::size_t rule = 0; rule < ruleGroups_.size(); ++rule) {
        const int chosen = static_cast<int>(periods::ChosenIndex(rules, rule));
        // An index without a button leaves that rule's group as it was. Checking a button unchecks
        // the others of its group.
        if (QAbstractButton* button = ruleGroups_[rule]->button(chosen)) {
            button->setChecked(true);
        }
    }
}

// Replaces whatever the buttons showed, including choices not yet saved. The index argument is
// unused because ChosenSet asks the box itself.
void TRulesDialog::SetChosen(int /*index*/) {
    if (const NamedRuleSet* set = ChosenSet()) {
        ShowRules(set->second);
    }
    UpdateButtons();
}

// Box rows and sets_ are filled in the same order, so the row is the index. The result is null
// when nothing is selected, and otherwise points into sets_ until ShowSets replaces it.
const NamedRuleSet* TRulesDialog::ChosenSet() const {
    const int index = cbRuleSet_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= sets_.size()) {
        return nullptr;
    }
    return &sets_[static_cast<std::size_t>(index)];
}

periods::PeriodRules TRulesDialog::ChosenRules() const {
    periods::PeriodRules rules;
    for (std::size_t rule = 0; rule < ruleGroups_.size(); ++rule) {
        const int chosen = ruleGroups_[rule]->checkedId();
        // checkedId is -1 when no button of the group is checked; that rule then keeps its default
        // value.
        if (chosen >= 0) {
            periods::Choose(rules, rule, static_cast<std::size_t>(chosen));
        }
    }
    return rules;
}

// Compares the choices now, so no record of edits is needed. With "Mine" selected, one differing
// rule gives "Mine (changed)", and putting that rule back gives "Mine" again. With no set
// selected, the default name with the mark is returned.
std::string TRulesDialog::ChosenSetName() const {
    const NamedRuleSet* set = ChosenSet();
    if (set == nullptr) {
        return std::string(periods::kDefaultRuleSetName) + kChanged.toStdString();
    }
    return set->second == ChosenRules() ? set->first : set->first + kChanged.toStdString();
}

void TRulesDialog::UpdateButtons() {
    const NamedRuleSet* set = ChosenSet();
    // Having no set selected counts as built in, which also keeps Delete disabled when there is
    // nothing to delete.
    const bool builtIn = set == nullptr || set->first == periods::kDefaultRuleSetName;
    btnDeleteSet_->setEnabled(!builtIn);
    const QString name = editSetName_->text().trimmed();
    // The trimmed name is compared, so blanks around the default name do not get past the test.
    // The name of another existing set is accepted here; what happens to that set is up to the
    // receiver of saveRequested.
    btnSaveSet_->setEnabled(!name.isEmpty() && name != Text(periods::kDefaultRuleSetName));
}

}  // namespace kalvero::app
