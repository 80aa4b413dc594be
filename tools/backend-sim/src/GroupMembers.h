#pragma once
// A group member as the member routes answer it to the caller: role, mute and the caller's private
// chat with the member. A caller whose chat identity may not see members' details gets no legal
// name, phone or user id of anyone else. The legal name rides only on one member's card (`card`),
// where it is labelled; lists and tiles name a person by the chat nickname everywhere else shows.
// I/O thread only.

#include "ChatWorld.h"
#include "RestApi.h"

#include <boost/json/object.hpp>

#include <optional>
#include <string>

namespace sim {

enum class MemberView { listed, card };
boost::json::object groupMemberJson(Call& c, const Chat& group, const std::string& userId,
                                    MemberView view = MemberView::listed);

}  // namespace sim
