#pragma once

#include "store/birth_record.h"

namespace kalvero::app {

class TFormTavrel;

// What the window shows of a birth, and back.
//
// Reading enters the date and time as "Show Julian" does (an unreadable text raises its message)
// and takes the date the component accepted; fields the window does not show (place,
// coordinates, zone, notes ...) are kept from `base`.
store::BirthRecord ReadBirthFromWindow(TFormTavrel& form, store::BirthRecord base);

// Fills the name, date (in the birth's date style), time, number of periods, switches and the
// starting sign on the dial, and hands the date and time to the component.
void WriteBirthToWindow(TFormTavrel& form, const store::BirthRecord& birth);

// Clears the lists when needed and lists the periods, as "List Periods" does.
void ListPeriodsInWindow(TFormTavrel& form);

}  // namespace kalvero::app
