#include "RelatoriosNoBanco.h"

#include "BOVeiculo.h"
#include "Data.h"
#include "Erro.h"
#include "RLVeiculo.h"

namespace {

using teste::dia;

// Companies 1 and 2, each with customer 3 (ALFA). Company 1: customers 3
// (blocked), 4 (BETA) and 5 (GAMA) freed; vehicles AAA0001 and ABC1234
// (freed, of the blocked customer), BBB0002 (to be defined, of BETA) and
// CCC0003 (freed, of GAMA). Company 2 blocked its own DDD0004.
class RLVeiculoTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{3, "ALFA"}, std::pair{4, "BETA"}, std::pair{5, "GAMA"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        cliente(1, 3, 3);
        cliente(1, 4, 2);
        cliente(1, 5, 2);
        cliente(2, 3, 2);
        veiculo(1, "AAA0001", 3, 2, "FORD", "PRATA");
        veiculo(1, "BBB0002", 4, 1, "FIAT", "AZUL");
        veiculo(1, "CCC0003", 5, 2, "VW", "BRANCO");
        veiculo(1, "ABC1234", 3, 2, "GM", "PRETO");
        veiculo(2, "DDD0004", 3, 3, "KIA", "VERDE");
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 2);
        placa.ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
    }

    void cliente(int empresa, int codigo, int situacao)
    {
        inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Cliente", QString::number(codigo)},
                                            {"No_SituacaoCredito", QString::number(situacao)}});
    }
    void veiculo(int empresa, const char* codigo, int cliente, int situacao, const char* marca, const char* cor)
    {
        const auto texto = [](const char* t) { return QStringLiteral("'%1'").arg(QLatin1String(t)); };
        inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Veiculo", texto(codigo)},
                                            {"Cd_Cliente", QString::number(cliente)},
                                            {"No_SituacaoCredito", QString::number(situacao)},
                                            {"Nm_Marca", texto(marca)},
                                            {"Nm_Cor", texto(cor)}});
    }
    // A coupon of vehicle ABC1234 and customer 3.
    void cupomDaPlaca(int numero, int dia, teste::Colunas outras)
    {
        cupom(1, numero, teste::dia(dia),
              teste::Colunas{{"Cd_Veiculo", "'ABC1234'"}, {"Cd_Cliente", "3"}, {"No_Km", QString::number(1000 + numero)}}
                  + outras);
    }

    // Coupons of the plate: 101 on credit, not billed; 102 and 103 billed on
    // receivable 77; 104 deleted, 105 and 106 settled sales; 107 of company 2.
    void creditos()
    {
        cupomDaPlaca(101, 5, {{"Tp_Venda", "10"}, {"Vl_TotalLiquido", "50"}});
        cupomDaPlaca(102, 6, {{"Tp_Venda", "12"}, {"Vl_TotalLiquido", "30.5"}, {"Cd_ContaAReceber", "77"},
                              {"Dt_Vencimento", dia(31)}});
        cupomDaPlaca(103, 7, {{"Tp_Venda", "19"}, {"Vl_TotalLiquido", "20"}, {"Cd_ContaAReceber", "77"},
                              {"Dt_Vencimento", dia(31)}});
        cupomDaPlaca(104, 7, {{"Tp_Venda", "10"}, {"Vl_TotalLiquido", "9"}, {"Ic_Excluido", "1"}});
        cupomDaPlaca(105, 7, {{"Tp_Venda", "5"}, {"Vl_TotalLiquido", "8"}});
        cupomDaPlaca(106, 7, {{"Tp_Venda", "20"}, {"Vl_TotalLiquido", "7"}});
        inserir(QStringLiteral("CupomFiscal"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "107"},
                                                {"Dt_Emissao", dia(7)}, {"Dt_Movimento", dia(7)}, {"Cd_Veiculo", "'ABC1234'"},
                                                {"Cd_Cliente", "3"}, {"Tp_Venda", "10"}, {"Vl_TotalLiquido", "6"}});
    }
    // Fuel items of coupons 201 and 202 on 5 March; oil, a deleted item, a
    // deleted coupon and 4 March besides.
    void abastecidas()
    {
        cupomDaPlaca(201, 5, {{"Hr_Emissao", "'10:00:00'"}, {"Nm_IdCliente", "'MOTORISTA'"}});
        item(1, 201, dia(5), 1, 1, "20", "5", {{"Qt_KmPorLitro", "10.5"}});
        item(1, 201, dia(5), 2, 1, "5.25", "5", {{"Qt_KmPorLitro", "9"}});
        item(1, 201, dia(5), 3, 2, "1", "30");
        item(1, 201, dia(5), 4, 1, "7", "5", {{"Ic_Excluido", "1"}});
        cupomDaPlaca(202, 5, {{"Hr_Emissao", "'09:00:00'"}});
        item(1, 202, dia(5), 1, 1, "30", "5", {{"Qt_KmPorLitro", "12"}});
        cupomDaPlaca(203, 6, {{"Ic_Excluido", "1"}});
        item(1, 203, dia(6), 1, 1, "40", "5");
        cupomDaPlaca(204, 4, {});
        item(1, 204, dia(4), 1, 1, "50", "5");
    }

    RLVeiculo& relatorio()
    {
        rl.setObBOSistema(bo);
        return rl;
    }

    RLVeiculo rl;
    BOVeiculo placa;
};

