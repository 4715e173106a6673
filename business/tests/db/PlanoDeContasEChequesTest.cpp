/*
 * Checks, against a test database, how names and lists are drawn from the chart of accounts, and
 * what the batch cheque and the payable's records refuse. Both fixtures build on FinancasDeTeste,
 * which supplies the system object handed to each business object. A test fills the record held by
 * its object, calls the method and compares names, row counts or the whole validation text.
 */
#include "FinancasDeTeste.h"

#include "BOChequeEmLote.h"
#include "BOContaAPagarDeDespesa.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BOContaContabil.h"
#include "BOTipoContaAPagar.h"
#include "Recordset.h"

namespace {

using teste::esperarValidacao;

// A chart of company 1: Ativo (1) . Circulante (1.1) . Caixa (1.1.1),
// Despesas (3) . Operacionais (3.1), and 5.1 Orfa . 5.1.1 Neta without a
// first level; company 2 has its own 1.1.1.
class PlanoDeContasTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        inserir("EmpresaUsuaria", {{"Cd_PessoaUsuaria", "2"}});
        // The values go into the SQL as written: a missing level is the word NULL, and names bring
        // their own quotes. The blanks after Ativo and before Circulante let the description test
        // show that names are trimmed.
        for (const auto& [empresa, codigo, n1, n2, n3, nome] :
             {std::tuple{1, 100, "1", "NULL", "NULL", "'Ativo  '"}, std::tuple{1, 110, "1", "1", "NULL", "' Circulante'"},
              std::tuple{1, 111, "1", "1", "1", "'Caixa'"}, std::tuple{1, 300, "3", "NULL", "NULL", "'Despesas'"},
              std::tuple{1, 310, "3", "1", "NULL", "'Operacionais'"}, std::tuple{1, 510, "5", "1", "NULL", "'Orfa'"},
              std::tuple{1, 511, "5", "1", "1", "'Neta'"}, std::tuple{2, 111, "1", "1", "1", "'Outra'"}})
            inserir("ContaContabil", {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                      {"Cd_ContaContabil", QString::number(codigo)}, {"Cd_Nivel1", n1},
                                      {"Cd_Nivel2", n2}, {"Cd_Nivel3", n3}, {"Nm_ContaContabil", nome}});
        conta.setObBOSistema(&sistema);
    }
    void niveis(int n1, int n2, int n3)
    {
        // The reset keeps levels of the case before from staying. Company 2 calls its own 1.1.1
        // Outra, so a lookup by the record's company would show at once.
        conta.ObVO().Default();
        conta.ObVO().Cd_PessoaUsuaria = 2;
        conta.ObVO().Cd_Nivel1 = static_cast<uint8_t>(n1);
        conta.ObVO().Cd_Nivel2 = static_cast<uint8_t>(n2);
        conta.ObVO().Cd_Nivel3 = static_cast<uint8_t>(n3);
    }

    BOContaContabil conta;
};

// The names come from the user company's chart, whatever company the
// record names.
TEST_F(PlanoDeContasTest, DescricaoNiveisConta)
{
    struct Caso {
        int n1, n2, n3;
        const char* descricao;
    };
    // A level of 0 ends the path: 3, 1, 0 joins accounts 300 and 310. A level without a row is
    // left out with its separator, so 5, 1, 1 starts at Orfa, and 9, 9, 9 gives an empty text.
    const Caso casos[] = {{1, 1, 1, "Ativo . Circulante . Caixa"},
                          {1, 0, 0, "Ativo"},
                          {3, 1, 0, "Despesas . Operacionais"},
                          {5, 1, 1, "Orfa . Neta"},
                          {9, 9, 9, ""}};
    for (const Caso& c : casos) {
        niveis(c.n1, c.n2, c.n3);
        EXPECT_EQ(conta.DescricaoNiveisConta().toStdString(), c.descricao);
    }
}

TEST_F(PlanoDeContasTest, RsContasDoGrupoOuDeTodo)
{
    conta.ObVO().Cd_PessoaUsuaria = 1;
    db::Recordset todas = conta.rsContas();
    // Eight accounts were inserted, one of them for company 2; with no level set the list holds
    // the seven of company 1.
    EXPECT_EQ(todas.RecordCount(), 7);
    // A first level narrows the list to its group, heading row included: accounts 300 and 310, in
    // that order.
    conta.ObVO().Cd_Nivel1 = 3;
    db::Recordset grupo = conta.rsContas();
    QStringList nomes;
    for (; !grupo.Eof(); grupo.MoveNext())
        nomes << grupo.valor(QStringLiteral("Nm_ContaContabil")).paraString();
    EXPECT_EQ(nomes.join(QLatin1Char(',')).toStdString(), "Despesas,Operacionais");
}

class ChequeEmLoteTest : public FinancasDeTeste {};

TEST_F(ChequeEmLoteTest, Validacao)
{
    BOChequeEmLote cheque;
    cheque.setObBOSistema(&sistema);
    const QString semData = QStringLiteral(") É obrigatório informar a data de compensação");
    // The edit type makes no difference: a blank record yields the same four items even for a
    // query or a deletion.
    for (Tp_EdicaoEnum tipo : {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta, teste::Exclusao})
        esperarValidacao(cheque, "BOChequeEmLote", tipo,
                         {QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                          QStringLiteral(") É obrigatório informar o número do lote de saída de cheque"),
                          QStringLiteral(") É obrigatório informar o número do recebimento"), semData});
    cheque.ObVO().Cd_PessoaUsuaria = 1;
    cheque.ObVO().No_LoteSaidaCheque = 7;
    cheque.ObVO().No_Recebimento = 70;
    // Consultar validates before it reads, so the missing date alone stops the query; the source
    // text lists the methods the error went through, innermost first.
    const Erro e = teste::erroDe([&] { cheque.Consultar(); });
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({semData}));
    EXPECT_EQ(e.fonte().toStdString(), "BOChequeEmLote.Validar -> BOChequeEmLote.Validar -> BOChequeEmLote.Consultar");

    cheque.ObVO().Cd_PessoaUsuaria = 0;
    cheque.ObVO().Dt_Compensacao = hoje;
    EXPECT_EQ(teste::erroDe([&] { cheque.Incluir(); }).descricao(),
              teste::mensagemDeValidacao({QStringLiteral(") É obrigatório informar o código da pessoa usuária")}));
    EXPECT_EQ(contar(QStringLiteral("ChequeEmLote")), 0);
}

// The payable's links and types check nothing: the data access alone
// refuses an incomplete key.
TEST_F(ChequeEmLoteTest, LigacoesETiposDaContaNaoValidam)
{
    BOContaAPagarDeDespesa daDespesa;
    BOContaAPagarDeNotaEntrada daNota;
    BOTipoContaAPagar tipo;
    for (BOBase* bo : std::initializer_list<BOBase*>{&daDespesa, &daNota, &tipo}) {
        bo->setObBOSistema(&sistema);
        for (Tp_EdicaoEnum edicao : {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta, teste::Exclusao})
            EXPECT_TRUE(bo->Validar(edicao));
        EXPECT_EQ(teste::numeroDoErro([&] { bo->Consultar(); }), ErroNumero::ChaveNaoInformada);
    }
    // With a key the same object reads normally. The test inserts no type, so the row of code 1
    // has to be there from the set-up.
    tipo.ObVO().Cd_TipoContaAPagar = 1;
    tipo.Consultar();
    EXPECT_EQ(tipo.ObVO().Ds_ContaAPagar.toStdString(), "DM-DUPLICATA MERCANTIL");
}

}  // namespace
