/*
 * Lays small hand-made record sets out on pages and compares the texts, positions and page counts
 * that come back. linhas builds a flat set, agrupar nests it into groups, and paginar runs the
 * Paginador with a fixed clock. Several tests rest on exact sums of section heights against the
 * height of the page body, so a change to the page height, a default margin or the height of a
 * line moves their breaks. Texts are compared in the order they were placed, which also checks the
 * order of the sections.
 */
#include "Conjunto.h"
#include "Data.h"
#include "ElementosDeLayout.h"
#include "Erro.h"
#include "Paginador.h"

#include <gtest/gtest.h>

namespace {

using S = Secao::Tipo;

// Each inner list is one record, its values in the order of colunas; the records start with no
// chapters, which relacionar or agrupar add later.
Conjunto linhas(const QString& nivel, const QStringList& colunas, const QList<QList<Variant>>& valores)
{
    Conjunto c{nivel, colunas, {}};
    for (const QList<Variant>& v : valores)
        c.registros << Registro{v, {}};
    return c;
}

// A fixed moment, so the stamp in the page header can be compared as text.
const QDateTime agora = Data::civil(QDate(2009, 3, 5), QTime(14, 7, 9));

Documento paginar(const Layout& l, const Conjunto& dados)
{
    return Paginador(l, agora).paginar(dados);
}

// A listing of sales grouped by nozzle: header with the nozzle, detail with
// product and litres, footer with the nozzle's sum, report footer with the
// total and a count.
Layout porBico()
{
    // Five sections, in the order they print. Tests change copies of this layout by section name,
    // by position or by removing the first one, so a change of order or name here reaches them.
    Layout l;
    l.nome = QStringLiteral("Teste");
    Secao pagina = el::secao(S::CabecalhoPagina, QStringLiteral("PageHeader"), 300);
    pagina.controles << el::rotulo(QStringLiteral("Cabecalho"), QStringLiteral("PRODUTO"), 0, 0, 3000);
    l.secoes << pagina
             << el::secao(S::CabecalhoGrupo, QStringLiteral("Grupo"), el::Linha,
                          {el::campo(QStringLiteral("Cd_Bomba"), 0, 0, 1000)})
             << el::secao(S::Detalhe, QStringLiteral("Detalhe"), el::Linha,
                          {el::campo(QStringLiteral("Nm_Produto"), 0, 0, 3000),
                           el::campo(QStringLiteral("Qt"), 3000, 0, 1500, Alinhamento::Direita, "###,###,##0.0##")})
             << el::secao(S::RodapeGrupo, QStringLiteral("Rodape"), el::Linha,
                          {el::soma(QStringLiteral("SomaBico"), QStringLiteral("Qt"), 3000, 0, 1500, "###,###,##0.00")})
             << el::secao(S::RodapeRelatorio, QStringLiteral("Total"), el::Linha,
                          {el::soma(QStringLiteral("Total"), QStringLiteral("Qt"), 3000, 0, 1500, "###,###,##0.00"),
                           el::contagem(QStringLiteral("Quantidade"), 6000, 0, 1000)});
    return l;
}

Conjunto vendas()
{
    // The nozzles alternate so that grouping has to gather rows that are apart, and one quantity
    // is null to show what sums and counts do with it.
    return linhas(QStringLiteral("Caixa5"), {"Cd_Bomba", "Nm_Produto", "Qt"},
                  {{3, "GASOLINA", 10.5}, {1, "DIESEL", 2.25}, {3, "GASOLINA", 1000.0}, {1, "DIESEL", Variant::null()}})
        .agrupar({QStringLiteral("Cd_Bomba")}, QStringLiteral("Caixa5_Grouping"));
}

TEST(Paginador, GruposNaOrdemDeChegadaComSomasTotaisEContagem)
{
    const Documento d = paginar(porBico(), vendas());
    ASSERT_EQ(d.paginas.size(), 1);
    // Nozzle 3 comes before 1 because it arrived first; the groups are not sorted. The null
    // quantity prints as an empty text and adds nothing to the sum, so nozzle 1 totals 2,25, yet
    // its row is counted: 4 rows, and 10.5 + 1000 + 2.25 = 1012.75.
    EXPECT_EQ(d.paginas[0].textos(),
              (QStringList{"PRODUTO", "3", "GASOLINA", "10,5", "GASOLINA", "1.000,0", "1.010,50", "1", "DIESEL",
                           "2,25", "DIESEL", "", "2,25", "1.012,75", "4"}));
}

TEST(Paginador, TresNiveisComCapituloRelacionado)
{
    // Items of coupons, each given the receipts of its coupon, grouped by coupon.
    Conjunto itens = linhas(QStringLiteral("Itens"), {"No_Cupom", "Nm_Produto"},
                            {{7, "GASOLINA"}, {8, "OLEO"}, {7, "ALCOOL"}});
    const Conjunto recebimentos = linhas(QStringLiteral("Recebimentos"), {"No_Cupom", "Nm_Tipo"},
                                         {{7, "CARTAO"}, {8, "DINHEIRO"}, {7, "CHEQUE"}});
    // Done before the grouping, so the items already carry their receipts when they are nested
    // under a coupon.
    itens.relacionar(recebimentos, {{QStringLiteral("No_Cupom"), QStringLiteral("No_Cupom")}});
    const Conjunto cupons = std::move(itens).agrupar({QStringLiteral("No_Cupom")}, QStringLiteral("Cupons"));

    Layout l;
    // Headers run from the outer level to the inner one and footers from the inner to the outer.
    // The item's footer has no height and no controls; it is there so that the coupon's footer
    // pairs with the outer level.
    l.secoes << el::secao(S::CabecalhoGrupo, QStringLiteral("Cupom"), el::Linha,
                          {el::campo(QStringLiteral("No_Cupom"), 0, 0, 1000, Alinhamento::Direita, "000,000")})
             << el::secao(S::CabecalhoGrupo, QStringLiteral("Item"), el::Linha,
                          {el::campo(QStringLiteral("Nm_Produto"), 1000, 0, 2000)})
             << el::secao(S::Detalhe, QStringLiteral("Recebimento"), el::Linha,
                          {el::campo(QStringLiteral("Nm_Tipo"), 3000, 0, 2000)})
             << el::secao(S::RodapeGrupo, QStringLiteral("FimItem"), 0)
             << el::secao(S::RodapeGrupo, QStringLiteral("FimCupom"), el::Linha,
                          {el::contagem(QStringLiteral("Recebimentos"), 0, 0, 1000)});
    const Documento d = paginar(l, cupons);
    // The coupon's footer counts the innermost rows beneath it, not distinct receipts: coupon 7
    // has two items with the same two receipts each, which makes 4.
    EXPECT_EQ(d.paginas[0].textos(),
              (QStringList{"000.007", "GASOLINA", "CARTAO", "CHEQUE", "ALCOOL", "CARTAO", "CHEQUE", "4", "000.008",
                           "OLEO", "DINHEIRO", "1"}));
}

// Sixty detail lines of 240 twips need three pages of the A4 body.
TEST(Paginador, MarcadoresDeDataHoraEPaginasEmCadaPagina)
{
    Layout l;
    Secao pagina = el::secao(S::CabecalhoPagina, QStringLiteral("PageHeader"), 840);
    el::cabecalhoPadrao(pagina, false);
    l.secoes << pagina << el::secao(S::Detalhe, QStringLiteral("Detalhe"), 240, {el::campo("N", 0, 0, 1000)});
    QList<QList<Variant>> valores;
    // The header's 840 twips leave 16838 - 800 - 1200 - 840 = 13998, room for 58 lines of 240. So
    // 120 lines make pages of 58, 58 and 4.
    for (int i = 1; i <= 120; ++i)
        valores << QList<Variant>{int32_t(i)};
    const Documento d = paginar(l, linhas("L", {"N"}, valores));
    ASSERT_EQ(d.paginas.size(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(d.paginas[p].textos("LblData"),
                  QStringList{QStringLiteral("05/03/2009 14:07 - PÁGINA: %1 DE 3 ").arg(p + 1)});
    // The second page starts with the number after the last one on the first, so no row is lost or
    // repeated at the break.
    EXPECT_EQ(d.paginas[1].textos("N").front(), QString::number(d.paginas[0].textos("N").size() + 1));
    // Each control where the layout puts it, from the page's top left.
    for (const ItemDePagina& i : d.paginas[2].itens) {
        if (i.controle == QLatin1String("LblData")) {
            EXPECT_EQ(i.area.topLeft(), QPoint(l.margemEsquerda + 6200, l.margemSuperior + 540 + 240));
        } else if (i.controle == QLatin1String("Nm_Empresa")) {
            EXPECT_EQ(i.area.topLeft(), QPoint(l.margemEsquerda + 4100, l.margemSuperior + 100));
        }
    }
    // The fourth and last line of page 3 lies three lines below the end of the page header.
    EXPECT_EQ(d.paginas[2].itens.last().area.top(), l.margemSuperior + 840 + 3 * 240);
}

TEST(Paginador, RodapeDePaginaNoPeDeCadaPagina)
{
    Layout l;
    l.secoes << el::secao(S::Detalhe, QStringLiteral("D"), 240, {el::campo("N", 0, 0, 1000)})
             << el::secao(S::RodapePagina, QStringLiteral("PageFooter"), 480, {el::rotulo("Pe", "%p/%P", 0, 240, 1000)});
    // With the footer's 480 twips taken off, 59 lines fit, so 70 rows fill one page and leave 11
    // for the second.
    const Documento d = paginar(l, linhas("L", {"N"}, QList<QList<Variant>>(70, QList<Variant>{1})));
    ASSERT_EQ(d.paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(d.paginas[p].textos("Pe"), QStringList{QStringLiteral("%1/2").arg(p + 1)});
        // The footer is held to the foot of the page, even on the second one, which is mostly
        // empty. It is the last item placed, and its label sits 240 twips below the section's top.
        EXPECT_EQ(d.paginas[p].itens.last().area.top(), d.altura - l.margemInferior - 480 + 240);
    }
}

// Two rows of half the body fill it to its last twip: four rows make two
// pages, and the page count says so.
TEST(Paginador, SecaoQueTerminaNoUltimoTwipDoCorpoCabeNaPagina)
{
    Layout l;
    const int rodape = 480;
    // (16838 - 800 - 1200 - 480) / 2 = 7179 with nothing left over. The exact division matters: a
    // twip lost here would no longer test the limit itself.
    const int metade = (Documento{}.altura - l.margemSuperior - l.margemInferior - rodape) / 2;
    l.secoes << el::secao(S::Detalhe, QStringLiteral("D"), metade, {el::campo("N", 0, 0, 1000)})
             << el::secao(S::RodapePagina, QStringLiteral("PageFooter"), rodape,
                          {el::rotulo("Pe", "%p/%P", 0, 240, 1000)});
    const Documento d = paginar(l, linhas("L", {"N"}, {{1}, {2}, {3}, {4}}));
    ASSERT_EQ(d.paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(d.paginas[p].textos("N"), (QStringList{QString::number(2 * p + 1), QString::number(2 * p + 2)}));
        EXPECT_EQ(d.paginas[p].textos("Pe"), QStringList{QStringLiteral("%1/2").arg(p + 1)});
    }
    // Item 1 is the page's second row; its lower edge meets the footer's upper edge, with no gap.
    EXPECT_EQ(d.paginas[0].itens[1].area.top() + metade, d.altura - l.margemInferior - rodape);
}

TEST(Paginador, DetalheQueQuebraDepoisDaUmaPaginaPorLinhaSemPaginaVaziaNoFim)
{
    Layout l;
    // At 14000 twips only one row fits a page anyway. What the break after the section could add
    // is a fourth page following the last row, with the empty report footer alone on it.
    Secao detalhe = el::secao(S::Detalhe, QStringLiteral("Lmc_Detail"), 14000, {el::campo("Dia", 0, 0, 1000)});
    detalhe.quebra = Secao::QuebraDepois;
    l.secoes << el::secao(S::CabecalhoPagina, QStringLiteral("PageHeader"), 100) << detalhe
             << el::secao(S::RodapeRelatorio, QStringLiteral("Fim"), 0);
    const Documento d = paginar(l, linhas("L", {"Dia"}, {{1}, {2}, {3}}));
    ASSERT_EQ(d.paginas.size(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(d.paginas[p].textos(), QStringList{QString::number(p + 1)});
}

// The body holds (16838 - 800 - 1200) / 240 = 61 lines and a bit: after 60
// lines a two-line footer has room for its first line only, so it either
// moves whole or leaves its second line for the next page.
TEST(Paginador, RodapeMantidoJuntoVaiInteiroParaAProximaPagina)
{
    // 60 lines take 14400 of the body's 14838 twips. The 438 left are less than the footer's 480
    // but more than its first 240.
    for (const bool junto : {true, false}) {
        Layout l;
        Secao rodape = el::secao(S::RodapeRelatorio, QStringLiteral("Fim"), 480,
                                 {el::rotulo("Um", "TOTAL", 0, 0, 1000), el::rotulo("Dois", "QUANTIDADE", 0, 240, 1000)});
        rodape.manterJunto = junto;
        l.secoes << el::secao(S::Detalhe, QStringLiteral("Detalhe"), 240, {el::campo("N", 0, 0, 1000)}) << rodape;
        QList<QList<Variant>> valores(60, QList<Variant>{1});
        const Documento d = paginar(l, linhas("L", {"N"}, valores));
        ASSERT_EQ(d.paginas.size(), 2) << junto;
        EXPECT_EQ(d.paginas[1].textos(), junto ? (QStringList{"TOTAL", "QUANTIDADE"}) : QStringList{"QUANTIDADE"});
        // Holds in both cases. When the footer is split, its second label is 240 twips down the
        // section but prints at the top of the new page: the part already printed is taken off its
        // position.
        EXPECT_EQ(d.paginas[1].itens.front().area.top(), l.margemSuperior) << junto;
        EXPECT_EQ(d.paginas[0].textos().size(), junto ? 60 : 61) << junto;
    }
}

// After a group of 58 lines between its header and footer (60 lines of
// the body's 61 and a bit), the next group's header would fit alone at the
// foot of page 1 and its lines begin page 2: it goes with its first line.
// With two levels, the outer and the inner header both go with it.
TEST(Paginador, CabecalhoDeGrupoVaiComASuaPrimeiraLinha)
{
    // Header, 58 lines and footer take 60 lines. The one line still free would hold the second
    // group's header but not its first row as well.
    QList<QList<Variant>> linhasDeTeste;
    for (int i = 0; i < 58; ++i)
        linhasDeTeste << QList<Variant>{1, 10, "GASOLINA", 1.0};
    for (int i = 0; i < 3; ++i)
        linhasDeTeste << QList<Variant>{2, 20, "DIESEL", 2.0};
    const Conjunto dados = linhas(QStringLiteral("Caixa5"), {"Cd_Bomba", "Cd_Bico", "Nm_Produto", "Qt"}, linhasDeTeste);

    Layout umNivel = porBico();
    // Without the page header the whole body is left for the lines counted above.
    umNivel.secoes.removeFirst();
    const Documento d = paginar(umNivel, Conjunto(dados).agrupar({QStringLiteral("Cd_Bomba")}, QStringLiteral("G")));
    ASSERT_EQ(d.paginas.size(), 2);
    EXPECT_EQ(d.paginas[0].textos("Cd_Bomba"), QStringList{"1"});
    EXPECT_EQ(d.paginas[1].textos().mid(0, 2), (QStringList{"2", "DIESEL"}));

    Layout doisNiveis = umNivel;
    // Position 1 is just after the outer header and before the detail, since the page header was
    // removed.
    doisNiveis.secoes.insert(1, el::secao(S::CabecalhoGrupo, QStringLiteral("Bico"), el::Linha,
                                          {el::campo(QStringLiteral("Cd_Bico"), 1000, 0, 1000)}));
    // One line less in the first group for the inner header it adds.
    QList<QList<Variant>> menos = linhasDeTeste;
    // Two headers, 57 lines and one footer: 60 lines again.
    menos.removeFirst();
    // Grouped from the inside out: first by both keys, which makes the nozzles, then those groups
    // by pump alone. The outer key has to be among the inner ones to still be there for the second
    // grouping.
    const Conjunto porBomba = linhas(QStringLiteral("Caixa5"), {"Cd_Bomba", "Cd_Bico", "Nm_Produto", "Qt"}, menos)
                                  .agrupar({QStringLiteral("Cd_Bomba"), QStringLiteral("Cd_Bico")}, QStringLiteral("B"))
                                  .agrupar({QStringLiteral("Cd_Bomba")}, QStringLiteral("G"));
    const Documento e = paginar(doisNiveis, porBomba);
    ASSERT_EQ(e.paginas.size(), 2);
    EXPECT_EQ(e.paginas[1].textos().mid(0, 3), (QStringList{"2", "20", "DIESEL"}));
}

TEST(Paginador, ControleESecaoOcultosNaoSaem)
{
    // Hiding the group footer takes away its printed sums only; the report's total and count still
    // cover all the rows.
    Layout l = porBico();
    l.controle(QStringLiteral("Nm_Produto")).visivel = false;
    l.secao(QStringLiteral("Rodape")).visivel = false;
    EXPECT_EQ(paginar(l, vendas()).paginas[0].textos(),
              (QStringList{"PRODUTO", "3", "10,5", "1.000,0", "1", "2,25", "", "1.012,75", "4"}));
}

// A member finds a section by its position (1 = the page header here) and
// the caption of the preview window, then changes them before the show.
TEST(Paginador, SecaoPelaPosicaoComQuebraEscolhidaELegendaDaJanela)
{
    Layout l = porBico();
    l.legenda = QStringLiteral("LMC");
    EXPECT_EQ(l.secao(2).nome, QStringLiteral("Grupo"));
    // The first group does not break to leave a page with the header alone: two groups make two
    // pages. The page header prints again on the second.
    l.secao(2).quebra = Secao::QuebraAntes;  // the nozzle's header
    // Changed after the first caption and before paginar, which passes the layout's current
    // caption on to the document.
    l.legenda = QStringLiteral("Vendas por bico");
    const Documento d = paginar(l, vendas());
    EXPECT_EQ(d.legenda, QStringLiteral("Vendas por bico"));
    ASSERT_EQ(d.paginas.size(), 2);
    EXPECT_EQ(d.paginas[1].textos(), (QStringList{"PRODUTO", "1", "DIESEL", "2,25", "DIESEL", "", "2,25", "1.012,75", "4"}));
    // The layout has five sections, so 9 is out of range. An unknown section or control name also
    // raises an error instead of giving back an empty one.
    EXPECT_THROW(l.secao(9), Erro);
    EXPECT_THROW(l.secao(QStringLiteral("Nenhuma")), Erro);
    EXPECT_THROW(l.secao(1).controle(QStringLiteral("Nenhum")), Erro);
}

TEST(Paginador, FonteDoControleEColunaBooleana)
{
    Layout l;
    Controle texto = el::campo(QStringLiteral("Ic"), 0, 0, 1000);
    texto.formato = FormatoDeDado::booleano(QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("-"));
    texto.fonte = Fonte{QStringLiteral("Arial Narrow"), 8.25, true};
    Controle numero = el::campo(QStringLiteral("Ic"), 2000, 0, 1000, Alinhamento::Direita, "0");
    // Both controls read the column Ic; the second gets a name of its own to be told apart.
    numero.nome = QStringLiteral("IcNumero");
    l.secoes << el::secao(S::Detalhe, QStringLiteral("D"), 240, {texto, numero});
    const Documento d = paginar(l, linhas("L", {"Ic"}, {{true}, {false}, {Variant::null()}}));
    // The same column in two formats: the boolean one picks one of its three texts, while the
    // numeric one shows true as -1, false as 0 and null as nothing.
    EXPECT_EQ(d.paginas[0].textos(), (QStringList{"SIM", "-1", "NÃO", "0", "-", ""}));
    EXPECT_EQ(d.paginas[0].itens[0].fonte, (Fonte{QStringLiteral("Arial Narrow"), 8.25, true}));
    // A control with no font of its own takes the layout's.
    EXPECT_EQ(d.paginas[0].itens[1].fonte, l.fonte);
}

TEST(Paginador, SemLinhasMostraOsCabecalhos)
{
    const Documento d = paginar(porBico(), linhas("Caixa5", {"Cd_Bomba", "Nm_Produto", "Qt"}, {})
                                               .agrupar({QStringLiteral("Cd_Bomba")}, QStringLiteral("G")));
    ASSERT_EQ(d.paginas.size(), 1);
    // With no rows there is no group, so the group's header and footer stay out as the detail
    // does. The report footer still prints, its sum as 0,00 and its count as 0.
    EXPECT_EQ(d.paginas[0].textos(), (QStringList{"PRODUTO", "0,00", "0"}));
}

}  // namespace
