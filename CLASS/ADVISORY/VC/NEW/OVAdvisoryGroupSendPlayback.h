#pragma once
// Which group-send record's voice is starting or playing in the history. Rows take their look
// from it whenever they are filled, so a reused row never shows another record as playing; a new
// voice replaces the last one, and a voice that cannot be fetched or converted clears the mark.
// The history owns it; it is the record manager's play delegate while a voice plays. Main thread.

#include "CHAT/TOOL/OVApplicationRecordManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVAdvisoryGroupSendPlayback : public OVApplicationRecordManagerDelegate,
                                    public std::enable_shared_from_this<OVAdvisoryGroupSendPlayback> {
 public:
  int64_t startingId() const { return starting_; }
  int64_t playingId() const { return playing_; }
  // Runs after every change of the marks (the history redraws its rows).
  std::function<void()> changed;

  // Fetches, converts and plays the record's voice; nothing while that record plays already.
  void play(int64_t batchSendRecordId, const std::string& fileUrl);
  void voiceDidPlayFinished() override;

 private:
  void p_set(int64_t starting, int64_t playing);
  int64_t starting_ = 0, playing_ = 0;
};
