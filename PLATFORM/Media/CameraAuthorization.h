#pragma once
// What the user allowed of the camera (video capture). Linux asks nobody, so the status is what
// the host (or a test) set; a fresh process has not asked yet. Main thread only.

namespace media {

enum class CameraAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

CameraAuthorizationStatus cameraAuthorizationStatus();
void setCameraAuthorizationStatus(CameraAuthorizationStatus status);

}  // namespace media
