#pragma once

#include <string>

#include "store/birth_record.h"

namespace kalvero::store {

// Birth number k of the crash and concurrency tests: every field follows from k, and the
// notes are long enough to spread a batch of records over many pages of the file, so a torn
// write would show as a record that is not whole.
inline BirthRecord NumberedBirth(int k, const std::string& tag = "birth") {
    BirthRecord birth;
    birth.name = tag + " " + std::to_string(k);
    birth.year = 1900 + k % 120;
    birth.month = 1 + k % 12;
    birth.day = 1 + k % 28;
    birth.time = "0" + std::to_string(k % 10) + ":1" + std::to_string(k % 6) + ":00";
    birth.place = "place " + std::to_string(k) + " 'q'; --";
    birth.latitude = (k % 180) - 89.5;
    birth.longitude = (k % 360) - 179.25;
    birth.zone = k % 2 == 0 ? "Europe/Paris" : "+05:30";
    birth.generalPeriods = k % 500;
    birth.longSignNames = k % 3 == 0;
    for (int i = 0; i < 40; ++i) {
        birth.notes += "note " + std::to_string(k) + " line " + std::to_string(i) + " ☉\n";
    }
    return birth;
}

// True when the record is number k whole (id and times aside).
inline bool IsWholeNumberedBirth(BirthRecord record, int k, const std::string& tag = "birth") {
    record.id = 0;
    record.created.clear();
    record.changed.clear();
    return record == NumberedBirth(k, tag);
}

}  // namespace kalvero::store
