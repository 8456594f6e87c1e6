/*
 * Applies a date text and a time text to the component as one step that either succeeds whole or
 * is undone.
 */
#include "astro/date_time_entry.h"

namespace kalvero::astro {

std::vector<std::string> EnterLocalDateAndTime(TKestDateTime& component,
                                               const std::string& dateText,
                                               const std::string& timeText) {
    const double heldMoment = component.GetJulianDate();
    component.SetDateException(false);
    component.SetTimeException(false);
    // The date goes first because SetTimeLMT combines its time with the local date then held.
    component.SetLocalDate(dateText);
    component.SetTimeLMT(timeText);
    std::vector<std::string> messages;
    if (component.GetDateException()) {
        messages.push_back("'" + dateText + "' is not a valid date");
    }
    if (component.GetTimeException()) {
        messages.push_back("'" + timeText + "' is not a valid time");
    }
    if (!messages.empty()) {
        // Needed because one text may already have moved the moment when the other failed.
        component.SetJulianDate(heldMoment);
    }
    return messages;
}

}  // namespace kalvero::astro
