#pragma once
// The script a headless run of the application plays: every step of the host's script (see
// Host/HostScript.h: tap, long-press, swipe, type, back, wait, shot) and three of its own:
//   login 13800000001 PASSWORD   log in as that user of the back end
//   open vuvuz://orv/app/main    open a route as a link from outside would
//   tab 4                        select a tab (0 Home ... 4 Me)
// Parsing reports the first bad line. Main thread only.

#include "Host/HostScript.h"

#include <string_view>

host::ParsedScript parseAppScript(std::string_view text);
