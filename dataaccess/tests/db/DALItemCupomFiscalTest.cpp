#include "BancoComCatalogo.h"

#include "Currency.h"
#include "DALItemCupomFiscal.h"
#include "DALModulo.h"
#include "Data.h"

#include <functional>

namespace {

using teste::erroDe;

const QDateTime dia = Data::civil(QDate(2024, 3, 5), QTime(0, 0));
const QString semRegistro = QStringLiteral("Registro nao encontrado(ItemCupomFiscal)");

Currency reais(double v)
{
    return Currency::deDouble(v);
}

class DALItemCupomFiscalTest : public BancoComDAL<DALItemCupomFiscal> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao) VALUES (1, 2, 300, %1)")
                     .arg(DALModulo::DateSemHoraToSql(dia)));
        // The product's current tax data, which a read lays over the item's.
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                                "No_SitTributaria, No_TribIcms, Tx_Icms, Tx_BaseCalculo) "
                                "VALUES (1, 40, 'LAVAGEM', 2, 'SV', '090', 6, 12, 100)"));
    }

    // The key of an item of the coupon above, on a reset record.
    VOItemCupomFiscal& chave(uint8_t numero)
    {
        VOItemCupomFiscal& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 2;
        vo.No_CupomFiscal = 300;
        vo.Dt_Emissao = dia;
        vo.No_Item = numero;
        return vo;
    }

    // A full item of the coupon above.
    VOItemCupomFiscal& item(uint8_t numero = 1)
    {
        VOItemCupomFiscal& vo = chave(numero);
        vo.setCd_Produto(40);
        vo.Qt_Unidade = 2.5;
        vo.Vl_UnitTabela = reais(4.1995);
        vo.Vl_UnitVenda = reais(4.1234);
        vo.No_SitTributaria = QStringLiteral("060");
        vo.Cd_Unidade = QStringLiteral("LT");
        vo.Tx_Icms = 25;
        vo.Tx_BaseCalculo = 100;
        vo.No_TribIcms = QStringLiteral("F");
        vo.Cd_Cfop = QStringLiteral("5405");
        vo.Cd_CompCFOP = QStringLiteral("01");
        vo.Cd_LancamentoCardex = 77;
        vo.Cd_Abastecimento = 88;
        vo.Cd_Bomba = 3;
        vo.Vl_ComissaoVendedor = reais(0.25);
        return vo;
    }

    Variant coluna(const char* nome, uint8_t numero = 1)
    {
        return ler(QStringLiteral("SELECT %1 FROM ItemCupomFiscal WHERE No_Item = %2").arg(QLatin1String(nome),
                                                                                           QString::number(numero)),
                   QLatin1String(nome));
    }
};

// The insert cuts texts to their widths and writes prices with 3 decimals;
// zero links are Null. A read then lays the product's tax data over the row.
TEST_F(DALItemCupomFiscalTest, IncluiELeComOsDadosDoProduto)
{
    VOItemCupomFiscal& vo = item();
    vo.No_SitTributaria = QStringLiteral("0600");
    vo.Cd_Unidade = QStringLiteral("LTS");
    vo.No_TribIcms = QStringLiteral("FF");
    vo.Cd_Cfop = QStringLiteral("54051");
    vo.Cd_CompCFOP = QStringLiteral("012");
    vo.Cd_LancamentoCardex = 0;
    vo.Cd_Abastecimento = 0;
    vo.Cd_Bomba = 0;
    dal.Incluir();

    EXPECT_EQ(coluna("Vl_UnitVenda").paraCurrency(), reais(4.123));
    EXPECT_EQ(coluna("Vl_UnitTabela").paraCurrency(), reais(4.2)) << "4.1995 at 3 decimals";
    EXPECT_EQ(coluna("No_SitTributaria").paraString(), QStringLiteral("060"));
    EXPECT_EQ(coluna("Cd_Unidade").paraString(), QStringLiteral("LT"));
    EXPECT_EQ(coluna("No_TribIcms").paraString(), QStringLiteral("F"));
    EXPECT_EQ(coluna("Cd_CFOP").paraString(), QStringLiteral("5405"));
    EXPECT_EQ(coluna("Cd_CompCFOP").paraString(), QStringLiteral("01"));
    for (const char* nulo : {"Cd_SisTubulacao", "Cd_PonVen", "Cd_Abastecimento", "Cd_LancamentoCardex", "Cd_Bomba",
                             "Vl_AltFinalCupom"})
        EXPECT_TRUE(coluna(nulo).ehNull()) << nulo;
    EXPECT_FALSE(coluna("Ic_Excluido").paraBoolean());

    chave(1);
    dal.Consultar();
    EXPECT_EQ(vo.Cd_Produto(), 40);
    EXPECT_DOUBLE_EQ(vo.Qt_Unidade, 2.5);
    EXPECT_EQ(vo.Vl_UnitVenda, reais(4.123));
    EXPECT_EQ(vo.Cd_Cfop, QStringLiteral("5405"));
    EXPECT_EQ(vo.Vl_ComissaoVendedor, reais(0.25));
    // From the product:
    EXPECT_EQ(vo.No_Tipo, 2);
    EXPECT_EQ(vo.Cd_Unidade, QStringLiteral("SV"));
    EXPECT_EQ(vo.No_SitTributaria, QStringLiteral("090"));
    EXPECT_EQ(vo.No_TribIcms, QStringLiteral("6"));
    EXPECT_FLOAT_EQ(vo.Tx_Icms, 12);
}

