#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "CadastroNoBanco.h"

#include "Fornecedor.h"
#include "GrupoNBM.h"
#include "GrupoProduto.h"
#include "NaturezaProduto.h"
#include "ProdutoTransferencia.h"

#include <QTest>
#include <functional>
#include <ostream>

namespace {

// A register screen altering a stored record: how it is made, the keys
// from its focused key box to the record on the screen, the box the second
// office types over and what it types, the first office's save and the
// stored columns both write ("a|b").
struct TelaQueAltera {
    const char* nome;
    std::function<EditingScreen*()> criar;
    std::function<void()> consultar;
    const char* campo;
    const char* digitado;
    const char* doPrimeiro;
    const char* gravados;
    const char* antes;
    const char* depoisDoPrimeiro;
    const char* depoisDoSegundo;
};

// A failing row is named by its screen.
void PrintTo(const TelaQueAltera& t, std::ostream* saida)
{
    *saida << t.nome;
}

// The focused box's text typed over.
void digitarPorCima(const char* texto)
{
    teste::DigitacaoNoFoco::teclar(Qt::Key_Home);
    teste::DigitacaoNoFoco::teclar(Qt::Key_End, Qt::ShiftModifier);
    teste::DigitacaoNoFoco::digitar(QLatin1String(texto));
}

void lerPeloCodigo(const char* codigo)
{
    digitarPorCima(codigo);
    teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
}

void lerPar(const char* baixa, const char* entrada)
{
    digitarPorCima(baixa);
    teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(lerPeloCodigo(entrada));
}

const TelaQueAltera Telas[] = {
    {"GrupoNBM", [] { return new GrupoNBM; }, [] { lerPeloCodigo("4"); }, "Nm_GrupoNBM", "DO SEGUNDO",
     "UPDATE GrupoNBM SET Nm_GrupoNBM = 'DO PRIMEIRO' WHERE Cd_GrupoNBM = 4",
     "SELECT Nm_GrupoNBM AS v FROM GrupoNBM WHERE Cd_GrupoNBM = 4", "OLEOS", "DO PRIMEIRO", "DO SEGUNDO"},
    {"GrupoProduto", [] { return new GrupoProduto; }, [] { lerPeloCodigo("1"); }, "Nm_GrupoProduto", "DO SEGUNDO",
     "UPDATE GrupoProduto SET Nm_GrupoProduto = 'DO PRIMEIRO' WHERE Cd_GrupoProduto = 1",
     "SELECT Nm_GrupoProduto AS v FROM GrupoProduto WHERE Cd_GrupoProduto = 1", "LUBRIFICANTES", "DO PRIMEIRO",
     "DO SEGUNDO"},
    {"NaturezaProduto", [] { return new NaturezaProduto; }, [] { lerPeloCodigo("1"); }, "Nm_Natureza", "DO SEGUNDO",
     "UPDATE NaturezaProduto SET Nm_Natureza = 'DO PRIMEIRO' WHERE Cd_Natureza = 1",
     "SELECT Nm_Natureza AS v FROM NaturezaProduto WHERE Cd_Natureza = 1", "REVENDA", "DO PRIMEIRO", "DO SEGUNDO"},
    // The first office renames the supplier, the second types only his
    // address's complement.
    {"Fornecedor", [] { return new Fornecedor; }, [] { lerPeloCodigo("30"); }, "Ds_Complemento", "SALA 2",
     "UPDATE Pessoa SET Nm_Pessoa = 'NOME DO PRIMEIRO' WHERE Cd_Pessoa = 30",
     "SELECT Nm_Pessoa || '|' || COALESCE(Ds_Complemento, '') AS v FROM Pessoa WHERE Cd_Pessoa = 30", "ABC LTDA|",
     "NOME DO PRIMEIRO|", "NOME DO PRIMEIRO|SALA 2"},
    {"ProdutoTransferencia", [] { return new ProdutoTransferencia; }, [] { lerPar("32", "31"); },
     "Qt_FatorMultiplicacao", "3",
     "UPDATE ProdutoTransferencia SET Qt_FatorMultiplicacao = 4 WHERE Cd_ProdutoBaixa = 32",
     "SELECT CAST(Qt_FatorMultiplicacao AS INTEGER) AS v FROM ProdutoTransferencia WHERE Cd_ProdutoBaixa = 32", "2",
     "4", "3"},
};

// Every register screen above on one stored record of company 1, opened by
// a user with the product and supplier rights; the first office is a
// second connection.
class DoisEscritoriosNoRegistro : public CadastroNoBanco<EditingScreen>,
                                  public testing::WithParamInterface<TelaQueAltera> {
protected:
    void SetUp() override
    {
        CadastroNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar([](db::Connection& c) {
            produtos::cadastrosBasicos(c);
            for (const int32_t codigo : {31, 32}) {
                produtos::Produto p = produtos::produto(codigo, 0);
                p.preco = Currency::deInteiro(codigo - 30);
                produtos::inserir(c, p);
            }
            produtos::inserirRegra(c, 1, 32, 31, 2, false);
        });
        for (const char* sql : {
                 "INSERT INTO GrupoNBM (Cd_GrupoNBM, Nm_GrupoNBM) VALUES (4, 'OLEOS')",
                 "INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (1, 'MINAS GERAIS', 'MG')",
                 "INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'BELO HORIZONTE')",
                 "INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (5, 10, 'CENTRO')",
                 "INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                 "Cd_TituloEPatente) VALUES (7, 10, 0, 'RUA DA BAHIA', 0)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg, Cd_Logradouro, "
                 "Cd_Bairro) VALUES (30, 'ABC LTDA', 2, '11.222.333/0001-81', 'ISENTO', 7, 5)",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_UF, Cd_Cidade) VALUES (1, 30, 1, 10)",
             })
            executar(QString::fromUtf8(sql));
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E", "FlCFornecedor_I",
                  "FlCFornecedor_A", "FlCFornecedor_C", "FlCFornecedor_E"});
        empresaLida();
    }

    QString gravados() { return ler(QLatin1String(GetParam().gravados)).paraString(); }
    // Altering: the record read by the keys, the field clicked into and
    // typed over.
    void alterarNaTela()
    {
        const TelaQueAltera& t = GetParam();
        menu("mnuEdicaoAlterar");
        ASSERT_NO_FATAL_FAILURE(t.consultar());
        auto* campo = tela->controle<QLineEdit>(t.campo);
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(foco(), QLatin1String(t.campo));
        digitarPorCima(t.digitado);
    }
};

