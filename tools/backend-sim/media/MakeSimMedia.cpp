// Makes the simulated back end's media at build time: every broadcast of the demo world drawn as
// its own studio scene (the host at the desk, the show's market line running on, a title strip)
// and encoded with GStreamer. On-air rooms become a few seconds of MPEG-TS segments that the
// server loops as live, recordings an MP4 each, and the demo chat's video message an MP4 of the
// desk's gold outlook. A stamp file marks a finished run.
// Usage: make-sim-media OUTPUT_FOLDER
#include "FrameEncoder.h"
#include "LiveShows.h"
#include "StudioScene.h"

#include <gst/gst.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kSegments = 3;          // what the server loops (LiveStreamFiles.cpp)
constexpr int kSegmentFrames = 50;    // two seconds at 25 frames a second
constexpr int kRecordingFrames = 100;

bool onAirSegments(const std::filesystem::path& out, const sim::LiveShow& show) {
  simmedia::Film film;
  film.frames = kSegments * kSegmentFrames;
  film.keyFrameEvery = kSegmentFrames;
  const std::string pattern = (out / ("live-" + std::to_string(show.id) + "-segment-%d.ts")).string();
  film.sink = "splitmuxsink name=out muxer-factory=mpegtsmux max-size-time=2000000000 location=\"" + pattern + "\"";
  film.videoPad = "out.video";
  film.audioPad = "out.audio_0";
  return simmedia::encodeFilm(film, [&](cairo_t* cr, int i) {
    sim::drawBroadcastFrame(cr, film.width, film.height, show, double(i) / (film.frames - 1));
  });
}

bool mp4(const std::filesystem::path& file, simmedia::Film film, const sim::LiveShow& show) {
  film.sink = "mp4mux name=mux ! filesink location=\"" + file.string() + "\"";
  film.videoPad = "mux.video_0";
  film.audioPad = "mux.audio_0";
  return simmedia::encodeFilm(film, [&](cairo_t* cr, int i) {
    sim::drawBroadcastFrame(cr, film.width, film.height, show, double(i) / (film.frames - 1));
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sim-media OUTPUT_FOLDER\n");
    return 2;
  }
  gst_init(nullptr, nullptr);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::filesystem::remove(out / "stamp");
  for (const auto& show : sim::liveShows()) {
    if (show.state == sim::ShowState::OnAir) {
      if (!onAirSegments(out, show)) return 1;
      for (int i = 0; i < kSegments; ++i)
        if (!std::filesystem::exists(out / ("live-" + std::to_string(show.id) + "-segment-" + std::to_string(i) + ".ts"))) {
          std::fprintf(stderr, "make-sim-media: room %lld segment %d missing\n", static_cast<long long>(show.id), i);
          return 1;
        }
    } else if (show.state == sim::ShowState::Recorded) {
      simmedia::Film film;
      film.frames = kRecordingFrames;
      if (!mp4(out / ("replay-" + std::to_string(show.id) + ".mp4"), film, show)) return 1;
    }
  }
  // The chat's clip: three seconds of the desk's gold outlook, 4:3 as the message says.
  const sim::LiveShow outlook{0, sim::ShowState::Recorded, "Today's gold outlook", "Mia Chen", "XAUUSD", "GOLD", "",
                              0x3D2A05, 0xF2B705, 0.4};
  simmedia::Film clip;
  clip.width = 320;
  clip.height = 240;
  clip.frames = 75;
  if (!mp4(out / "chat-video.mp4", clip, outlook)) return 1;
  std::ofstream(out / "stamp") << "done\n";
  return 0;
}
