/*
 * Reads the --date text in the given style and has its year, month and day checked against the
 * calendar before a command passes the text on, unless --carry-over switches the check off.
 */
#include "cli/date_text_check.h"

#include "astro/date_text.h"
#include "periods/birth_moment.h"

namespace kalvero::cli {

const char* const kCarryOverUsage =
    "  --carry-over     read numbers outside the calendar by carrying them over (2/30/2016 is\n"
    "                   1 March 2016) instead of refusing a month or day that does not exist\n";

void CheckDateTextExists(const ParsedOptions& options, calendar::DateStyle style) {
    if (options.Has("--carry-over")) {
        return;
    }
    const auto fields = astro::date_text::ReadDateText(options.Value("--date"), style);
    if (fields) {
        periods::CheckDateInCalendar({fields->year, fields->month, fields->day});
    }
}

}  // namespace kalvero::cli
