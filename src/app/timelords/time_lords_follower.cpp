/*
 * Feeds the time lords view from the document and carries the user's choice of lots back. Five
 * document signals lead to Refresh, which rebuilds everything from the document's present state
 * and keeps no copy. A toggled lot goes the other way: ToggleLot edits the document's list, and
 * the document's chosenLotsChanged signal leads back to Refresh.
 */
#include "app/timelords/time_lords_follower.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "app/document/birth_document.h"
#include "app/place/birth_chart_caster.h"
#include "app/timelords/time_lords_model.h"
#include "app/timelords/time_lords_widget.h"
#include "timelords/cast_birth_stack.h"
#include "timelords/stack_rulers.h"

namespace kalvero::app {

namespace {

// How many of the next changes the view lists.
constexpr std::int32_t kNextChanges = 20;

}  // namespace

// The view is the QObject parent, so the follower is destroyed with it. The document and the
// caster are held by reference and must outlive it.
TimeLordsFollower::TimeLordsFollower(BirthDocument& document, BirthChartCaster& caster,
                                     TimeLordsWidget& view)
    : QObject(&view), document_(document), caster_(caster), view_(view) {
    for (const auto changed : {&BirthDocument::chartChanged, &BirthDocument::momentChanged,
                               &BirthDocument::listingChanged, &BirthDocument::chosenLotsChanged,
                               &BirthDocument::rulesChanged}) {
        connect(&document_, changed, this, &TimeLordsFollower::Refresh);
    }
    connect(&view_, &TimeLordsWidget::lotToggled, this, &TimeLordsFollower::ToggleLot);
    // Fills the view at once, as no signal announces the state the document already has.
    Refresh();
}

void TimeLordsFollower::Refresh() {
    // Done before the early returns, so the menu matches the document even when no stack can be
    // shown.
    view_.ShowChosenLots(document_.ChosenLots());
    const BirthDocument& document = document_;
    // Clears the rulers first, so that each early return and a failed calculation leave listeners
    // with none. A successful refresh therefore emits twice, first empty and then with the rulers.
    emit rulersChanged({}, {});
    if (!document.Chart() || !document.Bodies() || !document.ChartCastFor()) {
        view_.SetModel(
            TimeLordsMessage(QStringLiteral("Cast the birth chart to see its time lords.")));
        return;
    }
    if (!document.Moment()) {
        view_.SetModel(TimeLordsMessage(
            QStringLiteral("Show a moment to see the time lords in force at it.")));
        return;
    }
    // A listing's own loosing switch wins over the birth's, which keeps the stack in step with the
    // listing on show.
    const bool looseBondMajor = document.HasListing() ? document.Listing().frame.looseBondMajor
                                                      : document.Birth().looseBondMajor;
    timelords::StackChoices choices;
    choices.lots = document.ChosenLots();
    choices.nextChanges = kNextChanges;
    try {
        const timelords::TimeLordStack stack = timelords::StackOfCastBirth(
            {*document.ChartCastFor(), *document.Chart(), *document.Bodies(), looseBondMajor},
            document.Rules(), caster_.Ephemeris(), choices, *document.Moment());
        view_.SetModel(TimeLordsModelOf(stack, document.ListingStyle().dateStyle));
        const timelords::StackRulers rulers = timelords::RulersOf(stack);
        QStringList planets;
        for (const timelords::Lord lord : rulers.lords) {
            planets.append(QString::fromUtf8(timelords::LordName(lord)));
        }
        emit rulersChanged(QList<int>(rulers.signs.begin(), rulers.signs.end()), planets);
    } catch (const std::exception& error) {
        // Also replaces a stack model already set above if reading its rulers throws.
        view_.SetModel(TimeLordsMessage(QString::fromUtf8(error.what())));
    }
}

// Works on a copy and hands the whole list back. Adding checks for a duplicate and then sorts, so
// the list follows the enum's order and not the order of the clicks. Unchecking the only lot left
// changes nothing.
void TimeLordsFollower::ToggleLot(chart::Lot lot, bool chosen) {
    std::vector<chart::Lot> lots = document_.ChosenLots();
    const auto found = std::find(lots.begin(), lots.end(), lot);
    if (chosen && found == lots.end()) {
        lots.push_back(lot);
        std::sort(lots.begin(), lots.end());
    } else if (!chosen && found != lots.end() && lots.size() > 1) {
        lots.erase(found);
    }
    // The last lot stays chosen: the menu shows the document's lots again.
    document_.SetChosenLots(lots);
}

}  // namespace kalvero::app
