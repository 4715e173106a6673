#include "CaixaMensagem.h"
#include "CaixaMensagemRoteirizada.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using teste::CaixaMensagemRoteirizada;

namespace {
// No is the preselected button here, which a later test changes to provoke a mismatch.
const CaixaMensagemRoteirizada::Caixa excluir{QStringLiteral("Confirma exclusão?"), QStringLiteral("Atenção"),
                                              vbYesNo, vbQuestion, vbDefaultButton2};
}

TEST(CaixaMensagem, SemCaixaInstaladaFalhaEmVezDeEsperar)
{
    // Relies on no scripted box being alive at this point.
    const Erro e = teste::erroDe([] {
        CaixaMensagem::atual().mostrar(QStringLiteral("Texto"), QStringLiteral("Título"), vbOKOnly, vbInformation);
    });
    EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
}

TEST(CaixaMensagem, RoteiroRespondeNaOrdemERegistraAsCaixas)
{
    CaixaMensagemRoteirizada caixa;
    caixa.esperar(excluir, vbNo);
    caixa.esperar(excluir, vbYes);
    caixa.esperar({QStringLiteral("Registro excluído."), QStringLiteral("Atenção"), vbOKOnly, vbInformation}, vbOK);

    auto mostrar = [](const CaixaMensagemRoteirizada::Caixa& c) {
        return CaixaMensagem::atual().mostrar(c.texto, c.titulo, c.botoes, c.icone, c.padrao);
    };
    EXPECT_EQ(mostrar(excluir), vbNo);
    EXPECT_EQ(mostrar(excluir), vbYes);
    EXPECT_EQ(CaixaMensagem::atual().mostrar(QStringLiteral("Registro excluído."), QStringLiteral("Atenção"), vbOKOnly,
                                             vbInformation),
              vbOK);
    EXPECT_EQ(caixa.pendentes(), 0u);
    ASSERT_EQ(caixa.mostradas().size(), 3u);
    // The first two boxes are equal, so only the answers above prove the order of the queue.
    EXPECT_EQ(caixa.mostradas().at(1), excluir);
}

TEST(CaixaMensagem, CaixaInesperadaFalhaERespondeRecuando)
{
    struct Caso { BotoesMsgBox botoes; RespostaMsgBox segura; };
    // Each button set is paired with the answer that backs out, or with OK where it is the only
    // button.
    for (const Caso c : {Caso{vbOKOnly, vbOK}, {vbOKCancel, vbCancel}, {vbAbortRetryIgnore, vbAbort},
                         {vbYesNoCancel, vbCancel}, {vbYesNo, vbNo}, {vbRetryCancel, vbCancel}}) {
        // A new script for each case, with nothing queued, makes the box unexpected.
        CaixaMensagemRoteirizada caixa;
        RespostaMsgBox resposta = vbOK;
        EXPECT_NONFATAL_FAILURE(
            resposta = CaixaMensagem::atual().mostrar(QStringLiteral("?"), QString(), c.botoes, vbExclamation),
            "inesperada");
        EXPECT_EQ(resposta, c.segura) << c.botoes;
    }
}

TEST(CaixaMensagem, CaixaDiferenteDaEsperadaFalhaEConsomeAEspera)
{
    CaixaMensagemRoteirizada caixa;
    caixa.esperar(excluir, vbYes);
    // Starts as the queued answer, so the vbNo below can only come from the call.
    RespostaMsgBox resposta = vbYes;
    // Same box but Yes preselected.
    EXPECT_NONFATAL_FAILURE(resposta = CaixaMensagem::atual().mostrar(excluir.texto, excluir.titulo, vbYesNo,
                                                                      vbQuestion, vbDefaultButton1),
                            "diferente da esperada");
    EXPECT_EQ(resposta, vbNo);
    // The mismatch still used up the expectation, so the destructor has nothing left to report.
    EXPECT_EQ(caixa.pendentes(), 0u);
}

TEST(CaixaMensagem, EsperaNaoConsumidaFalhaNoFim)
{
    // The inner braces end the script's life inside the macro, because the failure is raised on
    // destruction.
    EXPECT_NONFATAL_FAILURE(
        {
            CaixaMensagemRoteirizada caixa;
            caixa.esperar(excluir, vbYes);
        },
        "esperada e não mostrada");
}

TEST(CaixaMensagem, RespostaQueNaoEBotaoDaCaixaFalha)
{
    CaixaMensagemRoteirizada caixa;
    // The failure comes while queuing, before a box is shown.
    EXPECT_NONFATAL_FAILURE(caixa.esperar(excluir, vbOK), "não é um botão");
    EXPECT_EQ(CaixaMensagem::atual().mostrar(excluir.texto, excluir.titulo, excluir.botoes, excluir.icone,
                                             excluir.padrao),
              vbOK);  // answered as queued all the same
}

TEST(CaixaMensagem, RoteiroReporACaixaAnteriorAoSair)
{
    CaixaMensagemRoteirizada externa;
    {
        // Scripts nest: the inner one must die first for the outer to become current again.
        CaixaMensagemRoteirizada interna;
        EXPECT_EQ(&CaixaMensagem::atual(), &interna);
    }
    EXPECT_EQ(&CaixaMensagem::atual(), &externa);
}
