/*
 * Checks how the CarregarComboBox of the register tables fills a list: the order of the entries,
 * the code kept beside each text, the prompt entry, and what happens on empty tables and failures.
 * The tests load into a ListaGravada, which records the entries and clearings and can be told to
 * sort or to fail. Cities and districts get tests of their own, and the other tables run through
 * one table of cases. All of them share the fixture's system and its connection, which
 * comConexaoFechada closes to see whether a load releases what it opened.
 */
#include "BancoComCatalogo.h"

#include "Connection.h"
#include "DALBairro.h"
#include "DALBanco.h"
#include "DALCarCob.h"
#include "DALCidade.h"
#include "DALEmpresaUsuaria.h"
#include "DALTipoCaixa.h"
#include "DALTipoCartao.h"
#include "DALTipoContaAPagar.h"
#include "DALTipoContaAReceber.h"
#include "DALTipoDivergenciaCaixa.h"
#include "DALTipoLanCCBancaria.h"
#include "DALUF.h"
#include "Erro.h"
#include "ListaGravada.h"

namespace {

using teste::erroDe;
using teste::ListaGravada;

class CarregadorDeCodigosTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        // As the base may skip, nothing below may touch the database before the check.
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        // The two DAL members are built before SetUp runs, so they receive the system here, once
        // the base has finished its part.
        cidades.setObVOSistema(&sistema);
        bairros.setObVOSistema(&sistema);
        // The cities go in out of name order, so a list in name order cannot come from insertion
        // order. The codes 7, 256 and -3 also show that a value too big for a byte and a negative
        // one reach the list unchanged.
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (7, 'Santos', 35)"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (256, 'Curitiba', 41)"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (-3, 'Bertioga', 35)"));
    }

    // Runs with the connection closed and checks it is closed again.
    template <class F> void comConexaoFechada(F&& f)
    {
        // With the connection closed beforehand, the load has to open it and must leave it closed,
        // whether it succeeds or raises. It is opened again at the end so that the rest of the
        // test can go on using the database.
        sistema.FecharConexao(QStringLiteral("Teste"));
        f();
        EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateClosed);
        sistema.AbrirConexao(QStringLiteral("Teste"));
    }

    DALCidade cidades;
    DALBairro bairros;
    ListaGravada lista;
};

TEST_F(CarregadorDeCodigosTest, PorNomeSobSelecione)
{
    cidades.CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "Bertioga=-3", "Curitiba=256", "Santos=7"}));
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's connection stays open";

    // The filter is a complete Where clause with its leading space. State 35 keeps Bertioga and
    // Santos and drops Curitiba, which has 41.
    cidades.CarregarComboBox(&lista, QStringLiteral(" Where Cd_Uf = 35"));
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "Bertioga=-3", "Santos=7"}));
}

TEST_F(CarregadorDeCodigosTest, SemLinhasListaVaziaSemSelecione)
{
    // The stale entry proves that the list is emptied even when the table has no rows, and
    // limpezas shows that this happens exactly once.
    lista.entradas = {{QStringLiteral("antigo"), 1}};
    bairros.CarregarComboBox(&lista);
    EXPECT_TRUE(lista.entradas.empty());
    EXPECT_EQ(lista.limpezas, 1);

    // A filter that matches nothing behaves like an empty table: the prompt is not added on its
    // own.
    cidades.CarregarComboBox(&lista, QStringLiteral(" Where Cd_Uf = 99"));
    EXPECT_TRUE(lista.entradas.empty());
}

// Each code sits on the entry the control reports as added, wherever it went.
TEST_F(CarregadorDeCodigosTest, ListaQueOrdenaGuardaCadaCodigoNaSuaEntrada)
{
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (1, 'Gonzaga', 7)"));
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (2, 'Aparecida', 7)"));
    // The prompt is added first but sorts last here. Codes stored by a running count would slip:
    // once Aparecida goes in ahead of the prompt, position 0 is no longer the prompt's.
    lista.ordenada = true;
    bairros.CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{"Aparecida=2", "Gonzaga=1", "SELECIONE ->=0"}));
}

