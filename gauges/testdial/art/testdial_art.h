// testdial's artwork: the face with its label, and the needle, drawn with Cairo.
#pragma once

#include "canvas.h"

namespace testdial_art {

// The face about the module's pivot, and the label laid over the pivot.
void DrawFace(cairo_t* cr);
void DrawLabel(cairo_t* cr);
void DrawNeedle(cairo_t* cr);

}  // namespace testdial_art
