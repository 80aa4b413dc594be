#include "UIKit/Animation/Animation.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Timer.h"
#include "UIKit/Animation/AnimationTiming.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

// Animation values --------------------------------------------------------------------------

AnimationValue animationValue(Point p) { return {p.x, p.y}; }
AnimationValue animationValue(const Rect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }
AnimationValue animationValue(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
AnimationValue animationValue(double d) { return {d}; }
AnimationValue animationValue(const Color& c) { return {c.red, c.green, c.blue, c.alpha}; }

namespace {

// A change is over when the clock is this close to its end (sums of frame steps drift).
constexpr double kEndTolerance = 1e-9;

double now() { return foundation::Clock::current().now(); }

// Keyed records carry a name; block ones none, so an empty key gets a name of its own.
std::string recordName(const std::string& key) { return key.empty() ? std::string("\x01") : key; }

AnimationValue lerp(const AnimationValue& a, const AnimationValue& b, double p) {
  AnimationValue out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] + (b[i] - a[i]) * p;
  return out;
}

AnimationValue modelValue(const View& v, AnimatableProperty property) {
  switch (property) {
    case AnimatableProperty::Center: return animationValue(v.center());
    case AnimatableProperty::Bounds: return animationValue(v.bounds());
    case AnimatableProperty::Transform: return animationValue(v.transform());
    case AnimatableProperty::Alpha: return animationValue(v.alpha());
    case AnimatableProperty::BackgroundColor: return animationValue(v.backgroundColor());
    case AnimatableProperty::RotationZ: return animationValue(0.0);
    case AnimatableProperty::Scale: return animationValue(1.0);
  }
  return {};
}

}  // namespace

// Named rather than anonymous: the Animator, a friend of View by that name, holds these.
namespace animator_state {

// The completion shared by the animations one call started; it runs when the last of them ends.
struct Group {
  AnimationCompletion completion;
  int pending = 0;
  bool finished = true;
};

struct Record {
  std::weak_ptr<View> view;
  const View* key = nullptr;  // identity only; `view` says whether it is still alive
  AnimatableProperty property = AnimatableProperty::Center;
  std::vector<AnimationValue> values;
  std::vector<double> keyTimes;
  double begin = 0, duration = 0;
  AnimationTiming timing;
  double repeatCount = 0;
  bool autoreverses = false;
  bool allowsInteraction = false;
  bool fillsForwards = false;
  std::string name;  // keyed animations only: they show over the model instead of moving it
  std::shared_ptr<Group> group;
  bool ended = false;  // a forward-filling keyed animation past its end

  bool keyed() const { return !name.empty(); }
  double end() const {
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    return begin + duration * (repeatCount + 1) * (autoreverses ? 2 : 1);
  }
  bool isOver(double t) const { return t >= end() - kEndTolerance; }

  AnimationValue sample(double t) const {
    if (t < begin) return values.front();  // a delayed change shows its start until it starts
    if (isOver(t) || duration <= 0) return autoreverses ? values.front() : values.back();
    double local = t - begin;
    double cycle = autoreverses ? duration * 2 : duration;
    double phase = std::fmod(local, cycle) / duration;  // 0..1 forward, 1..2 back
    double fraction = phase <= 1 ? phase : 2 - phase;
    return at(timing.progress(fraction, duration));
  }

  AnimationValue at(double p) const {
    // Two values extrapolate, so a spring's overshoot shows.
    if (values.size() == 2) return lerp(values[0], values[1], p);
    size_t n = values.size();
    auto time = [&](size_t i) { return keyTimes.size() == n ? keyTimes[i] : double(i) / double(n - 1); };
    if (p <= time(0)) return values.front();
    for (size_t i = 0; i + 1 < n; ++i) {
      double t0 = time(i), t1 = time(i + 1);
      if (p <= t1) return t1 > t0 ? lerp(values[i], values[i + 1], (p - t0) / (t1 - t0)) : values[i + 1];
    }
    return values.back();
  }
};

// What one animate() call saw change: the first old value per view and property.
struct Change {
  std::weak_ptr<View> view;
  View* key;
  AnimatableProperty property;
  AnimationValue before, shownBefore;
};

struct Capture {
  std::vector<Change> changes;
};

// The parameters of an open animateKeyframes() call.
struct KeyframeContext {
  double begin, duration;
  uint32_t options;
  std::shared_ptr<Group> group;
};

}  // namespace animator_state

using animator_state::Capture;
using animator_state::Change;
using animator_state::Group;
using animator_state::KeyframeContext;
using animator_state::Record;

