#pragma once

#include <functional>

// A register screen's Concluir: what the body raises leaves with the
// application's own errors sourced by their description, the others with
// " -> " + tela + ".Concluir, " added to their source.
void concluirNaTela(const char* tela, const std::function<void()>& corpo);
