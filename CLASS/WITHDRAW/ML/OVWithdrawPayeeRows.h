#pragma once
// Which payee rows a region asks for, as plain data: the rows of the payee-details form's three
// sections and the rows of the payee summary's two. The form and the summary build their views
// from these tables, so the region rules live in one place. Any thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct OVApplicationWithdrawInfoModel;

// The region groups whose payee rows differ; any other region, or none, is Other.
enum class OVWithdrawPayeeRegion { Other, BR, AR, IN, JP, AU, European };

OVWithdrawPayeeRegion ov_withdrawPayeeRegion(const std::string& regionCode);
// The group of the run-time configuration's current region.
OVWithdrawPayeeRegion ov_currentWithdrawPayeeRegion();

// One form row: its type, its title (a localisation key, or a literal shown as it is), keyboard
// (0 default, 4 number pad) and whether text can be typed into it.
struct OVWithdrawAuthRowSpec {
  uint64_t rowType = 0;
  std::string label;
  bool literalLabel = false;
  int64_t keyboardType = 0;
  bool enabled = true;
  friend bool operator==(const OVWithdrawAuthRowSpec&, const OVWithdrawAuthRowSpec&) = default;
};

// Sections 0 (identity and bank), 1 (other details) and 2 (the code row) of the form.
std::vector<std::vector<OVWithdrawAuthRowSpec>> ov_withdrawAuthInputSections(OVWithdrawPayeeRegion region);

// The title of the branch-code row (empty: the region has none) and of the account-number row,
// with whether the title is a literal.
std::pair<std::string, bool> ov_withdrawBranchCodeTitle(OVWithdrawPayeeRegion region);
std::pair<std::string, bool> ov_withdrawAccountNumberTitle(OVWithdrawPayeeRegion region);

// One summary row: the title's localisation key (or literal) and the value shown as stored.
using OVWithdrawAuthInfoRow = std::pair<std::string, std::string>;
// Sections 0 (basic) and 1 (other) of the payee summary for `info`.
std::vector<std::vector<OVWithdrawAuthInfoRow>> ov_withdrawAuthInfoSections(OVWithdrawPayeeRegion region,
                                                                           const OVApplicationWithdrawInfoModel& info);
