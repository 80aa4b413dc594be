#pragma once
// Screen shortcuts to the customer-service pages. Main thread only.

#include "UIKit/Controllers/ViewController.h"

// Opens the customer-service route from the screen now on top.
void gotoDefaultCustomServiceController(ui::ViewController& controller);
