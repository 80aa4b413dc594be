#include "MARKETS/VW/OVMarketsWarningMetrics.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Application/Screen.h"

double warningScreenWidth() { return OVBasePopup::shorterScreenSide(); }

ui::Color warningBandColor() { return ui::Color::hexOr("EEF1FA", ui::Color::white(0.95)); }

double warningHairline() { return 1.0 / ui::Screen::mainScreen().scale(); }
