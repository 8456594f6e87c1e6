/*
 * Renders period notes as English text. PeriodNotesLines builds one labelled line for each part of
 * the notes from the small helpers above it, and PeriodNotesText joins those lines with newlines.
 * Lists without planets read "none", so the number and order of lines stay the same for all notes.
 */
#include "chart/period_notes_text.h"

#include "periods/chronocrator.h"

namespace kalvero::chart {

namespace {

std::string SignName(std::int32_t sign) {
    return periods::TChronocrator().ReturnSignText(sign);
}

std::string PlanetsText(const std::vector<Planet>& planets) {
    std::string text;
    for (const Planet planet : planets) {
        text += (text.empty() ? "" : ", ") + std::string(PlanetName(planet));
    }
    return text.empty() ? "none" : text;
}

std::string AspectsText(const std::vector<PlanetAspect>& aspects) {
    std::string text;
    for (const PlanetAspect& aspect : aspects) {
        text += (text.empty() ? "" : ", ") + std::string(PlanetName(aspect.planet)) + ' ' +
                SignAspectName(aspect.aspect);
    }
    return text.empty() ? "none" : text;
}

// "in the sign", "square to the sign", "in aversion to the sign".
std::string ToTheSign(SignAspect aspect) {
    // Conjunction and aversion need wording of their own; the other aspects fit the pattern of
    // name plus "to the sign".
    switch (aspect) {
        case SignAspect::Conjunction:
            return "in the sign";
        case SignAspect::Aversion:
            return "in aversion to the sign";
        default:
            break;
    }
    return std::string(SignAspectName(aspect)) + " to the sign";
}

std::string RulerText(const RulerNotes& ruler) {
    std::string dignities;
    for (const Dignity dignity : ruler.dignities) {
        // The first dignity opens the bracket and later ones add a comma, so the text is still
        // empty after the loop exactly when the ruler has no dignities, and then no bracket is
        // closed or shown.
        dignities += (dignities.empty() ? " (" : ", ") + std::string(DignityName(dignity));
    }
    if (!dignities.empty()) {
        dignities += ')';
    }
    return std::string(PlanetName(ruler.planet)) + " in " + SignName(ruler.sign) + ", " +
           Ordinal(ruler.house) + " house, " + Ordinal(ruler.fromFortune) + " from Fortune" +
           dignities + (ruler.ofChartSect ? ", of the sect, " : ", contrary to the sect, ") +
           ToTheSign(ruler.toPeriodSign);
}

std::string SectPlanetText(const PlanetAspect& planet) {
    return std::string(PlanetName(planet.planet)) + ", " + ToTheSign(planet.aspect);
}

}  // namespace

std::string Ordinal(int number) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char* suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit: 12 gives "12th" and 111
    // gives "111th", while 21 has lastTwo 21 and last 1 and gives "21st".
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return std::to_string(number) + suffix;
}

std::vector<std::string> PeriodNotesLines(const PeriodNotes& notes) {
    // Callers get eight lines in this fixed order, the first being the bare sign name without a
    // label.
    return {SignName(notes.sign),
            "In the sign: " + PlanetsText(notes.inSign),
            "Square: " + PlanetsText(notes.square),
            "Opposite: " + PlanetsText(notes.opposite),
            "Other aspects: " + AspectsText(notes.otherAspects),
            "Ruler: " + RulerText(notes.ruler),
            "Benefic of the sect: " + SectPlanetText(notes.beneficOfSect),
            "Malefic of the sect: " + SectPlanetText(notes.maleficOfSect)};
}

std::string PeriodNotesText(const PeriodNotes& notes) {
    std::string text;
    for (const std::string& line : PeriodNotesLines(notes)) {
        // The newline goes before each line but the first, so the text does not end in one.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace kalvero::chart
