#pragma once
// A broadcast's studio, drawn from its record (LiveShows.h): the host at the desk before a screen
// with the show's market line and its prop. The cover is the studio at rest; a frame of the
// broadcast adds the title strip and draws the line as far as the clip has run. Stateless; any
// thread.

#include "LiveShows.h"

#include <cairo.h>

namespace sim {

// The show's cover, filling the w x h box.
void drawStudioCover(cairo_t* cr, double w, double h, const LiveShow& show);

// The frame at `progress` (0 to 1) of the show's clip, filling the w x h box.
void drawBroadcastFrame(cairo_t* cr, double w, double h, const LiveShow& show, double progress);

}  // namespace sim
