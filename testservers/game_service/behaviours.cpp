#include "behaviours.h"

#include <cctype>

namespace TestServers {

using namespace TavPlugin::Data::Json;

std::string Behaviours::PathOf(std::string_view key) {
  if (!key.empty() && key.front() == '/') return std::string(key);
  std::string path = "/api/";
  for (char c : key)
    path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

bool Behaviours::Load(std::string_view scriptText, std::string& error) {
  JObjectPtr script;
  try {
    script = JObject::Parse(scriptText);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (!script) {
    error = "the script is no JSON object";
    return false;
  }
  std::map<std::string, Queue> queues;
  for (const auto& [key, value] : script->Members()) {
    Queue queue;
    if (auto one = value->GetObject()) {
      queue.entries.push_back(one);
    } else if (auto many = value->GetArray()) {
      for (int i = 0; i < many->Count(); ++i) {
        auto entry = (*many)[i]->GetObject();
        if (!entry) {
          error = "entry " + std::to_string(i) + " of \"" + key + "\" is no object";
          return false;
        }
        queue.entries.push_back(entry);
      }
    } else {
      error = "\"" + key + "\" holds neither an entry nor an array of entries";
      return false;
    }
    if (!queue.entries.empty()) queues[PathOf(key)] = std::move(queue);
  }
  std::lock_guard lock(mutex_);
  queues_ = std::move(queues);
  return true;
}

JObjectPtr Behaviours::Next(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto found = queues_.find(path);
  if (found == queues_.end()) return MakeToken<JObject>();
  Queue& queue = found->second;
  JObjectPtr entry = queue.entries[queue.next];
  if (queue.next + 1 < queue.entries.size()) ++queue.next;
  return entry;
}

}  // namespace TestServers
