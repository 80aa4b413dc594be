#pragma once
// The chat's voice: records a WAV in "Chat/Recoder" (at least one second), converts it to AMR
// for sending, fetches received voice files once (https only, capped, off the main thread),
// and plays a local file with a finished notice. The microphone permission is asked first and
// recording starts only after a grant. Every completion runs on the main thread. Main thread.

#include "Media/AudioPlayer.h"
#include "Media/AudioRecorder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVApplicationRecordManagerDelegate {
 public:
  virtual ~OVApplicationRecordManagerDelegate() = default;
  virtual void voiceDidPlayFinished() {}
};

struct OVRecordError {
  std::string domain;  // a localised text
  std::int64_t code = 0;
};

class OVApplicationRecordManager : public media::AudioRecorderDelegate,
                                   public media::AudioPlayerDelegate,
                                   public std::enable_shared_from_this<OVApplicationRecordManager> {
 public:
  static constexpr std::int64_t kNoPermissionCode = 122;
  static constexpr std::int64_t kRecorderFailedCode = 123;
  static constexpr const char* kShortRecord = "shortRecord";

  using StartCompletion = std::function<void(std::optional<OVRecordError> error)>;
  // "shortRecord", the AMR path, or none when the recording or its conversion failed.
  using StopCompletion = std::function<void(std::optional<std::string> result)>;
  using PathCompletion = std::function<void(std::optional<std::string> path)>;

  static OVApplicationRecordManager& shareManager();

  // Asks for the microphone, then records "<name>.wav". A refusal shows the alert and answers
  // code 122; a recorder that cannot be made answers 123. Called while recording, it only
  // cancels that recording (no completion).
  void startRecordingWithFileName(const std::string& name, StartCompletion completion);
  bool canRecord() const;
  void stopRecordingWithCompletion(StopCompletion completion);
  // Drops the recording and any waiting start or stop; nothing is converted or called.
  void cancelCurrentRecording();
  void removeCurrentRecordFile(const std::string& name);
  double recordMinDuration() const { return 1.0; }

  std::optional<std::string> recorderMainPath() const;
  // Paths in the voice folder; none for a name that is no single file name.
  std::optional<std::string> recorderPathWithFileName(const std::string& name) const;
  std::optional<std::string> recorderPathWithFilePath(const std::string& fileName) const;
  std::optional<std::string> receiveVoicePathWithFileKey(const std::string& key) const {
    return recorderPathWithFileName(key);
  }
  std::optional<std::string> receiveVoicePathWithFilePath(const std::string& fileName) const {
    return recorderPathWithFilePath(fileName);
  }

  // The local AMR copy of a received voice (named by a hash of the address); fetched only when
  // missing. None for a refused address, a failed or oversized fetch, or a body that is no AMR.
  void getAuidoPathWithFileUrl(const std::string& url, PathCompletion completion);

  void startPlayRecorder(const std::string& path);
  void stopPlayRecorder(const std::string& path = {});
  void pause();
  // Whole seconds of a voice file; 0 when it cannot be read.
  std::uint64_t durationWithVideo(const std::string& path) const;

  const std::shared_ptr<media::AudioRecorder>& recorder() const { return recorder_; }
  const std::shared_ptr<media::AudioPlayer>& player() const { return player_; }
  std::shared_ptr<OVApplicationRecordManagerDelegate> playDelegate() const { return playDelegate_.lock(); }
  void setPlayDelegate(std::weak_ptr<OVApplicationRecordManagerDelegate> delegate) {
    playDelegate_ = std::move(delegate);
  }
  // Back to idle with nothing playing (tests).
  void reset();

  // Platform notices.
  void audioRecorderDidFinishRecording(media::AudioRecorder& recorder, bool success) override;
  void audioRecorderEncodeErrorDidOccur(media::AudioRecorder& recorder, const std::string& error) override;
  void audioPlayerDidFinishPlaying(media::AudioPlayer& player, bool success) override;

  OVApplicationRecordManager() = default;

 private:
  void beginRecording(const std::string& name, StartCompletion completion);
  void finishRecording(const std::shared_ptr<media::AudioRecorder>& recorder, std::optional<std::string> amrPath);
  static void showNoPermissionAlert();

  double startDate_ = 0;
  double endDate_ = 0;
  StopCompletion recordFinish_;
  std::uint64_t generation_ = 0;  // moves on each cancel, so a late permission answer is dropped
  std::weak_ptr<OVApplicationRecordManagerDelegate> playDelegate_;
  std::shared_ptr<media::AudioRecorder> recorder_;
  std::shared_ptr<media::AudioPlayer> player_;
};
