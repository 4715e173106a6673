#include "TrocaComGerenciador.h"

#include "BOTecban.h"
#include "registroTecBan.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

class CartaoTecBan : public TrocaComGerenciador {
protected:
    void preparar() override
    {
        TrocaComGerenciador::preparar();
        ouvir(tecban);
    }

    BOTecban tecban;
};

// The TecBan road of a card sale: the client makes its own folders, its
// requests carry no test line, the reply is kept as a TecBan row and the
// voucher is linked to the card payment before the confirmation.
TEST_F(CartaoTecBan, VendaSemLinhaDeTesteGuardadaEConfirmada)
{
    EXPECT_FALSE(QDir(driveC + QStringLiteral("/Tef_disc")).exists());
    const int32_t id = receber(15);
    abrirCupom(15);
    registroTecBan r;
    r.setC001_Identificacao(QString::number(id));
    r.setC003_Valor(QStringLiteral("1500"));
    tecban.ObVO().Cd_PessoaUsuaria = 1;
    ASSERT_TRUE(tecban.CRT(driver.get(), r, ProcessarVendaTecBan));
    for (const char* sub : {"/Tef_disc/REQ", "/Tef_disc/RESP"})
        EXPECT_TRUE(QDir(driveC + QLatin1String(sub)).exists()) << sub;
    EXPECT_EQ(r.C009_StatusTransacao(), QStringLiteral("0"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_TipoOperacao AS v FROM TecBan WHERE No_Identificacao = %1").arg(id))
                  .paraString(),
              QStringLiteral("CRT"));
    EXPECT_EQ(linhasTEF(id), 0) << "the TEF table is the other client's";

    concluirCupom(15);
    registroTecBan fase2;
    EXPECT_TRUE(tecban.CRT(driver.get(), fase2, ImprimirVendaTecBan));
    EXPECT_EQ(bobina().count(QStringLiteral("REDECARD VIA 2")), 1);
    const auto pedidos = gerenciador.solicitacoes(G::TecBan);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0], QStringLiteral("000-000 = CRT\r\n001-000 = %1\r\n003-000 = 1500\r\n999-999 = 0\r\n").arg(id));
    EXPECT_TRUE(pedidos[1].startsWith(QStringLiteral("000-000 = CNF\r\n")));
    EXPECT_FALSE(pedidos[1].contains(QStringLiteral("777-777")));
    EXPECT_TRUE(gerenciador.solicitacoes(G::TEF).empty());
}

// With the manager stopped the TecBan warning shows and the request is
// withdrawn; a count already at 2 shows nothing and leaves it.
TEST_F(CartaoTecBan, GerenciadorParadoAvisaAteATerceiraFalha)
{
    GerenciadorCartaoSimulado::Roteiro parado;
    parado.status = GerenciadorCartaoSimulado::Roteiro::Status::Nunca;
    gerenciador.programar(G::TecBan, parado);
    const QString pedido = driveC + QStringLiteral("/Tef_disc/REQ/IntPos.001");
    caixa.esperar({QStringLiteral("Gerenciador Padrao nao está ativo."),
                   QStringLiteral("Gerenciador Tecban padrão inativo"), vbOKOnly, vbExclamation},
                  vbOK);
    registroTecBan r;
    EXPECT_FALSE(tecban.ADM(driver.get(), r));
    EXPECT_FALSE(QFile::exists(pedido));

    int32_t falhas = 2;
    registroTecBan outro;
    EXPECT_FALSE(tecban.ADM(driver.get(), outro, &falhas));
    EXPECT_EQ(falhas, 3);
    EXPECT_TRUE(QFile::exists(pedido));
    EXPECT_TRUE(mensagens.empty());
}

// Without the manager's program there is nothing to start and no wait.
TEST_F(CartaoTecBan, AtivarSemOProgramaNaoEspera)
{
    const QDateTime antes = relogio.agora();
    EXPECT_TRUE(tecban.AtivarTecBan());
    EXPECT_EQ(relogio.agora(), antes);
}

}  // namespace
