/*
 * Turns the aircraft's limits, its empty centre of gravity and the station weights into the four
 * readout texts and the places of the two cabin marks. BalanceOf starts with each figure marked as
 * not given and replaces those whose inputs exist. It sums weight and moment over the stations,
 * then divides by the gross weight. Fuel is worked out from the weights as shown, so the readout's
 * figures agree with each other.
 */
#include "balance.h"

#include <cmath>
#include <cstdlib>

#include "form_texts.h"
#include "shown_weight.h"

namespace paxtrim {
namespace {

// Pounds of fuel in a US gallon, by the file's fuel_type: 1 avgas, 2 jet fuel.
std::optional<double> PoundsPerGallon(const std::optional<double>& fuelType) {
  // A missing fuel_type equals neither number, so it ends at nullopt like an unknown one, and the
  // fuel is then given in pounds alone.
  if (fuelType == 1.0) return 6.0;
  if (fuelType == 2.0) return 6.7;
  return std::nullopt;
}

// NaN fails the comparison as well, so it counts as missing.
std::optional<double> Weight(const std::optional<double>& pounds) {
  if (pounds && std::fabs(*pounds) <= kLargestShownWeight) return pounds;
  return std::nullopt;
}

std::string NotGiven(int figure) {
  return texts::Formatted(texts::kNotGivenFormat, texts::kBalanceLayoutCaptions[figure]);
}

// Feet to two decimals, and which way, decided on the figure shown.
std::string Offset(double feet, const char* format, const char* negative, const char* positive, const char* none) {
  // Rounding comes before the choice of side: -0.004 ft prints as 0.00 and gives the text for
  // none, not "0.00 ft" with a direction.
  const std::string shown = texts::Formatted("%.2f", std::fabs(feet));
  if (std::strtod(shown.c_str(), nullptr) == 0) return none;
  return texts::Formatted(format, shown.c_str(), feet < 0 ? negative : positive);
}

std::string FuelText(const ShownPounds& gross, const ShownPounds& maximum, const std::optional<double>& perGallon) {
  // Room of exactly 0 still counts as fitting. With 3300 lb of room, 6.7 lb a gallon gives 492.5,
  // shown as 492.
  const ShownPounds room = ShownDifference(gross, maximum);
  if (room.value < 0) return texts::Formatted(texts::kOverMaximumFormat, ShownDifference(maximum, gross).text.c_str());
  if (!perGallon) return texts::Formatted(texts::kFuelFitsInPoundsFormat, room.text.c_str());
  // Whole gallons that fit, never more than fit.
  const ShownPounds gallons = ShownWhole(std::floor(room.value / *perGallon));
  return texts::Formatted(texts::kFuelFitsFormat, room.text.c_str(), gallons.text.c_str());
}

}  // namespace

// Skips the tail's leading comma, then the comma where the first number ended; the example gives
// 6.15 and -1.14. The station must be within the table, as nothing checks it here.
CabinPoint StationPoint(int station) {
  // ",   6.15, -1.14, -0.16, Pilot\""
  const char* tail = kStationTails[station];
  char* end = nullptr;
  const double longitudinal = std::strtod(tail + 1, &end);
  const double lateral = std::strtod(end + 1, nullptr);
  return {longitudinal, lateral};
}

Balance BalanceOf(const AircraftLimits& limits, const AircraftBalance& aircraft, const StationWeights& weights) {
  Balance balance{NotGiven(0), NotGiven(1), NotGiven(2), NotGiven(3), std::nullopt, std::nullopt};
  const std::optional<double> empty = Weight(limits.emptyWeight);
  // Without an empty weight no figure can be computed, so all four stay as not given and both
  // marks stay unset.
  if (!empty) return balance;

  double gross = *empty;
  CabinPoint moment = {0, 0};
  for (int i = 0; i < kStationCount; ++i) {
    const CabinPoint at = StationPoint(i);
    gross += weights[i];
    moment.longitudinal += weights[i] * at.longitudinal;
    moment.lateral += weights[i] * at.lateral;
  }

  const std::optional<double> maximum = Weight(limits.maxGrossWeight);
  // With no maximum the gross weight stands in for it, and only the first result is used.
  const auto [grossShown, maximumShown] = ShownApart(gross, maximum.value_or(gross));
  balance.weight =
      texts::Formatted(texts::kWeightBeforeFuelFormat, grossShown.text.c_str(), ShownKilograms(grossShown).c_str());
  if (maximum) balance.fuel = FuelText(grossShown, maximumShown, PoundsPerGallon(aircraft.fuelType));

  const auto& along = aircraft.emptyCentreLongitudinal;
  const auto& across = aircraft.emptyCentreLateral;
  // Guards the division by gross below. A centre whose key is missing keeps its not given text,
  // and the marks stay unset.
  if (!(grossShown.value > 0)) {
    const std::string none = texts::Formatted(texts::kCentreWithoutWeightFormat, grossShown.text.c_str());
    if (along) balance.centre = none;
    if (across) balance.lateral = none;
    return balance;
  }
  // For example, 6000 lb empty at -2 ft and 400 lb at 10 ft give (-12000 + 4000) / 6400 = -1.25
  // ft. An axis without its key is computed from 0, but its result is not used.
  const CabinPoint centre = {(*empty * along.value_or(0) + moment.longitudinal) / gross,
                             (*empty * across.value_or(0) + moment.lateral) / gross};
  if (along) {
    balance.centre = Offset(centre.longitudinal, texts::kCentreFormat, texts::kAftOfTheDatum, texts::kForwardOfTheDatum,
                            texts::kCentreAtTheDatum);
  }
  if (across) {
    balance.lateral = Offset(centre.lateral, texts::kLateralFormat, texts::kLeftOfTheCentreline,
                             texts::kRightOfTheCentreline, texts::kLateralOnTheCentreline);
  }
  // A mark needs both coordinates; one alone still gives its text.
  if (along && across) {
    balance.centreOfGravity = centre;
    balance.emptyCentreOfGravity = CabinPoint{*along, *across};
  }
  return balance;
}

}  // namespace paxtrim
