#pragma once
// The "model class" a REST request names: maps a JSON payload onto one model type without the
// caller (the REST pipeline) knowing the type. A small value, copied freely; any thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include "Foundation/JsonDocument.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/ModelRecordMapping.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

class OVModelClass {
 public:
  using Model = std::shared_ptr<OVApplicationBaseModel>;
  using Models = std::vector<Model>;
  // Nothing, one model, or a list of models.
  using Mapped = std::variant<std::monostate, Model, Models>;

  template <class T>
  static OVModelClass of() {
    static_assert(std::is_base_of_v<OVApplicationBaseModel, T>, "a model class derives from OVApplicationBaseModel");
    static_assert(foundation::DescribedModel<T>, "a model class describes its fields");
    OVModelClass modelClass(typeid(T), &mapAs<T>);
    if constexpr (foundation::RecordModel<T>) {
      if (foundation::ModelRecordMapping<T>::usable()) modelClass.records_ = [] { return std::unique_ptr<Records>(new RecordsAs<T>); };
    }
    return modelClass;
  }

  // The models of a list built as a streaming reader reports its records, one model per record
  // (a rejected one left out), the same models `map` gives from the parsed list.
  class Records {
   public:
    virtual ~Records() = default;
    virtual void begin() = 0;
    // False when the record cannot be read this way: read the text the general way instead.
    virtual bool member(std::string_view key, const foundation::JsonScalar& value) = 0;
    virtual void end() = 0;
    Models models;
  };
  // Nothing when the class's models map only from a parsed document.
  std::unique_ptr<Records> records() const { return records_ ? records_() : nullptr; }

  // An object gives one model (nothing when the model rejects it), an array the models of its
  // objects (other elements and rejected models left out), anything else nothing. `literals` are
  // those of the document `json` belongs to, or null.
  Mapped map(const boost::json::value& json, const foundation::JsonNumberLiterals* literals = nullptr) const {
    return map_(json, literals);
  }

  template <class T>
  bool is() const {
    return *type_ == typeid(T);
  }
  bool operator==(const OVModelClass& other) const { return *type_ == *other.type_; }

