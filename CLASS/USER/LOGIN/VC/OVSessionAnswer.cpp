#include "USER/LOGIN/VC/OVSessionAnswer.h"

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <boost/json.hpp>

std::string OVSessionUserIdText(const boost::json::value& data) {
  const auto* object = data.if_object();
  const auto* id = object ? object->if_contains("userId") : nullptr;
  if (!id) return "";
  if (id->is_string()) return std::string(id->get_string());
  if (id->is_int64()) return std::to_string(id->get_int64());
  if (id->is_uint64()) return std::to_string(id->get_uint64());
  return "";
}

bool OVSessionTakeToken(const OVResponse& response) {
  if (response.responseCode != 200) return false;
  const auto* data = response.responseData.if_object();
  const auto* token = data ? data->if_contains("token") : nullptr;
  return token && token->is_string() && !token->get_string().empty() &&
         OVCustomerManager::sharedManager().onUpdateToken(*token);
}
