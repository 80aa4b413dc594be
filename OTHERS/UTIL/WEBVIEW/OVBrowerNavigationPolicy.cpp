#include "UTIL/WEBVIEW/OVBrowerNavigationPolicy.h"

#include "UTIL/WEBVIEW/OVBrowerOriginPolicy.h"

bool OVBrowerNavigationPolicy::targetsTop(const webkit::NavigationAction& action) {
  return !action.targetFrame || action.targetFrame->isMainFrame;
}

bool OVBrowerNavigationPolicy::isForeignFrameReplacingTheTop(const webkit::NavigationAction& action,
                                                            std::string_view topPageURL) {
  if (action.sourceFrame.isMainFrame || !targetsTop(action)) return false;
  const webkit::SecurityOrigin top = webkit::SecurityOrigin::fromURL(topPageURL);
  // An origin without a host (inline data, a sandboxed frame) is never the top page's.
  return action.sourceFrame.securityOrigin.host.empty() || !(action.sourceFrame.securityOrigin == top);
}

bool OVBrowerNavigationPolicy::allows(const webkit::NavigationAction& action, std::string_view topPageURL) {
  if (isForeignFrameReplacingTheTop(action, topPageURL)) return false;
  if (!targetsTop(action)) return true;
  return action.request.url == "about:blank" || OVBrowerOriginPolicy::isLoadableFromLink(action.request.url);
}
