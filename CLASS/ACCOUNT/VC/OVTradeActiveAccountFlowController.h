#pragma once
// Stand-in for the live-account opening flow (e-mail, agreements, first deposit) until the
// account-opening screens land: an empty screen, so callers can push it. Main thread.

#include "UIKit/Controllers/ViewController.h"

class OVTradeActiveAccountFlowController : public ui::ViewController {};
