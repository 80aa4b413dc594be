#pragma once
// Stand-in for the silent in-row video preview until the chat's media lands: it decodes nothing.
// It keeps each running file's frame and stop blocks, so a preview shows frames only when it is
// handed some (deliverFrame) and ends when told (finish). Main thread.

#include "UIKit/Drawing/Image.h"

#include <functional>
#include <map>
#include <string>

class KelvoPlayManager {
 public:
  using VideoBlock = std::function<void(const ui::ImagePtr& image, const std::string& filePath)>;
  using StopBlock = std::function<void(const std::string& filePath)>;

  static KelvoPlayManager& sharedInstance();

  // Cancels a running preview of the same file, then runs this one.
  void startWithLocalPath(const std::string& path, VideoBlock block);
  // The block run when the file's preview ends; nothing when none runs.
  void reloadVideo(StopBlock block, const std::string& file);
  void cancelVideo(const std::string& file);
  void cancelAllVideo();
  bool isPreviewing(const std::string& file) const { return previews_.count(file) != 0; }

  // Stand-in hooks ---
  void deliverFrame(const std::string& file, const ui::ImagePtr& image);
  // The decode of `file` ended: its stop block runs.
  void finish(const std::string& file);

 private:
  struct Preview {
    VideoBlock frames;
    StopBlock stop;
  };
  std::map<std::string, Preview> previews_;
};
