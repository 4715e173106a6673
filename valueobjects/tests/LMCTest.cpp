#include "Erro.h"
#include "PropriedadesDoRegistro.h"
#include "VOLMC.h"

namespace {

using T = VarType;

ListaEsperada propriedadesLMC()
{
    const auto de6 = indices(6, 1);
    const auto de10 = indices(10, 1);
    return ListaEsperada{{"Qt_TotEstFechamento", T::Double}} + numeradas("Qt_EstFecTanq", T::Double, de6)
           + numeradas("Nm_EstFecTanq", T::String, de6)
           + ListaEsperada{{"Vl_VendasAcuMes", T::Double}, {"Vl_VendasDia", T::Double}, {"Qt_PerdasSobras", T::Double},
                           {"Qt_EstoqueFechamento", T::Double}, {"Qt_EstoqueEscritural", T::Double},
                           {"Qt_VendaDia", T::Double}}
           + numeradas("Qt_Venda", T::Double, de10) + numeradas("Qt_Afericoes", T::Double, de10)
           + numeradas("No_EncAbe", T::Double, de10) + numeradas("No_EncFec", T::Double, de10)
           + numeradas("No_Bico", T::Byte, de10)
           + numeradas("No_Tanque", T::String, {10, 9, 8, 5, 7, 6, 4, 3, 2, 1})
           + ListaEsperada{{"Qt_VolumeDisp", T::Double}, {"Qt_TotVolumeRec", T::Double}}
           + numeradas("Qt_VolumeRec", T::Double, de6) + numeradas("No_TanqDes", T::Byte, de6)
           + numeradas("Dt_NF", T::Date, de6) + numeradas("No_NF", T::Long, {5, 4, 3, 2, 6, 1})
           + ListaEsperada{{"Qt_TotEstAbertura", T::Double}} + numeradas("Qt_EstAbeTanq", T::Double, de6)
           + numeradas("Nm_EstAbeTanq", T::String, de6)
           + ListaEsperada{{"No_Pagina", T::Integer}, {"Dt_Lmc", T::Date}, {"Cd_Produto", T::Long},
                           {"Cd_PessoaUsuaria", T::Long}, {"Ds_Precos", T::String}};
}

INSTANCIAR_PROPRIEDADES_DO_REGISTRO(LMC, RegistroEsperado{"VOLMC", criarRegistro<VOLMC>(), propriedadesLMC()});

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
        try {
            r.definir(QString::fromLatin1(nome), int32_t(1));
            ADD_FAILURE() << nome;
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::PropriedadeInexistente) << nome;
        }
    }
}

}  // namespace