namespace {

// Open animation blocks, read by every animatable setter before it pays for anything else.
int openCaptures = 0;

}  // namespace

// The process's animations. Records live here (not in the views), so a view that dies mid-way
// still has its completion run. Frames come from a display link while anything moves; ends come
// from a timer at the exact end date, so completions never wait for a frame.
class Animator {
 public:
  // Never destroyed: views that outlive main (held by other statics) still call back here when
  // they go, and the records it would destroy hold views of their own.
  static Animator& shared() {
    static Animator* animator = new Animator;
    return *animator;
  }

  bool enabled = true;
  int withoutAnimation = 0;
  std::vector<Capture*> captures;
  std::vector<KeyframeContext> keyframeContexts;

  bool capturing() const { return enabled && withoutAnimation == 0 && !captures.empty(); }

  void willChange(View& v, AnimatableProperty property) {
    if (!capturing()) return;
    auto weak = v.weak_from_this();
    if (weak.expired()) return;  // still being built: nothing on screen to move from
    Capture& c = *captures.back();
    for (auto& ch : c.changes)
      if (ch.key == &v && ch.property == property) return;
    AnimationValue model = modelValue(v, property);
    c.changes.push_back({weak, &v, property, model, shown(v, property, model)});
  }

  // Runs `changes`, returning what they changed.
  std::vector<Change> capture(const std::function<void()>& changes, uint32_t options) {
    Capture c;
    captures.push_back(&c);
    ++openCaptures;
    struct Pop {
      std::vector<Capture*>& s;
      ~Pop() { s.pop_back(), --openCaptures; }
    } pop{captures};
    if (changes) changes();
    if (options & AnimationOptionLayoutSubviews) {
      std::vector<ViewPtr> changed;
      for (auto& ch : c.changes)
        if (auto v = ch.view.lock(); v && std::find(changed.begin(), changed.end(), v) == changed.end())
          changed.push_back(v);
      for (auto& v : changed) v->layoutIfNeeded();
    }
    return std::move(c.changes);
  }

  // Immediate form: applies without capturing (an outer animation block must not pick it up).
  void runUnanimated(const std::function<void()>& changes) {
    ++withoutAnimation;
    struct Dec {
      int& n;
      ~Dec() { --n; }
    } dec{withoutAnimation};
    if (changes) changes();
  }

  void start(const std::vector<Change>& changes, double begin, double duration, const AnimationTiming& timing,
             uint32_t options, const std::shared_ptr<Group>& group) {
    std::vector<std::shared_ptr<Group>> stopped;
    for (const Change& ch : changes) {
      auto v = ch.view.lock();
      if (!v) continue;
      AnimationValue after = modelValue(*v, ch.property);
      if (after == ch.before) continue;
      supersede(*v, ch.property, group, stopped);
      auto r = std::make_shared<Record>();
      r->view = v;
      r->key = v.get();
      r->property = ch.property;
      r->values = {(options & AnimationOptionBeginFromCurrentState) ? ch.shownBefore : ch.before, after};
      r->begin = begin;
      r->duration = duration;
      r->timing = timing;
      r->repeatCount = (options & AnimationOptionRepeat) ? kRepeatForever : 0;
      r->autoreverses = options & AnimationOptionAutoreverse;
      r->allowsInteraction = options & AnimationOptionAllowUserInteraction;
      r->group = group;
      ++group->pending;
      add(std::move(r));
    }
    finish(stopped);
  }

  void add(std::shared_ptr<Record> r) {
    if (auto v = r->view.lock()) {
      ++v->animationCount_;
      v->setNeedsDisplay();
      v->damageGeometry();
    }
    records.push_back(std::move(r));
    schedule();
  }

  // Ends the block animations of `property` that another group started (finished=false).
  void supersede(View& v, AnimatableProperty property, const std::shared_ptr<Group>& group,
                 std::vector<std::shared_ptr<Group>>& stopped) {
    removeWhere(
        [&](const Record& r) {
          return r.key == &v && r.property == property && !r.keyed() && r.group != group;
        },
        stopped);
  }

  void removeAll(View& v) {
    std::vector<std::shared_ptr<Group>> stopped;
    removeWhere([&](const Record& r) { return r.key == &v; }, stopped);
    finish(stopped);
  }

  void removeKeyed(View& v, const std::string& key, std::vector<std::shared_ptr<Group>>& stopped) {
    std::string name = recordName(key);
    removeWhere([&](const Record& r) { return r.key == &v && r.name == name; }, stopped);
  }

