#pragma once
// Haptic feedback: impact (of a style), selection and notification generators. Linux has
// nothing to feel, so every request is recorded in the process's feedback log, which tests read.
// The device's support level is a setting of the log (2, full haptics, unless a test lowers it).
// Main thread only.

#include <cstdint>
#include <vector>

namespace ui {

enum class ImpactFeedbackStyle { Light = 0, Medium = 1, Heavy = 2, Soft = 3, Rigid = 4 };
enum class NotificationFeedbackType { Success = 0, Warning = 1, Error = 2 };

// What the generators were asked for, in order, for the whole process; tests read and clear it.
// Also holds the device's haptic support level that callers check before asking. Main thread only.
class FeedbackLog {
 public:
  enum class Kind { Prepare, Impact, Selection, Notification };
  struct Entry {
    Kind kind;
    int value;  // the impact style or notification type; 0 otherwise
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  static FeedbackLog& shared();
  FeedbackLog() = default;
  FeedbackLog(const FeedbackLog&) = delete;
  FeedbackLog& operator=(const FeedbackLog&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  void clear() { entries_.clear(); }
  void record(Kind kind, int value = 0) { entries_.push_back({kind, value}); }
  // 0 none, 1 basic, 2 full.
  int supportLevel() const { return supportLevel_; }
  void setSupportLevel(int level) { supportLevel_ = level; }

 private:
  std::vector<Entry> entries_;
  int supportLevel_ = 2;
};

// A tap of the given strength (the long-press sheets use the heavy one). Cheap values: make one
// where it is needed; prepare() only tells the device that an impact is coming.
class ImpactFeedbackGenerator {
 public:
  explicit ImpactFeedbackGenerator(ImpactFeedbackStyle style = ImpactFeedbackStyle::Medium) : style_(style) {}
  void prepare() { FeedbackLog::shared().record(FeedbackLog::Kind::Prepare); }
  void impactOccurred() { FeedbackLog::shared().record(FeedbackLog::Kind::Impact, int(style_)); }
  ImpactFeedbackStyle style() const { return style_; }

 private:
  ImpactFeedbackStyle style_;
};

// The tick of a picker wheel or a segment change.
class SelectionFeedbackGenerator {
 public:
  void prepare() { FeedbackLog::shared().record(FeedbackLog::Kind::Prepare); }
  void selectionChanged() { FeedbackLog::shared().record(FeedbackLog::Kind::Selection); }
};

// The success, warning or error pattern after a task ends.
class NotificationFeedbackGenerator {
 public:
  void prepare() { FeedbackLog::shared().record(FeedbackLog::Kind::Prepare); }
  void notificationOccurred(NotificationFeedbackType type) {
    FeedbackLog::shared().record(FeedbackLog::Kind::Notification, int(type));
  }
};

}  // namespace ui
