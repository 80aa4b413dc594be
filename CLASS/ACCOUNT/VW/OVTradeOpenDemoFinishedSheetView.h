#pragma once
// Stand-in for the sheet that announces a newly opened demo account, until the account-opening
// screens land. Main thread.

#include "ACCOUNT/VW/OVTradeAccountSheetStandIn.h"

class OVTradeOpenDemoFinishedSheetView : public OVTradeAccountSheetStandIn<OVTradeOpenDemoFinishedSheetView> {};
