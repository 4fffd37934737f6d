/*
 * Sends one compressed JSON request to the game service and turns whatever comes back into a
 * single ApiAnswer. Send builds the body, puts the request on a shared list that owns it, and
 * starts it. When it ends, its callback reads the answer, takes the request off the list and only
 * then runs the caller's completion. InFlight and CancelAll work on that same list.
 */
#include "services/vantor/vantor_request.h"

#include <cctype>
#include <list>
#include <memory>

#include "engine/log.h"
#include "engine/safe_invoke.h"
#include "engine/web/web_request.h"
#include "foundation/compression/raw_deflate.h"
#include "foundation/security/bytes.h"
#include "services/service_addresses.h"

namespace TavPlugin::VantorCenter {

using namespace Data::Json;
using GameClient::Services::Service;
using GameClient::Services::ServiceAddresses;

namespace {

// A std::list, because each callback keeps an iterator to its own entry, which stays valid while
// others are added and erased.
std::list<std::unique_ptr<Engine::WebRequest>>& Requests() {
  static std::list<std::unique_ptr<Engine::WebRequest>> requests;
  return requests;
}

ApiAnswer Read(const Engine::WebRequest& done) {
  // The transport error comes first: a failed request may have no body worth parsing.
  if (!done.Error().empty()) return {ApiAnswer::Kind::NetworkError, done.Error(), nullptr};
  JObjectPtr body = JObject::OptParse(done.Text(), nullptr);
  if (!body) return {ApiAnswer::Kind::FormatError, {}, nullptr};
  // An error text wins over "P": {"E":"x","P":1} becomes a ServerError with no ret.
  if (auto error = (*body)["E"]->GetString()) return {ApiAnswer::Kind::ServerError, *error, nullptr};
  return {ApiAnswer::Kind::Reply, {}, (*body)["P"]};
}

void Complete(const VantorRequest::Completion& completion, const ApiAnswer& answer, std::string_view action) {
  try {
    completion(answer);
  } catch (...) {
    Engine::Log::Error("[VantorCenter] the answer to {} threw: {}", action,
                       Engine::ExceptionText(std::current_exception()));
  }
}

}  // namespace

std::string VantorRequest::PathOf(std::string_view action) {
  std::string path = "/api/";
  // "Order.GetList" becomes "/api/order/getlist". The cast to unsigned char is needed because
  // tolower is undefined for negative values.
  for (char c : action)
    path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

void VantorRequest::Send(std::string_view action, const JObjectPtr& p, double timeoutSeconds,
                         Completion completion) {
  const auto& address = ServiceAddresses::Of(Service::GameService);
  if (!address.Usable()) {
    Complete(completion, {ApiAnswer::Kind::NetworkError, address.problem, nullptr}, action);
    return;
  }
  auto body = MakeToken<JObject>();
  // A null p is sent as {"P":{}}.
  body->Set("P", p ? JTokenPtr(p) : JTokenPtr(MakeToken<JObject>()));
  std::string text = body->ToString();
  Security::Bytes compressed = Compression::RawDeflate::Deflate(Security::AsBytes(text));

  auto request =
      Engine::WebRequest::Post(address.base + PathOf(action), std::move(compressed), "application/json");
  request->SetRequestHeader("Content-Encoding", "deflate");
  request->SetTimeout(timeoutSeconds);
  auto& requests = Requests();
  auto slot = requests.insert(requests.end(), std::move(request));
  (*slot)->OnComplete(
      [slot, completion = std::move(completion), name = std::string(action)](Engine::WebRequest& done) {
        ApiAnswer answer = Read(done);
        // Off the list first: a completion that sends again must see this one gone.
        std::unique_ptr<Engine::WebRequest> keep = std::move(*slot);
        // This callback belongs to the request, so keep has to hold it until the completion has
        // returned.
        Requests().erase(slot);
        Complete(completion, answer, name);
      });
  (*slot)->Send();
}

std::size_t VantorRequest::InFlight() {
  return Requests().size();
}

void VantorRequest::CancelAll() {
  Requests().clear();
}

}  // namespace TavPlugin::VantorCenter