TEST_F(DALItemCupomFiscalTest, InclusaoRecusadaPeloBanco)
{
    item();
    dal.Incluir();
    const Erro duplicado = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(duplicado.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(duplicado.fonte().endsWith(QStringLiteral(" -> DALItemCupomFiscal.Incluir")));

    // Product 0 is written as Null, which the table refuses: an item always
    // names its product.
    item(2).setCd_Produto(0);
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
}

// The update writes prices with 4 decimals (through single precision) and
// leaves the deletion mark alone.
TEST_F(DALItemCupomFiscalTest, AlteraOsValoresDaLinha)
{
    item();
    dal.Incluir();
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Ic_Excluido = 1"));
    VOItemCupomFiscal& vo = item();
    vo.Vl_UnitVenda = reais(4.1234);
    vo.Cd_Bomba = 0;
    vo.Cd_PonVen = 9;
    vo.Qt_KmPorLitro = reais(12.5);
    dal.Alterar();
    EXPECT_EQ(coluna("Vl_UnitVenda").paraCurrency(), reais(4.1234));
    EXPECT_TRUE(coluna("Cd_Bomba").ehNull());
    EXPECT_EQ(coluna("Cd_PonVen").paraLong(), 9);
    EXPECT_EQ(coluna("Qt_KmPorLitro").paraCurrency(), reais(12.5));
    EXPECT_TRUE(coluna("Ic_Excluido").paraBoolean());
}

// The update's key is printer, coupon, date, item and product: product 0 is
// a missing key; company 0 is no row. Only a save keeps the record.
TEST_F(DALItemCupomFiscalTest, AlterarSemChaveOuSemLinha)
{
    item();
    dal.Incluir();
    struct Caso {
        const char* nome;
        std::function<void(VOItemCupomFiscal&)> mudar;
        int32_t erro;
    };
    const Caso casos[] = {
        {"produto 0", [](VOItemCupomFiscal& v) { v.setCd_Produto(0); }, ErroNumero::ChaveNaoInformada},
        {"item 0", [](VOItemCupomFiscal& v) { v.No_Item = 0; }, ErroNumero::ChaveNaoInformada},
        {"data vazia", [](VOItemCupomFiscal& v) { v.Dt_Emissao = Data::zero(); }, ErroNumero::ChaveNaoInformada},
        {"empresa 0", [](VOItemCupomFiscal& v) { v.Cd_PessoaUsuaria = 0; }, ErroNumero::RegistroNaoEncontrado},
        {"item 9", [](VOItemCupomFiscal& v) { v.No_Item = 9; }, ErroNumero::RegistroNaoEncontrado},
    };
    for (const Caso& caso : casos) {
        for (const bool salvando : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (salvando ? " salvando" : ""));
            caso.mudar(item());
            dal.ObVO().Vl_UnitVenda = reais(9);
            const Erro e = erroDe([&] { dal.Alterar(salvando); });
            EXPECT_EQ(e.numero(), caso.erro);
            if (caso.erro == ErroNumero::RegistroNaoEncontrado) {
                EXPECT_EQ(e.descricao(), semRegistro);
            }
            EXPECT_EQ(dal.ObVO().Vl_UnitVenda, salvando ? reais(9) : Currency());
        }
    }
    EXPECT_EQ(coluna("Vl_UnitVenda").paraCurrency(), reais(4.123)) << "the row is unchanged";
}

TEST_F(DALItemCupomFiscalTest, ExcluirMarcaELiberaOsVinculos)
{
    item();
    dal.Incluir();
    item();
    dal.Excluir();
    EXPECT_TRUE(coluna("Ic_Excluido").paraBoolean());
    EXPECT_TRUE(coluna("Cd_LancamentoCardex").ehNull());
    EXPECT_TRUE(coluna("Cd_Abastecimento").ehNull());
    EXPECT_EQ(coluna("Cd_Bomba").paraLong(), 3);

    item();
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), semRegistro);

    // A marked or missing row raises nothing; a missing key resets the record.
    item();
    dal.Excluir();
    item(7);
    dal.Excluir();
    item().Dt_Emissao = Data::zero();
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(dal.ObVO().No_CupomFiscal, 0);
}

// The product lookup fails the read after the row was copied; the flag
// decides whether the record is then reset.
TEST_F(DALItemCupomFiscalTest, ConsultarFalhaPeloProduto)
{
    item();
    dal.Incluir();
    executar(QStringLiteral("DELETE FROM Produto"));
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        item().Qt_Unidade = 0;
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), semRegistro);
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALItemCupomFiscal.ConsultarProduto,  -> DALItemCupomFiscal.ConsultarProduto"
                                            " -> DALItemCupomFiscal.Consultar"));
        EXPECT_DOUBLE_EQ(dal.ObVO().Qt_Unidade, restaurar ? 0 : 2.5);
    }
    item().setCd_Produto(0);
    EXPECT_EQ(erroDe([&] { dal.ConsultarProduto(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

}  // namespace
