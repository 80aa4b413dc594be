#include "FOLLOW/VC/OVMasterTranscationDataController.h"

void OVMasterTranscationDataController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
}
