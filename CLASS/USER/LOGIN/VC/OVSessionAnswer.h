#pragma once
// Reading the answer of the log-in and registration requests: the user's id as text and whether
// the answer carries a usable token, which it then hands to the session. Main thread only.

#include <boost/json/fwd.hpp>

#include <string>

class OVResponse;

// "userId" of the answer's data as text ("" when absent).
std::string OVSessionUserIdText(const boost::json::value& data);
// A code-200 answer whose data "token" the session took; false changes nothing.
bool OVSessionTakeToken(const OVResponse& response);
