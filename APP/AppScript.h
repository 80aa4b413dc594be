#pragma once
// The script a headless run of the application plays: every step of the host's script (see
// Host/HostScript.h: tap, long-press, swipe, type, back, wait, shot) and these of its own:
//   login 13800000001 PASSWORD   log in through the log-in screen (81-13800000001 sets the code)
//   open vuvuz://orv/app/main    open a route as a link from outside would
//   tab 4                        select a tab (0 Home ... 4 Me)
//   logout                       end the session on the device
//   clear                        empty the focused text field, key by key
//   return                       press the return key of the focused text field (Search, Done)
//   agreements on                mark (on) or clear (off) the opening agreements of the signed-in
//                                user on this device, as the account-opening flow does
//   photos a.jpg b.jpg           answer the open photo picker (or the next one) with pictures of
//                                the resource folder, in order
//   region BR                    make BR the device's current region, as the region screen does,
//                                until the next sign-in takes the account's own
//   notify vuvuz://...{now}...   a remote notification carrying the link arrives; every {now}
//                                in it becomes the current time in milliseconds since 1970
//   await-notification "Gold" 20 waits (at most 20 s) until the application has posted a local
//                                notification whose title or body holds the text, for what comes
//                                on its own (a chat message pushed by the back end)
// Parsing reports the first bad line. Main thread only.

#include "Host/HostScript.h"

#include <string>
#include <string_view>

host::ParsedScript parseAppScript(std::string_view text);

// A notify step's link with every "{now}" replaced by `nowMs` (whole milliseconds since 1970).
std::string notifyLinkAt(std::string link, double nowMs);
