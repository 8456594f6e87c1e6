#pragma once
// libgeonames' place list (GeoNames' places of 15,000 people or more with their zones), an
// independent reference for the atlas's zones. Tests only.
#include <map>
#include <string>
#include <vector>

namespace kalvero::testing {

struct ReferencePlace {
    std::string name;
    std::string countryCode;
    double latitude = 0.0;
    double longitude = 0.0;
    std::string zone;
};

std::vector<ReferencePlace> GeonamesPlaces();

// The zone a name stands for: the target of a link ("Europe/Kiev" is "Europe/Kyiv"), else the
// name, by the system's zone data (/usr/share/zoneinfo/tzdata.zi).
class ZoneLinks {
  public:
    ZoneLinks();
    std::string Canonical(const std::string& zone) const;

  private:
    std::map<std::string, std::string> targets_;
};

}  // namespace kalvero::testing