// A vehicle is blocked when it or its customer is not freed; only this
// company's vehicles, on the system object handed in (the class's own
// has no database).
TEST_F(RLVeiculoTest, VeiculosBloqueados)
{
    RLVeiculo r;
    r.RelatorioVeiculosBloqueados(bo, *boEmpresa);
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Veículos bloqueados"));
    conferir(ultimo(), "VEÍCULOS BLOQUEADOS", "CÓDIGO",
             {"AAA0001", "FORD", "PRATA", "ALFA", "3", "ABC1234", "GM", "PRETO", "ALFA", "3", "BBB0002", "FIAT", "AZUL", "BETA", "4"});
}

// Live credit sales of the vehicle, billed or not, by receivable and due
// date with each group's total; neither a deleted coupon, a settled sale
// nor another company's coupon of the same plate and customer code.
TEST_F(RLVeiculoTest, CuponsACreditoPorConta)
{
    creditos();
    relatorio().RelatorioCuponsACredito(placa);
    conferir(ultimo(), "CUPONS A CRÉDITO VEÍCULO:ABC1234", "VALOR",
             {"CLIENTE:", "ALFA", "3", "VENCIMENTO:", "", "CONTA:", "", "1", "000.101", "05/03/2009", "1101", "50,00", "TOTAL",
              "-", "-", "-", "-", "50,00", "CLIENTE:", "ALFA", "3", "VENCIMENTO:", "31/03/2009", "CONTA:", "77", "1",
              "000.102", "06/03/2009", "1102", "30,50", "1", "000.103", "07/03/2009", "1103", "20,00", "TOTAL", "-", "-",
              "-", "-", "50,50"});
    const double soma = ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1"
                                           " AND Cd_ContaAReceber = 77"),
                            QStringLiteral("S"))
                            .paraDouble();
    EXPECT_DOUBLE_EQ(soma, 50.5);
}

// One line per live fuel item of the vehicle's live coupons in the period,
// by issue time; no oil, no deleted item or coupon, no day outside.
TEST_F(RLVeiculoTest, ConsumoDeCombustivel)
{
    abastecidas();
    relatorio().RelConsumoDeCombustivel(placa, teste::data(5), teste::data(31));
    conferir(ultimo(), "CONSUMO DE COMBUSTÍVEL - ABC1234 - ENTRE:05/03/09 E 31/03/09", "MÉDIA",
             {"1", "202", "05/03/2009", "", "GASOLINA", "30,000", "1202", "12,000",
              "1", "201", "05/03/2009", "MOTORISTA", "GASOLINA", "20,000", "1201", "10,500",
              "1", "201", "05/03/2009", "MOTORISTA", "GASOLINA", "5,250", "1201", "9,000"});
}

// Each listing printed: captions, title, a line and a total.
TEST_F(RLVeiculoTest, ImpressosEmPdf)
{
    creditos();
    abastecidas();
    RLVeiculo r;
    r.RelatorioVeiculosBloqueados(bo, *boEmpresa);
    relatorio().RelatorioCuponsACredito(placa);
    relatorio().RelConsumoDeCombustivel(placa, teste::data(5), teste::data(31));
    const QStringList esperados[] = {
        {"PLACA", "MARCA", "COR", "CLIENTE", "CÓDIGO", "VEÍCULOS BLOQUEADOS", "BBB0002", "FIAT", "AZUL", "BETA"},
        {"DESCRIÇÃO", "IMP.", "CUPOM", "HODOMETRO", "VALOR", "CUPONS A CRÉDITO VEÍCULO:ABC1234", "VENCIMENTO:",
         "31/03/2009", "000.102", "06/03/2009", "1102", "30,50", "TOTAL", "50,50"},
        {"IMPR.", "EMISSÃO", "ID. CLIENTE", "QTD UN", "MÉDIA", "CONSUMO DE COMBUSTÍVEL - ABC1234 - ENTRE:05/03/09 E 31/03/09",
         "MOTORISTA", "GASOLINA", "20,000", "1201", "10,500"}};
    // The blocked vehicles and the consumption put the date beside the title,
    // the credit coupons below it.
    const bool aoLado[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        const Pagina& pagina = visualizador.documentos.at(i)->paginas.front();
        const auto topo = [&pagina](const char* controle) {
            for (const ItemDePagina& item : pagina.itens)
                if (item.controle == QLatin1String(controle))
                    return item.area.top();
            return -1;
        };
        EXPECT_EQ(topo("Nm_Relatorio") == topo("LblData"), aoLado[i]) << i;
        EXPECT_LT(topo("Nm_Relatorio"), topo("LblData") + 1) << i;
        conferirPdf(*visualizador.documentos.at(i), esperados[i]);
    }
}

// A failing command leaves no preview and names the member in the source.
TEST_F(RLVeiculoTest, ErroComOMembroNaOrigem)
{
    executar(QStringLiteral("DROP TABLE ItemCupomFiscal"));
    try {
        relatorio().RelConsumoDeCombustivel(placa, teste::data(5), teste::data(31));
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLVeiculo.RelConsumoDeCombustivel, ")))
            << e.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
