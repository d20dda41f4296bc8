#pragma once
// The popup panel's frame, shared by every popup and the tutorial panel.

#include <cairo.h>

namespace art::scene {

// A cream panel in a navy frame with a gold line and a soft drop shadow, filling w x h. With a
// `header` taller than zero the top of the panel becomes a navy title band of that height.
void PaintPanel(cairo_t* cr, double w, double h, double header);

}  // namespace art::scene
