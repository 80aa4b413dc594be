#include "Media/CameraAuthorization.h"

namespace media {

namespace {
CameraAuthorizationStatus gStatus = CameraAuthorizationStatus::NotDetermined;
}

CameraAuthorizationStatus cameraAuthorizationStatus() { return gStatus; }
void setCameraAuthorizationStatus(CameraAuthorizationStatus status) { gStatus = status; }

}  // namespace media
