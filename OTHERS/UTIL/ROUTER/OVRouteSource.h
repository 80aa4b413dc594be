#pragma once
// Where a route being opened came from; handlers that act on their own may trust only some.

enum class OVRouteSource { application, remoteNotification, outsideLink };
