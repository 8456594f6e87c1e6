#include "periods/period_row.h"

namespace kalvero::periods {

std::string RowText(const PeriodRow& row) {
    switch (row.level) {
        case PeriodLevel::General:
            return row.signName + " major and sub begin " + row.date;
        case PeriodLevel::Sub:
            return "        " + row.signName + " sub begins " + row.date;
        case PeriodLevel::Level3:
            return row.signName + " L3 begins " + row.date + ", " + row.time;
        case PeriodLevel::Level4:
            break;
    }
    return "     " + row.signName + " L4 begins " + row.date + ", " + row.time;
}

}  // namespace kalvero::periods
