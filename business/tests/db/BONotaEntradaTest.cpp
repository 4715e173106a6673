#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BONotaEntrada.h"
#include "Data.h"
#include "DialetoSql.h"
#include "VOEmpresaUsuaria.h"

#include <memory>

namespace {

using teste::esperarValidacao;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d));
}

// The invoice is read here and nothing else: its callers cannot write it.
template <class T>
concept escreve = requires(T& t) { t.Incluir(); } || requires(T& t) { t.Alterar(); }
                  || requires(T& t) { t.Excluir(); } || requires(T& t) { t.Salvar(); };
static_assert(!escreve<BONotaEntrada>);

// Suppliers 30 "ABC LTDA" and 31 "POSTO SUL"; invoice 4567 of supplier 30
// (entry 71, type 1) delivered on 05/03 with a shop item (product 10) and
// invoice 88 (entry 72) with a shop item only.
class BONotaEntradaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        for (const char* sql : {
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'ABC LTDA')",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (31, 'POSTO SUL')",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30)",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 31)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES (1, 10, 'OLEO 1L', 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 30, 'DIESEL', 1, 1)",
             })
            executar(QString::fromUtf8(sql));
        nota(71, 4567);
        nota(72, 88);
        item(71, 1, 10);
        item(72, 1, 10);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        bo.setObBOSistema(&sistema);
    }

    void nota(int entrada, int numero)
    {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (1, %1, %2, 30, 1, 10, %3, %3)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(DialetoSql::date(dia(5))));
    }
    void item(int entrada, int numero, int32_t produto)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem) "
                                "VALUES (1, %1, %2, %3)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(produto));
    }
    void paginaDoLmc(int d)
    {
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, %2)")
                     .arg(DialetoSql::date(dia(d)))
                     .arg(d));
    }

    VONotaEntrada& registro(int32_t empresa, int32_t entrada, int32_t fornecedor, int32_t tipo, int32_t numero)
    {
        VONotaEntrada& vo = bo.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Entrada = entrada;
        vo.setCd_Fornecedor(fornecedor);
        vo.Cd_TipoNF = tipo;
        vo.No_Nota = numero;
        return vo;
    }

    BONotaEntrada bo;
};

// What identifies an invoice; a record with its entry number needs no
// supplier, type or number, and an open invoice nothing more.
TEST_F(BONotaEntradaTest, ChecagensDaIdentificacao)
{
    const QString empresa = QStringLiteral(") É obrigatório informar a empresa usuária");
    const QString fornecedor = QStringLiteral(") É obrigatório informar o código do fornecedor");
    const QString modelo = QStringLiteral(") É obrigatório informar modelo e série");
    const QString numero = QStringLiteral(") É obrigatório informar o número da nota");
    const QString invalido = QStringLiteral(") Fornecedor inválido");
    const struct {
        const char* nome;
        int32_t empresa, entrada, fornecedor, tipo, numero;
        QStringList falhas;
    } casos[] = {
        {"so empresa e entrada", 1, 72, 0, 0, 0, {}},
        {"nova sem fornecedor, modelo nem numero", 1, 0, 0, 0, 0, {fornecedor, modelo, numero}},
        {"nova de fornecedor inexistente", 1, 0, 99, 1, 5, {invalido}},
        {"com entrada, fornecedor inexistente", 1, 72, 99, 1, 5, {}},
        {"nova completa", 1, 0, 31, 1, 5, {}},
        {"sem empresa", 0, 72, 30, 1, 88, {empresa}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const Tp_EdicaoEnum tipo :
             {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta, teste::Exclusao}) {
            registro(c.empresa, c.entrada, c.fornecedor, c.tipo, c.numero);
            esperarValidacao(bo, "BONotaEntrada", tipo, c.falhas);
        }
    }
}

TEST_F(BONotaEntradaTest, ConsultarPorQualquerDasChaves)
{
    VONotaEntrada& vo = registro(1, 0, 30, 1, 88);
    bo.Consultar();
    EXPECT_EQ(vo.No_Entrada, 72);
    registro(1, 71, 0, 0, 0);
    bo.Consultar();
    EXPECT_EQ(vo.No_Nota, 4567);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("ABC LTDA"));
}

// The supplier follows the record's code; one handed in that already holds
// the user company and the code is used as it is.
TEST_F(BONotaEntradaTest, FornecedorSegueOCodigoDaNota)
{
    VONotaEntrada& vo = registro(1, 71, 30, 1, 4567);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("ABC LTDA"));
    vo.setCd_Fornecedor(31);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("POSTO SUL"));
    vo.setCd_Fornecedor(99);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QString());
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Cd_Fornecedor(), 0) << "its defaults, keys included";

    auto proprio = std::make_shared<BOFornecedor>();
    proprio->ObVO().Cd_PessoaUsuaria = 1;
    proprio->ObVO().setCd_Fornecedor(30);
    proprio->ObVO().Nm_Pessoa = QStringLiteral("COMO VEIO");
    bo.setObBOFornecedor(proprio);
    vo.setCd_Fornecedor(30);
    EXPECT_EQ(&bo.ObBOFornecedor(), proprio.get());
    EXPECT_EQ(proprio->ObVO().Nm_Pessoa, QStringLiteral("COMO VEIO"));
    vo.setCd_Fornecedor(31);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("POSTO SUL"));
}

// A fuel item and a delivery on or before the last fuel-book page.
TEST_F(BONotaEntradaTest, NotaDeCombustivelCobertaPeloLmc)
{
    const struct {
        const char* nome;
        bool combustivel;
        int ultimaPagina;  // 0: no page
        bool coberta;
    } casos[] = {
        {"entrega no dia da ultima pagina", true, 5, true},
        {"entrega antes dela", true, 6, true},
        {"entrega um dia depois", true, 4, false},
        {"sem pagina", true, 0, false},
        {"sem combustivel", false, 6, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Lmc"));
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Item = 2"));
        if (c.combustivel)
            item(71, 2, 30);
        if (c.ultimaPagina)
            paginaDoLmc(c.ultimaPagina);
        registro(1, 71, 0, 0, 0);
        bo.Consultar();
        EXPECT_EQ(bo.VerificarSeENotaDeCombustivelESeFoiFeitoLmc(), c.coberta);
    }
}

}  // namespace
