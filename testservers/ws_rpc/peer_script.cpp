/*
 * Turns the script's JSON text into one queue of answer entries per action and hands the entries
 * out one call at a time. Load builds the queues and the AES setting in locals before it assigns
 * them, and new queues start at their first entry; Next moves the cursor inside the queue it
 * reads.
 */
#include "peer_script.h"

#include <exception>

namespace TestServers {

namespace Json = TavPlugin::Data::Json;

bool PeerScript::Load(std::string_view text, std::string& error) {
  try {
    Json::JTokenPtr token = Json::JToken::Parse(text);
    Json::JObjectPtr script = token ? token->GetObject() : nullptr;
    if (!script) {
      error = "the script is no JSON object";
      return false;
    }
    std::map<std::string, Queue> queues;
    if (Json::JObjectPtr actions = script->Item("actions")->GetObject()) {
      for (const std::string& action : actions->Keys()) {
        Json::JTokenPtr value = actions->Item(action);
        Queue queue;
        if (Json::JArrayPtr list = value->GetArray()) {
          for (int i = 0; i < list->Count(); ++i)
            queue.entries.push_back(list->Item(i)->AsObject());
        } else {
          queue.entries.push_back(value->AsObject());
        }
        queues[action] = std::move(queue);
      }
    }
    std::optional<AesSetting> aes;
    if (Json::JObjectPtr cipher = script->Item("aes")->GetObject()) {
      aes = AesSetting{cipher->Item("key")->AsString(), cipher->Item("iv")->AsString()};
    }
    queues_ = std::move(queues);
    aes_ = std::move(aes);
    pong_ = script->Item("pong")->OptBool(true);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

Json::JObjectPtr PeerScript::Next(const std::string& action) {
  auto found = queues_.find(action);
  // An action scripted as [] has a queue with no entries, so this test must come before the
  // indexing below.
  if (found == queues_.end() || found->second.entries.empty()) return Json::MakeToken<Json::JObject>();
  Queue& queue = found->second;
  Json::JObjectPtr entry = queue.entries[queue.next];
  // The cursor stops on the last index: with two entries it goes 0, 1, 1.
  if (queue.next + 1 < queue.entries.size()) ++queue.next;
  return entry;
}

}  // namespace TestServers
