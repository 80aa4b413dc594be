#pragma once
// Stand-in for the sheet saying the live account or the identity check is under review, until the
// account-opening screens land. Main thread.

#include "ACCOUNT/VW/OVTradeAccountSheetStandIn.h"

class OVTradeActiveLiveReviewSheetView : public OVTradeAccountSheetStandIn<OVTradeActiveLiveReviewSheetView> {};
