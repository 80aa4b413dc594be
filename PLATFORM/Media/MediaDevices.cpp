#include "Media/MediaDevices.h"

#include <atomic>

namespace media {

namespace {
std::atomic<MediaDevices> gDevices{MediaDevices::Headless};
}

void setMediaDevices(MediaDevices devices) { gDevices = devices; }
MediaDevices mediaDevices() { return gDevices; }

}  // namespace media
