#include "USER/ML/OVCustomerModel.h"

#include "Foundation/Clock.h"

bool OVCustomerModel::u_trail() const {
  return trial && trialEndTime - foundation::Clock::current().secondsSince1970() > 0;
}