  // A dying view's animations end now; their completions run on the next turn of the loop,
  // away from the destructor.
  void viewDestroyed(const View* v) {
    std::vector<std::shared_ptr<Group>> done;
    auto it = std::stable_partition(records.begin(), records.end(),
                                    [&](auto& r) { return !(r->key == v && r->view.expired()); });
    for (auto r = it; r != records.end(); ++r) retire(**r, false, done);
    records.erase(it, records.end());
    schedule();
    for (auto& g : done)
      if (g->completion)
        dispatch::main().async(
            [completion = std::move(g->completion), finished = g->finished] { completion(finished); });
  }

  template <class Pred>
  void removeWhere(Pred pred, std::vector<std::shared_ptr<Group>>& stopped) {
    auto it =
        std::stable_partition(records.begin(), records.end(), [&](auto& r) { return !matches(*r, pred); });
    std::vector<std::shared_ptr<Record>> gone(std::make_move_iterator(it),
                                              std::make_move_iterator(records.end()));
    records.erase(it, records.end());
    for (auto& r : gone) retire(*r, false, stopped);
  }

  template <class Pred>
  bool matches(const Record& r, Pred& pred) const {
    // A dead view's address may be reused by a new one: only live records match by address.
    return !r.view.expired() && pred(r);
  }

  // Takes a record off its view; its group is done when this was the last one.
  void retire(Record& r, bool finished, std::vector<std::shared_ptr<Group>>& done) {
    if (auto v = r.view.lock()) {
      --v->animationCount_;
      v->setNeedsDisplay();
      v->damageGeometry();
    }
    if (r.ended) return;  // its end was reported already
    r.ended = true;
    Group& g = *r.group;
    if (!finished) g.finished = false;
    if (--g.pending == 0) done.push_back(r.group);
  }

  void finish(std::vector<std::shared_ptr<Group>>& done) {
    schedule();
    // Completions may start or remove animations: they run after the records are settled.
    for (auto& g : done)
      if (g->completion) {
        auto completion = std::move(g->completion);
        completion(g->finished);
      }
    done.clear();
  }

  AnimationValue shown(const View& v, AnimatableProperty property, const AnimationValue& model) const {
    AnimationValue value = shownOne(v, property, model);
    if (property != AnimatableProperty::Transform || v.animationCount_ == 0) return value;
    // Keyed turns and swells sit on top of the transform, applied first, about the centre.
    double angle = shownOne(v, AnimatableProperty::RotationZ, animationValue(0.0))[0];
    double scale = shownOne(v, AnimatableProperty::Scale, animationValue(1.0))[0];
    if (angle == 0 && scale == 1) return value;
    AffineTransform base{value[0], value[1], value[2], value[3], value[4], value[5]};
    return animationValue(
        AffineTransform::rotation(angle).concat(AffineTransform::scale(scale, scale)).concat(base));
  }

  AnimationValue shownOne(const View& v, AnimatableProperty property, const AnimationValue& model) const {
    if (v.animationCount_ == 0) return model;
    double t = now();
    const Record* block = nullptr;
    const Record* firstBlock = nullptr;
    const Record* keyed = nullptr;
    for (auto& r : records) {
      if (r->key != &v || r->property != property || r->view.expired()) continue;
      if (r->keyed()) {
        if (t >= r->begin && (!r->isOver(t) || r->fillsForwards)) keyed = r.get();
      } else {
        if (!firstBlock) firstBlock = r.get();
        if (t >= r->begin) block = r.get();
      }
    }
    if (keyed) return keyed->sample(t);
    if (block) return block->isOver(t) ? model : block->sample(t);
    if (firstBlock) return firstBlock->sample(t);
    return model;
  }

  bool finiteUnderWay() const {
    return std::any_of(records.begin(), records.end(),
                       [](auto& r) { return !r->ended && !r->view.expired() && !std::isinf(r->end()); });
  }

  bool blocksTouches(const View& v) const {
    if (v.animationCount_ == 0) return false;
    double t = now();
    return std::any_of(records.begin(), records.end(), [&](auto& r) {
      return r->key == &v && !r->keyed() && !r->allowsInteraction && !r->isOver(t) && !r->view.expired();
    });
  }

  // One pass: ends what is over, drops what lost its view, asks for a redraw of what moves.
  void tick() {
    double t = now();
    std::vector<std::shared_ptr<Group>> done;
    std::vector<std::shared_ptr<Record>> keep;
    keep.reserve(records.size());
    for (auto& r : records) {
      if (r->view.expired()) {
        retire(*r, false, done);
      } else if (!r->ended && r->isOver(t)) {
        if (r->keyed() && r->fillsForwards) {
          r->ended = true;
          if (--r->group->pending == 0) done.push_back(r->group);
          keep.push_back(r);
        } else {
          retire(*r, true, done);
        }
      } else {
        keep.push_back(r);
        if (!r->ended)
          if (auto v = r->view.lock()) {
            v->damageGeometry();  // its old and new place on screen
          }
      }
    }
    records.swap(keep);
    finish(done);
  }

