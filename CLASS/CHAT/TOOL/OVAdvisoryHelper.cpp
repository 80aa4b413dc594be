#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CATEGORY/NSDate+Display.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

std::shared_ptr<OVAdvisoryFrame> frameOver(std::shared_ptr<OVAdvisory> message, bool isSender,
                                           const std::string& path) {
  auto model = std::make_shared<OVIMMessageModel>();
  model->isSender = isSender;
  model->mediaPath = path;
  model->message = std::move(message);
  auto frame = std::make_shared<OVAdvisoryFrame>();
  frame->setModel(std::move(model));
  return frame;
}

// The placeholder text a device-made row shows instead of its media.
std::string factoryContent(const std::string& code, const std::string& content, bool filePlaceholder) {
  if (code == TypeText) return content;
  if (code == TypePic) return "[图片]";
  if (code == TypeVoice) return "[语音]";
  if (code == TypeVideo) return "[视频]";
  if (code == TypeFile) return filePlaceholder ? "[文件]" : content;
  if (!filePlaceholder) return content;
  return code == TypeSystem ? content : std::string();
}

std::shared_ptr<OVAdvisoryFrame> deviceMadeFrame(const std::string& type, const std::string& content,
                                                 const std::string& path, const std::string& from,
                                                 const std::string& to, const std::string& fileKey, bool isSender,
                                                 bool receivedSenderByYourself, bool filePlaceholder) {
  auto m = std::make_shared<OVAdvisory>();
  m->to = to;
  m->from = from;
  m->fileKey = fileKey;
  m->date = OVAdvisoryHelper::currentMessageTime();
  m->type = OVAdvisoryHelper::cellTypeWithMessageType(type);
  m->content = factoryContent(m->type, content, filePlaceholder);
  m->deliveryState = isSender ? 1 : 2;
  bool side = isSender;
  if (receivedSenderByYourself) {
    m->deliveryState = 2;
    side = true;
  }
  return frameOver(std::move(m), side, path);
}

}  // namespace

std::shared_ptr<OVAdvisoryFrame> OVAdvisoryHelper::createMessageFrame(const std::string& type,
                                                                      const std::string& content,
                                                                      const std::string& path, const std::string& from,
                                                                      const std::string& to, const std::string& fileKey,
                                                                      bool isSender, bool receivedSenderByYourself) {
  return deviceMadeFrame(type, content, path, from, to, fileKey, isSender, receivedSenderByYourself, false);
}

std::shared_ptr<OVAdvisoryFrame> OVAdvisoryHelper::createTimeMessageFrame(
    const std::string& type, const std::string& content, const std::string& path, const std::string& from,
    const std::string& to, const std::string& fileKey, bool isSender, bool receivedSenderByYourself) {
  return deviceMadeFrame(type, content, path, from, to, fileKey, isSender, receivedSenderByYourself, true);
}

std::shared_ptr<OVAdvisoryFrame> OVAdvisoryHelper::createMessageMeReceiverFrame(const std::string& type,
                                                                                const std::string& content,
                                                                                const std::string& path,
                                                                                const std::string& /*from*/,
                                                                                const std::string& fileKey) {
  auto m = std::make_shared<OVAdvisory>();
  m->type = type;
  m->fileKey = fileKey;
  m->content = content;
  m->deliveryState = 2;
  return frameOver(std::move(m), false, path);
}

std::shared_ptr<OVAdvisory> OVAdvisoryHelper::createSendMessage(const std::string& type, const std::string& content,
                                                                const std::string& fileKey, const std::string& from,
                                                                const std::string& to, const std::string& lnk,
                                                                int /*status*/) {
  static const std::map<std::string, std::string> kinds = {{TypeText, "1"},  {TypePic, "3"},  {TypeVoice, "2"},
                                                           {TypeVideo, "4"}, {TypeFile, "5"}, {TypePicText, "7"}};
  auto m = std::make_shared<OVAdvisory>();
  m->from = from;
  m->to = to;
  m->content = content;
  m->fileKey = fileKey;
  m->lnk = lnk;
  if (const auto it = kinds.find(type); it != kinds.end()) m->type = it->second;
  m->date = currentMessageTime();
  return m;
}

