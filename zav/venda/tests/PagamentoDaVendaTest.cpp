#include "PagamentoNoBanco.h"

#include "BORecebimento.h"
#include "MaskEdBox.h"
#include "VORecebimento.h"

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class PagamentoDaVendaTest : public PagamentoNoBanco {};

const Caixa AnotarPromissoria(int32_t numero)
{
    return {QStringLiteral("Anote o Número: %1 NO PROMISSORIA").arg(numero), QStringLiteral("Anotar Número no recebimento"),
            vbOKOnly, vbInformation};
}

TEST_F(PagamentoDaVendaTest, DoisRecebimentosGravamSuasLinhasEConcluemAVenda)
{
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("60,00")));
    EXPECT_EQ(tela->AndamentoCupom(), 2);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(controle<QLineEdit>("Vl_PagoCupom").text(), QStringLiteral("60,00"));
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), QStringLiteral("-40,00"));
    EXPECT_TRUE(controle<QWidget>("cmdReceberVenda").isEnabled());
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QString());
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text(), QStringLiteral("  /  /  "));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);

    const int32_t proximo = lerDoBanco(QStringLiteral("SELECT MAX(No_Recebimento) FROM Recebimento")).paraLong() + 1;
    caixas.esperar(AnotarPromissoria(proximo), vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("PROMISSORIA"));
    controle<QLineEdit>("Nm_IdDocumentoRec").setText(QStringLiteral("  1234 "));
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("40,00"));
    ASSERT_TRUE(tela->ReceberVenda());
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Nm_IdDocumentoRec FROM Recebimento WHERE No_Recebimento = %1").arg(proximo))
                  .paraString(),
              QStringLiteral("1234"));
    EXPECT_EQ(recebimentos(), 2);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

TEST_F(PagamentoDaVendaTest, DinheiroAcimaDoTotalGravaOTrocoNegativo)
{
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("120,00")));
    EXPECT_TRUE(concluido());
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Vl_Recebimento FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                        "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND "
                                        "R.Vl_Recebimento < 0")
                             .arg(cupom))
                  .paraCurrency(),
              Currency::deInteiro(-20));
    EXPECT_EQ(ecf.estado().cupom.troco(), 2000);
}

// The type's value rules against the whole net total of 100,00, after an
// earlier cash receipt where one is given.
struct RegraDeValor {
    const char* caso;
    int anterior;
    const char* tipo;
    const char* valor;
    const char* recusa;  // null when the receipt is taken
};

class RegrasDeValorTest : public PagamentoNoBanco, public ::testing::WithParamInterface<RegraDeValor> {};

TEST_P(RegrasDeValorTest, RecusaSemGravarNada)
{
    const RegraDeValor& c = GetParam();
    abrirVenda({100});
    if (c.anterior) {
        ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QString::number(c.anterior)));
    }
    const int antes = recebimentos();
    const size_t linhas = ecf.estado().cupom.pagamentos.size();
    const int andamento = tela->AndamentoCupom();
    if (c.recusa)
        caixas.esperar({QString::fromUtf8(c.recusa), QStringLiteral("Valor de recebimento inválido"), vbOKOnly,
                        vbExclamation},
                       vbOK);
    const bool recebido = receber(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor));
    EXPECT_EQ(recebido, c.recusa == nullptr);
    if (c.recusa) {
        EXPECT_EQ(recebimentos(), antes);
        EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), linhas);
        EXPECT_EQ(tela->AndamentoCupom(), andamento);
        EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QString::fromUtf8(c.valor));
    } else {
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento R INNER JOIN TipoRecebimento T ON "
                                            "T.Cd_TipoRecebimento = R.Cd_TipoRecebimento WHERE T.Nm_TipoRecebimento = "
                                            "'%1' AND R.Vl_Recebimento = %2")
                                 .arg(QString::fromUtf8(c.tipo),
                                      QString::fromUtf8(c.valor).replace(QLatin1Char(','), QLatin1Char('.'))))
                      .paraLong(),
                  1);
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
}

const char* const SemTroco = "Valor de recebimento inválido, não é permitido troco para pagamento através de CARTA FRETE.";
const char* const MesmoValor =
    "Valor de recebimento inválido, é obrigatório que recebimentos em VALE seja igual ao valor da compra.";

INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasDeValorTest,
    ::testing::Values(RegraDeValor{"SemTrocoNoTotal", 0, "CARTA FRETE", "100,00", nullptr},
                      RegraDeValor{"SemTrocoUmCentavoAcima", 0, "CARTA FRETE", "100,01", SemTroco},
                      RegraDeValor{"SemTrocoComparaComOTotal", 60, "CARTA FRETE", "60,00", nullptr},
                      RegraDeValor{"MesmoValorAbaixoNaMargem", 0, "VALE", "99,95", nullptr},
                      RegraDeValor{"MesmoValorAcimaNaMargem", 0, "VALE", "100,05", nullptr},
                      RegraDeValor{"MesmoValorAbaixoDaMargem", 0, "VALE", "99,94", MesmoValor},
                      RegraDeValor{"MesmoValorAcimaDaMargem", 0, "VALE", "100,06", MesmoValor},
                      RegraDeValor{"MesmoValorContraOTotal", 60, "VALE", "40,00", MesmoValor}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(PagamentoDaVendaTest, SemTipoOuSemValorNadaSeGrava)
{
    abrirVenda({100});
    const Caixa semTipo{QStringLiteral("Escolha a forma de pagamento."), QStringLiteral("ZAV"), vbOKOnly, vbInformation};
    const Caixa valorInvalido{QStringLiteral("Valor inválido para recebimento."), QStringLiteral("Valor inválido"),
                              vbOKOnly, vbExclamation};
    caixas.esperar(semTipo, vbOK);
    controle<ComboBox>("Cd_TipoRecebimento").setListIndex(-1);
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("10"));
    EXPECT_FALSE(tela->ReceberVenda());
    for (const char* valor : {"", "0", "-5", "abc"}) {
        caixas.esperar(valorInvalido, vbOK);
        EXPECT_FALSE(receber(QStringLiteral("DINHEIRO"), QString::fromUtf8(valor))) << valor;
    }
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_TRUE(ecf.estado().cupom.pagamentos.empty());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Events let run while the receipt's transaction is open do not start a
// second receipt inside it.
TEST_F(PagamentoDaVendaTest, RecebimentoPedidoDuranteOutroEhIgnorado)
{
    abrirVenda({100});
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("DINHEIRO"));
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("30"));
    int aninhados = 0;
    relogio.aoCeder = [&] {
        if (aninhados++ == 0) {
            EXPECT_FALSE(tela->ReceberVenda());
        }
    };
    ASSERT_TRUE(tela->ReceberVenda());
    relogio.aoCeder = nullptr;
    EXPECT_GT(aninhados, 0);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);
}

}  // namespace
