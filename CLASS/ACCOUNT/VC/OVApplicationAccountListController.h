#pragma once
// Stand-in for the trading-account chooser until the account screens land: an empty screen, so
// callers can push it. Main thread.

#include "UIKit/Controllers/ViewController.h"

class OVApplicationAccountListController : public ui::ViewController {};
