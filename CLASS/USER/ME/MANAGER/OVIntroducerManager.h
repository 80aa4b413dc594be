#pragma once
// Stand-in for the next-step guide manager until the Me tab's guide lands: it only counts the
// resets the application asks of it and keeps the guide views it is given, so callers can be
// seen. Main thread only.

#include <memory>
#include <vector>

class OVIntroducerView;

class OVIntroducerManager {
 public:
  static OVIntroducerManager& shared();
  // Forgets the guide's views and asks for its data again (here: counted).
  static void reset();

  // Keeps `view` (weakly) among the guide views it keeps current.
  static void addView(const std::shared_ptr<OVIntroducerView>& view);

  int resetsStandIn = 0;
  std::vector<std::weak_ptr<OVIntroducerView>> viewsStandIn;

 private:
  OVIntroducerManager() = default;
};
