#include "Media/AudioSession.h"

#include "Foundation/Dispatch.h"

namespace media {

AudioSession& AudioSession::sharedInstance() {
  static AudioSession session;
  return session;
}

bool AudioSession::setCategory(AudioSessionCategory category, std::string* /*error*/) {
  category_ = category;
  return true;
}

void AudioSession::requestRecordPermission(std::function<void(bool granted)> response) {
  dispatch::main().async([this, response = std::move(response)] {
    if (permission_ == RecordPermission::Undetermined) {
      permission_ = headlessAnswer_ ? RecordPermission::Granted : RecordPermission::Denied;
    }
    if (response) response(permission_ == RecordPermission::Granted);
  });
}

void AudioSession::reset() {
  category_ = AudioSessionCategory::Ambient;
  permission_ = RecordPermission::Undetermined;
  headlessAnswer_ = true;
}

}  // namespace media
