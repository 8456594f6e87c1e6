#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include "chart/lot_names.h"

namespace kalvero::app {

class BirthChartCaster;
class BirthDocument;
class TimeLordsWidget;

// Keeps the "Time lords" view on the document: the stack of the cast birth chart at the
// document's moment for the chosen lots under the rules in force, shown again whenever the
// chart, the moment, the listing (its date style and loosing switch), the rules or the chosen
// lots change; the view's "Lots" menu changes the document's chosen lots. A stack that cannot
// be shown (no chart, no moment, a moment before the birth) leaves a message in the view.
class TimeLordsFollower : public QObject {
    Q_OBJECT

  public:
    TimeLordsFollower(BirthDocument& document, BirthChartCaster& caster, TimeLordsWidget& view);

    void Refresh();

  signals:
    // The signs (indexes) and the planets and nodes (by name) ruling at the moment; both empty
    // when no stack is shown.
    void rulersChanged(const QList<int>& signs, const QStringList& planets);

  private:
    void ToggleLot(chart::Lot lot, bool chosen);

    BirthDocument& document_;
    BirthChartCaster& caster_;
    TimeLordsWidget& view_;
};

}  // namespace kalvero::app
