/*
 * Turns a time lord change into words. ChangeText joins the subject, the ruler before, the ruler
 * after and the marks; each piece can also be called alone, so text built from pieces agrees with
 * the full sentence. Nothing is kept between calls.
 */
#include "timelords/change_text.h"

#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::timelords {

std::string SignName(std::int32_t sign) {
    // A number that names no sign is passed on as -1, so the exception promised in the header has
    // to come from LongSignName.
    return std::string(zodiac::LongSignName(zodiac::SignIndexOfNumber(sign).value_or(-1)));
}

std::string ChangeSubject(const TimeLordChange& change) {
    switch (change.kind) {
        case ChangeKind::Releasing:
            return std::string(chart::LotTitle(change.lot)) + " L" + std::to_string(change.level);
        case ChangeKind::ProfectionYear:
            return "Profection year";
        case ChangeKind::ProfectionMonth:
            return "Profection month";
        case ChangeKind::FirdariaPeriod:
            return "Firdaria period";
        case ChangeKind::FirdariaSub:
            return "Firdaria sub-period";
    }
    return {};
}

std::string ChangeRuler(const TimeLordChange& change, bool before) {
    const std::optional<std::int32_t> sign = before ? change.fromSign : change.toSign;
    const std::optional<Lord> lord = before ? change.fromLord : change.toLord;
    // Sign with lord is tested first, since either test alone would drop half of a profected
    // ruler.
    if (sign && lord) {
        return SignName(*sign) + " (" + std::string(LordName(*lord)) + ")";
    }
    if (sign) {
        return SignName(*sign);
    }
    return lord ? std::string(LordName(*lord)) : "none";
}

std::string MarksWords(periods::Peak peak, bool loosing) {
    std::string marks;
    if (peak != periods::Peak::None) {
        marks = std::string(periods::PeakName(peak)) + " peak";
    }
    if (loosing) {
        // The separator appears only when a peak was written before it, so loosing alone gives no
        // leading "; ".
        marks += (marks.empty() ? "" : "; ") + std::string("loosing of the bond");
    }
    return marks;
}

std::string MarksText(periods::Peak peak, bool loosing) {
    const std::string marks = MarksWords(peak, loosing);
    // The leading space belongs to the mark, which lets ChangeText append the result directly even
    // when it is empty.
    return marks.empty() ? "" : " (" + marks + ")";
}

std::string ChangeText(const TimeLordChange& change) {
    return ChangeSubject(change) + ": " + ChangeRuler(change, true) + " to " +
           ChangeRuler(change, false) + MarksText(change.peak, change.loosing);
}

}  // namespace kalvero::timelords
