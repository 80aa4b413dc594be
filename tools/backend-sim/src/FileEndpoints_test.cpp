#include "FileEndpoints.h"

#include <gtest/gtest.h>

TEST(ChatFiles, VoiceMessagesAreSeededAmrOfTheirLength) {
  const auto voice = sim::serveFile("GET", "/files/chat/VOICE-3.amr");
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->contentType, "audio/amr");
  EXPECT_EQ(voice->body.substr(0, 6), "#!AMR\n");
  EXPECT_EQ(voice->body.size(), 6u + 150u * 32u);
  EXPECT_EQ(sim::serveFile("GET", "/files/chat/VOICE-3.amr")->body, voice->body);
  for (const char* bad : {"/files/chat/VOICE-0.amr", "/files/chat/VOICE-61.amr", "/files/chat/VOICE-.amr",
                          "/files/chat/VOICE-../x.amr", "/files/chat/VOICE-3.wav"}) {
    EXPECT_FALSE(sim::serveFile("GET", bad)) << bad;
  }
  EXPECT_FALSE(sim::serveFile("POST", "/files/chat/VOICE-3.amr"));
}

TEST(ChatFiles, PicturesArePngDrawings) {
  const auto picture = sim::serveFile("GET", "/files/chat/PICTURE-2.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->contentType, "image/png");
  EXPECT_EQ(picture->body.substr(1, 3), "PNG");
  EXPECT_FALSE(sim::serveFile("GET", "/files/chat/PICTURE-x.png"));
}
