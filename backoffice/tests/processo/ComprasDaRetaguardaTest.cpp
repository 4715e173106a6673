#include "CaixaCBC04EmProcesso.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TesteDasComprasDaRetaguarda.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Incluido = QStringLiteral("Registro incluído com sucesso!");

// The office's fuel purchase over the real programs, each a process of its own.
class ComprasDaRetaguarda : public teste::TesteDasComprasDaRetaguarda {
protected:
    ComprasDaRetaguarda()
        : TesteDasComprasDaRetaguarda(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO))
    {
    }

    // The day sold, Varnelo started on the day after, the manager logged
    // in, the supplier registered and his invoice typed, delivered on the
    // sold day (the day after the book's last page), and concluded.
    void comprarNoDiaVendido(teste::CaixaCBC04EmProcesso& caixa, teste::ProgramaEmProcesso& hidrax)
    {
        ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
        prepararEnderecoEBanco();
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        m_fornecedor = cadastrarFornecedor();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(m_fornecedor.isEmpty()) << "the supplier stored";
        ASSERT_NO_FATAL_FAILURE(digitarCompra(m_fornecedor, diaVendido()));
        // Begun as an inclusion, the invoice is one to the person though its sub-editors stored it already.
        ASSERT_EQ(concluirCompra().toStdString(), Incluido.toStdString());
    }
    // The sold day's shifts closed and conferred, its tanks reconciled with
    // the purchase in the fuel's tank, the day verified, its book generated,
    // the day closed and the book printed to that PDF.
    void fecharODiaDaCompra(const QString& pdf)
    {
        for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista})
            ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
        ASSERT_NO_FATAL_FAILURE(conciliarTanquesComEntradas({{TanqueDoCombustivel, LitrosComprados}}));
        ASSERT_NO_FATAL_FAILURE(verificarDia());
        ASSERT_NO_FATAL_FAILURE(gerarLivro());
        ASSERT_NO_FATAL_FAILURE(fecharDia());
        imprimirLivro(pdf);
    }

    QList<Variant> paginaDoCombustivel()
    {
        return estacao
            .linhas(QStringLiteral("SELECT No_NF1, Dt_NF1, No_TanqDes1, Qt_VolumeRec1, Qt_TotVolumeRec, Qt_VolumeDisp, "
                                   "Qt_TotEstAbertura, No_NF2 FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 "
                                   "AND Dt_Lmc = %3")
                        .arg(EstacaoDemo::Empresa)
                        .arg(EstacaoDemo::Combustivel)
                        .arg(DialetoSql::date(Data::civil(diaVendido()))))
            .value(0);
    }

    QString m_fornecedor;
};

// A supplier registered by keys, his invoice of 5.000 l of the first fuel
// typed with its discharge into the fuel's tank and a bill from a bank
// slip's line, and concluded from the toolbar; the day's fuel book, made
// after, holds the receipt in its first slot (number, date, tank, volume)
// with the day's received and available volumes, and its printed page
// shows them; the bill is a pending payable of the supplier; the day's
// books agree, the purchase among them.
TEST_F(ComprasDaRetaguarda, CompraDeCombustivelNoLivroDoDia)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    ASSERT_NO_FATAL_FAILURE(comprarNoDiaVendido(caixa, hidrax));
    EXPECT_NE(estacao.ler(QStringLiteral("SELECT Ic_Concluido FROM NotaEntrada WHERE No_Entrada = %1").arg(entradaDaCompra()))
                  .paraLong(),
              0);
    const QString livro = estacao.caminho(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(fecharODiaDaCompra(livro));

    const QList<Variant> pagina = paginaDoCombustivel();
    ASSERT_EQ(pagina.size(), 8) << "the fuel's page of the day";
    EXPECT_EQ(pagina.at(0).paraString(), NumeroDaNota);
    EXPECT_EQ(pagina.at(1).paraData().date(), diaVendido());
    EXPECT_EQ(pagina.at(2).paraLong(), TanqueDoCombustivel);
    EXPECT_EQ(pagina.at(3).paraDouble(), LitrosComprados);
    EXPECT_EQ(pagina.at(4).paraDouble(), LitrosComprados);
    EXPECT_EQ(pagina.at(5).paraDouble(), pagina.at(6).paraDouble() + LitrosComprados);
    EXPECT_EQ(pagina.at(6).paraDouble(), 10000.0) << "the opening page's closing stock";
    EXPECT_TRUE(pagina.at(7).ehNull() || pagina.at(7).paraLong() == 0) << "one receipt";

    const QString impresso = textoDoPdf(livro);
    const QStringList paginas = impresso.split(u'\f', Qt::SkipEmptyParts);
    const auto daGasolina = std::find_if(paginas.begin(), paginas.end(), [](const QString& p) {
        return p.contains(QRegularExpression(QStringLiteral("Produto:\\s+GASOLINA\\b")));
    });
    ASSERT_NE(daGasolina, paginas.end()) << impresso.toStdString();
    // The receipt's line: number, date, discharge tank and volume; then the day's received and available volumes.
    const QString data = diaVendido().toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& linha : {QStringLiteral("Nota Fiscal nr\\.\\s+8\\.123\\s+de %1\\s+%2\\s+5\\.000,0\\n")
                                     .arg(QRegularExpression::escape(data))
                                     .arg(TanqueDoCombustivel),
                                 QStringLiteral("Total Recebido\\s+5\\.000,0\\n"),
                                 QStringLiteral("Volume Disponível \\(3\\.1 \\+ 4\\.3\\)\\s+15\\.000,0\\n")})
        EXPECT_TRUE(daGasolina->contains(QRegularExpression(linha))) << linha.toStdString() << "\n" << daGasolina->toStdString();

    const auto conta = estacao.linhas(
        QStringLiteral("SELECT C.Cd_Fornecedor, C.Vl_Debito, C.Vl_SaldoDebito, C.Dt_Vencimento, C.Cd_BancoContaAPagar, "
                       "(SELECT COUNT(*) FROM PagamentoDeConta P WHERE P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                       "P.No_ContasAPagar = C.No_ContasAPagar) FROM ContaAPagar C INNER JOIN ContaAPagarDeNotaEntrada L "
                       "ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND L.No_ContasAPagar = C.No_ContasAPagar "
                       "WHERE L.No_Nota = %1")
            .arg(NumeroDaNota));
    ASSERT_EQ(conta.size(), 1) << "one bill of the invoice";
    EXPECT_EQ(conta[0].at(0).paraString(), m_fornecedor);
    EXPECT_EQ(conta[0].at(1).paraCurrency().paraTextoSql().toStdString(), "24000");
    EXPECT_EQ(conta[0].at(2).paraCurrency().paraTextoSql().toStdString(), "24000") << "nothing paid";
    EXPECT_EQ(conta[0].at(3).paraData().date(), diaVendido().addDays(30));
    EXPECT_EQ(conta[0].at(4).paraLong(), 237);
    EXPECT_EQ(conta[0].at(5).paraLong(), 0);
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
}

}  // namespace
