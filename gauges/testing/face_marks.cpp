/*
 * Finds marks by collecting the weighted pixels of a ring, sorting them clockwise from the ring's
 * start and cutting the sequence wherever neighbours lie too far apart. Angles stay relative to
 * that start until Measure turns them back into directions, so a mark across straight up is not
 * torn between 359 and 0 degrees.
 */
#include "face_marks.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace gaugehost {

namespace {

// From 300 to 100 gives -200 and so 160. Equal angles give 0, not a full turn.
double Clockwise(double from, double to) {
  const double d = std::fmod(to - from, 360.0);
  return d < 0 ? d + 360.0 : d;
}

struct Marked {
  double along;  // degrees clockwise from the ring's start
  double weight;
  int x, y;
};

// Needs a non-empty run in clockwise order, with weights above zero: it reads front and back and
// divides by the weight sum.
FaceMark Measure(const std::vector<Marked>& run, const Ring& ring) {
  double sum = 0, weight = 0;
  int left = run.front().x, right = left, top = run.front().y, bottom = top;
  for (const Marked& m : run) {
    sum += m.along * m.weight, weight += m.weight;
    left = std::min(left, m.x), right = std::max(right, m.x);
    top = std::min(top, m.y), bottom = std::max(bottom, m.y);
  }
  // Pivot and box are both in pixel indices here; the half-pixel offsets would cancel.
  const double box = imaging::Direction(ring.pivot_x, ring.pivot_y, (left + right) / 2.0, (top + bottom) / 2.0);
  const auto seen = [&](double along) { return std::fmod(ring.from + along, 360.0); };
  return {seen(sum / weight), box, seen(run.front().along), seen(run.back().along)};
}

}  // namespace

std::vector<FaceMark> FindMarks(const imaging::IndexedImage& face, const Ring& ring, Marking marking, double gap) {
  const double cx = ring.pivot_x + 0.5, cy = ring.pivot_y + 0.5, span = Clockwise(ring.from, ring.to);
  std::vector<Marked> marked;
  const int x0 = std::max(0, int(std::floor(cx - ring.outer))), x1 = std::min(face.width, int(cx + ring.outer) + 1);
  const int y0 = std::max(0, int(std::floor(cy - ring.outer))), y1 = std::min(face.height, int(cy + ring.outer) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (r < ring.inner || r > ring.outer) continue;
      const double along = Clockwise(ring.from, imaging::Direction(cx, cy, x + 0.5, y + 0.5));
      const double weight = marking(face.at(x, y));
      if (along <= span && weight > 0) marked.push_back({along, weight, x, y});
    }
  std::sort(marked.begin(), marked.end(), [](const Marked& a, const Marked& b) { return a.along < b.along; });
  std::vector<FaceMark> marks;
  std::vector<Marked> run;
  for (const Marked& m : marked) {
    // The gap is measured from the previous pixel, not from the run's start, so a wide mark stays
    // whole. The last run is never joined to the first, so a mark lying across ring.from comes out
    // as two.
    if (!run.empty() && m.along - run.back().along > gap) marks.push_back(Measure(run, ring)), run.clear();
    run.push_back(m);
  }
  if (!run.empty()) marks.push_back(Measure(run, ring));
  return marks;
}

}  // namespace gaugehost
