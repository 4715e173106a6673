/*
 * Runs single key codes through FiltroDeTeclas::filtrar and checks the code handed back: the same
 * key, a replacement, or 0 for a key that is swallowed. Scripted message boxes stand by for the
 * keys that must also raise a warning.
 */
#include "CaixaMensagemRoteirizada.h"
#include "FiltroDeTeclas.h"

#include <gtest/gtest.h>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de numeros"), QStringLiteral("Atencao"),
                      vbOKOnly, vbExclamation};
const Caixa proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                     vbExclamation};

// One key typed at a control. aviso points to the box the key must raise, or is null when none is
// expected; a key can be swallowed without a box, as '/' is in Dt_Inicio.
struct Caso {
    int tecla;
    const char* controle;
    bool lista;
    int entregue;
    const Caixa* aviso;
};

// By the first two letters of the control's name, in any case; the editing
// keys (Ctrl+A among them) pass in every box, any other control character
// is no digit.
TEST(FiltroDeTeclas, PeloPrefixoDoControle)
{
    // The same key fares differently by prefix: '.' becomes ',' in Vl_ and tx_ but is refused in
    // No_, while 'a' is refused in Vl_ and becomes 'A' in Qt_. With lista true, even a No_ control
    // takes letters. Upper-casing covers accents: 0xE7 (ç) gives 0xC7 (Ç). Codes 1, 3, 22, 24 and
    // 26 are Ctrl+A, C, V, X and Z, and 8 is Backspace; 2 is Ctrl+B, refused as no digit.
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
        {1, "Vl_Preco", false, 1, nullptr},
        {1, "Dt_Inicio", false, 1, nullptr},
        {1, "Nm_Cliente", false, 1, nullptr},
        {26, "No_ContadorAutomacaoBombas", false, 26, nullptr},
        {2, "Vl_Preco", false, 0, &soNumeros},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.controle) + " " + std::to_string(caso.tecla));
        teste::CaixaMensagemRoteirizada caixas;
        if (caso.aviso)
            caixas.esperar(*caso.aviso, vbOK);
        EXPECT_EQ(FiltroDeTeclas::filtrar(caso.tecla, QLatin1String(caso.controle), caso.lista), caso.entregue);
    }
}

}  // namespace

namespace {

// A form with its own wording of the digits-only warning shows it; the rest
// of the rules are the same.
TEST(FiltroDeTeclas, AvisoNaRedacaoDoFormulario)
{
    // Differs from soNumeros only in its last word, so the expected box tells which wording was
    // used.
    const QString aviso = QStringLiteral("Aqui so e permitido a digitacao de Números");
    teste::CaixaMensagemRoteirizada caixas;
    caixas.esperar({aviso, QStringLiteral("Atencao"), vbOKOnly, vbExclamation}, vbOK);
    EXPECT_EQ(FiltroDeTeclas::filtrar('x', QStringLiteral("No_CorFundo"), false, aviso), 0);
    // The custom wording does not make the field digits-only: Nm_ still takes the letter and
    // upper-cases it.
    EXPECT_EQ(FiltroDeTeclas::filtrar('x', QStringLiteral("Nm_Fonte"), false, aviso), 'X');
}

}  // namespace
