#include "CHAT/TOOL/OVApplicationRecordManager.h"

#include "CATEGORY/OVCommon.h"
#include "CHAT/TOOL/CONVERT/VoiceConverter.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVIMMediaFetch.h"
#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Folders.h"
#include "Foundation/Log.h"
#include "Media/AudioSession.h"
#include "Media/MediaFiles.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <filesystem>

namespace {
constexpr const char* kVoiceFolder = "Chat/Recoder";
constexpr std::string_view kAmrMagic = "#!AMR\n";

std::string withExtension(const std::string& path, const char* extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}
}  // namespace

OVApplicationRecordManager& OVApplicationRecordManager::shareManager() {
  static const std::shared_ptr<OVApplicationRecordManager> manager = std::make_shared<OVApplicationRecordManager>();
  return *manager;
}

bool OVApplicationRecordManager::canRecord() const {
  return media::AudioSession::sharedInstance().recordPermission() != media::RecordPermission::Denied;
}

void OVApplicationRecordManager::showNoPermissionAlert() {
  auto screen = OVCommon::currentViewController();
  if (!screen) return;
  auto alert = ui::PopupAlertView::create<OVApplicationTYPopupView>(OVLocalizedString("Chat_No_Permissions"),
                                                                    OVLocalizedString("Chat_Open_Permissions"));
  alert->addAction({OVLocalizedString("Btn_Confirm"), ui::PopupAlertView::ActionStyle::Default, nullptr});
  alert->layoutContent();
  alert->ov_showOnViewController(screen, 0);
}

void OVApplicationRecordManager::startRecordingWithFileName(const std::string& name, StartCompletion completion) {
  if (recorder_ && recorder_->isRecording()) {
    cancelCurrentRecording();
    return;
  }
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<OVApplicationRecordManager> weak = weak_from_this();
  media::AudioSession::sharedInstance().requestRecordPermission(
      [weak, generation, name, completion = std::move(completion)](bool granted) mutable {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        if (!granted) {
          showNoPermissionAlert();
          if (completion) completion(OVRecordError{OVLocalizedString("Chat_No_Permissions"), kNoPermissionCode});
          return;
        }
        self->beginRecording(name, std::move(completion));
      });
}

void OVApplicationRecordManager::beginRecording(const std::string& name, StartCompletion completion) {
  if (recorder_ && recorder_->isRecording()) return;  // a second start while the first was asking
  std::string error;
  if (!media::AudioSession::sharedInstance().setCategory(media::AudioSessionCategory::PlayAndRecord, &error)) {
    foundation::log::warn("audio session category: {}", error);
  }
  const auto path = recorderPathWithFileName(name);
  recorder_ = path ? media::AudioRecorder::make(*path, media::AudioRecorderSettings{}, error) : nullptr;
  if (!recorder_) {
    foundation::log::warn("recorder not created: {}", path ? error : "no voice folder");
    if (completion) completion(OVRecordError{OVLocalizedString("error.initRecorderFail"), kRecorderFailedCode});
    return;
  }
  recorder_->meteringEnabled = true;
  startDate_ = foundation::Clock::current().now();
  recorder_->setDelegate(weak_from_this());
  recorder_->record();
  if (completion) completion(std::nullopt);
}

void OVApplicationRecordManager::stopRecordingWithCompletion(StopCompletion completion) {
  endDate_ = foundation::Clock::current().now();
  if (!recorder_ || !recorder_->isRecording()) return;
  const double length = endDate_ - startDate_;
  // A clock reading carries rounding; a recording of exactly the minimum is long enough.
  if (length + 1e-6 < recordMinDuration()) {
    cancelCurrentRecording();
    foundation::log::info("record time duration is too short");
    if (completion) completion(std::string(kShortRecord));
    return;
  }
  recordFinish_ = std::move(completion);
  foundation::log::info("record time duration :{}", length);
  recorder_->stop();
}

void OVApplicationRecordManager::cancelCurrentRecording() {
  ++generation_;
  if (recorder_) {
    recorder_->setDelegate({});
    recorder_->cancel();
  }
  recorder_.reset();
  recordFinish_ = nullptr;
}

