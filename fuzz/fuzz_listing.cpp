// The listing's inputs and row positions: "List Periods" either lists (the list holds the
// header rows and one row per period, the row table one entry per period row) or raises one of
// its documented errors with the header rows in the list; any list position opens a drill-down
// or nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "periods/listing_error.h"
#include "periods/period_listing.h"
#include "rtl/convert_error.h"

using namespace kalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    periods::GeneralListingInput input;
    input.birth.year = provider.ConsumeIntegral<std::int32_t>();
    input.birth.month = provider.ConsumeIntegral<std::int32_t>();
    input.birth.day = provider.ConsumeIntegral<std::int32_t>();
    input.looseBondMajor = provider.ConsumeBool();
    input.style.longSignNames = provider.ConsumeBool();
    input.style.dateStyle =
        provider.PickValueInArray({calendar::DateStyle::American, calendar::DateStyle::European,
                                   calendar::DateStyle::Scientific});
    // Has to be read before the texts: the last of them takes all the bytes left, so a position
    // read after it would be the same number for every input.
    const int position = provider.ConsumeIntegral<int>();
    input.name = provider.ConsumeRandomLengthString(40);
    input.startSignName = provider.ConsumeRandomLengthString(20);
    input.timeText = provider.ConsumeRandomLengthString(20);
    input.numberText = provider.ConsumeRemainingBytesAsString();

    periods::GeneralList list;
    try {
        periods::ListGeneralPeriods(input, list);
    } catch (const rtl::EConvertError&) {
        // Positions count from 0, so kFirstPeriodPosition is also the number of header rows. A
        // text that does not convert must leave just those, with no period row and no entry for a
        // drill-down to open.
        FUZZ_CHECK(list.rows.size() == periods::kFirstPeriodPosition && list.rowTable.empty());
        return 0;
    } catch (const periods::EListingOutOfRange&) {
        FUZZ_CHECK(list.rows.size() == periods::kFirstPeriodPosition && list.rowTable.empty());
        return 0;
    }
    FUZZ_CHECK(list.rows.size() == periods::kFirstPeriodPosition + list.periods.size());
    FUZZ_CHECK(list.rowTable.size() == list.periods.size());
    for (const periods::PeriodRow& row : list.periods) {
        FUZZ_CHECK(!row.date.empty() && row.date.find('/') != std::string::npos);
    }
    // A random 32-bit position seldom hits a row, so the first period's position is tried as well
    // on each listing that succeeds.
    for (const int opened : {position, periods::kFirstPeriodPosition}) {
        const std::optional<std::size_t> period =
            periods::PeriodAtPosition(opened, list.rowTable.size());
        const periods::Level34List drill =
            period ? periods::OpenPeriod(list.rowTable[*period], input.name, input.style)
                   : periods::Level34List{};
        // The lower bound is tested first because position can be any int: for the smallest one
        // the subtraction would overflow. With three table entries, kFirstPeriodPosition + 2 is
        // the last position that opens a period and + 3 opens nothing.
        const bool holdsRow =
            opened >= periods::kFirstPeriodPosition &&
            static_cast<std::size_t>(opened - periods::kFirstPeriodPosition) < list.rowTable.size();
        // A drill-down that opens has at least its header rows, so an empty row list means that
        // nothing was opened.
        FUZZ_CHECK(holdsRow == !drill.rows.empty());
        // When no row was opened the header count is 0, which forces the list's periods to be
        // empty too.
        FUZZ_CHECK(drill.rows.size() ==
                   (holdsRow ? periods::kFirstPeriodPosition : 0) + drill.periods.size());
    }
    return 0;
}
