#include "CHAT/TOOL/OVIMMediaFetch.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Media/MediaAddress.h"

void ovFetchChatMedia(const std::string& url, const std::optional<std::string>& path,
                      std::function<bool(std::string_view body)> looksRight, std::string_view kind,
                      OVIMMediaFetched completion) {
  if (!completion) return;
  const auto none = [completion] { dispatch::main().async([completion] { completion(std::nullopt); }); };
  if (!path) return none();
  if (OVApplicationFileTool::fileExistsAtPath(*path)) return completion(*path);
  if (!media::isOwnOrigin(url)) {
    foundation::log::warn("{} address refused: {}", kind, media::mediaAddressRefusal(url).value_or("not fetched"));
    return none();
  }
  OVImageDownloader::sharedDownloader().downloadDataWithURL(
      url, [path = *path, completion, looksRight = std::move(looksRight),
            kind = std::string(kind)](std::optional<std::string> data) {
        if (!data || !looksRight(*data)) {
          foundation::log::warn("{} download failed or is no {}", kind, kind);
          completion(std::nullopt);
          return;
        }
        dispatch::background().async([path, completion, data = std::move(*data)] {
          const bool written = foundation::writeFileAtomically(path, data).ok();
          dispatch::main().async([path, completion, written] {
            completion(written ? std::optional<std::string>(path) : std::nullopt);
          });
        });
      });
}
