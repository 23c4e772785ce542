// The scale marks of both arcs, placed from the module's calibration tables.
#pragma once

#include <vector>

namespace boostdial_art {

struct Mark {
  int inches;
  double degrees;  // clockwise from straight up, seen from the needle pivot
  bool major;      // multiples of 5 carry the long marks and the numbers
};

// The left arc's long marks lie on the directions of its calibration points,
// the whole units between them evenly spaced; the right arc is its mirror image.
std::vector<Mark> LeftArcMarks();
std::vector<Mark> RightArcMarks();

}  // namespace boostdial_art
