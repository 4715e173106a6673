#include "ContratoDeRegistro.h"
#include "VOIdentificacaoDoCliente.h"
#include "VORecebimentoCupom.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const QDateTime meiaNoite(QDate(2023, 12, 31), QTime(0, 0));
const QDateTime comHora(QDate(2023, 12, 31), QTime(23, 59, 59, 999));

const std::vector<Ficha> fichas = {
    {"VORecebimentoCupom", criar<VORecebimentoCupom>(),
     {{"Cd_PessoaUsuaria", VarType::Long},
      {"No_Recebimento", VarType::Long},
      {"Dt_Emissao", VarType::Date},
      {"No_CupomFiscal", VarType::Long},
      {"No_Impressora", VarType::Byte}}},
    {"VOVendaCartaoPorCupomFiscal", criar<VOVendaCartaoPorCupomFiscal>(),
     {{"Cd_PessoaUsuaria", VarType::Long},
      {"No_CupomFiscal", VarType::Long},
      {"No_Impressora", VarType::Byte},
      {"Dt_Emissao", VarType::Date},
      {"Cd_Cartao", VarType::Long},
      {"Ic_Aprovado", VarType::Boolean},
      {"Dt_Aprovacao", VarType::Date},
      {"Cd_TipoCartao", VarType::Long}},
     {},
     {},
     {{"Dt_Emissao", meiaNoite}, {"Dt_Aprovacao", meiaNoite.addDays(1)}}},
    {"VOIdentificacaoDoCliente", criar<VOIdentificacaoDoCliente>(),
     {{"Nm_IdentificacaoDoCliente", VarType::String},
      {"Id_CampoExtraCF", VarType::String},
      {"Cd_Cliente", VarType::Long},
      {"Cd_PessoaUsuaria", VarType::Long}}},
};

class VinculosDoCupom : public testing::TestWithParam<Ficha> {};

TEST_P(VinculosDoCupom, Colunas) { verificarColunas(GetParam()); }
TEST_P(VinculosDoCupom, NovoRegistro) { verificarNovo(GetParam()); }
TEST_P(VinculosDoCupom, CargaEDefault) { verificarCargaEDefault(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, VinculosDoCupom, testing::ValuesIn(fichas),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(DatasDoCupom, SoAVendaNoCartaoGuardaApenasODia)
{
    const struct {
        Criar criar;
        const char* propriedade;
        QDateTime dado;
        QDateTime lido;
    } casos[] = {
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Emissao", comHora, meiaNoite},
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Aprovacao", comHora, meiaNoite},
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Aprovacao", Data::zero(), Data::zero()},
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Emissao", Data::zero().addSecs(3600), Data::zero()},
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Emissao", QDateTime(QDate(1899, 12, 29), QTime(18, 0)),
         QDateTime(QDate(1899, 12, 29), QTime(0, 0))},
        {criar<VORecebimentoCupom>(), "Dt_Emissao", comHora, comHora},
    };
    for (const auto& c : casos) {
        const auto r = c.criar();
        r->definir(QString::fromLatin1(c.propriedade), c.dado);
        EXPECT_EQ(r->obter(QString::fromLatin1(c.propriedade)).paraData(), c.lido)
            << r->tabela().classe() << "." << c.propriedade << " " << c.dado.toString().toStdString();
    }
}

}  // namespace
