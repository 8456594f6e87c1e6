#pragma once

#include <string>

#include "store/birth_record.h"

namespace kalvero::store {

// A complete birth with every field away from its default.
inline BirthRecord SampleBirth(const std::string& name = "Ada Example") {
    BirthRecord birth;
    birth.name = name;
    birth.year = 1946;
    birth.month = 6;
    birth.day = 14;
    birth.time = "10:54:00";
    birth.place = "Queens, New York, United States";
    birth.latitude = 40.68149;
    birth.longitude = -73.83652;
    birth.zone = "America/New_York";
    birth.fold = Fold::Later;
    birth.startFrom = StartFrom::Spirit;
    birth.sign = "Gemini";
    birth.generalPeriods = 13;
    birth.longSignNames = true;
    birth.looseBondMajor = true;
    birth.dateOrder = DateOrder::European;
    birth.notes = "first consultation";
    return birth;
}

// The record as it was given, with the fields the store sets taken from the saved one.
inline BirthRecord AsSaved(BirthRecord given, const BirthRecord& saved) {
    given.id = saved.id;
    given.created = saved.created;
    given.changed = saved.changed;
    return given;
}

}  // namespace kalvero::store
