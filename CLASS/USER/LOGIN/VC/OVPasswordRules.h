#pragma once
// The password limits every password form shares: the length bounds of the run-time settings
// (8 and 24 built in) and the kit's character rule. Main thread only (reads the settings).

#include <cstdint>
#include <string>
#include <string_view>

int64_t OVMinPwdLength();
int64_t OVMaxPwdLength();
int64_t OVPhoneLength();
// Length in UTF-16 units between the two bounds, both included.
bool OVPwdLengthInBounds(std::string_view password);
// The "%@ (%@) " placeholder: the key's text and the rule's text.
std::string OVPwdPlaceholder(const char* key);
