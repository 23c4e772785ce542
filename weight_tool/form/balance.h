// The balance of the aircraft as the simulator will compute it from the saved file: its empty
// weight at its empty centre of gravity plus every station's weight at the station's place.
#pragma once

#include <optional>
#include <string>

#include "aircraft_file.h"
#include "stations.h"

namespace paxtrim {

// Feet from the datum: longitudinal forward +, lateral right +.
struct CabinPoint {
  double longitudinal;
  double lateral;
};

// The place station i's tail gives it.
CabinPoint StationPoint(int station);

constexpr int kBalanceFigures = 4;

struct Balance {
  // The readout's texts: the weight before fuel, the centre of gravity along and across, and the
  // fuel that still fits before the maximum gross weight.
  std::string weight;
  std::string centre;
  std::string lateral;
  std::string fuel;
  // Where the marks on the cabin go; none where a figure is missing.
  std::optional<CabinPoint> centreOfGravity;
  std::optional<CabinPoint> emptyCentreOfGravity;
};

Balance BalanceOf(const AircraftLimits& limits, const AircraftBalance& aircraft, const StationWeights& weights);

}  // namespace paxtrim
