#include "ADVISORY/VW/NEW/OVAdvisoryBonusWithdrawalTableViewCell.h"

#include "BASE/OVClassRegistry.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryBonusWithdrawalTableViewCell);
