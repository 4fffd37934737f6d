#pragma once
// What every way of starting the game shares: the component classes that templates and scenes
// may name, and the client with its fifteen modules on a running engine.
#include <exception>
#include <functional>

namespace GameClient {
class Client;
}

namespace App {

// Registers every component class of every library with the engine's registry (idempotent).
void RegisterComponents();

// Makes the scene's timer utility and the client, and starts the client's start-up; onDone
// receives null once the client is ready. Null (logged) when the client cannot be created.
GameClient::Client* StartClient(std::function<void(std::exception_ptr)> onDone);

}  // namespace App
