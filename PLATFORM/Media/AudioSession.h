#pragma once
// The process's audio session: the category in force (playback, or play-and-record while a
// voice is recorded) and the microphone permission, which is asked and answered later, on the
// main queue. Headless, the answer to a request is whatever a test or the demo set (granted by
// default). Main thread only.

#include <functional>
#include <string>

namespace media {

enum class AudioSessionCategory { Ambient, Playback, PlayAndRecord };
enum class RecordPermission { Undetermined, Denied, Granted };

class AudioSession {
 public:
  static AudioSession& sharedInstance();
  AudioSession(const AudioSession&) = delete;
  AudioSession& operator=(const AudioSession&) = delete;

  // False with `error` set when the category cannot be taken.
  bool setCategory(AudioSessionCategory category, std::string* error = nullptr);
  AudioSessionCategory category() const { return category_; }

  RecordPermission recordPermission() const { return permission_; }
  // Answers on a later main-queue turn: an undetermined permission becomes the user's answer
  // (headless: `headlessAnswer`), which then stays.
  void requestRecordPermission(std::function<void(bool granted)> response);

  // Headless controls: the permission as it stands, and what a user would answer when asked.
  void setRecordPermission(RecordPermission permission) { permission_ = permission; }
  void setHeadlessAnswer(bool granted) { headlessAnswer_ = granted; }
  // Back to a fresh session (tests): ambient, undetermined, granted when asked.
  void reset();

 private:
  AudioSession() = default;
  AudioSessionCategory category_ = AudioSessionCategory::Ambient;
  RecordPermission permission_ = RecordPermission::Undetermined;
  bool headlessAnswer_ = true;
};

}  // namespace media
