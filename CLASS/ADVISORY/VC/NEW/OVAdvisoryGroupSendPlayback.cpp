#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendPlayback.h"

#include "CHAT/TOOL/CONVERT/VoiceConverter.h"

#include <filesystem>

void OVAdvisoryGroupSendPlayback::p_set(int64_t starting, int64_t playing) {
  starting_ = starting;
  playing_ = playing;
  if (changed) changed();
}

void OVAdvisoryGroupSendPlayback::play(int64_t id, const std::string& fileUrl) {
  if (id == 0 || id == playing_) return;
  p_set(id, playing_);
  std::weak_ptr<OVAdvisoryGroupSendPlayback> weak = weak_from_this();
  OVApplicationRecordManager::shareManager().getAuidoPathWithFileUrl(fileUrl, [weak, id](std::optional<std::string> path) {
    auto self = weak.lock();
    // Another tap has taken over since.
    if (!self || self->starting_ != id) return;
    auto& manager = OVApplicationRecordManager::shareManager();
    // The local copy is named by a hash of its address; its WAV lies beside it under that name.
    const auto wav = path && !path->empty()
                         ? manager.recorderPathWithFilePath(std::filesystem::path(*path).stem().string() + ".wav")
                         : std::nullopt;
    if (!wav || !VoiceConverter::ConvertAmrToWav(*path, *wav)) return self->p_set(0, self->playing_);
    manager.setPlayDelegate(std::static_pointer_cast<OVApplicationRecordManagerDelegate>(self));
    manager.startPlayRecorder(*wav);
    self->p_set(0, id);
  });
}

void OVAdvisoryGroupSendPlayback::voiceDidPlayFinished() { p_set(starting_, 0); }
