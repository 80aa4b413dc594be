#pragma once
// Stand-in for the signed-in user's session manager until it lands: only the active chat
// identity's id, which chat messages compare against to tell the user's own messages.
// Main thread only.

#include <cstdint>
#include <string>

class OVCustomerManager {
 public:
  static OVCustomerManager& sharedManager();
  OVCustomerManager(const OVCustomerManager&) = delete;
  OVCustomerManager& operator=(const OVCustomerManager&) = delete;

  // The active chat identity's id as decimal text; "0" without an identity.
  std::string imUserId() const;
  // Stand-in only: what the real manager takes from the signed-in user's model.
  void setImUserId(std::int64_t imUserId) { imUserId_ = imUserId; }

 private:
  OVCustomerManager() = default;
  std::int64_t imUserId_ = 0;
};
