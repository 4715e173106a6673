/*
 * Runs the nozzle object, and the fueling object that looks nozzles up, against rows written to
 * the test database. The fixture writes two products and one nozzle, then ties its BOBomba to
 * sistema, which carries company 1. Tests change the record through ObVO() and check what Validar,
 * the price getters and Salvar make of it. Two of them update a table behind the object, to tell
 * values kept in memory from values read again.
 */
#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "../ValidacaoEsperada.h"
#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"

#include <functional>

namespace {

using teste::esperarValidacao;

// The texts begin at the parenthesis because the item number before it, as in "01)", depends on
// the place in the list of errors.
const QString semEmpresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
const QString semBomba = QStringLiteral(") É obrigatório informar o código da bomba");
const QString produtoInvalido = QStringLiteral(") Produto inválido");
const QString semProduto = QStringLiteral(") É obrigatório informar o código do produto");
const QString descontoAcimaDe100 =
    QStringLiteral(") Não é permitido conceder desconto maior que 100% no preço de venda");
const QString descontoNaoMenor = QStringLiteral(") O valor do desconto deverá ser menor que o preço de tabela");
const QString vendaZero = QStringLiteral(") O preço de venda deverá ser maior que zero");
const QString vendaNegativa = QStringLiteral(") Não é permitido deixar o preço de venda negativo");
const QString semComputador = QStringLiteral(") É obrigatório informar o computador para baixa automática");
const QString semControle = QStringLiteral(") É obrigatório informar o controle de responsabilidade");

// Company 1 with product 10 at 5.00 and product 11 at 0; nozzle 3 at
// address "43" sells product 10.
class BOBombaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5)"));
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 11, 'BRINDE', 0)"));
        patio::bomba(exec, {.codigo = 3, .endereco = "43", .computador = "CAIXA1"});
        // There is no WHERE because nozzle 3 is the one row so far; a nozzle that a test adds
        // later doesn't get this product.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, "
                                "No_TipoControleResponsabilidade = 2"));
        bomba.setObBOSistema(&sistema);
    }

    // A record that passes every rule.
    void valida()
    {
        // Fields not set here keep what they had, such as Tx_Desconto or the nozzle's address, so
        // a reused record needs Default() before this call.
        VOBomba& vo = bomba.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Bomba = 3;
        // The product goes through a setter, unlike the plain fields: its change is what makes the
        // table price, 5.00 here, be looked up.
        vo.setCd_Produto(10);
        vo.Cd_AltPreco = AcrescimoPercentualEnum;
        vo.Nm_ComputadorBaixaAutomatica = QStringLiteral("CAIXA1");
        vo.No_TipoControleResponsabilidade = ACadaAbastecimento;
    }

    const patio::Executar exec = [this](const QString& sql) { executar(sql); };
    BOBomba bomba;
};

