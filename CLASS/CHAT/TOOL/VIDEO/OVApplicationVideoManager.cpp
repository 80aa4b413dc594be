#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVIMMediaFetch.h"
#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Media/CameraAuthorization.h"
#include "Media/MovieFile.h"

#include <filesystem>

namespace {
constexpr const char* kVideoFolder = "Chat/Video";

// An MP4 (ISO base media) file opens with its file-type box: a 32-bit size, then "ftyp".
bool isMp4(std::string_view body) { return body.size() >= 12 && body.substr(4, 4) == "ftyp"; }

// "yyyy-MM-ddHH:mm:ss" in the Gregorian calendar with ASCII digits, whatever the device's locale.
std::string compressionStamp() {
  foundation::DateFormatter formatter;
  formatter.setLocaleIdentifier("en_US_POSIX");
  formatter.setCalendar(foundation::Calendar());
  formatter.setDateFormat("yyyy-MM-ddHH:mm:ss");
  return formatter.stringFromDate(foundation::Date::now());
}
}  // namespace

OVApplicationVideoManager& OVApplicationVideoManager::shareManager() {
  static OVApplicationVideoManager manager;
  return manager;
}

bool OVApplicationVideoManager::canRecordViedo() const {
  const auto status = media::cameraAuthorizationStatus();
  return status != media::CameraAuthorizationStatus::Restricted && status != media::CameraAuthorizationStatus::Denied;
}

const std::shared_ptr<media::CaptureSession>& OVApplicationVideoManager::session() {
  if (!session_) session_ = std::make_shared<media::CaptureSession>();
  return session_;
}

const std::shared_ptr<media::MovieFileOutput>& OVApplicationVideoManager::captureMovieOutput() {
  if (!captureMovieOutput_) captureMovieOutput_ = std::make_shared<media::MovieFileOutput>(session());
  return captureMovieOutput_;
}

void OVApplicationVideoManager::setVideoPreviewLayer(const std::shared_ptr<ui::View>& view) {
  auto& s = *session();
  const auto cameras = media::videoCaptureDevices();
  if (cameras.empty()) {
    foundation::log::warn("deviceInput wrong!");
    return;
  }
  s.sessionPreset = "640x480";
  if (s.canAddInput(cameras.front())) s.addInput(cameras.front());
  if (const auto mic = media::defaultAudioCaptureDevice(); mic && s.canAddInput(*mic)) s.addInput(*mic);
  captureMovieOutput();
  if (!view) return;
  auto preview = std::make_shared<media::CapturePreviewView>();
  preview->session = session_;
  preview->setFrame(view->bounds());
  preview->setBackgroundColor(ui::Color::black());
  view->setClipsToBounds(true);
  view->layoutIfNeeded();
  view->addSubview(preview);
  preLayer_ = preview;
  s.startRunning();
}

void OVApplicationVideoManager::startRecordingVideoWithFileName(const std::string& name) {
  auto& output = *captureMovieOutput();
  if (!output.hasVideoConnection()) {
    foundation::log::warn("capture connection wrong!");
    return;
  }
  if (const auto preview = preLayer_.lock()) output.connectionOrientation = preview->orientation;
  const auto path = videoPathWithFileName(name);
  if (!path) return;
  output.startRecordingToPath(*path, [](const std::string& file, const std::string& /*error*/) {
    OVApplicationVideoManager::shareManager().recordingFinished(file);
  });
}

void OVApplicationVideoManager::stopRecordingVideo(Finished finished) {
  finished_ = std::move(finished);
  captureMovieOutput()->stopRecording();
}

void OVApplicationVideoManager::cancelRecordingVideoWithFileName(const std::string& name) {
  const auto path = videoPathWithFileName(name);
  if (path && OVApplicationFileTool::removeFileAtPath(*path)) foundation::log::info("remove succeed!");
}

void OVApplicationVideoManager::exit() {
  if (session_) session_->stopRunning();
}

// Off the main thread: the recording's finish notice.
void OVApplicationVideoManager::recordingFinished(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0) return;
  compressVideo(path, [path](const std::string& compressed) {
    if (auto& done = OVApplicationVideoManager::shareManager().finished_) done(compressed);
    if (OVApplicationFileTool::fileExistsAtPath(path)) OVApplicationFileTool::removeFileAtPath(path);
  });
}

double OVApplicationVideoManager::getFileSize(const std::string& path) const {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);
  const double mb = ec ? 0 : static_cast<double>(bytes) / 1024 / 1024;
  foundation::log::debug("file size : {:f}", mb);
  return mb;
}

std::optional<std::string> OVApplicationVideoManager::compressedPath() const {
  const std::string stamp = compressionStamp();
  for (int n = 0; n < 1000; ++n) {
    const auto path = videoPathWithFileName(n == 0 ? stamp : stamp + "_" + std::to_string(n));
    if (!path || !OVApplicationFileTool::fileExistsAtPath(*path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> OVApplicationVideoManager::compressVideo(const std::string& source, Finished finished) {
  if (!media::movieExportPresetCompatible(source)) return std::nullopt;
  const auto output = compressedPath();
  if (!output) return std::nullopt;
  if (media::exportMovieMediumQuality(source, *output) != media::MovieExportStatus::Completed) return output;
  dispatch::main().async([this, output = *output, finished = std::move(finished)] {
    getFileSize(output);
    if (finished) finished(output);
  });
  return output;
}

std::optional<std::string> OVApplicationVideoManager::videoPathWithFileName(const std::string& name) const {
  return videoPathWithFileName(name, kVideoFolder);
}

std::optional<std::string> OVApplicationVideoManager::videoPathWithFileName(const std::string& name,
                                                                            const std::string& fileDir) const {
  const auto folder = OVApplicationFileTool::createPathWithChildPath(fileDir);
  if (!folder) {
    foundation::log::warn("create folder failed");
    return std::nullopt;
  }
  return (std::filesystem::path(*folder) / (name + ".mp4")).string();
}

std::optional<std::string> OVApplicationVideoManager::receiveVideoPathWithFileKey(const std::string& key) const {
  if (key.empty()) return std::nullopt;
  return videoPathWithFileName(OVApplicationFileTool::cleanFileName(key));
}

std::optional<std::string> OVApplicationVideoManager::videoPathForMP4(const std::string& path) const {
  if (path.find("://") != std::string::npos)
    return receiveVideoPathWithFileKey(OVApplicationFileTool::localNameForAddress(path, ""));
  return receiveVideoPathWithFileKey(std::filesystem::path(path).stem().string());
}

void OVApplicationVideoManager::getVideoPathWithFileUrl(const std::string& url,
                                                       std::function<void(std::optional<std::string> path)> completion) {
  if (failedFetches_.contains(url)) {
    dispatch::main().async([completion = std::move(completion)] {
      if (completion) completion(std::nullopt);
    });
    return;
  }
  ovFetchChatMedia(url, videoPathForMP4(url), isMp4, "video",
                   [this, url, completion = std::move(completion)](std::optional<std::string> path) {
                     if (!path) failedFetches_.insert(url);  // the manager lives as long as the app
                     if (completion) completion(std::move(path));
                   });
}
