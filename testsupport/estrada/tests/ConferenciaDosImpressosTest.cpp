/*
 * Prints one slip and one invoice for each test and checks them against the database rows they
 * were made from. SetUp fills the demonstration station, prints both documents and keeps the two
 * jobs in impressos. The tests then call divergencias, which compares the jobs with the rows as
 * they stand at that moment, so a row changed after SetUp shows as a difference between the
 * expected text and the printed one. The parameterized cases rest on that order: print, change one
 * row, compare the whole answer. With no test database the tests are skipped.
 */
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BONotaSaida.h"
#include "BOSistema.h"
#include "ConferenciaDosImpressos.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "RLBoletaPreImpressa.h"
#include "RLNotaSaidaPreImpressa.h"
#include "SuperficieDeTeste.h"

#include <gtest/gtest.h>

namespace {

// The statements and expected texts in Falhas spell out 801, 70 and 9001 as literals, so a change
// to these constants has to be made there too.
constexpr int32_t Cliente = 801;
constexpr int32_t Conta = 70;
constexpr int32_t Nota = 9001;
// Due dates are this day plus 30: 16 May gives 15 June 2027, the printed date that the Vencimento
// case names. The coupons are dated the day before, 15 May.
const QDate Emissao(2027, 5, 16);

// Gives the date as an SQL literal, so the statements below put no quotes around its placeholder.
QString data(const QDate& d)
{
    return DialetoSql::date(Data::civil(d));
}

// Customer 801's receivable 70 of two credit coupons and its invoice 9001
// of their 20 l of the first fuel (its ICMS ST flag as the billing stores
// it), printed in-process on the station's forms and settings as Varnelo
// prints them: the slip, then the invoice.
class ConferenciaDosImpressos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and keeps the test body from running, so no test works on a
        // station that was not prepared.
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        // The amounts agree: 20 l at 5.999 make 119.98, the debit of the account and the total of
        // the invoice. Each arg fills the lowest placeholder left, wherever it occurs, so %3 of
        // the invoice puts 9001 in both No_Nota and Cd_SequencialNota.
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                                "No_Imovel, Cd_Bairro, Cd_LogradouroCob, No_ImovelCob) VALUES (%1, 'MARIA CREDITO', 1, "
                                "'52998224725', %2, 100, %3, %2, 100)")
                     .arg(Cliente)
                     .arg(EstacaoDemo::Logradouro)
                     .arg(EstacaoDemo::Bairro),
                 QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (%1, %2)")
                     .arg(EstacaoDemo::Empresa)
                     .arg(Cliente),
                 QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Dt_Emissao, "
                                "Dt_Vencimento, Vl_Debito, Vl_Saldo, Tx_Mora) VALUES (%1, %2, %3, %4, %5, 119.98, "
                                "119.98, 0)")
                     .arg(EstacaoDemo::Empresa)
                     .arg(Conta)
                     .arg(Cliente)
                     .arg(data(Emissao), data(Emissao.addDays(30))),
                 QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, Cd_ContaAReceber, "
                                "Cd_Operacao, Cd_Cfop, Dt_Emissao, Hr_Emissao, Dt_Vencimento, Nm_IdCliente, Vl_TotProd, "
                                "Vl_TotalLiquido, Cd_SequencialNota, Ic_DestacadoIcmsST) VALUES (%1, %2, %3, %4, %5, 91, "
                                "'-', %6, '10:30:00', %7, 'TRIBUTADO PELOS CUPONS FISCAIS', 119.98, 119.98, %3, 1)")
                     .arg(EstacaoDemo::Empresa)
                     .arg(EstacaoDemo::TipoNFDeVenda)
                     .arg(Nota)
                     .arg(Cliente)
                     .arg(Conta)
                     .arg(data(Emissao), data(Emissao.addDays(30))),
                 QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, "
                                "Qt_Unidade, Vl_UnitVenda, No_SitTributaria, Tx_Icms, Cd_CfopItem) VALUES (%1, %2, %3, 1, "
                                "%4, 20, 5.999, '060', 0, '5929')")
                     .arg(EstacaoDemo::Empresa)
                     .arg(EstacaoDemo::TipoNFDeVenda)
                     .arg(Nota)
                     .arg(EstacaoDemo::Combustivel),
             })
            estacao.executar(sql);
        // Both coupons carry customer 801 and account 70; the invoice prints their numbers with
        // six digits, as 000501, 000502.
        for (const int cupom : {501, 502})
            estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                            "Dt_Emissao, Tp_Venda, Cd_Cliente, Cd_ContaAReceber) VALUES (%1, 1, %2, %3, "
                                            "12, %4, %5)")
                                 .arg(EstacaoDemo::Empresa)
                                 .arg(cupom)
                                 .arg(data(Emissao.addDays(-1)))
                                 .arg(Cliente)
                                 .arg(Conta));
        // A failed ASSERT inside imprimir returns only from imprimir. The fatal failure still
        // stops the test body, so no test compares an empty impressos.
        ASSERT_NO_FATAL_FAILURE(imprimir());
    }

    void imprimir()
    {
        // The objects below are given the address of sistema. Declared first, it is destroyed
        // after conta, boleta, nota and impressora.
        BOSistema sistema;
        sistema.Consultar();
        // Has to come before AbrirConexao, so that the connection opened is to the station's test
        // database.
        estacao.banco().apontar(sistema.ObVO());
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
        sistema.setObBOEmpresaUsuaria(empresa);
        sistema.AbrirConexao(QStringLiteral("ConferenciaDosImpressos"));
        empresa->Consultar();
        BOContaAReceber conta;
        conta.setObBOSistema(&sistema);
        conta.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        conta.ObVO().Cd_ContaAReceber = Conta;
        conta.Consultar(false);
        RLBoletaPreImpressa boleta;
        boleta.setObBOSistema(&sistema);
        // Not fatal: the invoice is still printed after a failed slip, and the job count below
        // then decides whether the test can go on.
        EXPECT_TRUE(boleta.Imprimir(conta));
        BONotaSaida nota;
        nota.setObBOSistema(&sistema);
        nota.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        nota.ObVO().setCd_TipoNF(EstacaoDemo::TipoNFDeVenda);
        nota.ObVO().No_Nota = Nota;
        nota.Consultar(false);
        sistema.FecharConexao(QStringLiteral("ConferenciaDosImpressos"));
        RLNotaSaidaPreImpressa impressora;
        impressora.setObBOSistema(&sistema);
        EXPECT_TRUE(impressora.ImprimirNotaDestinadaCliente(nota));
        const QStringList jobs = fila.superficie.arquivos(QStringLiteral("FILA"));
        // Guards the two at() calls below, which need both jobs to be there.
        ASSERT_EQ(jobs.size(), 2);
        // Jobs are typed by position alone, so the slip must stay the first document printed
        // above.
        impressos = {{teste::DocumentoImpresso::Tipo::Boleta, jobs.at(0)}, {teste::DocumentoImpresso::Tipo::Nota, jobs.at(1)}};
    }

    // Gives the differences joined by line breaks, or an empty string when paper and rows agree.
    // The defaults ask for exactly the two documents SetUp prints.
    std::string divergencias(const QList<int32_t>& notas = {Nota}, const QList<int32_t>& contas = {Conta})
    {
        return teste::divergenciasDosImpressos(estacao, impressos, notas, contas).join(u'\n').toStdString();
    }

    teste::EstacaoDaEstrada estacao;
    teste::SuperficieDeTeste fila{{QStringLiteral("FILA")}};
    // In print order, so last() is the invoice.
    QList<teste::DocumentoImpresso> impressos;
};

