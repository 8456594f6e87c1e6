#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "chart/sect.h"
#include "timelords/life_years.h"
#include "timelords/lords.h"

namespace kalvero::timelords {

// The firdaria: 75 years of life divided among the seven planets and the nodes, starting with
// the Sun by day and with the Moon by night, then again from the start. Each planet's period
// is divided into seven equal sub-periods, the first ruled by the planet itself and the others
// by the planets following it in the Chaldean order; the nodes' periods have no sub-periods.
// The years are the years of life (see life_years.h).
enum class FirdariaOrder {
    // Day: Sun 10, Venus 8, Mercury 13, Moon 9, Saturn 11, Jupiter 12, Mars 7, North Node 3,
    // South Node 2 years; night: Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury, then the
    // nodes.
    NodesLast,
    // As above by day; by night the nodes follow Mars: Moon, Saturn, Jupiter, Mars, North
    // Node, South Node, Sun, Venus, Mercury.
    NodesAfterMarsByNight,
};

// The source of each order, in one line.
std::string_view FirdariaOrderSource(FirdariaOrder order);

struct FirdariaPeriod {
    Lord lord = Lord::Sun;
    double begins = 0.0;  // local Julian day
    double ends = 0.0;    // local Julian day; the period runs up to, not including, it
};

struct Firdaria {
    FirdariaPeriod period;
    std::optional<FirdariaPeriod> subPeriod;  // none within a node's period
};

// The firdaria period and sub-period in force at a moment. `year` is the year of life that
// contains the moment (YearAt). Throws std::invalid_argument for a moment outside that year.
Firdaria FirdariaAt(chart::Sect sect, FirdariaOrder order, const LifeYears& years,
                    const YearSpan& year, double moment);

}  // namespace kalvero::timelords
