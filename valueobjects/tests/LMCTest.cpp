#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOLMC.h"

namespace contrato {
namespace {

Colunas propriedadesLMC()
{
    const auto de6 = indices(6, 1);
    const auto de10 = indices(10, 1);
    return Colunas{{"Qt_TotEstFechamento", Double}} + numeradas("Qt_EstFecTanq", Double, de6)
           + numeradas("Nm_EstFecTanq", Texto, de6)
           + Colunas{{"Vl_VendasAcuMes", Double}, {"Vl_VendasDia", Double}, {"Qt_PerdasSobras", Double},
                           {"Qt_EstoqueFechamento", Double}, {"Qt_EstoqueEscritural", Double},
                           {"Qt_VendaDia", Double}}
           + numeradas("Qt_Venda", Double, de10) + numeradas("Qt_Afericoes", Double, de10)
           + numeradas("No_EncAbe", Double, de10) + numeradas("No_EncFec", Double, de10)
           + numeradas("No_Bico", Byte, de10)
           + numeradas("No_Tanque", Texto, {10, 9, 8, 5, 7, 6, 4, 3, 2, 1})
           + Colunas{{"Qt_VolumeDisp", Double}, {"Qt_TotVolumeRec", Double}}
           + numeradas("Qt_VolumeRec", Double, de6) + numeradas("No_TanqDes", Byte, de6)
           + numeradas("Dt_NF", Date, de6) + numeradas("No_NF", Long, {5, 4, 3, 2, 6, 1})
           + Colunas{{"Qt_TotEstAbertura", Double}} + numeradas("Qt_EstAbeTanq", Double, de6)
           + numeradas("Nm_EstAbeTanq", Texto, de6)
           + Colunas{{"No_Pagina", Int}, {"Dt_Lmc", Date}, {"Cd_Produto", Long},
                           {"Cd_PessoaUsuaria", Long}, {"Ds_Precos", Texto}};
}

const std::vector<Registro> registros = {{.nome = "VOLMC", .criar = criar<VOLMC>(), .colunas = propriedadesLMC()}};

CONTRATO_INSTANCIAR(LMC, registros);

// The fuel-book generation builds the member name from prefix and index.
TEST(VOLMC, GrupoNumeradoPorPrefixoEIndiceEhOProprioCampo)
{
    VOLMC r;
    r.definir(QStringLiteral("No_Bico") + QString::number(10), int32_t(7));
    EXPECT_EQ(r.No_Bico10, 7);
    r.No_EncFec7 = 123456.78;
    EXPECT_EQ(r.obter(QStringLiteral("No_EncFec") + QString::number(7)).paraDouble(), 123456.78);
    r.definir(u"Qt_PerdasSobras", -12.5);
    EXPECT_EQ(r.Qt_PerdasSobras, -12.5);
}

TEST(VOLMC, IndiceComZeroAEsquerdaNaoEhMembro)
{
    VOLMC r;
    for (const char* nome : {"No_EncFec07", "No_Bico010", "Qt_Venda0", "Qt_Venda11", "No_NF7", "Nm_EstFecTanq01"}) {
        EXPECT_FALSE(r.temPropriedade(QString::fromLatin1(nome))) << nome;
        const Erro e = teste::erroDe([&] { r.definir(QString::fromLatin1(nome), int32_t(1)); });
        EXPECT_EQ(e.numero(), ErroNumero::PropriedadeInexistente) << nome;
    }
}

}  // namespace
}  // namespace contrato
