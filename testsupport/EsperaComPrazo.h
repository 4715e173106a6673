#pragma once

#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace teste {

// Polls the condition until it holds or the deadline (ms, real time) passes;
// whether it held. For waits on other processes, never a fixed sleep.
bool esperarAte(const std::function<bool()>& condicao, int prazoMs);

// The same, as an assertion whose failure names the event waited for and
// the bound it was given: ASSERT_TRUE(esperarPor("the login", ..., prazo::Janela)).
::testing::AssertionResult esperarPor(const std::string& evento, const std::function<bool()>& condicao,
                                      int prazoMs);

}  // namespace teste
