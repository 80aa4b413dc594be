# Precompiled headers: what nearly every batch of a target includes, parsed once for the target
# instead of once per batch (a fifth to a quarter of a core batch's processor time). CMake's prologue
# marks a precompiled header a system header, which would silence the warnings of our own headers
# in it; without it they keep them (the standard library's, Boost's and gtest's are system headers
# wherever they are included from). Our headers are named as includes, not paths, so another clone
# of the same commit precompiles the same text.
set(CMAKE_PCH_PROLOGUE "")
set(VUVUZ_PCH_STANDARD <boost/json.hpp> <string> <vector> <memory> <functional> <algorithm> <cmath> <map>
    <optional>)
# The core's: its batches' most shared headers, from the view layer up to the theme and the texts
# (each in at least two thirds of the batches).
set(VUVUZ_PCH_CORE ${VUVUZ_PCH_STANDARD}
    [["Foundation/Assert.h"]] [["Foundation/ModelMapping.h"]] [["Foundation/NotificationCenter.h"]]
    [["Foundation/RunLoop.h"]] [["Foundation/Timer.h"]] [["Foundation/WeakSelf.h"]]
    [["UIKit/Application/Screen.h"]] [["UIKit/Controllers/NavigationController.h"]]
    [["UIKit/Layout/Constraint.h"]] [["UIKit/Lists/TableView.h"]] [["UIKit/Lists/TableViewCell.h"]]
    [["UIKit/Lists/TableViewHeaderFooterView.h"]] [["UIKit/Views/ActivityIndicatorView.h"]]
    [["UIKit/Views/Button.h"]] [["UIKit/Views/ImageView.h"]] [["UIKit/Views/Label.h"]]
    [["UIKit/Views/ScrollView.h"]]
    [["NETWORK/NETWORK/OVResponse.h"]] [["NETWORK/OVApplicationBaseModel.h"]] [["NETWORK/OVModelClass.h"]]
    [["RUNINFO/OVApplicationThemeManager.h"]] [["UTIL/LOCALIZED/OVLocalizedString.h"]]
    [["UTIL/QDLNetWorkManager/QDLURLSessionTask.h"]])
# The test programs' (shared through the test support): gtest and the platform headers most tests
# include; the support itself sees only the platform layer.
set(VUVUZ_PCH_TESTS <gtest/gtest.h> ${VUVUZ_PCH_STANDARD} <filesystem> <fstream> <cstdlib>
    [["Foundation/RunLoop.h"]] [["Foundation/UserDefaults.h"]] [["Foundation/ManualClock.h"]]
    [["UIKit/Application/Application.h"]] [["UIKit/Application/Screen.h"]] [["UIKit/Application/Window.h"]]
    [["UIKit/Controllers/NavigationController.h"]] [["UIKit/Drawing/Render.h"]] [["UIKit/Lists/TableView.h"]]
    [["UIKit/Views/Button.h"]] [["UIKit/Views/Label.h"]] [["UIKit/Views/ProgressHUD.h"]]
    [["support/ManualClock.h"]] [["support/TemporaryDataRoot.h"]])
