#include "BOEmpresaUsuaria.h"
#include "BONotaSaida.h"
#include "BOSistema.h"
#include "BPFaturamento.h"
#include "Connection.h"
#include "ConferenciaDosImpressos.h"
#include "Data.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "PrazosDeEspera.h"
#include "RLNotaSaidaPreImpressa.h"
#include "RelogioFalso.h"
#include "SuperficieDeTeste.h"
#include "TextoDoPdf.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString Rotulo = QStringLiteral("NotaDoFaturamentoDaDemonstracao");

// The station with the office's demonstration rows, its company issuing
// invoices at billing ("Gerar nota fiscal automática no faturamento"), as a
// station manager turns it on; the credit customer asks for his on the bill.
class NotaDoFaturamentoDaDemonstracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar(EstacaoDemo::Movimento::DoEscritorio);
        estacao.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_ImpNfFechamento = 1 WHERE Cd_PessoaUsuaria = %1")
                             .arg(EstacaoDemo::Empresa));
        // The folder's settings, the printers' fonts among them, as Varnelo reads them.
        sistema.Consultar();
        estacao.banco().apontar(sistema.ObVO());
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
        sistema.setObBOEmpresaUsuaria(empresa);
        sistema.AbrirConexao(Rotulo);
        empresa->Consultar();
    }

    RelogioFalso relogio{Data::civil(QDate(2027, 5, 10), QTime(9, 0))};
    teste::EstacaoDaEstrada estacao;
    BOSistema sistema;
    std::shared_ptr<BOEmpresaUsuaria> empresa = std::make_shared<BOEmpresaUsuaria>();
};

// The credit customer's two coupons billed into one receivable take an
// invoice of coupons, one line of their lubricant: its operation's CFOP and
// its item's are the
// lubricant's nature's for the state, 5929, as stored and as its sheet
// prints them, the sheet agreeing with its rows.
TEST_F(NotaDoFaturamentoDaDemonstracao, CuponsACreditoNoCfopDaNotaDeCupons)
{
    const QList<Variant> cupons =
        estacao
            .linhas(QStringLiteral("SELECT Dt_Fechamento, Dt_Vencimento, SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE "
                                   "Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2 GROUP BY Dt_Fechamento, Dt_Vencimento")
                        .arg(EstacaoDemo::Empresa)
                        .arg(EstacaoDemo::ClienteACredito))
            .value(0);
    ASSERT_EQ(cupons.size(), 3);
    BPFaturamento faturamento;
    faturamento.setObBOSistema(&sistema);
    const int32_t conta =
        faturamento.Faturar(EstacaoDemo::ClienteACredito, cupons.at(0).paraData(), cupons.at(1).paraData(),
                            Tp_ImpNfEnumNaFatura, EstacaoDemo::Gerente, cupons.at(2).paraCurrency());
    ASSERT_NE(conta, 0);
    const auto numero = static_cast<int32_t>(
        estacao.ler(QStringLiteral("SELECT No_Nota FROM NotaSaida WHERE Cd_ContaAReceber = %1").arg(conta)).paraLong());
    ASSERT_NE(numero, 0);
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Cd_Cfop FROM NotaSaida WHERE No_Nota = %1").arg(numero)),
              QStringList{QStringLiteral("5929")});
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Cd_CfopItem FROM ItemNotaSaida WHERE No_Nota = %1").arg(numero)),
              QStringList{QStringLiteral("5929")});

    teste::SuperficieDeTeste fila{{QStringLiteral("FILA")}};
    BONotaSaida nota;
    nota.setObBOSistema(&sistema);
    nota.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    nota.ObVO().setCd_TipoNF(EstacaoDemo::TipoNFDeVenda);
    nota.ObVO().No_Nota = numero;
    nota.Consultar(false);
    sistema.FecharConexao(Rotulo);
    RLNotaSaidaPreImpressa impressora;
    impressora.setObBOSistema(&sistema);
    EXPECT_TRUE(impressora.ImprimirNotaDestinadaCliente(nota));
    const QStringList folhas = fila.superficie.arquivos(QStringLiteral("FILA"));
    ASSERT_EQ(folhas.size(), 1);
    // The sheet kept where asked, to be looked at.
    if (!qEnvironmentVariableIsEmpty("VEXO_GUARDAR_NOTA"))
        QFile::copy(folhas.at(0), qEnvironmentVariable("VEXO_GUARDAR_NOTA"));
    const QString impressa = teste::textoDoPdf(folhas.at(0), teste::prazo::Arquivo);
    EXPECT_TRUE(impressa.contains(QStringLiteral("5929"))) << impressa.toStdString();
    EXPECT_FALSE(impressa.contains(QStringLiteral("---"))) << impressa.toStdString();
    EXPECT_EQ(teste::divergenciasDosImpressos(estacao, {{teste::DocumentoImpresso::Tipo::Nota, folhas.at(0)}}, {numero},
                                              {})
                  .join(u'\n')
                  .toStdString(),
              "");
}

}  // namespace
