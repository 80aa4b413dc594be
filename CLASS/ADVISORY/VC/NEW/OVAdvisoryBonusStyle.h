#pragma once
// The title strip of the message centre's bonus pagers: the theme background, 16-point titles
// ("62676D", the chosen one semibold in the main colour), a 22 by 3 indicator, no separator. The
// title bar shares its width among the titles in both pagers. No state; main thread.

class OVApplicationCommonPagerViewController;

void ovAdvisoryBonusStyleTitles(OVApplicationCommonPagerViewController& pager);
