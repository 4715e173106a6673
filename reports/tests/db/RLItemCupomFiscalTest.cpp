#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "RLItemCupomFiscal.h"

namespace {

using teste::data;
using teste::dia;

// Groups 1 COMBUSTIVEIS and 2 LUBRIFICANTES, natures 1 REVENDA and 2
// PRODUCAO; company 1's products 10 GASOLINA (1, 1), 20 OLEO (2, 2) and 30
// of a group and nature that do not exist; company 2 has its own 10 of
// group and nature 1. Coupons of company 1:
// - 1 on the 1st: five GASOLINA items of 1.114 at 1,00 under CST 060;
// - 2 on the 15th: GASOLINA 2 at 3,00 under 000, OLEO 1 at 10,00, product
//   30 at 7,00 and a deleted OLEO at 100,00;
// - 3 on the 31st: OLEO 2 at 2,50; 4 on the 15th, deleted; 5 on 1 April;
// and company 2's coupon of the 15th with its own 10 at 1000,00.
class RLItemCupomFiscalTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        for (const auto& [codigo, grupo, natureza] :
             {std::tuple{1, "COMBUSTIVEIS", "REVENDA"}, std::tuple{2, "LUBRIFICANTES", "PRODUCAO"}}) {
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(grupo)}});
            inserir(QStringLiteral("NaturezaProduto"), {{"Cd_Natureza", QString::number(codigo)},
                                                        {"Nm_Natureza", QStringLiteral("'%1'").arg(natureza)}});
        }
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        produto(1, 10, "GASOLINA", 1);
        produto(1, 20, "OLEO", 2);
        produto(2, 10, "GASOLINA", 1);
        semReferencias([&] { produto(1, 30, "AVULSO", 9); });
        cupom(1, 1, dia(1));
        for (int i = 1; i <= 5; ++i)
            item(1, 1, dia(1), i, 10, "1.114", "1", {{"No_SitTributaria", "'060'"}});
        cupom(1, 2, dia(15));
        item(1, 2, dia(15), 1, 10, "2", "3", {{"No_SitTributaria", "'000'"}});
        item(1, 2, dia(15), 2, 20, "1", "10", {{"No_SitTributaria", "'000'"}});
        item(1, 2, dia(15), 3, 30, "1", "7", {{"No_SitTributaria", "'000'"}});
        item(1, 2, dia(15), 4, 20, "1", "100", {{"No_SitTributaria", "'000'"}, {"Ic_Excluido", "1"}});
        cupom(1, 3, dia(31));
        item(1, 3, dia(31), 1, 20, "2", "2.5", {{"No_SitTributaria", "'000'"}});
        cupom(1, 4, dia(15), {{"Ic_Excluido", "1"}});
        item(1, 4, dia(15), 1, 10, "1", "50", {{"No_SitTributaria", "'000'"}});
        cupom(1, 5, dia(1, 4));
        item(1, 5, dia(1, 4), 1, 10, "1", "50", {{"No_SitTributaria", "'000'"}});
        inserir(QStringLiteral("CupomFiscal"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "2"},
                                                {"Dt_Emissao", dia(15)}, {"Dt_Movimento", dia(15)}});
        inserir(QStringLiteral("ItemCupomFiscal"),
                {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "2"}, {"Dt_Emissao", dia(15)},
                 {"No_Item", "1"}, {"Cd_Produto", "10"}, {"Qt_Unidade", "1"}, {"Vl_UnitVenda", "1000"},
                 {"No_SitTributaria", "'000'"}});
    }

    void produto(int empresa, int codigo, const char* nome, int classe)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"Cd_GrupoProduto", QString::number(classe)},
                                            {"Cd_Natureza", QString::number(classe)}});
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    RLItemCupomFiscal r;
};

using Membro = void (RLItemCupomFiscal::*)(const QDateTime&, const QDateTime&);