std::string OVAdvisoryHelper::cellTypeWithMessageType(const std::string& type) {
  if (type == "1") return TypeText;
  if (type == "2") return TypeVoice;
  if (type == "3") return TypePic;
  if (type == "4") return TypeVideo;
  if (type == "5") return TypeFile;
  return type;
}

std::map<std::string, int> OVAdvisoryHelper::fileTypeDictionary() {
  std::map<std::string, int> table;
  const auto put = [&table](int category, std::initializer_list<const char*> extensions) {
    for (const char* e : extensions) table.emplace(e, category);
  };
  put(1, {"mp3", "amr", "wav", "aac", "wma", "ogg", "ape"});
  put(2, {"mp4", "mpe", "avi", "wmv", "rmvb", "mkv", "rm", "vob", "asf", "divx", "mpg", "mpeg"});
  put(3, {"html", "htm"});
  put(4, {"pdf"});
  put(5, {"docx", "doc"});
  put(6, {"xls", "xlsx"});
  put(7, {"ppt", "pptx"});
  put(8, {"png", "jpg", "jpeg", "gif", "bmp", "tiff", "svg"});
  return table;
}

std::optional<int> OVAdvisoryHelper::fileType(const std::string& extension) {
  const auto table = fileTypeDictionary();
  const auto it = table.find(extension);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::string OVAdvisoryHelper::allocationImageName(int category) {
  static const char* const names[] = {"yinpin", "shipin", "html", "pdf", "word", "excerl", "ppt", "zhaopian", "txt"};
  return category >= 1 && category <= 9 ? names[category - 1] : "iconfont-wenjian";
}

ui::ImagePtr OVAdvisoryHelper::allocationImage(int category) { return ui::Image::named(allocationImageName(category)); }

std::int64_t OVAdvisoryHelper::currentMessageTime() {
  return static_cast<std::int64_t>(std::floor(foundation::Date::now().secondsSince1970())) * 1000;
}

std::string OVAdvisoryHelper::timeFormatWithDate(std::int64_t milliseconds) {
  return ov_dateText(foundation::Date(static_cast<double>(milliseconds / 1000)), OVDateShown::time);
}

std::string OVAdvisoryHelper::timeFormatWithDate2(std::int64_t milliseconds) {
  return ov_dateText(foundation::Date(static_cast<double>(milliseconds / 1000)), OVDateShown::dayAndTime);
}

std::string OVAdvisoryHelper::timeDurationFormatter(std::uint64_t seconds) {
  const double m = std::floor(static_cast<double>(seconds) / 60);
  const double s = static_cast<double>(seconds) - 60 * m;
  char text[64];
  std::snprintf(text, sizeof text, "%02.0lf:%02.0lf", m, s);
  return text;
}

double OVAdvisoryHelper::getVoiceTimeLengthWithPath(const std::string& path) {
  return static_cast<double>(OVApplicationRecordManager::shareManager().durationWithVideo(path));
}

ui::Rect OVAdvisoryHelper::photoFramInWindow(const ui::View& view) {
  return view.convertRectTo(view.bounds(), nullptr);
}

ui::Rect OVAdvisoryHelper::photoLargerInWindow(const ui::Button& button) {
  const ui::Size screen = ui::Screen::mainScreen().bounds().size;
  const ui::ImagePtr image = button.backgroundImageForState(ui::ControlStateNormal);
  if (!image || image->size().width <= 0) return {0, 0, screen.width, 0};
  const double h = image->size().height / image->size().width * screen.width;
  return {0, screen.height > h ? (screen.height - h) / 2 : 0, screen.width, h};
}

bool OVAdvisoryHelper::deleteMessage(const OVIMMessageModel& model) {
  namespace fs = std::filesystem;
  if (model.mediaPath.empty() || !OVApplicationFileTool::fileExistsAtPath(model.mediaPath)) return false;
  std::error_code ec;
  const fs::path chat = fs::weakly_canonical(fs::path(OVApplicationFileTool::cacheDirectory()) / "Chat", ec);
  const fs::path file = fs::weakly_canonical(model.mediaPath, ec);
  if (ec) return false;
  // A media path names what the server sent; only files in our own chat caches may go.
  const auto rel = file.lexically_relative(chat);
  if (rel.empty() || rel.begin()->string() == ".." || rel.string() == ".") return false;
  return OVApplicationFileTool::removeFileAtPath(file.string());
}