// The second office read the record before the first one's save: its
// conclusion is refused and stores nothing, its screen left altering what
// it typed; read again, the same keys conclude over the first one's change.
TEST_P(DoisEscritoriosNoRegistro, OSegundoRecusadoEDepoisDaNovaConsultaGravado)
{
    const TelaQueAltera& t = GetParam();
    ASSERT_TRUE(abrir(t.criar()));
    ASSERT_EQ(gravados(), QLatin1String(t.antes));
    ASSERT_NO_FATAL_FAILURE(alterarNaTela());
    banco.executarDeFora(QLatin1String(t.doPrimeiro));
    caixas.esperar(alteradoEmOutroComputador(), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(tela->controle<QLineEdit>(t.campo)->text(), QLatin1String(t.digitado));
    EXPECT_EQ(gravados(), QLatin1String(t.depoisDoPrimeiro)) << "nothing of the second stored";
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().Ic_DentroDeTransacao());

    menu("mnuEdicaoCancelar");
    ASSERT_NO_FATAL_FAILURE(alterarNaTela());
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(gravados(), QLatin1String(t.depoisDoSegundo));
}

INSTANTIATE_TEST_SUITE_P(Telas, DoisEscritoriosNoRegistro, testing::ValuesIn(Telas),
                         [](const testing::TestParamInfo<TelaQueAltera>& p) { return std::string(p.param.nome); });

}  // namespace
