#pragma once
// The media the demo world links to: each on-air room's HLS broadcast ("live-<id>.m3u8" beside
// the drawn pictures, a live playlist over the room's segments looped without end), each
// recording's film ("replay-<id>.mp4") and the demo chat's video message
// ("/files/chat/VIDEO-<n>.mp4"). The files are drawn and encoded at build time by make-sim-media
// (tools/backend-sim/media of the build; VUVUZ_SIM_MEDIA names another folder).

#include "RestApi.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

// Room `room`'s live playlist at `nowSeconds` (seconds since 1970): the last three segments of
// the loop as it would have run since 1970, a discontinuity where the loop starts again.
std::string livePlaylist(std::int64_t room, double nowSeconds);

// The answer for a stream or video path; none when `path` names none (or the files are missing).
std::optional<HttpOut> serveStreamFile(const std::string& method, const std::string& path);

}  // namespace sim
