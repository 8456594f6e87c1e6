#pragma once

#include <cstdint>
#include <string>

namespace kalvero::chart {

// A birth place: where it is and which clock it kept.
struct Place {
    std::string name;
    std::string region;
    std::string country;
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    std::string zone;        // IANA zone id ("Europe/Zurich") or a fixed offset ("+05:30")
    std::uint32_t population = 0;
};

// Throws ECoordinateOutOfRange for a latitude beyond ±90, a longitude beyond ±180, or either
// not a finite number.
void CheckCoordinates(double latitude, double longitude);

// "Zürich, Zurich, Switzerland": the name with the region and country that are given.
std::string PlaceLabel(const Place& place);

}  // namespace kalvero::chart