TEST_F(BOBombaTest, Validar)
{
    // mudar alters a valid record, and itens lists the messages then expected; an empty list means
    // that the record must pass.
    struct Caso {
        const char* nome;
        std::function<void(VOBomba&)> mudar;
        Tp_EdicaoEnum tipo;
        QStringList itens;
    };
    const Currency cem = Currency::deInteiro(100);
    // A missing company is an error in an alteration but not in an inclusion. The product at price
    // 0 fails on the sale price alone, since a percentage added to 0.00 is still 0.00.
    const Caso casos[] = {
        {"valida", [](VOBomba&) {}, teste::Omitido, {}},
        {"sem empresa na inclusao", [](VOBomba& v) { v.Cd_PessoaUsuaria = 0; }, teste::Inclusao, {}},
        {"sem empresa na alteracao", [](VOBomba& v) { v.Cd_PessoaUsuaria = 0; }, teste::Alteracao, {semEmpresa}},
        {"endereco no lugar do numero",
         [](VOBomba& v) {
             // The address stands in for the code. With code 0 and no address, as in the next
             // case, the nozzle counts as not informed.
             v.Cd_Bomba = 0;
             v.setDe_EnderecoLogicoBico(QStringLiteral("43"));
         },
         teste::Omitido,
         {}},
        {"consulta so pede as chaves",
         [](VOBomba& v) {
             v.Cd_Bomba = 0;
             v.setCd_Produto(0);
             v.Nm_ComputadorBaixaAutomatica.clear();
         },
         teste::Consulta,
         {semBomba}},
        {"produto inexistente", [](VOBomba& v) { v.setCd_Produto(99); }, teste::Omitido, {produtoInvalido}},
        // The table price of the product before stays.
        {"sem produto", [](VOBomba& v) { v.setCd_Produto(0); }, teste::Alteracao, {semProduto}},
        {"desconto de 100%",
         [&](VOBomba& v) {
             // 5.00 less 100% is 0.00: the rate is still within its limit, so just the zero price
             // is reported.
             v.Cd_AltPreco = DescontoPercentualEnum;
             v.Tx_Desconto = cem;
         },
         teste::Omitido,
         {vendaZero}},
        {"desconto acima de 100%",
         [&](VOBomba& v) {
             // 100.01% of 5.00 is 5.0005, so the sale price falls below zero and the negative
             // message takes the place of the zero one.
             v.Cd_AltPreco = DescontoPercentualEnum;
             v.Tx_Desconto = Currency::deTextoSql(QStringLiteral("100.01"));
         },
         teste::Omitido,
         {descontoAcimaDe100, vendaNegativa}},
        {"desconto em valor igual a tabela",
         [](VOBomba& v) {
             // The discount must be strictly below the table price: 5.00 off 5.00 breaks that rule
             // and also leaves a sale price of 0.00.
             v.Cd_AltPreco = DescontoValorEnum;
             v.Vl_Desconto = Currency::deInteiro(5);
         },
         teste::Omitido,
         {descontoNaoMenor, vendaZero}},
        {"desconto em valor menor",
         [](VOBomba& v) {
             v.Cd_AltPreco = DescontoValorEnum;
             v.Vl_Desconto = Currency::deTextoSql(QStringLiteral("4.99"));
         },
         teste::Omitido,
         {}},
        {"produto de preco zero", [](VOBomba& v) { v.setCd_Produto(11); }, teste::Omitido, {vendaZero}},
        {"sem computador nem controle",
         [](VOBomba& v) {
             v.Nm_ComputadorBaixaAutomatica.clear();
             v.No_TipoControleResponsabilidade = static_cast<TipoControleResponsabilidade>(0);
         },
         teste::Omitido,
         {semComputador, semControle}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // One object serves every case, so the order matters: Default() drops what the case before
        // left, valida() fills the record, and mudar comes last so that its change isn't
        // overwritten.
        bomba.ObVO().Default();
        valida();
        c.mudar(bomba.ObVO());
        esperarValidacao(bomba, "BOBomba", c.tipo, c.itens);
    }
}

// The product is read again only when the nozzle's product changes, so a
// price changed behind the object is seen after a change of product.
TEST_F(BOBombaTest, PrecoDeTabelaSegueOProduto)
{
    valida();
    bomba.ObVO().Cd_AltPreco = AcrescimoValorEnum;
    bomba.ObVO().Vl_Acrescimo = Currency::deInteiro(1);
    EXPECT_EQ(bomba.ObVO().Vl_PrecoVenda(), Currency::deInteiro(6));
    EXPECT_EQ(bomba.ObVO().Vl_PrecoTabela, Currency::deInteiro(5));

    // The product code is the same, so the object still answers 5.00 + 1.00 = 6.00 although the
    // row now says 7.00.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 7 WHERE Cd_Produto = 10"));
    EXPECT_EQ(bomba.ObVO().Vl_PrecoVenda(), Currency::deInteiro(6));

    // A product that is not there keeps the table price and reads nothing.
    bomba.ObVO().setCd_Produto(99);
    EXPECT_EQ(bomba.ObVO().Vl_PrecoTabela, Currency::deInteiro(5));
    EXPECT_TRUE(bomba.ObBOProduto().ObVO().Nm_Produto.isEmpty());

    // Going from 99 back to 10 counts as a change, so the row is read again: 7.00 + 1.00 = 8.00.
    bomba.ObVO().setCd_Produto(10);
    EXPECT_EQ(bomba.ObVO().Vl_PrecoVenda(), Currency::deInteiro(8));
    EXPECT_EQ(bomba.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("GASOLINA"));
}

// The manager stores what the box reported, valid or not.
TEST_F(BOBombaTest, SalvarNaoValida)
{
    // No product, computer or control is given, so the record can't pass; the throw below proves
    // that before Salvar stores it.
    bomba.ObVO().Cd_PessoaUsuaria = 1;
    bomba.ObVO().Cd_Bomba = 4;
    bomba.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("44"));
    bomba.ObVO().De_Status = QStringLiteral("A");
    EXPECT_THROW(bomba.Validar(), Erro);
    int salvos = 0;
    QObject::connect(&bomba, &EventosDeRegistro::RegistroSalvo, [&] { ++salvos; });
    bomba.Salvar();
    EXPECT_EQ(salvos, 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT De_Status AS v FROM Bomba WHERE Cd_Bomba = 4")).paraString(),
              QStringLiteral("A"));
}

TEST_F(BOBombaTest, AbastecimentoLeOBicoUmaVezPorEndereco)
{
    patio::bomba(exec, {.codigo = 4, .endereco = "44", .computador = "PISTA"});
    BOAbastecimento abastecimento;
    abastecimento.setObBOSistema(&sistema);
    abastecimento.ObVO().De_EnderecoLogicoBico = QStringLiteral("43");
    EXPECT_EQ(abastecimento.ObBOBomba().ObVO().Cd_Bomba, 3);

    // The nozzle read for address "43" is kept while the address stays the same, so the new
    // computer name isn't seen.
    executar(QStringLiteral("UPDATE Bomba SET Nm_ComputadorBaixaAutomatica = 'OUTRO' WHERE Cd_Bomba = 3"));
    EXPECT_EQ(abastecimento.ObBOBomba().ObVO().Nm_ComputadorBaixaAutomatica, QStringLiteral("CAIXA1"));

    abastecimento.ObVO().De_EnderecoLogicoBico = QStringLiteral("44");
    EXPECT_EQ(abastecimento.ObBOBomba().ObVO().Cd_Bomba, 4);
    // No nozzle at the address: a reset record, no error.
    abastecimento.ObVO().De_EnderecoLogicoBico = QStringLiteral("99");
    EXPECT_EQ(abastecimento.ObBOBomba().ObVO().Cd_Bomba, 0);
}

TEST_F(BOBombaTest, BaixarAbastecimento)
{
    patio::abastecimento(exec, {.codigo = 5, .endereco = "43"});
    BOAbastecimento abastecimento;
    abastecimento.setObBOSistema(&sistema);
    // The record gets just its code. The SELECT below needs no WHERE, since 5 is the one fueling
    // written.
    abastecimento.ObVO().Cd_Abastecimento = 5;
    EXPECT_TRUE(abastecimento.BaixarAbastecimento());
    EXPECT_TRUE(ler(QStringLiteral("SELECT Ic_Baixado AS v FROM Abastecimento")).paraBoolean());
}

}  // namespace
