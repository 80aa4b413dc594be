#include "ADVISORY/VW/NEW/OVAdvisoryBonusWithdrawalTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryBonusWithdrawalTableViewCell);
