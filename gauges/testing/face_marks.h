// Marks found on a face bitmap by their pixels alone: the marked pixels of a
// ring about a needle pivot, parted into runs where the ring holds none, each
// run seen from the pivot as the needle is.
#pragma once

#include <vector>

#include "colour.h"

namespace gaugehost {

// Pixels whose centres lie `inner` to `outer` from the centre of the pivot
// pixel, from `from` clockwise to `to` (degrees clockwise from straight up).
struct Ring {
  int pivot_x, pivot_y;
  double inner, outer;
  double from, to;
};

struct FaceMark {
  double direction;      // of its pixels' middle, weighted by how marked each is
  double box_direction;  // of the middle of the box round its pixels: a figure's place
  double first, last;    // directions of its first and last pixel, clockwise
};

// How marked a pixel is: 0 for the ground.
using Marking = double (*)(imaging::Rgb);

// The runs of marked pixels in `ring`, clockwise, a new run wherever no marked
// pixel lies within `gap` degrees of the last.
std::vector<FaceMark> FindMarks(const imaging::IndexedImage& face, const Ring& ring, Marking marking, double gap);

}  // namespace gaugehost
