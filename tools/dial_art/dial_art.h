// What the gauges' artwork programs share: a canvas's pixels finished into a
// palettised bitmap, bold lettering, and the checked write of the file.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "indexed_bitmap.h"

namespace dial_art {

constexpr double kPi = 3.14159265358979323846;

// `draw` on a fresh ARGB canvas, in `palette`'s colours. Pixels less than half
// covered get `transparent_ground` in `mask` (pure black where true); the rest
// keep their colour, unpremultiplied.
gaugebitmap::IndexedBitmap Draw(int width, int height, void (*draw)(cairo_t*), const gaugebitmap::Palette& palette,
                                bool transparent_ground, std::vector<bool>* mask);

// Bold lettering of `family` at `size`.
void UseBoldFont(cairo_t* cr, double size, const char* family = "DejaVu Sans");
// Moves to where `text` starts for its ink to be centred on (cx, cy).
void MoveToCentre(cairo_t* cr, const char* text, double cx, double cy);

// Writes `image` as dir/file if it keeps `rules`; otherwise, or if the file
// cannot be written, says so on stderr as `program` and returns false.
bool WriteChecked(const char* program, const std::string& dir, const char* file,
                  const gaugebitmap::IndexedBitmap& image, const gaugebitmap::Rules& rules);

// Leaves the leak checker nothing of the font caches to report.
void ReleaseFonts();

}  // namespace dial_art