// Per day and class, each class's tax situations apart, by day, class name
// and CST; items rounded one by one (five of 1.114 at 1,00 make 5,55); both
// ends of the period in; deleted items and coupons, unknown classes, later
// days and another company's sales out; a code the other company shares
// counted once.
TEST_F(RLItemCupomFiscalTest, VendasPorClasse)
{
    const teste::CasoDeListagem<Membro> casos[] = {
        {"grupo por dia", &RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia,
         "VENDAS POR GRUPO DE MERCADORIA - PERIODO:01/03/2009 A 31/03/2009", "VALOR VENDA",
         {"01/03/2009", "COMBUSTIVEIS", "060", "5,55", "SOMA DIA", "5,55",
          "15/03/2009", "COMBUSTIVEIS", "000", "6,00", "LUBRIFICANTES", "000", "10,00", "SOMA DIA", "16,00",
          "31/03/2009", "LUBRIFICANTES", "000", "5,00", "SOMA DIA", "5,00", "TOTAL", "26,55"}},
        {"grupo", &RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorGrupoProduto,
         "VENDAS POR GRUPO DE MERCADORIA - PERIODO:01/03/2009 A 31/03/2009", "VALOR VENDA",
         {"COMBUSTIVEIS", "000", "6,00", "COMBUSTIVEIS", "060", "5,55", "LUBRIFICANTES", "000", "15,00", "TOTAL",
          "26,55"}},
        {"natureza por dia", &RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorNaturezaProdutoAgrupadoPorDia,
         "VENDAS POR NATUREZA DO PRODUTO - PERIODO:01/03/2009 A 31/03/2009", "VALOR VENDA",
         {"01/03/2009", "REVENDA", "060", "5,55", "SOMA DIA", "5,55",
          "15/03/2009", "PRODUCAO", "000", "10,00", "REVENDA", "000", "6,00", "SOMA DIA", "16,00",
          "31/03/2009", "PRODUCAO", "000", "5,00", "SOMA DIA", "5,00", "TOTAL", "26,55"}},
        {"natureza", &RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorNaturezaProduto,
         "VENDAS POR NATUREZA DO PRODUTO - PERIODO:01/03/2009 A 31/03/2009", "VALOR VENDA",
         {"PRODUCAO", "000", "15,00", "REVENDA", "000", "6,00", "REVENDA", "060", "5,55", "TOTAL", "26,55"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        (r.*c.membro)(data(1), data(31));
        conferir(ultimo(), c.titulo, c.ultimaLegenda, c.corpo);
    }
    // The database's own sum of the rounded items of the same rows.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(ROUND(CAST(I.Qt_Unidade * I.Vl_UnitVenda AS NUMERIC), 2)) AS S FROM ItemCupomFiscal I"
                                        " INNER JOIN CupomFiscal C ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                                        " AND I.No_Impressora = C.No_Impressora AND I.No_CupomFiscal = C.No_CupomFiscal"
                                        " AND I.Dt_Emissao = C.Dt_Emissao WHERE C.Cd_PessoaUsuaria = 1"
                                        " AND I.Cd_Produto <> 30 AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0"
                                        " AND C.Dt_Movimento < ") + dia(1, 4),
                         QStringLiteral("S"))
                         .paraDouble(),
                     26.55);
}

// The preview windows' captions, and each layout printed.
TEST_F(RLItemCupomFiscalTest, NoPdf)
{
    const std::tuple<Membro, const char*, QStringList> casos[] = {
        {&RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia,
         "Vendas diárias por grupo de mercadoria", {"GRUPO MERCADORIA", "CST", "VALOR VENDA", "SOMA DIA", "26,55"}},
        {&RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorGrupoProduto, "Vendas por grupo de mercadoria",
         {"GRUPO MERCADORIA", "COMBUSTIVEIS", "060", "TOTAL", "26,55"}},
        {&RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorNaturezaProdutoAgrupadoPorDia,
         "Vendas diárias por Natureza do Produto", {"NATUREZA DO PRODUTO", "15/03/2009", "PRODUCAO", "16,00"}},
        {&RLItemCupomFiscal::RelatorioDeVendasAgrupadosPorNaturezaProduto, "Vendas por natureza de mercadoria",
         {"NATUREZA MERCADORIA", "REVENDA", "15,00"}},
    };
    for (const auto& [membro, legenda, textos] : casos) {
        (r.*membro)(data(1), data(31));
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(legenda));
        conferirPdf(ultimo(), QStringList{"VENDAS POR"} + textos);
    }
}

// A period without sales shows no row; a refused command leaves no preview
// and names the member.
TEST_F(RLItemCupomFiscalTest, PeriodoVazioEErro)
{
    r.RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia(data(1, 5), data(31, 5));
    conferir(ultimo(), "VENDAS POR GRUPO DE MERCADORIA - PERIODO:01/05/2009 A 31/05/2009", "VALOR VENDA",
             {"TOTAL", "0,00"});
    executar(QStringLiteral("ALTER TABLE NaturezaProduto RENAME COLUMN Nm_Natureza TO Nm_Outro"));
    const size_t antes = visualizador.documentos.size();
    const Erro e = teste::erroDe([&] { r.RelatorioDeVendasAgrupadosPorNaturezaProduto(data(1), data(31)); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLItemCupomFiscal.RelatorioDeVendasAgrupadosPorNaturezaProduto, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(visualizador.documentos.size(), antes);
}

}  // namespace
