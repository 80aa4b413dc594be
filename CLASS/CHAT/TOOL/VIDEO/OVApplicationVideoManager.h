#pragma once
// The chat's short-video recorder: one camera session with its preview, recordings written under
// "Chat/Video", each finished one re-encoded at medium quality and its path handed to the block
// of the latest stop on the main thread. Also the chat's video paths. Main thread, except exit,
// which may run on a background queue.

#include "Media/VideoCapture.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

class OVApplicationVideoManager {
 public:
  using Finished = std::function<void(const std::string& path)>;

  static OVApplicationVideoManager& shareManager();
  OVApplicationVideoManager(const OVApplicationVideoManager&) = delete;
  OVApplicationVideoManager& operator=(const OVApplicationVideoManager&) = delete;

  // Capture ---
  // False only when camera access is restricted or denied.
  bool canRecordViedo() const;
  // Sets up the session (once) and shows its preview over `view`'s bounds; the session runs.
  void setVideoPreviewLayer(const std::shared_ptr<ui::View>& view);
  void startRecordingVideoWithFileName(const std::string& name);
  void stopRecordingVideo(Finished finished);
  void cancelRecordingVideoWithFileName(const std::string& name);
  void exit();
  const std::shared_ptr<media::CaptureSession>& session();
  std::shared_ptr<media::CapturePreviewView> preLayer() const { return preLayer_.lock(); }

  // Files ---
  // Megabytes.
  double getFileSize(const std::string& path) const;
  // Starts the re-encode of `source`; `finished` gets the new file on the main thread. The path
  // it will write, or none when the source is no movie.
  std::optional<std::string> compressVideo(const std::string& source, Finished finished);
  std::optional<std::string> videoPathWithFileName(const std::string& name) const;
  std::optional<std::string> videoPathWithFileName(const std::string& name, const std::string& fileDir) const;
  // "Chat/Video"/"<name of `path` without extension>.mp4"; for a web address, the name is a hash
  // of the whole address, so two senders' "clip.mp4" stay two files.
  std::optional<std::string> videoPathForMP4(const std::string& path) const;
  // "Chat/Video"/"<key>.mp4", the key cleaned to one file name; none without the folder.
  std::optional<std::string> receiveVideoPathWithFileKey(const std::string& key) const;
  // The local copy of a received video, `videoPathForMP4` of its address; fetched only when
  // missing. None, on the main thread, for a refused address, a failed or oversized fetch, or a
  // body that is no MP4 movie; an address that failed is not fetched again until
  // `forgetFailedFetches` (a chat screen opening).
  void getVideoPathWithFileUrl(const std::string& url, std::function<void(std::optional<std::string> path)> completion);
  void forgetFailedFetches() { failedFetches_.clear(); }

 private:
  OVApplicationVideoManager() = default;
  const std::shared_ptr<media::MovieFileOutput>& captureMovieOutput();
  void recordingFinished(const std::string& path);
  // A free "Chat/Video" name for a re-encode started now.
  std::optional<std::string> compressedPath() const;

  Finished finished_;
  std::set<std::string> failedFetches_;
  std::weak_ptr<media::CapturePreviewView> preLayer_;
  std::shared_ptr<media::CaptureSession> session_;
  std::shared_ptr<media::MovieFileOutput> captureMovieOutput_;
};
