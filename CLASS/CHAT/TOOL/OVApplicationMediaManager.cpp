#include "CHAT/TOOL/OVApplicationMediaManager.h"

#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIImage+chat.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Folders.h"
#include "Foundation/Log.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "UIKit/Application/Screen.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {
constexpr const char* kMyPicFolder = "Chat/MyPic";
constexpr const char* kArrowMeFolder = "Chat/ArrowMe";
constexpr const char* kVideoPicFolder = "Chat/VideoPic";
constexpr const char* kPlaceholderName = "icon_album_picture_fail_big";
constexpr const char* kPlayBadgeName = "App_video_play_btn_bg";

bool isAddress(const std::string& mediaPath) { return mediaPath.find("://") != std::string::npos; }

std::string lastPathComponent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string stemOf(const std::string& name) {
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

ui::ImagePtr decodeFile(const std::optional<std::string>& path, double scale = 1) {
  return path ? ui::Image::fromFile(*path, scale) : nullptr;
}

// Shaped copies are drawn at the screen's scale and read back at it.
double shapedScale() { return ui::Screen::mainScreen().scale(); }
}  // namespace

OVApplicationMediaManager& OVApplicationMediaManager::sharedManager() {
  static OVApplicationMediaManager manager;
  return manager;
}

OVApplicationMediaManager::OVApplicationMediaManager() {
  placeholder_ = ui::Image::named(kPlaceholderName);
  if (!placeholder_) placeholder_ = ui::Image::filled({120, 120}, ui::Color::white(0.9));
  memoryWarning_ = foundation::NotificationCenter::defaultCenter().addObserver(
      ui::UIApplicationDidReceiveMemoryWarningNotification, [this](const auto&) { clearCaches(); });
}

std::string OVApplicationMediaManager::localImageName(const std::string& mediaPath) {
  const std::string last = lastPathComponent(mediaPath);
  if (isAddress(mediaPath) || !foundation::Folders::join("/", last)) {
    return OVApplicationFileTool::localNameForAddress(mediaPath, ".img");
  }
  return last;
}

std::optional<std::string> OVApplicationMediaManager::folderFile(const char* folder, const std::string& name) const {
  const auto path = OVApplicationFileTool::createPathWithChildPath(folder);
  if (!path) return std::nullopt;
  const auto file = foundation::Folders::join(*path, name);
  if (!file) return std::nullopt;
  return file.path.string();
}

std::optional<std::string> OVApplicationMediaManager::imagePathWithName(const std::string& name) const {
  const auto caches = foundation::Folders::cachesDirectory();
  if (!caches) return std::nullopt;
  const auto file = foundation::Folders::join(caches.path / kMyPicFolder, name);
  if (!file) return std::nullopt;
  return file.path.string();
}

void OVApplicationMediaManager::getImageWithMediaPath(const std::string& mediaPath, ImageBlock block) {
  if (!block) return;
  if (mediaPath.empty()) {
    block(placeholder_);
    return;
  }
  const std::string key = localImageName(mediaPath);
  if (const auto hit = photoCache_.find(key); hit != photoCache_.end()) {
    block(hit->second);
    return;
  }
  if (auto image = decodeFile(imagePathWithName(key))) {
    photoCache_[key] = image;
    block(image);
    return;
  }
  if (!isAddress(mediaPath) || !OVImageDownloader::acceptsMessageURL(mediaPath) || failed_.count(mediaPath)) {
    block(placeholder_);
    return;
  }
  // Rows redraw while a picture is on its way: they wait for the one fetch.
  auto& waiting = waiting_[mediaPath];
  waiting.push_back(std::move(block));
  if (waiting.size() > 1) return;
  OVImageDownloader::sharedDownloader().downloadDataWithURL(
      mediaPath, [this, key, mediaPath](std::optional<std::string> data) {
        ui::ImagePtr image;
        if (data) image = ui::Image::fromEncoded(std::vector<uint8_t>(data->begin(), data->end()));
        if (image) {
          photoCache_[key] = image;
          if (const auto file = folderFile(kMyPicFolder, key)) {
            if (foundation::writeFileAtomically(*file, *data).ok()) foundation::log::debug("save images to local successful");
          }
        } else {
          failed_.insert(mediaPath);
        }
        auto blocks = std::move(waiting_[mediaPath]);
        waiting_.erase(mediaPath);
        for (auto& b : blocks) b(image ? image : placeholder_);
      });
}

void OVApplicationMediaManager::forgetFailedDownloads() { failed_.clear(); }

namespace {
// A shaped picture's cache name: one per side and size, as each is cut differently.
std::string shapedName(const std::string& stem, ui::Size size, bool isSender) {
  char shape[64];
  std::snprintf(shape, sizeof shape, "-%s-%gx%g", isSender ? "me" : "you", size.width, size.height);
  return stem + shape + ".png";
}
}  // namespace

