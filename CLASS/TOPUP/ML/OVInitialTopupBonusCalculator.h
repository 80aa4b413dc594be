#pragma once
// The cash bonus and cash back a deposit amount earns under a promotion, for display only (the
// back end credits by its own rule): the tier walk, the limited-time cap and the pay method's own
// rates, all in exact decimals. Stateless; any thread.

#include <memory>
#include <string>

struct OVApplicationPathwayModel;
struct OVApplicationTopupActivityInfoModel;

struct OVInitialTopupBonus {
  std::string cash;   // the cash bonus
  std::string bonus;  // the cash back
};

OVInitialTopupBonus OVInitialTopupBonusOf(const OVApplicationTopupActivityInfoModel* info,
                                          const OVApplicationPathwayModel* payMethod, const std::string& amount);
