#pragma once
// The 48-point section header of the conversation pickers: "Messages_All_Chats" on the theme
// background, either filling the header or on a panel with curved top corners 6 points down an
// "efefef" band. A plain view factory; main thread.

#include "UIKit/Views/View.h"

ui::ViewPtr ovAdvisoryAllChatsHeader(double width, bool banded);
