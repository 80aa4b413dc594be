#pragma once
// An exchange record in the message centre's cashback page: the exchange row with its columns
// moved in to 24 from the sides, in line with the banded column header. The table owns it; main thread only.

#include "USER/REWARD/VW/OVCustomerRewardWithdrawalTableViewCell.h"

class OVAdvisoryBonusWithdrawalTableViewCell : public OVCustomerRewardWithdrawalTableViewCell {
 public:
  using OVCustomerRewardWithdrawalTableViewCell::OVCustomerRewardWithdrawalTableViewCell;
  OV_CELL_CLASS(OVAdvisoryBonusWithdrawalTableViewCell)

 protected:
  double columnInset() const override { return 24; }
};
