#pragma once

#include <QString>
#include <vector>

#include "calendar/date_style.h"
#include "timelords/timelord_stack.h"

namespace kalvero::app {

// One time lord in force: "Fortune L1", "Profection year", "Firdaria sub-period"; its ruler
// ("Leo", "Leo (Sun)", "Venus", "none"); its span and its marks ("moderate peak; loosing of
// the bond").
struct TimeLordRow {
    QString what;
    QString ruler;
    QString begins;
    QString ends;
    QString marks;
};

// One change to come: when, what changes, from what to what, and the new period's marks.
struct TimeLordChangeRow {
    QString when;
    QString what;
    QString from;
    QString to;
    QString marks;
};

// What the "Time lords" view shows: a heading, the lords in force and the next changes, or
// only a message when there is no stack to show.
struct TimeLordsModel {
    QString heading;  // "At 6/1/2030 12:00 pm, age 40"
    std::vector<TimeLordRow> inForce;
    std::vector<TimeLordChangeRow> next;
    QString message;  // why nothing is shown
};

// The model of a stack, its dates and times written in the date style as the level 3-4 list
// writes them ("6/1/2030 12:00 pm").
TimeLordsModel TimeLordsModelOf(const timelords::TimeLordStack& stack, calendar::DateStyle style);

// A model that shows only a message.
TimeLordsModel TimeLordsMessage(const QString& message);

}  // namespace kalvero::app
