#pragma once
// Stand-in for the next-step guide manager until the Me tab's guide lands: it only counts the
// resets the application asks of it, so callers can be seen. Main thread only.

class OVIntroducerManager {
 public:
  static OVIntroducerManager& shared();
  // Forgets the guide's views and asks for its data again (here: counted).
  static void reset();

  int resetsStandIn = 0;

 private:
  OVIntroducerManager() = default;
};
