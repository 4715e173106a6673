#include "BibliotecaECF.h"

#include "Erro.h"

namespace {
BibliotecaECF* g_instalada = nullptr;
}  // namespace

BibliotecaECF& BibliotecaECF::atual()
{
    if (!g_instalada)
        throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: BemaFi32.dll"));
    return *g_instalada;
}

BibliotecaECF* BibliotecaECF::instalar(BibliotecaECF* biblioteca)
{
    BibliotecaECF* anterior = g_instalada;
    g_instalada = biblioteca;
    return anterior;
}