  void schedule() {
    double next = std::numeric_limits<double>::infinity();
    bool moving = false;
    for (auto& r : records)
      if (!r->ended) {
        moving = true;
        next = std::min(next, r->end());
      }
    if (!moving) {
      link.reset();
      if (endTimer) endTimer->invalidate(), endTimer.reset();
      endDate = std::numeric_limits<double>::infinity();
      return;
    }
    if (link && !link->isValid()) link.reset();  // the loop may have dropped its timer
    if (endTimer && !endTimer->isValid()) endTimer.reset();
    if (!link) link = std::make_unique<DisplayLink>([](double) { Animator::shared().tick(); });
    if (next == endDate && endTimer) return;
    if (endTimer) endTimer->invalidate(), endTimer.reset();
    endDate = next;
    if (std::isinf(next)) return;
    endTimer = foundation::Timer::scheduledTimerWithTimeInterval(
        std::max(0.0, next - now()), false, [](foundation::Timer&) { Animator::shared().tickAtEnd(); },
        foundation::RunLoopMode::Common);
  }

  void tickAtEnd() {
    endTimer.reset();
    endDate = std::numeric_limits<double>::infinity();
    tick();
  }

  std::vector<std::shared_ptr<Record>> records;

 private:
  std::unique_ptr<DisplayLink> link;
  std::shared_ptr<foundation::Timer> endTimer;
  double endDate = std::numeric_limits<double>::infinity();
};

// Block animations -------------------------------------------------------------------------

namespace {

bool runsAtOnce(double duration, double delay) {
  Animator& a = Animator::shared();
  return !a.enabled || a.withoutAnimation > 0 || (duration <= 0 && delay <= 0);
}

void animateWithTiming(double duration, double delay, uint32_t options, const AnimationTiming& timing,
                       const std::function<void()>& changes, AnimationCompletion completion) {
  Animator& a = Animator::shared();
  if (runsAtOnce(duration, delay)) {
    a.runUnanimated(changes);
    if (completion) completion(true);
    return;
  }
  double begin = now() + std::max(0.0, delay);
  auto group = std::make_shared<Group>();
  group->completion = std::move(completion);
  ++group->pending;  // held while starting, so a superseded sibling can not end the group early
  a.start(a.capture(changes, options), begin, std::max(0.0, duration), timing, options, group);
  std::vector<std::shared_ptr<Group>> done;
  if (--group->pending == 0) done.push_back(group);
  a.finish(done);
}

AnimationCurve curveOf(uint32_t options) {
  switch ((options >> 16) & 0xF) {
    case 1: return AnimationCurve::EaseIn;
    case 2: return AnimationCurve::EaseOut;
    case 3: return AnimationCurve::Linear;
    default: return AnimationCurve::EaseInOut;
  }
}

}  // namespace

void animate(double duration, double delay, uint32_t options, const std::function<void()>& changes,
             AnimationCompletion completion) {
  animateWithTiming(duration, delay, options, AnimationTiming::curve(curveOf(options)), changes,
                    std::move(completion));
}

void animate(double duration, const std::function<void()>& changes, AnimationCompletion completion) {
  animate(duration, 0, 0, changes, std::move(completion));
}

void animateWithSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                       uint32_t options, const std::function<void()>& changes,
                       AnimationCompletion completion) {
  animateWithTiming(duration, delay, options, AnimationTiming::spring(dampingRatio, initialVelocity), changes,
                    std::move(completion));
}

void animateKeyframes(double duration, double delay, uint32_t options, const std::function<void()>& keyframes,
                      AnimationCompletion completion) {
  Animator& a = Animator::shared();
  if (runsAtOnce(duration, delay)) {
    a.runUnanimated(keyframes);  // each addKeyframe applies its changes in order
    if (completion) completion(true);
    return;
  }
  auto group = std::make_shared<Group>();
  group->completion = std::move(completion);
  ++group->pending;
  a.keyframeContexts.push_back({now() + std::max(0.0, delay), std::max(0.0, duration), options, group});
  struct Pop {
    std::vector<KeyframeContext>& s;
    ~Pop() { s.pop_back(); }
  } pop{a.keyframeContexts};
  // Changes outside any keyframe land unanimated, as they would anywhere else.
  a.runUnanimated(keyframes);
  std::vector<std::shared_ptr<Group>> done;
  if (--group->pending == 0) done.push_back(group);
  a.finish(done);
}

