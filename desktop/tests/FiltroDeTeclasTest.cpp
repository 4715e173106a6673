#include "CaixaMensagemRoteirizada.h"
#include "FiltroDeTeclas.h"

#include <gtest/gtest.h>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de numeros"), QStringLiteral("Atencao"),
                      vbOKOnly, vbExclamation};
const Caixa soNumerosNoPDV{QStringLiteral("Aqui so e permitido a digitacao de Números"), QStringLiteral("Atencao"),
                           vbOKOnly, vbExclamation};
const Caixa proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                     vbExclamation};

struct Caso {
    int tecla;
    const char* controle;
    bool lista;
    int entregue;
    const Caixa* aviso;
};

template <size_t N>
void verificar(const Caso (&casos)[N], Programa programa)
{
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.controle) + " " + std::to_string(caso.tecla));
        teste::CaixaMensagemRoteirizada caixas;
        if (caso.aviso)
            caixas.esperar(*caso.aviso, vbOK);
        EXPECT_EQ(FiltroDeTeclas::filtrar(caso.tecla, QLatin1String(caso.controle), caso.lista, programa),
                  caso.entregue);
    }
}

// By the first two letters of the control's name, in any case.
TEST(FiltroDeTeclas, PeloPrefixoDoControle)
{
    const Caso casos[] = {
        {'.', "Vl_Preco", false, ',', nullptr},
        {'.', "tx_Desconto", false, ',', nullptr},
        {'.', "No_ContadorAutomacaoBombas", false, 0, &soNumeros},
        {'a', "Vl_Preco", false, 0, &soNumeros},
        {'-', "No_ContadorAutomacaoBombas", false, '-', nullptr},
        {',', "No_ContadorAutomacaoBombas", false, ',', nullptr},
        {'?', "Dt_Inicio", false, '?', nullptr},
        {'7', "Dt_Inicio", false, '7', nullptr},
        {'/', "Dt_Inicio", false, 0, nullptr},
        {'a', "No_PortaAutomacao", true, 'A', nullptr},
        {'a', "Qt_AbastecimentosPerdidos", false, 'A', nullptr},
        {0xE7, "Nm_Cliente", false, 0xC7, nullptr},
        {'"', "Qt_AbastecimentosPerdidos", false, 0, &proibido},
        {'%', "Nm_Cliente", false, 0, &proibido},
        {'\'', "Nm_Cliente", false, 0, &proibido},
        {'_', "Nm_Cliente", false, 0, &proibido},
        {8, "No_ContadorAutomacaoBombas", false, 8, nullptr},
        {3, "Vl_Preco", false, 3, nullptr},
        {22, "Nm_Cliente", false, 22, nullptr},
        {24, "Dt_Inicio", false, 24, nullptr},
    };
    verificar(casos, Programa::GerenciadorDeBombas);
}

// The point of sale words the digits-only refusal its own way; the other
// rules are the same.
TEST(FiltroDeTeclas, PontoDeVendaComSeuAviso)
{
    const Caso casos[] = {
        {'a', "Vl_Preco", false, 0, &soNumerosNoPDV},
        {'.', "No_Cupom", false, 0, &soNumerosNoPDV},
        {'.', "Nm_ArquivoFrameLateral", false, '.', nullptr},
        {'_', "Nm_ArquivoFrameLateral", false, 0, &proibido},
        {'c', "Nm_ArquivoFrameLateral", false, 'C', nullptr},
    };
    verificar(casos, Programa::PontoDeVenda);
}

}  // namespace
