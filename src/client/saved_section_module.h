#pragma once
// SavedSectionModule: the common ground of the modules whose own behaviour is still to come. It
// keeps the save section it was handed under its key and gives it back unchanged, so that a save
// made in the meantime keeps what the player had. Init calls back at once.

#include <string>

#include "client/base_module.h"

namespace GameClient {

class SavedSectionModule : public BaseModule {
 public:
  // An empty key: a module that saves nothing.
  explicit SavedSectionModule(std::string key) : key_(std::move(key)) {}

  // Keeps a copy of json[key] when that is an object.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return key_; }
  // The kept section; null when none was handed in (the key is then left out of the save).
  JObjectPtr ToJsonValue() const override { return section_; }

 private:
  std::string key_;
  JObjectPtr section_;
};

}  // namespace GameClient
