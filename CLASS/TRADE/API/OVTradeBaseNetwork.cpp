#include "TRADE/API/OVTradeBaseNetwork.h"

QDLParams OVTradeBaseNetwork::mt_parms(const std::optional<QDLParams>& parms) { return assembleAccountWithParms(parms); }
