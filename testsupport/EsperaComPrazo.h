#pragma once

#include <functional>

namespace teste {

// Polls the condition until it holds or the deadline (ms, real time) passes;
// whether it held. For waits on other processes, never a fixed sleep.
bool esperarAte(const std::function<bool()>& condicao, int prazoMs);

}  // namespace teste