ui::ImagePtr OVApplicationMediaManager::arrowMeImage(const ui::ImagePtr& image, ui::Size size,
                                                     const std::string& mediaPath, bool isSender) {
  if (mediaPath.empty()) return placeholder_;
  const std::string key = shapedName(stemOf(localImageName(mediaPath)), size, isSender);
  if (const auto hit = imageChacheMe_.find(key); hit != imageChacheMe_.end()) return hit->second;
  const auto file = folderFile(kArrowMeFolder, key);
  if (auto stored = decodeFile(file, shapedScale())) {
    imageChacheMe_[key] = stored;
    return stored;
  }
  if (!image || image == placeholder_) return placeholder_;
  auto shaped = makeArrowImageWithSize(size, image, isSender);
  if (!shaped) return placeholder_;
  imageChacheMe_[key] = shaped;
  if (file) shaped->writePng(*file);
  return shaped;
}

namespace {
// One cover per side and size: the user's forwarded copy of a video is cut to the user's bubble.
std::string coverName(const std::string& videoPath, ui::Size size, bool isSender) {
  return shapedName(stemOf(lastPathComponent(videoPath)), size, isSender);
}
}  // namespace

ui::ImagePtr OVApplicationMediaManager::videoConverPhotoWithVideoPath(const std::string& videoPath, ui::Size size,
                                                                      bool isSender) {
  if (videoPath.empty()) return nullptr;
  const std::string key = coverName(videoPath, size, isSender);
  if (const auto hit = videoImageCache_.find(key); hit != videoImageCache_.end()) return hit->second;
  // The file keeps the unbadged cover, so a cover read back gets the badge once.
  auto stored = decodeFile(folderFile(kVideoPicFolder, key), shapedScale());
  if (!stored) return nullptr;
  auto badged = addImage2(ui::Image::named(kPlayBadgeName), stored);
  if (badged) videoImageCache_[key] = badged;
  return badged;
}

void OVApplicationMediaManager::videoCoverWithVideoPath(const std::string& videoPath, ui::Size size, bool isSender,
                                                       ImageBlock block) {
  if (!block) return;
  if (auto cover = videoConverPhotoWithVideoPath(videoPath, size, isSender)) return block(cover);
  if (videoPath.empty()) return block(nullptr);
  // Rows redraw while a frame is read: they wait for the one read.
  const std::string key = coverName(videoPath, size, isSender);
  auto& waiting = coverWaiting_[key];
  waiting.push_back(std::move(block));
  if (waiting.size() > 1) return;
  FrameReader read = frameReader_ ? frameReader_ : FrameReader(videoFramerateWithPath);
  // The decoder waits on its pipeline: never on the main thread.
  dispatch::background().async([this, key, videoPath, size, isSender, read = std::move(read)] {
    auto frame = read(videoPath);
    dispatch::main().async([this, key, size, isSender, frame = std::move(frame)] {
      finishCover(key, frame, size, isSender);
    });
  });
}

void OVApplicationMediaManager::finishCover(const std::string& key, const ui::ImagePtr& frame, ui::Size size,
                                           bool isSender) {
  ui::ImagePtr badged;
  // No frame, no cover: never an empty bubble.
  if (auto cover = frame ? makeArrowImageWithSize(size, frame, isSender) : nullptr) {
    badged = addImage2(ui::Image::named(kPlayBadgeName), cover);
    if (badged) {
      videoImageCache_[key] = badged;
      if (const auto file = folderFile(kVideoPicFolder, key)) cover->writePng(*file);
    }
  }
  auto blocks = std::move(coverWaiting_[key]);
  coverWaiting_.erase(key);
  for (auto& b : blocks) b(badged);
}

std::string OVApplicationMediaManager::saveImage(const ui::ImagePtr& image) {
  const auto folder = OVApplicationFileTool::createPathWithChildPath(kMyPicFolder);
  const std::string stem = currentName();
  std::string path = (std::filesystem::path(folder.value_or(OVApplicationFileTool::cacheDirectory())) /
                      (stem + ".png")).string();
  for (int counter = 1; OVApplicationFileTool::fileExistsAtPath(path); ++counter) {
    path = (std::filesystem::path(path).parent_path() / (stem + "-" + std::to_string(counter) + ".png")).string();
  }
  if (image) image->writePng(path);
  return path;
}

void OVApplicationMediaManager::clearCaches() {
  photoCache_.clear();
  imageChacheMe_.clear();
  imageChacheYou_.clear();
  videoImageCache_.clear();
}

OVApplicationMediaManager::CacheHold OVApplicationMediaManager::holdCaches() {
  if (auto held = hold_.lock()) return held;
  std::weak_ptr<int> alive = alive_;
  CacheHold held(static_cast<void*>(this), [this, alive](void*) {
    if (alive.lock()) clearCaches();
  });
  hold_ = held;
  return held;
}
