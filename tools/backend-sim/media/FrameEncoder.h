#pragma once
// Encodes pictures drawn with Cairo into a film with GStreamer: each frame goes through an app
// source into H.264 beside a silent AAC track, into the muxer the caller describes (MPEG-TS
// segments cut at key frames for a live stream, or one MP4). A build tool; one thread.

#include <cairo.h>

#include <functional>
#include <string>

namespace simmedia {

struct Film {
  int width = 320, height = 180;
  int framesPerSecond = 25;
  int frames = 0;
  int keyFrameEvery = 50;  // frames; a live segment opens on one
  // The muxing tail after the video and sound pads, with "video" and "audio" as its pad names,
  // e.g. "mp4mux name=mux ! filesink location=x.mp4" with pads "mux.video_0" and "mux.audio_0".
  std::string sink;
  std::string videoPad, audioPad;
};

// Draws frame `index` of `film.frames` into a `film.width` x `film.height` context.
using DrawFrame = std::function<void(cairo_t* cr, int index)>;

// Encodes the film; false, with the reason on standard error, when GStreamer fails.
bool encodeFilm(const Film& film, const DrawFrame& draw);

}  // namespace simmedia
