#pragma once
// The media the demo world links to: the live rooms' HLS test stream ("live-<id>.m3u8" beside
// the drawn pictures, a live playlist over test segments looped without end) and the demo chat's
// video message ("/files/chat/VIDEO-<n>.mp4"). The files are made at build time by
// make-sim-media (tools/backend-sim/media of the build; VUVUZ_SIM_MEDIA names another folder).

#include "RestApi.h"

#include <optional>
#include <string>

namespace sim {

// The live playlist at `nowSeconds` (seconds since 1970): the last three segments of the loop
// as it would have run since 1970, a discontinuity where the loop starts again.
std::string livePlaylist(double nowSeconds);

// The answer for a stream or video path; none when `path` names none (or the files are missing).
std::optional<HttpOut> serveStreamFile(const std::string& method, const std::string& path);

}  // namespace sim