void OVApplicationRecordManager::removeCurrentRecordFile(const std::string& name) {
  cancelCurrentRecording();
  if (const auto path = recorderPathWithFileName(name); path && OVApplicationFileTool::fileExistsAtPath(*path)) {
    OVApplicationFileTool::removeFileAtPath(*path);
  }
}

void OVApplicationRecordManager::audioRecorderDidFinishRecording(media::AudioRecorder& recorder, bool success) {
  // A background thread: convert here, hand on from the main thread.
  const std::string wavPath = recorder.url();
  const std::string amrPath = withExtension(wavPath, ".amr");
  std::optional<std::string> result;
  if (success) {
    if (VoiceConverter::ConvertWavToAmr(wavPath, amrPath) == 1) result = amrPath;
    else std::filesystem::remove(wavPath);
  }
  std::weak_ptr<OVApplicationRecordManager> weak = weak_from_this();
  dispatch::main().async([weak, finished = recorder.shared_from_this(), result] {
    if (auto self = weak.lock()) self->finishRecording(finished, result);
  });
}

void OVApplicationRecordManager::finishRecording(const std::shared_ptr<media::AudioRecorder>& recorder,
                                                 std::optional<std::string> amrPath) {
  if (recorder != recorder_) return;  // cancelled meanwhile
  auto completion = std::move(recordFinish_);
  recordFinish_ = nullptr;
  recorder_.reset();
  if (completion) completion(std::move(amrPath));
}

void OVApplicationRecordManager::audioRecorderEncodeErrorDidOccur(media::AudioRecorder&, const std::string& error) {
  foundation::log::warn("audioRecorderEncodeErrorDidOccur {}", error);
}

std::optional<std::string> OVApplicationRecordManager::recorderMainPath() const {
  return OVApplicationFileTool::createPathWithChildPath(kVoiceFolder);
}

std::optional<std::string> OVApplicationRecordManager::recorderPathWithFileName(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  return recorderPathWithFilePath(name + ".wav");
}

std::optional<std::string> OVApplicationRecordManager::recorderPathWithFilePath(const std::string& fileName) const {
  const auto folder = recorderMainPath();
  if (!folder) return std::nullopt;
  const auto path = foundation::Folders::join(*folder, fileName);
  if (!path) return std::nullopt;
  return path.path.string();
}

void OVApplicationRecordManager::getAuidoPathWithFileUrl(const std::string& url, PathCompletion completion) {
  ovFetchChatMedia(url, recorderPathWithFilePath(OVApplicationFileTool::localNameForAddress(url, ".amr")),
                   [](std::string_view body) { return body.starts_with(kAmrMagic); }, "voice", std::move(completion));
}

void OVApplicationRecordManager::startPlayRecorder(const std::string& path) {
  media::AudioSession::sharedInstance().setCategory(media::AudioSessionCategory::Playback);
  if (player_) player_->stop();
  player_ = media::AudioPlayer::make(path);
  if (!player_) return;
  player_->numberOfLoops = 0;
  player_->prepareToPlay();
  player_->setDelegate(weak_from_this());
  player_->play();
}

void OVApplicationRecordManager::stopPlayRecorder(const std::string& /*path*/) {
  if (player_) player_->stop();
  player_.reset();
}

void OVApplicationRecordManager::pause() {
  if (player_) player_->pause();
}

void OVApplicationRecordManager::audioPlayerDidFinishPlaying(media::AudioPlayer& player, bool) {
  if (player_.get() != &player) return;
  player_->stop();
  player_.reset();
  if (auto delegate = playDelegate_.lock()) delegate->voiceDidPlayFinished();
}

std::uint64_t OVApplicationRecordManager::durationWithVideo(const std::string& path) const {
  const auto seconds = media::mediaDurationSeconds(path);
  return seconds ? static_cast<std::uint64_t>(*seconds) : 0;
}

void OVApplicationRecordManager::reset() {
  cancelCurrentRecording();
  stopPlayRecorder();
  playDelegate_.reset();
  startDate_ = endDate_ = 0;
}
