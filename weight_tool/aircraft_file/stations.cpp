#include "stations.h"

namespace paxtrim {

// Longitudinal (forward +), lateral (right +) and vertical (up +) offsets in feet from the datum,
// in the simulator's order, then the station's name.
const std::array<const char*, kStationCount> kStationTails = {
    ",   6.15, -1.14, -0.16, Pilot\"",
    ",   6.15,  1.14, -1.16, Copilot\"",
    ",   3.03, -1.39, -0.41, Passenger 01\"",
    ",   3.03,  1.39, -0.41, Passenger 02\"",
    ",  -0.41, -1.39, -0.41, Passenger 03\"",
    ",  -0.41,  1.39, -0.41, Passenger 04\"",
    ",  -2.87, -1.31, -0.41, Passenger 05\"",
    ",  -2.87,  1.31, -0.41, Passenger 06\"",
    ",  -5.58, -1.31, -0.41, Passenger 07\"",
    ",  -5.58,  1.31, -0.41, Passenger 08\"",
    ",  -8.12, -1.23, -0.41, Passenger 09\"",
    ",  -8.12,  1.23, -0.41, Passenger 10\"",
    ",  11.09,   0.0, -0.82, Baggage area nose\"",
    ", -14.60,   0.0, -0.81, Baggage area rear\"",
    ",  -2.37, -4.26, -1.47, Baggage area l wing\"",
    ",  -2.37,  4.26, -1.47, Baggage area r wing\"",
};

}  // namespace paxtrim
