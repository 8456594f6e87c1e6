/*
 * Maps the fold choice between the record's enum and the chart's, each function undoing the other
 * for the three named values.
 */
#include "store/birth_fold.h"

namespace kalvero::store {

chart::Fold ChartFoldOf(Fold fold) {
    switch (fold) {
        case Fold::Earlier:
            return chart::Fold::Earlier;
        case Fold::Later:
            return chart::Fold::Later;
        case Fold::Unset:
            // A value outside the enum would end in Refuse as well.
            break;
    }
    return chart::Fold::Refuse;
}

Fold StoredFoldOf(chart::Fold fold) {
    switch (fold) {
        case chart::Fold::Earlier:
            return Fold::Earlier;
        case chart::Fold::Later:
            return Fold::Later;
        case chart::Fold::Refuse:
            break;
    }
    return Fold::Unset;
}

}  // namespace kalvero::store
