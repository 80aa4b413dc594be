#pragma once
// Stand-in for the chat's short-video manager until the chat input and media land: only the
// paths of the chat video folder "Chat/Video" that the video row reads. Main thread.

#include <optional>
#include <string>

class OVApplicationVideoManager {
 public:
  static OVApplicationVideoManager& shareManager();
  // "Chat/Video"/"<key>.mp4", the key cleaned to one file name; none without the folder.
  std::optional<std::string> receiveVideoPathWithFileKey(const std::string& key) const;
  // "Chat/Video"/"<name of `path` without extension>.mp4".
  std::optional<std::string> videoPathForMP4(const std::string& path) const;
};
