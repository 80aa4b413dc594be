#pragma once
// A live quiz question with its options as "/live/questionList" sends them (each element of
// "options" an option model); `userAnswer` is also the viewer's pick while answering. Plain
// models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVLiveStreamingAnswerOptionModel : OVApplicationBaseModel {
  std::string option;   // the key, shown first in its row and sent as the choice
  std::string content;
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingAnswerOptionModel, (OVApplicationBaseModel), (option, content))

struct OVLiveStreamingAnswerModel : OVApplicationBaseModel {
  std::int64_t id = 0;
  std::int64_t liveRecordId = 0;
  std::int64_t sort = 0;
  std::string questionName;
  std::string answer;      // key of the correct option; only in a review
  std::string userAnswer;  // the viewer's choice
  std::string analyze;     // explanation; only in a review
  std::vector<std::shared_ptr<OVLiveStreamingAnswerOptionModel>> options;
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingAnswerModel, (OVApplicationBaseModel),
                      (id, liveRecordId, sort, questionName, answer, userAnswer, analyze, options))
