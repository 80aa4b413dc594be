#pragma once
// The demo world's drawn pictures, served under "/files/home/<NAME>.png": banners and promotion
// posters with their text, people's photos, news pictures per story, live-room covers and the
// charts people send in chats. Every picture is drawn from its name alone, so one address always
// gives the same picture and one person always the same face. Any thread.

#include <string>
#include <string_view>

namespace sim {

// "<KIND>-<rest>" drawn as PNG bytes; empty for a name of no known kind. Kinds: BANNER-<n> (a
// wide card; BANNER-<n>-<language> in that language), PROMO-<n> (a 2:1 poster), LAUNCH-<n> (the launch advertisement, standing), PICTURE-<n> and PORTRAIT-<n> (a chart, lying or
// standing), AVATAR-<n> and PERSON-<slug> (a face), NEWS-<subject>-<n> (story n's picture,
// NewsPictures.h) and COVER-<record> (a broadcast's studio with its host, StudioScene.h),
// VOUCHER-<order>-<CNY cents> (a bank's
// transfer receipt for that remittance order); ICON-<menu> and PAY-<way> are the icons of IconPictures.h.
std::string homePicturePng(std::string_view name);

// The file name of `person`'s photo, the same wherever the person is listed: "PERSON-" and the
// name in capitals with "_" for anything else, then ".png".
std::string personPhotoName(std::string_view person);

}  // namespace sim
