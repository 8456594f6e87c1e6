#pragma once

#include "store/birth_record.h"

namespace kalvero::app {

class TFormTavrel;

// What the window shows of a birth, and back.
//
// Reading enters the date and time as "Show Julian" does (an unreadable text raises its message)
// and takes the date the component accepted; the place, coordinates, zone, reading of a doubled
// hour and "Start from" choice come from their groups (a latitude or longitude field that holds
// no number raises its message); fields the window does not show (id, created ...) are kept
// from `base`.
store::BirthRecord ReadBirthFromWindow(TFormTavrel& form, store::BirthRecord base);

// Fills the name, notes, date (in the birth's date style), time, number of periods, switches, the
// birth place group, the "Start from" choice and the starting sign on the dial, and hands the
// date and time to the component. Casts no chart.
void WriteBirthToWindow(TFormTavrel& form, const store::BirthRecord& birth);

// Empties the lists and puts the program's default birth in the window: the default name, no
// notes, today's date and the present time, no place, the starting sign Aries by hand and
// twelve general periods, the bond never loosed among the general periods. The date style, the
// length of the sign names and the rules in force stay as chosen.
void WriteNewBirthToWindow(TFormTavrel& form);

// When the "Start from" choice is a lot, or the birth place (latitude, longitude and zone) is
// known: casts the chart from the window's fields and shows it, so Fortune's sign for the peaks
// is the chart's; with a lot, the dial turns to the lot's sign. Throws the chart's errors (the
// dial then stays where it is).
void CastOpenedBirthChart(TFormTavrel& form);

// Clears the lists when needed and lists the periods, as "List Periods" does.
void ListPeriodsInWindow(TFormTavrel& form);

}  // namespace kalvero::app
