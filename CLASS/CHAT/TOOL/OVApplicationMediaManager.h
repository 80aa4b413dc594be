#pragma once
// The chat's pictures: images by media path (memory, then "Chat/MyPic", then a download), the
// bubble-shaped copies image cells show ("Chat/ArrowMe"), badged video covers ("Chat/VideoPic")
// and pictures the user sends. Memory caches empty on a memory warning; files stay. A received
// picture's local name is a hash of its address, so no address chooses a path. Main thread; a
// video's first frame is read on a worker.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class OVApplicationMediaManager {
 public:
  using ImageBlock = std::function<void(ui::ImagePtr image)>;

  static OVApplicationMediaManager& sharedManager();
  OVApplicationMediaManager(const OVApplicationMediaManager&) = delete;
  OVApplicationMediaManager& operator=(const OVApplicationMediaManager&) = delete;

  // The image of a message: at once from memory or file, else after a download (https, or plain
  // http to the back end itself). The failure picture for an empty path, a refused address or a
  // failed download. One address is fetched once: requests while it is on its way wait for it,
  // and a failed one is not fetched again until `forgetFailedDownloads` (a chat screen opening).
  void getImageWithMediaPath(const std::string& mediaPath, ImageBlock block);
  void forgetFailedDownloads();
  // `image` cut to a bubble of `size` on the sender's or receiver's side, kept per file, side and
  // size; the failure picture passes unshaped.
  ui::ImagePtr arrowMeImage(const ui::ImagePtr& image, ui::Size size, const std::string& mediaPath, bool isSender);
  // The bubble-shaped first frame of a local video with the play badge, as far as it is already
  // made: from memory or its stored file, never read from the video; none without a path.
  ui::ImagePtr videoConverPhotoWithVideoPath(const std::string& videoPath, ui::Size size, bool isSender);
  // The same cover, made when missing: `block` runs at once when it is already made; else the first
  // frame is read on a worker and `block` gets the cover on the main thread, none for a file that is
  // no movie. Requests for one cover while its frame is read wait for that one read.
  void videoCoverWithVideoPath(const std::string& videoPath, ui::Size size, bool isSender, ImageBlock block);
  // What reads a video's first frame on the worker; tests watch it. Empty: the movie decoder.
  using FrameReader = std::function<ui::ImagePtr(const std::string& videoPath)>;
  void setFrameReader(FrameReader reader) { frameReader_ = std::move(reader); }
  // Writes the image as PNG under "Chat/MyPic", named by the moment (a counter when the name is
  // taken); the path, whether or not the write succeeded.
  std::string saveImage(const ui::ImagePtr& image);
  // "Chat/MyPic"/`name` without creating the folder; none for a name that is no single file name.
  std::optional<std::string> imagePathWithName(const std::string& name) const;
  // The file name in "Chat/MyPic" that a media path's picture is kept under.
  static std::string localImageName(const std::string& mediaPath);
  void clearCaches();
  // The memory caches serve the chat screens: each screen keeps one of these while it lives, and
  // when the last one goes the caches empty as on a memory warning (files stay), so pictures of a
  // closed chat are not held for the rest of the run.
  using CacheHold = std::shared_ptr<void>;
  CacheHold holdCaches();

  const ui::ImagePtr& placeholderImage() const { return placeholder_; }
  std::size_t photoCacheCount() const { return photoCache_.size(); }
  std::size_t arrowCacheCount() const { return imageChacheMe_.size(); }
  std::size_t videoImageCacheCount() const { return videoImageCache_.size(); }

 private:
  OVApplicationMediaManager();
  std::optional<std::string> folderFile(const char* folder, const std::string& name) const;
  // On the main thread, with the frame read for the cover `key` (none: no movie).
  void finishCover(const std::string& key, const ui::ImagePtr& frame, ui::Size size, bool isSender);

  ui::ImagePtr placeholder_;
  std::map<std::string, ui::ImagePtr> photoCache_;
  std::map<std::string, ui::ImagePtr> imageChacheMe_;
  std::map<std::string, ui::ImagePtr> imageChacheYou_;  // never filled; emptied with the others
  std::map<std::string, ui::ImagePtr> videoImageCache_;
  std::map<std::string, std::vector<ImageBlock>> waiting_;  // by address, while its fetch runs
  std::map<std::string, std::vector<ImageBlock>> coverWaiting_;  // by cover name, while its frame is read
  FrameReader frameReader_;
  std::set<std::string> failed_;
  foundation::NotificationCenter::Token memoryWarning_;
  std::weak_ptr<void> hold_;
  // Expires with the manager: a hold dropped during the process's exit empties nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
