#include "UTIL/ROUTER/UIViewController+Jump.h"

#include "UTIL/ROUTER/OVRouter.h"

void gotoDefaultCustomServiceController(ui::ViewController&) {
  // The route opens from the top screen, which is where every caller stands.
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/service"));
}
