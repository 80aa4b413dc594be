#pragma once
// The payee-details form's check as plain logic: the steps in their fixed order for a region, each
// naming the row to scroll to and the mark to show when it fails; the form applies the first
// failure to its row views. Any thread.

#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"

#include <cstdint>
#include <optional>
#include <string>

struct OVApplicationWithdrawInfoModel;

// What the form marks on the failing row's view.
enum class OVWithdrawAuthMark {
  Field,       // the row's field shakes with a red line
  FirstName,   // the name row's first-name field
  LastName,    // the name row's last-name field
  IssueDate,   // the date row's issue-date field
  ExpireDate,  // the date row's expiry-date field
  Phone,       // the phone input's red line and shake
  Gender,      // the gender row's title turns red and the row shakes
  Code,        // the code row's red line and shake
};

struct OVWithdrawAuthCheckFailure {
  uint64_t rowType = 0;  // scrolled to the top and marked
  OVWithdrawAuthMark mark = OVWithdrawAuthMark::Field;
  bool redTip = false;             // the failing row's own tip turns red
  bool redMiddleNameTip = false;   // the middle-name row's tip turns red (not scrolled to)
  friend bool operator==(const OVWithdrawAuthCheckFailure&, const OVWithdrawAuthCheckFailure&) = default;
};

// The first failing step, or none when every row passes. `code` is the code row's text, absent
// while no code row has been displayed (which fails as the code row).
std::optional<OVWithdrawAuthCheckFailure> ov_firstFailingWithdrawAuthCheck(const OVApplicationWithdrawInfoModel& info,
                                                                          OVWithdrawPayeeRegion region,
                                                                          const std::optional<std::string>& code);
