#include "UIKit/Application/FeedbackGenerator.h"

namespace ui {

FeedbackLog& FeedbackLog::shared() {
  static FeedbackLog log;
  return log;
}

}  // namespace ui
