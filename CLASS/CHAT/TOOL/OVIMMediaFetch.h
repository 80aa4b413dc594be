#pragma once
// Fetches the media file of a chat message someone else sent (a voice, a video) into its local
// path once. The address is fetched only when it is on the back end's own hosts (MediaAddress.h); the body
// is kept only when `looksRight` accepts it, and is written whole off the main thread, so a failed
// or hostile download leaves no file behind. Main thread; the completion runs on the main thread,
// at once when the file is already there.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

using OVIMMediaFetched = std::function<void(std::optional<std::string> path)>;

// `path` is the local copy (none: no place to keep it, the completion gets none); `kind` names the
// media in the log.
void ovFetchChatMedia(const std::string& url, const std::optional<std::string>& path,
                      std::function<bool(std::string_view body)> looksRight, std::string_view kind,
                      OVIMMediaFetched completion);