TEST_F(ConferenciaDosImpressos, ImpressosComoSuasLinhas)
{
    // The baseline for the failure cases: with no row changed there is no difference, so what they
    // report comes from their UPDATE.
    EXPECT_EQ(divergencias(), "");
}

// Each document asked for printed once, and none that was not.
TEST_F(ConferenciaDosImpressos, CadaImpressoUmaVez)
{
    // Invoice 9001 is asked for and printed, so it gives no line. 9002 was never printed, and
    // account 70 is on paper but not in the empty list. Invoices are reported before accounts.
    EXPECT_EQ(divergencias({Nota, 9002}, {}), "nota 9002 impressa 0 vezes\nconta 70 impressa sem ser pedida");
    // Repeats the invoice in the list only; nothing is printed again.
    impressos.append(impressos.last());
    EXPECT_EQ(divergencias(), "nota 9001 impressa 2 vezes");
}

// A row changed after it was printed, and the one line the check gives.
struct Falha {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* nome;
    const char* sql;
    // The complete answer, compared for equality; a change that shows in two places has two lines
    // joined by a line break.
    const char* linha;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already brings
// ::testing::Test as a base.
class FalhaDosImpressos : public ConferenciaDosImpressos, public ::testing::WithParamInterface<Falha> {};

TEST_P(FalhaDosImpressos, DaSuaLinha)
{
    // SetUp has already printed, so the UPDATE moves only the expected side and the paper keeps
    // the old value.
    estacao.executar(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(divergencias(), GetParam().linha);
}

// The expected side is worked out from the changed row: 21 l at 5.999 are 125.979, shown as 125,98
// against the printed 119,98. The invoice total is a stored column, so that case leaves it alone,
// and TotalDaNota changes it by itself. The customer's name is on both documents and so gives two
// lines.
const Falha Falhas[] = {
    {"Destinatario", "UPDATE Pessoa SET Nm_Pessoa = 'MARIA DEBITO' WHERE Cd_Pessoa = 801",
     "conta 70, Nm_Pessoa na linha 5, coluna 0: \"MARIA DEBITO\" esperado, \"MARIA CREDITO\" impresso\n"
     "nota 9001, Nm_Pessoa na linha 3, coluna 0: \"MARIA DEBITO\" esperado, \"MARIA CREDITO\" impresso"},
    {"Quantidade", "UPDATE ItemNotaSaida SET Qt_Unidade = 21 WHERE No_Nota = 9001",
     "nota 9001, item 1 Qt_Unidade na linha 6, coluna 79: \"21,0\" esperado, \"20,0\" impresso\n"
     "nota 9001, item 1 Vl_TotalItem na linha 6, coluna 104: \"125,98\" esperado, \"119,98\" impresso"},
    {"TotalDaNota", "UPDATE NotaSaida SET Vl_TotalLiquido = 120 WHERE No_Nota = 9001",
     "nota 9001, Vl_TotalLiquido na linha 10, coluna 107: \"120,00\" esperado, \"119,98\" impresso"},
    {"Cupom", "UPDATE CupomFiscal SET No_CupomFiscal = 503 WHERE No_CupomFiscal = 502",
     "nota 9001, cupons 1 na linha 7, coluna 0: \"000501, 000503\" esperado, \"000501, 000502\" impresso"},
    {"ValorDaConta", "UPDATE ContaAReceber SET Vl_Debito = 119.89 WHERE Cd_ContaAReceber = 70",
     "conta 70, Vl_Debito na linha 3, coluna 92: \"119,89\" esperado, \"119,98\" impresso"},
    {"Vencimento", "UPDATE ContaAReceber SET Dt_Vencimento = '2027-06-16 00:00:00' WHERE Cd_ContaAReceber = 70",
     "conta 70, Dt_Vencimento na linha 1, coluna 84: \"16/06/2027\" esperado, \"15/06/2027\" impresso"},
};
// Names each case by its nome, as in DaSuaLinha/Cupom, where the default would be its index.
INSTANTIATE_TEST_SUITE_P(Impressos, FalhaDosImpressos, ::testing::ValuesIn(Falhas),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
