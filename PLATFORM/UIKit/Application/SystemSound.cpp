#include "UIKit/Application/SystemSound.h"

namespace ui {

SystemSoundLog& SystemSoundLog::shared() {
  static SystemSoundLog log;
  return log;
}

void playSystemSound(SystemSoundID sound) { SystemSoundLog::shared().played_.push_back(sound); }

}  // namespace ui
