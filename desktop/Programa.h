#pragma once

// Which of the three programs runs the shared desktop pieces, for the few
// places where they differ.
enum class Programa { Retaguarda, PontoDeVenda, GerenciadorDeBombas };