// A control that fails on every call is left alone, with no error reported,
// and the connection is released.
TEST_F(CarregadorDeCodigosTest, ControleQueFalhaEhIgnorado)
{
    // Each error number is raised by the list in turn, and the load must neither let it out nor
    // keep the connection open.
    for (const int32_t falha : {ErroNumero::TipoIncompativel, ErroNumero::PropriedadeInexistente,
                                ErroNumero::ErroDeAutomacao, ErroNumero::PropriedadeSemLet}) {
        SCOPED_TRACE(falha);
        lista.falha = falha;
        comConexaoFechada([&] { EXPECT_NO_THROW(cidades.CarregarComboBox(&lista)); });
    }
}

TEST_F(CarregadorDeCodigosTest, FalhasChegamAoChamadorComAConexaoLiberada)
{
    comConexaoFechada([&] {
        // A null list is an error for the caller, unlike a list that fails. The source text must
        // end with the DAL's own method, so the caller can see where the error passed.
        const Erro e = erroDe([&] { bairros.CarregarComboBox(nullptr); });
        EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALBairro.CarregarComboBox"))) << e.fonte().toStdString();
    });
    lista.entradas = {{QStringLiteral("antigo"), 1}};
    comConexaoFechada([&] {
        // No column is called Nada, so the query itself fails. Only a nonzero number is asked for,
        // not a particular one.
        EXPECT_NE(erroDe([&] { cidades.CarregarComboBox(&lista, QStringLiteral(" Where Nada = 1")); }).numero(), 0);
    });
    EXPECT_TRUE(lista.entradas.empty()) << "emptied before the query failed";
}

// The lists of the other register tables, each over its own table: by name
// (by code for the divergence types) under "SELECIONE ->" where they have rows; an empty table leaves the list
// empty, or raises 0x80040202 naming it where the list has the fixed form.
struct ListaDeTabela {
    // One register table's case: how to fill it, how to empty it, and what the list must hold
    // after each step.
    const char* nome;
    const char* linhas;  // the rows, inserted in this order; none: those of a new database
    const char* esvaziar;
    std::function<void(VOSistema&, ListaDeCodigos*)> carregar;
    QStringList esperado;
    const char* semLinhas;  // the not-found description, or nullptr when nothing is raised
    // When true, the test sorts the loaded entries before comparing, so esperado must be written
    // in sorted order and not in the order shown. That is why the prompt stands last in the
    // TipoCaixa case.
    bool ordemDoServidor = false;
};

// Wraps a DAL type in a plain function so that different types fit in one array. Each call builds
// a new D, so no record state passes from one load to the next.
template <class D> std::function<void(VOSistema&, ListaDeCodigos*)> pelaDAL()
{
    return [](VOSistema& sistema, ListaDeCodigos* lista) {
        D dal;
        dal.setObVOSistema(&sistema);
        dal.CarregarComboBox(lista);
    };
}

