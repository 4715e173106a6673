#include "ContratoDeRegistro.h"
#include "Data.h"
#include "VOIdentificacaoDoCliente.h"
#include "VORecebimentoCupom.h"
#include "VOVendaCartaoPorCupomFiscal.h"

namespace contrato {
namespace {

const QDateTime meiaNoite = Data::civil(QDate(2023, 12, 31), QTime(0, 0));
const QDateTime comHora = Data::civil(QDate(2023, 12, 31), QTime(23, 59, 59, 999));

const std::vector<Registro> registros = {
    {.nome = "VORecebimentoCupom",
     .criar = criar<VORecebimentoCupom>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"No_Recebimento", Long},
                 {"Dt_Emissao", Date},
                 {"No_CupomFiscal", Long},
                 {"No_Impressora", Byte}}},
    {.nome = "VOVendaCartaoPorCupomFiscal",
     .criar = criar<VOVendaCartaoPorCupomFiscal>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"No_CupomFiscal", Long},
                 {"No_Impressora", Byte},
                 {"Dt_Emissao", Date},
                 {"Cd_Cartao", Long},
                 {"Ic_Aprovado", Bool},
                 {"Dt_Aprovacao", Date},
                 {"Cd_TipoCartao", Long}},
     .apenasData = {"Dt_Emissao", "Dt_Aprovacao"}},
    {.nome = "VOIdentificacaoDoCliente",
     .criar = criar<VOIdentificacaoDoCliente>(),
     .colunas = {{"Nm_IdentificacaoDoCliente", Texto},
                 {"Id_CampoExtraCF", Texto},
                 {"Cd_Cliente", Long},
                 {"Cd_PessoaUsuaria", Long}}},
};

CONTRATO_INSTANCIAR(VinculosDoCupom, registros);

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
        {criar<VOVendaCartaoPorCupomFiscal>(), "Dt_Emissao", Data::civil(QDate(1899, 12, 29), QTime(18, 0)),
         Data::civil(QDate(1899, 12, 29), QTime(0, 0))},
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
}  // namespace contrato
