// Lettering from named font files, never from what the machine's font
// configuration would substitute: glyphs as designed, grey antialiasing, no hinting.
#pragma once

#include <cairo.h>

namespace imaging {

enum class Face { kSans, kSansBold, kSansCondensedBold };

// Sets `face` at `size`. A missing font file ends the program with a message
// naming the file and the Debian package that holds it.
void UseFont(cairo_t* cr, Face face, double size);
// Moves to where `text` starts for its ink to be centred on (cx, cy).
void MoveToCentre(cairo_t* cr, const char* text, double cx, double cy);
// Leaves the leak checker nothing of the font caches to report.
void ReleaseFonts();

}  // namespace imaging