void addKeyframe(double relativeStart, double relativeDuration, const std::function<void()>& changes) {
  Animator& a = Animator::shared();
  if (a.keyframeContexts.empty() || !a.enabled) {
    a.runUnanimated(changes);
    return;
  }
  KeyframeContext k = a.keyframeContexts.back();
  relativeStart = std::clamp(relativeStart, 0.0, 1.0);
  relativeDuration = std::clamp(relativeDuration, 0.0, 1.0 - relativeStart);
  // Slices move linearly: the whole keyframe run is one motion, not a row of eased ones.
  uint32_t options = (k.options & ~(0xFu << 16)) | AnimationOptionCurveLinear;
  --a.withoutAnimation;  // keyframes run inside the unanimated outer block
  struct Inc {
    int& n;
    ~Inc() { ++n; }
  } inc{a.withoutAnimation};
  a.start(a.capture(changes, options), k.begin + relativeStart * k.duration, relativeDuration * k.duration,
          AnimationTiming::curve(AnimationCurve::Linear), options, k.group);
}

// Switching off ------------------------------------------------------------------------------

void performWithoutAnimation(const std::function<void()>& changes) {
  Animator::shared().runUnanimated(changes);
}

void setAnimationsEnabled(bool enabled) { Animator::shared().enabled = enabled; }

AnimationsDisabledScope::AnimationsDisabledScope() : previous_(areAnimationsEnabled()) {
  setAnimationsEnabled(false);
}

AnimationsDisabledScope::~AnimationsDisabledScope() { setAnimationsEnabled(previous_); }

bool areAnimationsEnabled() { return Animator::shared().enabled; }

bool finiteAnimationsUnderWay() { return Animator::shared().finiteUnderWay(); }

// Keyed animations ---------------------------------------------------------------------------

void addAnimation(View& view, const std::string& key, KeyframeAnimation animation) {
  Animator& a = Animator::shared();
  std::vector<std::shared_ptr<Group>> stopped;
  a.removeKeyed(view, key, stopped);
  auto group = std::make_shared<Group>();
  group->completion = std::move(animation.didStop);
  auto weak = view.weak_from_this();
  if (animation.values.size() < 2 || weak.expired() || !a.enabled) {
    // Nothing to move (or motion switched off): it is over as soon as it starts.
    stopped.push_back(group);
    a.finish(stopped);
    return;
  }
  auto r = std::make_shared<Record>();
  r->view = weak;
  r->key = &view;
  r->property = animation.property;
  r->values = std::move(animation.values);
  r->keyTimes = std::move(animation.keyTimes);
  r->begin = now() + std::max(0.0, animation.delay);
  r->duration = std::max(0.0, animation.duration);
  r->timing = animation.timingFunction ? AnimationTiming::bezier(*animation.timingFunction)
                                        : AnimationTiming::curve(animation.curve);
  r->repeatCount = std::max(0.0, animation.repeatCount);
  r->autoreverses = animation.autoreverses;
  r->fillsForwards = animation.fillsForwards;
  r->allowsInteraction = true;
  r->name = recordName(key);
  r->group = group;
  group->pending = 1;
  a.add(std::move(r));
  a.finish(stopped);
}

void removeAnimation(View& view, const std::string& key) {
  Animator& a = Animator::shared();
  std::vector<std::shared_ptr<Group>> stopped;
  a.removeKeyed(view, key, stopped);
  a.finish(stopped);
}

bool hasAnimation(const View& view, const std::string& key) {
  auto& records = Animator::shared().records;
  std::string name = recordName(key);
  return std::any_of(records.begin(), records.end(),
                     [&](auto& r) { return r->key == &view && r->name == name && !r->view.expired(); });
}

// View hooks ----------------------------------------------------------------------------------

namespace detail {

void willChangeAnimatable(View& view, AnimatableProperty property) {
  if (openCaptures > 0) Animator::shared().willChange(view, property);
}

AnimationValue presentationValue(const View& view, AnimatableProperty property, const AnimationValue& model) {
  return Animator::shared().shown(view, property, model);
}

bool blocksTouchesWhileAnimating(const View& view) { return Animator::shared().blocksTouches(view); }

void removeAllAnimations(View& view) { Animator::shared().removeAll(view); }

void viewDestroyed(const View* view) { Animator::shared().viewDestroyed(view); }

}  // namespace detail

}  // namespace ui
