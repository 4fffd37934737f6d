#pragma once
// What the RPC peer does, as a script (POST /_control/script, or --script FILE):
//
//   {"actions": {"Room.Join": [entry, ...] or entry, ...},
//    "aes": {"key": "...", "iv": "..."},     frames in and out are the AES text of the JSON
//    "pong": false}                          the client's pings go unanswered (silence)
//
// Each request for an action takes the next entry; the last one repeats. An action without
// entries is answered with its own parameters. An entry's members combine:
//   "reply": json      the answer's "P"
//   "error": "text"    the answer's "E"
//   "extra": {...}     the answer's "EX"
//   "delayMs": n       answer that much later (other frames go on meanwhile)
//   "never": true      no answer
//   "duplicate": true  the answer is sent twice
//   "unknownId": true  the answer carries an id the client never used
//   "kill": "reason"   a "Kill" frame instead of an answer
//   "drop": true       the TCP connection is cut, no close frame, no answer

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"

namespace TestServers {

struct AesSetting {
  std::string key;
  std::string iv;
};

class PeerScript {
 public:
  // Replaces the whole script. False, with nothing changed, when the text is no such object.
  bool Load(std::string_view text, std::string& error);

  // The next entry for the action; an empty object when none is scripted.
  TavPlugin::Data::Json::JObjectPtr Next(const std::string& action);
  const std::optional<AesSetting>& Aes() const { return aes_; }
  bool AnswersPings() const { return pong_; }

 private:
  struct Queue {
    std::vector<TavPlugin::Data::Json::JObjectPtr> entries;
    std::size_t next = 0;
  };
  std::map<std::string, Queue> queues_;
  std::optional<AesSetting> aes_;
  bool pong_ = true;
};

}  // namespace TestServers