TEST_F(CarregadorDeCodigosTest, ListasDasOutrasTabelas)
{
    // Where a case inserts two rows, they go in against the expected order: Sao Paulo before
    // Parana, for instance. Some lists also hold rows of a new database, such as CARTEIRA=1 and
    // FATURA=1. The EmpresaUsuaria case removes the companies, so CarCob, whose rows name company
    // 1, comes before it.
    const ListaDeTabela casos[] = {
        {"UF",
         "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'Sao Paulo');"
         "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (41, 'PR', 'Parana')",
         "DELETE FROM UF", pelaDAL<DALUF>(), {"SELECIONE ->=0", "Parana=41", "Sao Paulo=35"},
         "Registro nao encontrado(UF)"},
        {"TipoCartao",
         "INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, No_PessoaImpressaNoCupom) VALUES (2, 'FROTA', 1);"
         "INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, No_PessoaImpressaNoCupom) VALUES (1, 'CONVENIO', 1)",
         "DELETE FROM TipoCartao", pelaDAL<DALTipoCartao>(), {"SELECIONE ->=0", "CONVENIO=1", "FROTA=2"}, nullptr},
        {"Banco",
         "INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (341, 'Itau');"
         "INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (1, 'Banco do Brasil')",
         "DELETE FROM Banco", pelaDAL<DALBanco>(), {"SELECIONE ->=0", "Banco do Brasil=1", "Itau=341"}, nullptr},
        {"CarCob",
         "INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (1, 5, 'Judicial');"
         "INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (1, 2, 'Cartorio')",
         "DELETE FROM CarCob", pelaDAL<DALCarCob>(), {"SELECIONE ->=0", "CARTEIRA=1", "Cartorio=2", "Judicial=5"},
         nullptr},
        // No prompt entry, and a blank trade name is shown as a prompt to type one.
        {"EmpresaUsuaria",
         "UPDATE Pessoa SET Nm_Fantasia = '   ' WHERE Cd_Pessoa = 1;"
         "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Nm_Fantasia) VALUES (2, 'Posto Dois Ltda', 'Posto Dois');"
         "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
         "DELETE FROM LayOutCamposNotaFiscalSaida;DELETE FROM LayOutNotaFiscalSaida;DELETE FROM EmpresaUsuaria",
         pelaDAL<DALEmpresaUsuaria>(), {"DIGITAR FANTASIA=1", "Posto Dois=2"},
         "Registro nao encontrado(EmpresaUsuaria)", true},
        {"TipoCaixa",
         "INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (2, 'PISTA');"
         "INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (1, 'LOJA')",
         "DELETE FROM TipoCaixa", pelaDAL<DALTipoCaixa>(), {"LOJA=1", "PISTA=2", "SELECIONE ->=0"},
         "Registro nao encontrado(TipoCaixa)", true},
        // The seeded rows, by code.
        {"TipoDivergenciaCaixa", nullptr, "DELETE FROM TipoDivergenciaCaixa", pelaDAL<DALTipoDivergenciaCaixa>(),
         {"SELECIONE ->=0", "CUPONS SEM VENDA=1", "OUTROS RECEBIMENTOS EM DINHEIRO=2", "VENDAS SEM CUPOM=3",
          "CONTAS RECEBIDAS SEM BAIXA=4", "CREDITO CLIENTES=5"},
         nullptr},
        {"TipoContaAPagar", nullptr, "DELETE FROM TipoContaAPagar", pelaDAL<DALTipoContaAPagar>(),
         {"SELECIONE ->=0", "CH-CHEQUE=3", "DM-DUPLICATA MERCANTIL=1", "NP-NOTA PROMISSORIA=2", "OUTROS=4"}, nullptr},
        {"TipoContaAReceber",
         "INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber) VALUES (2, 'CHEQUE')",
         "DELETE FROM TipoContaAReceber", pelaDAL<DALTipoContaAReceber>(), {"SELECIONE ->=0", "CHEQUE=2", "FATURA=1"},
         nullptr},
        {"TipoLanCCBancaria",
         "INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria) VALUES (1, 'TARIFA');"
         "INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria) VALUES (255, 'DEPOSITO')",
         "DELETE FROM TipoLanCCBancaria", pelaDAL<DALTipoLanCCBancaria>(), {"SELECIONE ->=0", "DEPOSITO=255", "TARIFA=1"},
         nullptr},
    };
    // Runs the statements of a case one at a time. The split is a plain one on ';', so a text
    // value must not contain that character and the last statement must not end with it.
    const auto executarCada = [&](const char* linhas) {
        for (const QString& linha : QString::fromUtf8(linhas).split(QLatin1Char(';')))
            executar(linha);
    };
    // The cases share one database and one list. Each fills its table, checks the load, empties
    // the table and loads again, so the entries of the first load are still in the list when the
    // second begins.
    for (const ListaDeTabela& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.linhas)
            executarCada(caso.linhas);
        caso.carregar(sistema, &lista);
        QStringList itens = lista.itens();
        if (caso.ordemDoServidor)
            std::sort(itens.begin(), itens.end());
        EXPECT_EQ(itens, caso.esperado);

        executarCada(caso.esvaziar);
        // Both outcomes of an empty table, raising or staying silent, must release the connection.
        comConexaoFechada([&] {
            if (caso.semLinhas) {
                const Erro e = erroDe([&] { caso.carregar(sistema, &lista); });
                EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
                EXPECT_EQ(e.descricao(), QString::fromUtf8(caso.semLinhas));
            } else {
                EXPECT_NO_THROW(caso.carregar(sistema, &lista));
            }
        });
        // Holds for both branches: even a load that raises must first have dropped the entries it
        // found.
        EXPECT_TRUE(lista.entradas.empty());
    }
}

}  // namespace