  // Typed views of a mapped result: empty when it holds something else.
  template <class T>
  static std::shared_ptr<T> modelOf(const Mapped& mapped) {
    const Model* model = std::get_if<Model>(&mapped);
    return model ? std::dynamic_pointer_cast<T>(*model) : nullptr;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> modelsOf(const Mapped& mapped) {
    std::vector<std::shared_ptr<T>> typed;
    if (const Models* models = std::get_if<Models>(&mapped)) {
      for (const Model& m : *models) {
        if (auto t = std::dynamic_pointer_cast<T>(m)) typed.push_back(std::move(t));
      }
    }
    return typed;
  }

 private:
  using MapFunction = Mapped (*)(const boost::json::value&, const foundation::JsonNumberLiterals*);

  OVModelClass(const std::type_info& type, MapFunction map) : type_(&type), map_(map) {}

  // The bytes of all models' spare blocks (ModelBlock below), counted across their own locks.
  static constexpr std::size_t kAllSpareBytes = 512 * 1024;
  static std::atomic<std::size_t>& allSpareBytes() {
    static std::atomic<std::size_t> bytes{0};
    return bytes;
  }
  static bool reserveSpareBytes(std::size_t bytes) {
    std::size_t now = allSpareBytes().load(std::memory_order_relaxed);
    do {
      if (now + bytes > kAllSpareBytes) return false;
    } while (!allSpareBytes().compare_exchange_weak(now, now + bytes, std::memory_order_relaxed));
    return true;
  }

  // Models made in place, one allocation for many: a list answer holds hundreds, and one
  // allocation each was a fifth of its decoding. The block goes when its last model is let go.
  template <class T>
  class ModelBlock {
   public:
    explicit ModelBlock(std::size_t capacity) : slots_(takeSpare(capacity)), capacity_(capacity) {}
    ~ModelBlock() {
      for (std::size_t i = made_; i > 0; --i) std::destroy_at(at(i - 1));
      giveSpare(std::move(slots_), capacity_);
    }
    ModelBlock(const ModelBlock&) = delete;
    ModelBlock& operator=(const ModelBlock&) = delete;

    std::size_t capacity() const { return capacity_; }
    bool full() const { return made_ == capacity_; }
    T* make() {
      T* made = std::construct_at(at(made_));
      ++made_;
      return made;
    }
    // The latest made goes again (a rejected record), so its place serves the next.
    void unmakeLatest() { std::destroy_at(at(--made_)); }

   private:
    struct Slot {
      alignas(T) unsigned char bytes[sizeof(T)];
    };
    T* at(std::size_t i) { return std::launder(reinterpret_cast<T*>(slots_[i].bytes)); }

    // The places of blocks let go, kept for the next answer of the model: freed whole, a list's
    // blocks gave the heap's top back to the system, and the next list paid for its pages again.
    // Up to kSpareBytes a model and kAllSpareBytes for all models together (each list screen's
    // model kept its own share, which the tour's peak paid for); never destroyed, as blocks may
    // end at exit.
    static constexpr std::size_t kSpareBytes = 256 * 1024;
    struct Spares {
      std::mutex mutex;
      std::vector<std::pair<std::size_t, std::unique_ptr<Slot[]>>> kept;  // guarded by mutex
      std::size_t bytes = 0;                                               // guarded by mutex
    };
    static Spares& spares() {
      static Spares* each = new Spares;
      return *each;
    }
    static std::unique_ptr<Slot[]> takeSpare(std::size_t capacity) {
      {
        Spares& s = spares();
        std::lock_guard lock(s.mutex);
        for (auto it = s.kept.begin(); it != s.kept.end(); ++it) {
          if (it->first != capacity) continue;
          auto slots = std::move(it->second);
          s.kept.erase(it);
          s.bytes -= capacity * sizeof(Slot);
          allSpareBytes().fetch_sub(capacity * sizeof(Slot), std::memory_order_relaxed);
          return slots;
        }
      }
      return std::unique_ptr<Slot[]>(new Slot[capacity]);  // left uninitialised: a place costs nothing until used
    }
    static void giveSpare(std::unique_ptr<Slot[]> slots, std::size_t capacity) {
      Spares& s = spares();
      std::lock_guard lock(s.mutex);
      const std::size_t bytes = capacity * sizeof(Slot);
      if (s.bytes + bytes > kSpareBytes || !reserveSpareBytes(bytes)) return;
      s.bytes += bytes;
      s.kept.emplace_back(capacity, std::move(slots));
    }

    std::unique_ptr<Slot[]> slots_;
    std::size_t capacity_;
    std::size_t made_ = 0;
  };

  template <class T>
  class RecordsAs final : public Records {
   public:
    void begin() override {
      if (!block_ || block_->full()) {
        // Blocks double, so a short list wastes little and a long one takes a few allocations.
        const std::size_t capacity = block_ ? std::min<std::size_t>(block_->capacity() * 2, kLargestBlock) : kFirstBlock;
        block_ = std::make_shared<ModelBlock<T>>(capacity);
      }
      current_ = block_->make();
      mapping_.begin();
    }
    bool member(std::string_view key, const foundation::JsonScalar& value) override {
      return mapping_.member(*current_, key, value);
    }
    void end() override {
      if (foundation::ModelRecordMapping<T>::finish(*current_)) models.push_back(std::shared_ptr<T>(block_, current_));
      else block_->unmakeLatest();
      current_ = nullptr;
    }

   private:
    static constexpr std::size_t kFirstBlock = 8;
    static constexpr std::size_t kLargestBlock = 256;
    std::shared_ptr<ModelBlock<T>> block_;
    T* current_ = nullptr;
    foundation::ModelRecordMapping<T> mapping_;
  };

  template <class T>
  static Model one(const boost::json::object& object, const foundation::JsonNumberLiterals* literals) {
    auto model = std::make_shared<T>();
    if (!foundation::mapJsonObject(object, *model, literals)) return nullptr;
    return model;
  }

  template <class T>
  static Mapped mapAs(const boost::json::value& json, const foundation::JsonNumberLiterals* literals) {
    if (json.is_object()) {
      if (Model model = one<T>(json.get_object(), literals)) return model;
      return std::monostate{};
    }
    if (json.is_array()) {
      Models models;
      models.reserve(json.get_array().size());
      for (const auto& element : json.get_array()) {
        if (!element.is_object()) continue;
        if (Model model = one<T>(element.get_object(), literals)) models.push_back(std::move(model));
      }
      return models;
    }
    return std::monostate{};
  }

  const std::type_info* type_;
  MapFunction map_;
  std::unique_ptr<Records> (*records_)() = nullptr;
};
