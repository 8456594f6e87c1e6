/*
 * Builds the chart-reading results, each a KeyValue holding a brief text line and a JSON value
 * with the full detail. ChartReadingResults calls one builder per key, and the builders for
 * planets and nodes share PlaceFields, so a body is described by the same leading fields wherever
 * it appears. The JSON is joined by hand from strings: each builder looks after its own commas,
 * brackets and nulls, while names go in through JsonString.
 */
#include "cli/chart_reading_output.h"

#include <cstdio>
#include <string>

#include "chart/whole_sign_houses.h"
#include "chart/zodiac_position.h"
#include "periods/chronocrator.h"
#include "rtl/json_text.h"

namespace kalvero::cli {

namespace {

using rtl::JsonString;

// Six decimals, so 83.8833333 gives "83.883333". snprintf never writes past the buffer and cuts
// longer text, which is far more room than a longitude in degrees needs.
std::string Fixed(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
}

const char* Boolean(bool value) {
    return value ? "true" : "false";
}

// An empty name stands for "none" and becomes an unquoted JSON null. The pointer itself must not
// be null, since its first character is read.
std::string NameOrNull(const char* name) {
    return *name == '\0' ? std::string("null") : JsonString(name);
}

// "23°53′ Gemini" and the degree alone, "23°53′".
std::string DegreeText(double longitude) {
    // Cuts at the first space, which relies on there being none between degrees and minutes. Were
    // there no space at all, find would give npos and the whole text would be kept.
    const std::string position = chart::SignPositionText(longitude);
    return position.substr(0, position.find(' '));
}

// The fields every placed body shares.
std::string PlaceFields(const char* name, double longitude, double speed, bool retrograde,
                        int house, int fromFortune) {
    // The object is left open on purpose: the caller adds its own fields, if it has some, and must
    // write the closing brace.
    return "{\"name\": " + JsonString(name) + ", \"longitude\": " + Fixed(longitude) +
           ", \"sign\": " + JsonString(chart::SignNameOfLongitude(longitude)) +
           ", \"degree\": " + JsonString(DegreeText(longitude)) + ", \"speed\": " + Fixed(speed) +
           ", \"retrograde\": " + Boolean(retrograde) + ", \"house\": " + std::to_string(house) +
           ", \"from_fortune\": " + std::to_string(fromFortune);
}

std::string DignitiesJson(const std::vector<chart::Dignity>& dignities) {
    std::string json = "[";
    for (const chart::Dignity dignity : dignities) {
        // The opening bracket alone has size 1, so a larger size means an item is already there.
        // The first dignity gets no comma, the second does, and an empty list ends as "[]".
        json += (json.size() > 1 ? ", " : "") + JsonString(chart::DignityName(dignity));
    }
    return json + "]";
}

// House, place from Fortune and sect were worked out in the reading and are only written here. The
// keys must stay the same as in OuterPlanetJson, so that entries of the "planets" array have one
// shape; a planet without a role gets null.
std::string PlanetJson(const chart::PlanetCondition& c) {
    return PlaceFields(chart::PlanetName(c.planet), c.place.longitude, c.place.speed,
                       c.place.retrograde, c.house, c.fromFortune) +
           ", \"dignities\": " + DignitiesJson(c.dignities) +
           ", \"sect\": " + JsonString(chart::SectName(c.sect)) +
           ", \"of_sect\": " + Boolean(c.ofChartSect) +
           ", \"in_sect_hemisphere\": " + Boolean(c.inSectHemisphere) +
           ", \"role\": " + NameOrNull(chart::SectRoleName(c.role)) + "}";
}

// Uranus, Neptune and Pluto: placed, with no dignities and no sect.
std::string OuterPlanetJson(const chart::PlacedBody& body, const chart::ChartReading& reading) {
    // An outer planet comes as a bare placed body, with no condition in the reading, so its two
    // house numbers are counted here from the rising sign and from Fortune's sign. The remaining
    // fields are fixed values that keep the shape of PlanetJson.
    return PlaceFields(chart::BodyName(body.body), body.longitude, body.speed, body.retrograde,
                       chart::PlaceCountedFrom(body.sign, reading.risingSign),
                       chart::PlaceCountedFrom(body.sign, reading.fortuneSign)) +
           ", \"dignities\": [], \"sect\": null, \"of_sect\": false, "
           "\"in_sect_hemisphere\": false, \"role\": null}";
}

// A retrograde body gets a trailing mark, as in "23°53′ Gemini R" after its name.
std::string PlanetLine(const char* name, double longitude, bool retrograde) {
    return std::string(name) + ' ' + chart::SignPositionText(longitude) + (retrograde ? " R" : "");
}

KeyValue Planets(const chart::ChartBodies& bodies, const chart::ChartReading& reading) {
    std::string json = "[";
    std::string text;
    // Adds one body to both outputs at once, so the text and the JSON list the same bodies in the
    // same order. Each has its own test for the first item, because json starts with a bracket and
    // text starts empty.
    const auto add = [&](const std::string& item, const std::string& line) {
        json += (json.size() > 1 ? ", " : "") + item;
        text += (text.empty() ? "" : ", ") + line;
    };
    for (const chart::PlanetCondition& condition : reading.planets) {
        add(PlanetJson(condition),
            PlanetLine(chart::PlanetName(condition.planet), condition.place.longitude,
                       condition.place.retrograde));
    }
    // Outer planets follow the traditional ones and add nothing when the list is empty.
    for (const chart::PlacedBody& body : bodies.outer) {
        add(OuterPlanetJson(body, reading),
            PlanetLine(chart::BodyName(body.body), body.longitude, body.retrograde));
    }
    return {"planets", text, KeyValue::Kind::Json, json + "]"};
}

KeyValue Nodes(const chart::ChartBodies& bodies, const chart::ChartReading& reading) {
    const chart::LunarNodes& nodes = bodies.nodes;
    // Both nodes share one speed and one retrograde flag; only the longitude differs. The sign is
    // derived from it here to count the houses, and the added brace closes the object PlaceFields
    // opened.
    const auto node = [&](const char* name, double longitude) {
        const std::int32_t sign = chart::SignOfLongitude(longitude);
        return PlaceFields(name, longitude, nodes.speed, nodes.retrograde,
                           chart::PlaceCountedFrom(sign, reading.risingSign),
                           chart::PlaceCountedFrom(sign, reading.fortuneSign)) +
               "}";
    };
    const std::string json = "{\"kind\": " + JsonString(chart::NodeKindName(nodes.kind)) +
                             ", \"north\": " + node("north node", nodes.north) +
                             ", \"south\": " + node("south node", nodes.south) + "}";
    const std::string text = std::string(chart::NodeKindName(nodes.kind)) + ", north " +
                             chart::SignPositionText(nodes.north) + ", south " +
                             chart::SignPositionText(nodes.south);
    return {"nodes", text, KeyValue::Kind::Json, json};
}

KeyValue Houses(const chart::ChartReading& reading) {
    std::string json = "[";
    std::string text;
    for (std::size_t index = 0; index < reading.houseSigns.size(); ++index) {
        // Houses count from 1 and the array from 0, so index 9 is house 10.
        const std::string house = std::to_string(index + 1);
        const std::string sign = periods::TChronocrator().ReturnSignText(reading.houseSigns[index]);
        // The std::string is needed: the comma choice and the literal are both character pointers,
        // which cannot be added.
        json += (index > 0 ? ", " : "") + std::string("{\"house\": ") + house +
                ", \"sign\": " + JsonString(sign) + "}";
        text += (index > 0 ? ", " : "") + house + ' ' + sign;
    }
    return {"houses", text, KeyValue::Kind::Json, json + "]"};
}

// Writes the same four planets twice: JSON tells them apart by key, while the text line puts
// "contrary" before the pair that is not of the chart's sect.
KeyValue SectRoles(const chart::ChartReading& reading) {
    const chart::SectRoles& roles = reading.roles;
    const char* benefic = chart::PlanetName(roles.beneficOfSect);
    const char* malefic = chart::PlanetName(roles.maleficOfSect);
    const char* contraryBenefic = chart::PlanetName(roles.beneficContrary);
    const char* contraryMalefic = chart::PlanetName(roles.maleficContrary);
    const std::string json = "{\"benefic_of_sect\": " + JsonString(benefic) +
                             ", \"malefic_of_sect\": " + JsonString(malefic) +
                             ", \"benefic_contrary\": " + JsonString(contraryBenefic) +
                             ", \"malefic_contrary\": " + JsonString(contraryMalefic) + "}";
    const std::string text = std::string("benefic ") + benefic + ", malefic " + malefic +
                             ", contrary benefic " + contraryBenefic + ", contrary malefic " +
                             contraryMalefic;
    return {"sect_roles", text, KeyValue::Kind::Json, json};
}

}  // namespace

// The reading must have been made from these same bodies, because the outer planets and nodes are
// taken from bodies but their houses are counted from signs in the reading.
std::vector<KeyValue> ChartReadingResults(const chart::ChartBodies& bodies,
                                          const chart::ChartReading& reading) {
    return {Planets(bodies, reading), Nodes(bodies, reading), Houses(reading), SectRoles(reading)};
}

}  // namespace kalvero::cli
