// Where a place in the aircraft lies on the cabin's top view. The scale comes from the seats: each
// toggle lies over its seat in the picture, and its station gives the seat's place in feet; a
// straight line fitted through the twelve, along and across, maps feet to pixels.
#pragma once

#include <cmath>

#include "balance.h"
#include "station_table.h"
#include "form_layout.h"

namespace paxtrim::layout {

// A 96-dpi pixel of the cabin picture, x to the right (aft: the nose points left), y down (to the
// aircraft's left).
struct CabinPixel {
  double x;
  double y;
};

struct CabinScale {
  double xAtDatum, xPerFoot;       // by the longitudinal
  double yAtCentreline, yPerFoot;  // by the lateral
};

namespace detail {

struct Line {
  double at0, slope;
};

// Least squares through (feet, pixels) of every seat.
template <typename Feet, typename Pixel>
Line FittedLine(Feet feet, Pixel pixel) {
  double sf = 0, sp = 0, sff = 0, sfp = 0;
  const int n = kSeatCount;
  for (int seat = 0; seat < n; ++seat) {
    const double f = feet(StationPoint(seat)), p = pixel(SeatBoxOnCabin(seat, kLayoutDpi));
    sf += f, sp += p, sff += f * f, sfp += f * p;
  }
  const double slope = (n * sfp - sf * sp) / (n * sff - sf * sf);
  return {(sp - slope * sf) / n, slope};
}

}  // namespace detail

inline const CabinScale& CabinScaleOfSeats() {
  static const CabinScale scale = [] {
    const detail::Line x =
        detail::FittedLine([](CabinPoint p) { return p.longitudinal; }, [](Box b) { return b.x + b.width / 2.0; });
    const detail::Line y =
        detail::FittedLine([](CabinPoint p) { return p.lateral; }, [](Box b) { return b.y + b.height / 2.0; });
    return CabinScale{x.at0, x.slope, y.at0, y.slope};
  }();
  return scale;
}

inline CabinPixel OnCabin(const CabinPoint& at) {
  const CabinScale& scale = CabinScaleOfSeats();
  return {scale.xAtDatum + scale.xPerFoot * at.longitudinal, scale.yAtCentreline + scale.yPerFoot * at.lateral};
}

// A mark's box in the client area at dpi, centred on the place and kept whole inside the picture.
inline Box MarkBox(const Place& mark, const CabinPoint& at, int dpi) {
  const Point cabinAt = InClient(Named("BG"));
  const Box cabin = {ScaledLength(cabinAt.x, dpi), ScaledLength(cabinAt.y, dpi), ScaledLength(kCabinSize.width, dpi),
                     ScaledLength(kCabinSize.height, dpi)};
  const int width = ScaledLength(mark.size.width, dpi), height = ScaledLength(mark.size.height, dpi);
  const CabinPixel centre = OnCabin(at);
  const auto within = [](double value, int low, int high) {
    // Far off the picture, or not a number, stays at its edge.
    if (!(value > low)) return low;
    if (!(value < high)) return high;
    return static_cast<int>(std::lround(value));
  };
  const double scale = static_cast<double>(dpi) / kLayoutDpi;
  return {cabin.x + within(centre.x * scale - width / 2.0, 0, cabin.width - width),
          cabin.y + within(centre.y * scale - height / 2.0, 0, cabin.height - height), width, height};
}

}  // namespace paxtrim::layout
