#pragma once
// The trade guide's screenshots of the Trade tab for both screen shapes (JPEG): each page dims the
// tab, lights what the guide's captions name and draws a pointer from where each caption sits.

#include <string>

namespace artwork {

bool drawTradeGuideScreens(const std::string& dir);

}  // namespace artwork
