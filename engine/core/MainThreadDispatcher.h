#pragma once
#include <functional>
namespace engine {
class MainThreadDispatcher { public: static void post(std::function<void()>); static void drain(); static void clear(); };
}
