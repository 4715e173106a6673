#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "RLFaturamento.h"

namespace {

using teste::dia;

// Account 1234 of company 1. Groups 1 COMBUSTIVEIS and 2 SERVICOS; products
// 10 GASOLINA (at the pump), 20 LAVAGEM and 30 BRINDE; the vehicle ABC1234
// (FIAT). Company 2 has its own product 10 and a coupon in its own account
// 1234. Coupons of printer 1:
// - 1 on the 5th at 08:00 with ABC1234, 1500 km, ID JOAO: 10 GASOLINA at 5,00
//   (12,5 km/l);
// - 2 on the 6th without a vehicle, with services: 2,999 GASOLINA at 3,333
//   (9,995667), a LAVAGEM at 30,00 and two BRINDE given away;
// - 3 on the 7th with ABC1234, 1600 km, of another credit type: 5 GASOLINA at
//   5,00 and a deleted LAVAGEM;
// - 4 deleted.
class RLFaturamentoDaContaTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{1, "COMBUSTIVEIS"}, std::pair{2, "SERVICOS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(nome)}});
        produto(1, 10, "GASOLINA", 1, true);
        produto(1, 20, "LAVAGEM", 2, false);
        produto(1, 30, "BRINDE", 2, false);
        produto(2, 10, "GASOLINA", 1, true);
        inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Veiculo", "'ABC1234'"},
                                            {"Nm_Marca", "'FIAT'"}, {"Nm_Cor", "'AZUL'"}});
        daConta(1, 1, 5, "08:00:00", "50", "0",
                {{"Cd_Veiculo", "'ABC1234'"}, {"No_Km", "1500"}, {"Nm_IdCliente", "'JOAO'"}});
        item(1, 1, dia(5), 1, 10, "10", "5", {{"Qt_KmPorLitro", "12.5"}});
        daConta(1, 2, 6, "09:00:00", "9.99", "30");
        item(1, 2, dia(6), 1, 10, "2.999", "3.333");
        item(1, 2, dia(6), 2, 20, "1", "30");
        item(1, 2, dia(6), 3, 30, "2", "0");
        daConta(1, 3, 7, "10:00:00", "25", "0", {{"Cd_Veiculo", "'ABC1234'"}, {"No_Km", "1600"}, {"Tp_Venda", "13"}});
        item(1, 3, dia(7), 1, 10, "5", "5", {{"Qt_KmPorLitro", "20"}});
        item(1, 3, dia(7), 2, 20, "1", "99", {{"Ic_Excluido", "1"}});
        daConta(1, 4, 7, "11:00:00", "5", "5", {{"Ic_Excluido", "1"}});
        item(1, 4, dia(7), 1, 20, "1", "5");
        daConta(2, 1, 5, "08:00:00", "1000", "0", {{"Cd_Veiculo", "'ABC1234'"}});
        inserir(QStringLiteral("ItemCupomFiscal"),
                {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "1"}, {"Dt_Emissao", dia(5)},
                 {"No_Item", "1"}, {"Cd_Produto", "10"}, {"Qt_Unidade", "1"}, {"Vl_UnitVenda", "1000"}});
    }

    void produto(int empresa, int codigo, const char* nome, int grupo, bool bomba)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"Cd_GrupoProduto", QString::number(grupo)},
                                            {"Fl_VendBomba", bomba ? "1" : "0"}});
    }

    // A billed credit coupon of account 1234, of sale type 12 unless told.
    void daConta(int empresa, int numero, int emissao, const char* hora, const char* produtos, const char* servicos,
                 teste::Colunas outras = {})
    {
        teste::Colunas c{{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Impressora", "1"},
                         {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", dia(emissao)},
                         {"Dt_Movimento", dia(emissao)}, {"Hr_Emissao", QStringLiteral("'%1'").arg(QLatin1String(hora))},
                         {"Vl_TotProd", QLatin1String(produtos)}, {"Vl_TotSer", QLatin1String(servicos)},
                         {"Vl_TotalLiquido", QStringLiteral("%1 + %2").arg(QLatin1String(produtos), QLatin1String(servicos))},
                         {"Fl_Fechada", "'S'"}, {"Cd_ContaAReceber", "1234"}};
        if (std::none_of(outras.begin(), outras.end(), [](const auto& o) { return o.first == QLatin1String("Tp_Venda"); }))
            c.append({QStringLiteral("Tp_Venda"), QStringLiteral("12")});
        inserir(QStringLiteral("CupomFiscal"), c + outras);
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    RLFaturamento r;
};

const QStringList Legendas9{"IMP", "CUPOM", "EMISSÃO", "PLACA", "HODÔMETRO", "ID.CLIENTE", "QUANTIDADE",
                            "UNITÁRIO", "TOTAL"};

QStringList doCupom(const char* numero, const char* dia, const char* hora, const char* km, const char* id,
                    const char* placa)
{
    return {"IMPRESSORA", "1", "CUPOM", numero, "DATA", dia, "HORA", hora, "HODÔMETRO", km, "ID.CLIENTE", id,
            "PLACA", placa, "PRODUTO/SERVIÇO", "QUANTIDADE", "UNITÁRIO", "TOTAL"};
}

// Each report of the account: its title and its body. Deleted coupons and
// items, and the other company's account of the same number, nowhere; a
// product code both companies use counted once; the coupons taken whatever
// their credit type, but for the services report; 9,995667 totals 10,00
// with the quantity that gives it; an item given away prints its quantity
// and 0,00; a coupon without a vehicle has an empty plate, and no place in
// the consumption report.
TEST_F(RLFaturamentoDaContaTest, RelatoriosDaConta)
{
    const teste::CasoDeListagem<std::function<void(RLFaturamento&)>> casos[] = {
        {"somente serviços", [](RLFaturamento& r) { r.RelatorioCuponsACreditoSomenteServicos(1234, QString()); },
         "CUPONS A CRÉDITO FATURADO (SOMENTE SERVIÇOS) - ", "SERVIÇOS",
         {"1", "000.002", "06/03/2009", "39,99", "9,99", "30,00", "TOTAL DE SERVIÇOS", "30,00"}},
        // A product at two prices is two lines.
        {"adquiridos", [](RLFaturamento& r) { r.RelatorioProdutosServicosAdquiridos(1234, 55, QStringLiteral("ALFA")); },
         "PRODUTOS E SERVIÇOS FATUADOS - CONTA: 1234 - CLIENTE:ALFA(55)", "VAL.TOTAL",
         {"COMBUSTIVEIS", "-", "-", "-", "10", "GASOLINA", "2,999", "3,333", "10,00", "10", "GASOLINA", "15,", "5,00",
          "75,00", "-", "-", "SOMA", "85,00", "SERVICOS", "-", "-", "-", "30", "BRINDE", "2,", "0,00", "0,00", "20",
          "LAVAGEM", "1,", "30,00", "30,00", "-", "-", "SOMA", "30,00", "TOTAL", "115,00"}},
        {"espelho", [](RLFaturamento& r) { r.RelatorioEspelhoDeCupom(1234, QString(), false); },
         "ESPELHO DE CUPOM - CONTA A RECEBER Nº:1234", "01/03/2024 14:00 - PÁGINA: 1 DE 1 ",
         doCupom("1", "05/03/2009", "08:00:00", "1500", "JOAO", "ABC1234")
             + QStringList{"GASOLINA", "10,0", "5,000", "50,00", "TOTAL DO CUPOM", "50,00"}
             + doCupom("2", "06/03/2009", "09:00:00", "", "", "")
             + QStringList{"GASOLINA", "3,00030003", "3,333", "10,00", "LAVAGEM", "1,0", "30,000", "30,00", "BRINDE",
                           "2,0", "0,000", "0,00", "TOTAL DO CUPOM", "40,00"}
             + doCupom("3", "07/03/2009", "10:00:00", "1600", "", "ABC1234")
             + QStringList{"GASOLINA", "5,0", "5,000", "25,00", "TOTAL DO CUPOM", "25,00"}},
        {"consumo", [](RLFaturamento& r) { r.RelConsumoDeCombustivel(1234, QStringLiteral("X")); },
         "CONSUMO DE COMBUSTÍVEL - CONTA A RECEBER Nº:1234", "MÉDIA",
         {"ABC1234", "FIAT", "1", "1", "05/03/2009", "JOAO", "GASOLINA", "10,000", "1500", "12,500", "1", "3",
          "07/03/2009", "", "GASOLINA", "5,000", "1600", "20,000"}},
        {"por produto", [](RLFaturamento& r) { r.RelatorioCuponsAgrupadoPorProduto(1234, QString()); },
         "RELATÓRIO DE CUPONS AGRUPADO POR PRODUTO - CONTA A RECEBER Nº:1234", "01/03/2024 14:00 - PÁGINA: 1 DE 1 ",
         QStringList{"BRINDE"} + Legendas9
             + QStringList{"1", "2", "06/03/2009", "", "", "", "2,0", "0,000", "0,00", "SOMA DO PRODUTO", "2,0", "0,00",
                           "GASOLINA"}
             + Legendas9
             + QStringList{"1", "1", "05/03/2009", "ABC1234", "1500", "JOAO", "10,0", "5,000", "50,00",
                           "1", "2", "06/03/2009", "", "", "", "3,00030003", "3,333", "10,00",
                           "1", "3", "07/03/2009", "ABC1234", "1600", "", "5,0", "5,000", "25,00",
                           "SOMA DO PRODUTO", "18,00030003", "85,00", "LAVAGEM"}
             + Legendas9
             + QStringList{"1", "2", "06/03/2009", "", "", "", "1,0", "30,000", "30,00", "SOMA DO PRODUTO", "1,0",
                           "30,00", "VALOR TOTAL", "21,00030003", "115,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.membro(r);
        conferir(ultimo(), c.titulo, c.ultimaLegenda, c.corpo);
    }
    // The database's own sum of the account's live items, each rounded.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(ROUND(CAST(I.Qt_Unidade * I.Vl_UnitVenda AS NUMERIC), 2)) AS S"
                                        " FROM ItemCupomFiscal I INNER JOIN CupomFiscal C"
                                        " ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND I.No_Impressora = C.No_Impressora"
                                        " AND I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao"
                                        " WHERE C.Cd_PessoaUsuaria = 1 AND C.Cd_ContaAReceber = 1234"
                                        " AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0"),
                         QStringLiteral("S"))
                         .paraDouble(),
                     115.0);
}

// One page per coupon of the mirror when asked, else one after another.
TEST_F(RLFaturamentoDaContaTest, EspelhoUmaPaginaPorCupom)
{
    for (const auto& [umaPorCupom, paginas] : {std::pair{true, 3}, std::pair{false, 1}}) {
        r.RelatorioEspelhoDeCupom(1234, QString(), umaPorCupom);
        ASSERT_EQ(ultimo().paginas.size(), paginas);
        QStringList cupons;
        for (const Pagina& p : ultimo().paginas)
            cupons << p.textos("No_CupomFiscal").join(QLatin1Char(','));
        const QStringList esperados = umaPorCupom ? QStringList{"1", "2", "3"} : QStringList{"1,2,3"};
        EXPECT_EQ(cupons, esperados);
    }
}

// The preview windows' captions, and each report printed.
TEST_F(RLFaturamentoDaContaTest, NoPdf)
{
    const std::tuple<std::function<void(RLFaturamento&)>, const char*, QStringList> casos[] = {
        {[](RLFaturamento& r) { r.RelatorioCuponsACreditoSomenteServicos(1234, QStringLiteral("FATURAMENTO")); },
         "Cupons Fiscais Faturado (Somente serviços)", {"SOMENTE SERVIÇOS) - FATURAMENTO", "PRODUTOS", "TOTAL DE SERVIÇOS"}},
        {[](RLFaturamento& r) { r.RelatorioProdutosServicosAdquiridos(1234, 55, QStringLiteral("ALFA")); },
         "Itens Adquiridos", {"CLIENTE:ALFA(55)", "VAL.UNIT.", "COMBUSTIVEIS", "SOMA", "115,00"}},
        {[](RLFaturamento& r) { r.RelatorioEspelhoDeCupom(1234, QString(), false); }, "Espelho de cupom a crédito",
         {"ESPELHO DE CUPOM", "IMPRESSORA", "PRODUTO/SERVIÇO", "3,00030003", "TOTAL DO CUPOM"}},
        {[](RLFaturamento& r) { r.RelConsumoDeCombustivel(1234, QString()); }, "Media de consumo",
         {"CONSUMO DE COMBUSTÍVEL", "ID. CLIENTE", "ABC1234", "12,500"}},
        {[](RLFaturamento& r) { r.RelatorioCuponsAgrupadoPorProduto(1234, QString()); },
         "Cupons a crédito - Agrupado por Produto", {"AGRUPADO POR PRODUTO", "SOMA DO PRODUTO", "VALOR TOTAL", "115,00"}},
    };
    for (const auto& [membro, legenda, textos] : casos) {
        membro(r);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(legenda));
        conferirPdf(ultimo(), textos);
    }
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLFaturamentoDaContaTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("ALTER TABLE GrupoProduto RENAME COLUMN Nm_GrupoProduto TO Nm_Outro"));
    const Erro e = teste::erroDe([&] { r.RelatorioProdutosServicosAdquiridos(1234, 55, QStringLiteral("ALFA")); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLFaturamento.RelatorioProdutosServicosAdquiridos, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
