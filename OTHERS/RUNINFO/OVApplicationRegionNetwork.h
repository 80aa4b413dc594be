#pragma once
// The region service: the user's region, the regions the user may move to, and the change of
// region. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVApplicationRegionNetwork : public OVBaseNetwork {
 public:
  // GET "/user/region": one region record.
  static QDLTask getUserRegionWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // GET "/user/region/available": a list of region records.
  static QDLTask getAvaiableRegionListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                     OVCompletionClosure completion);
  // PUT "/user/region/update" with "region" (the code, "" when none).
  static QDLTask updateRegion(const std::optional<std::string>& code, const std::optional<OVModelClass>& modelClass,
                              OVCompletionClosure completion);
};
