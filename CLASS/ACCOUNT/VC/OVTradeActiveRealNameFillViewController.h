#pragma once
// Stand-in for the identity form until the account-opening screens land: an empty screen, so
// callers can push it. Main thread.

#include "UIKit/Controllers/ViewController.h"

class OVTradeActiveRealNameFillViewController : public ui::ViewController {};
