// Where the window goes on a monitor: the largest scale, up to the monitor's, at which all of it
// fits the monitor's work area (the screen less the taskbar and other reserved strips), and a
// place inside that area.
#pragma once

#include <windows.h>

namespace paxtrim::window {

// The work area of the monitor that holds most of the rectangle, else of the nearest one.
RECT WorkAreaAt(const RECT& window);
// The largest dpi from the monitor's down to the layout's own at which the client area (at 96 dpi,
// client96) laid out at that dpi, with the frame around it, fits the area; the layout's own where
// none does, as no smaller scale is drawn. A monitor below the layout's dpi keeps its own.
int FittingDpi(SIZE client96, SIZE frameMargin, int monitorDpi, const RECT& area);
// The rectangle of that size centred on the area.
RECT CentredIn(SIZE size, const RECT& area);
// The rectangle moved the least to lie inside the area; one larger than the area is put at its
// top-left, so that its caption stays within reach.
RECT MovedInside(const RECT& window, const RECT& area);

}  // namespace paxtrim::window
