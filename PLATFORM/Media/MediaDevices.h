#pragma once
// Where the media layer's sound goes and comes from. Headless (the default) nothing is heard or
// recorded from a device: players and recorders run on the run loop's clock, silent and exact,
// so tests and pictures repeat. With the desktop's devices (the window sets them) voices and
// streams play aloud on the default output and the recorder takes the default microphone
// (PulseAudio or ALSA, whichever the desktop has). Any thread.

namespace media {

enum class MediaDevices { Headless, Desktop };

void setMediaDevices(MediaDevices devices);
MediaDevices mediaDevices();
inline bool usesDesktopDevices() { return mediaDevices() == MediaDevices::Desktop; }

}  // namespace media
