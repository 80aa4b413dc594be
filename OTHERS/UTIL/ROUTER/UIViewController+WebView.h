#pragma once
// Pushes a new log-in screen on the calling screen's navigation stack; `closeBlock` runs when that
// screen goes away, whether the user logged in or backed out (web pages learn of it through the
// script bridge). Main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <functional>

void jumpToLoginControllerAndCloseBlock(ui::ViewController& controller, std::function<void()> closeBlock);
