/*
 * Connects the Rules dialog, the rule sets in the births file and the rules held by the document.
 * Saving or deleting in the dialog changes the file and refills the dialog, while the document
 * keeps its rules until the dialog is accepted. PutInForce then updates the document and repeats
 * the chart and the listing as needed. Two further calls serve a birth being opened or saved: one
 * puts its recorded set in force, the other records the present set with it. These two throw to
 * their caller, whereas the dialog's actions run inside RunCommand.
 */
#include "app/births/rule_sets_session.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>
#include <string>

#include "app/births/birth_session.h"
#include "app/births/birth_window.h"
#include "app/document/birth_document.h"
#include "periods/rule_choices.h"
#include "store/birth_store.h"

namespace kalvero::app {

TRuleSetsSession::TRuleSetsSession(BirthWindow& form, TBirthSession& births)
    : QObject(&births), form_(form), births_(births) {
    actRules = new QAction(QStringLiteral("&Rules\u2026"), this);
    actRules->setObjectName(QStringLiteral("actRules"));
    actRules->setToolTip(QStringLiteral(
        "Choose the rules of the technique the periods follow, and save them as named sets"));
    connect(actRules, &QAction::triggered, this, &TRuleSetsSession::ShowRules);
    form_.SettingsMenu().addAction(actRules);
}

TRulesDialog* TRuleSetsSession::Dialog() {
    // Built on first use and kept, so each signal is connected once. The slots use dialog_
    // directly because they run only on this dialog's signals.
    if (dialog_ == nullptr) {
        dialog_ = new TRulesDialog(&form_.Window());
        connect(dialog_, &TRulesDialog::saveRequested, this, &TRuleSetsSession::SaveSet);
        connect(dialog_, &TRulesDialog::deleteRequested, this, &TRuleSetsSession::DeleteSet);
        connect(dialog_, &QDialog::accepted, this, &TRuleSetsSession::PutInForce);
    }
    return dialog_;
}

void TRuleSetsSession::ShowRules() {
    TRulesDialog* dialog = Dialog();
    const BirthDocument& document = form_.Document();
    dialog->ShowSets(Sets(), document.RuleSetName(), document.Rules());
    dialog->open();
}

std::vector<NamedRuleSet> TRuleSetsSession::Sets() {
    // The default set comes first and needs no file. With no store it is the only entry, and if
    // reading fails midway the sets read so far are still returned after the error is shown.
    std::vector<NamedRuleSet> sets = {{std::string(periods::kDefaultRuleSetName), {}}};
    form_.RunCommand([&] {
        if (const store::BirthStore* births = births_.Store()) {
            for (const std::string& name : births->RuleSetNames()) {
                sets.emplace_back(name, births->GetRuleSet(name));
            }
        }
    });
    return sets;
}

void TRuleSetsSession::SaveSet(const QString& name, const periods::PeriodRules& rules) {
    form_.RunCommand([&] {
        // If this throws, ShowSets is skipped and the dialog is not refilled. A read error inside
        // Sets() is handled by its own RunCommand and does not stop the refill.
        births_.WritableStore().SaveRuleSet(name.toStdString(), rules);
        dialog_->ShowSets(Sets(), name.toStdString(), rules);
    });
}

void TRuleSetsSession::DeleteSet(const QString& name) {
    form_.RunCommand([&] {
        births_.WritableStore().RemoveRuleSet(name.toStdString());
        // Only the dialog falls back to the default set; the document keeps its present rules
        // until OK.
        dialog_->ShowSets(Sets(), std::string(periods::kDefaultRuleSetName), {});
    });
}

void TRuleSetsSession::PutInForce() {
    BirthDocument& document = form_.Document();
    // A copy, since SetRules overwrites the document's rules before the comparison.
    const periods::PeriodRules before = document.Rules();
    document.SetRules(dialog_->ChosenSetName(), dialog_->ChosenRules());
    // Compares the rules alone: choosing another set with equal rules updates the name but casts
    // and lists nothing again.
    if (document.Rules() == before) {
        return;
    }
    // The lots and the dial follow the rules of the lots; the shown periods are listed again.
    if (document.Chart()) {
        // Cast before listing, because a lot may turn the dial to another starting sign. Each step
        // has its own RunCommand, so a failed chart does not prevent the new listing.
        form_.RunCommand([&] { form_.CastBirthChart(); });
    }
    if (document.ListingShown()) {
        form_.RunCommand([&] { form_.ListPeriods(); });
    }
}

void TRuleSetsSession::PutBirthSetInForce(const store::BirthStore& births, std::int64_t id) {
    const std::string name = births.BirthRuleSet(id);
    if (const std::optional<periods::PeriodRules> rules = births.FindRuleSet(name)) {
        form_.Document().SetRules(name, *rules);
        return;
    }
    // The default rules are set before the throw, so a caller that reports the error and goes on
    // has a definite set in force.
    form_.Document().SetRules(std::string(periods::kDefaultRuleSetName), {});
    throw std::runtime_error("The birth's rule set \"" + name +
                             "\" no longer exists: the birth is opened with the default rules");
}

void TRuleSetsSession::RecordBirthSet(store::BirthStore& births, std::int64_t id) {
    const BirthDocument& document = form_.Document();
    const std::optional<periods::PeriodRules> saved = births.FindRuleSet(document.RuleSetName());
    // Both the name and the content must match: the rules in force can carry a set's name and yet
    // differ from what is stored under it.
    if (saved && *saved == document.Rules()) {
        births.SetBirthRuleSet(id, document.RuleSetName());
        return;
    }
    throw std::runtime_error("The birth is saved with its rule set \"" + births.BirthRuleSet(id) +
                             "\", not with the rules in force (" + document.RuleSetName() +
                             "): save them as a set in Settings \u25b8 Rules\u2026, then save the "
                             "birth again");
}

}  // namespace kalvero::app
