#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "RLProduto.h"

#include <tuple>

namespace {

// Groups 1 COMBUSTIVEIS, 2 LUBRIFICANTES, 3 SERVICOS; natures 1 REVENDA and
// 2 SERVICO. Company 1's products, each an edge case: 10 GASOLINA sold at
// the pump; 20 OLEO 1L at 10,00 costing 8,00; 21 FILTRO priced 0; 22
// ADITIVO costing 0; 23 GRAXA of a nature that does not exist; 24 ESTOPA
// inactive; 25 SEM GRUPO of a group that does not exist (both written past
// the references, as an older database holds them); the services 30
// LAVAGEM and 31 TROCA DE OLEO. Company 2 has its own 20 OLEO 1L.
class RLProdutoListasTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        for (const auto& [codigo, nome] : {std::pair{1, "COMBUSTIVEIS"}, std::pair{2, "LUBRIFICANTES"},
                                           std::pair{3, "SERVICOS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(nome)}});
        for (const auto& [codigo, nome] : {std::pair{1, "REVENDA"}, std::pair{2, "SERVICO"}})
            inserir(QStringLiteral("NaturezaProduto"), {{"Cd_Natureza", QString::number(codigo)},
                                                        {"Nm_Natureza", QStringLiteral("'%1'").arg(nome)}});
        produto(1, 10, "GASOLINA", 1, 1, "5.5", "5", {{"Fl_VendBomba", "1"}, {"Cd_Unidade", "'L'"}});
        produto(1, 20, "OLEO 1L", 2, 1, "10", "8");
        produto(1, 21, "FILTRO", 2, 1, "0", "3");
        produto(1, 22, "ADITIVO", 2, 1, "12", "0");
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        semReferencias([&] {
            produto(1, 23, "GRAXA", 2, 9, "7", "6");
            produto(1, 25, "SEM GRUPO", 9, 1, "3", "2");
        });
        produto(1, 24, "ESTOPA", 2, 1, "2", "1", {{"Ic_Ativo", "0"}});
        produto(1, 30, "LAVAGEM", 3, 2, "25", "0", {{"No_Tipo", "2"}});
        produto(1, 31, "TROCA DE OLEO", 3, 2, "15", "5", {{"No_Tipo", "2"}});
        produto(2, 20, "OLEO 1L", 2, 1, "99", "50");
    }

    // Active, goods, not at the pump, unit "UN" and tax situation "000"
    // unless told.
    void produto(int empresa, int codigo, const char* nome, int grupo, int natureza, const char* preco,
                 const char* custo, teste::Colunas outras = {})
    {
        teste::Colunas c{{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Produto", QString::number(codigo)},
                         {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                         {"Cd_GrupoProduto", QString::number(grupo)}, {"Cd_Natureza", QString::number(natureza)},
                         {"Vl_Preco", QLatin1String(preco)}, {"Vl_CustoMedio", QLatin1String(custo)},
                         {"No_SitTributaria", "'000'"}};
        for (const auto& [coluna, padrao] : {std::pair{"Ic_Ativo", "1"}, std::pair{"No_Tipo", "1"},
                                             std::pair{"Fl_VendBomba", "0"}, std::pair{"Cd_Unidade", "'UN'"}})
            if (std::none_of(outras.begin(), outras.end(), [&](const auto& o) { return o.first == coluna; }))
                c.append({QLatin1String(coluna), QLatin1String(padrao)});
        inserir(QStringLiteral("Produto"), c + outras);
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    RLProduto r;
};

const QStringList Lubrificantes{"LUBRIFICANTES"};

// Each list: its caption, title and body, groups by name and products by
// name within them. Inactive products, unknown groups and another
// company's products in none; an unknown nature only in the worksheet, where
// the pump's fuel and a zero price are not.
TEST_F(RLProdutoListasTest, Listas)
{
    const teste::CasoDeListagem<std::function<void(RLProduto&)>> casos[] = {
        {"com preço", [](RLProduto& r) { r.RelatorioProdutosComPreco(1); }, "RELAÇÃO DE PRODUTOS COM PREÇO", "PREÇO",
         {"COMBUSTIVEIS", "10", "GASOLINA", "REVENDA", "L", "000", "5,50",
          "LUBRIFICANTES", "22", "ADITIVO", "REVENDA", "UN", "000", "12,00",
          "21", "FILTRO", "REVENDA", "UN", "000", "0,00",
          "20", "OLEO 1L", "REVENDA", "UN", "000", "10,00",
          "SERVICOS", "30", "LAVAGEM", "SERVICO", "UN", "000", "25,00",
          "31", "TROCA DE OLEO", "SERVICO", "UN", "000", "15,00"}},
        {"serviços", [](RLProduto& r) { r.RelatorioServicosComPreco(); }, "RELAÇÃO DE SERVIÇOS", "PREÇO",
         {"SERVICOS", "30", "LAVAGEM", "SERVICO", "000", "25,00", "31", "TROCA DE OLEO", "SERVICO", "000", "15,00"}},
        {"controle de caixa", [](RLProduto& r) { r.RelatorioControleDasEntradas(); }, "RELAÇÃO PARA CONTROLE DE CAIXA",
         "TOTAL",
         {"LUBRIFICANTES", "22", "ADITIVO", "12,00", "23", "GRAXA", "7,00", "20", "OLEO 1L", "10,00",
          "SERVICOS", "30", "LAVAGEM", "25,00", "31", "TROCA DE OLEO", "15,00"}},
        // 10,00 on 8,00: 25 % on cost, 20 % on price; a zero cost or price
        // gives 0 for the margin over it.
        {"margem", [](RLProduto& r) { r.RelatorioProdutosComPrecoEMargemDeLucro(1); },
         "RELAÇÃO DE PRODUTOS COM PREÇO E MARGEM DE LUCRO", "VENDA",
         {"COMBUSTIVEIS", "10", "GASOLINA", "L", "5,50", "5,00", "10,00", "9,091",
          "LUBRIFICANTES", "22", "ADITIVO", "UN", "12,00", "0,00", "0,00", "100,00",
          "21", "FILTRO", "UN", "0,00", "3,00", "-100,00", "0,00",
          "20", "OLEO 1L", "UN", "10,00", "8,00", "25,00", "20,00",
          "SERVICOS", "30", "LAVAGEM", "UN", "25,00", "0,00", "0,00", "100,00",
          "31", "TROCA DE OLEO", "UN", "15,00", "5,00", "200,00", "66,667"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.membro(r);
        // The margin list's last caption is its second "VENDA".
        QStringList corpo = this->corpo(ultimo(), QString::fromUtf8(c.ultimaLegenda));
        if (QLatin1String(c.nome) == QLatin1String("margem"))
            corpo = corpo.mid(corpo.indexOf(QStringLiteral("VENDA")) + 1);
        EXPECT_EQ(ultimo().paginas.front().textos("Nm_Relatorio"), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(corpo, c.corpo);
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        EXPECT_EQ(cortados(ultimo()), QStringList{});
    }
}

// Another company's list is its own: the margin list takes the company of
// its argument, as the price list does.
TEST_F(RLProdutoListasTest, ListaDaEmpresaDoArgumento)
{
    for (const auto membro : {&RLProduto::RelatorioProdutosComPreco, &RLProduto::RelatorioProdutosComPrecoEMargemDeLucro}) {
        (r.*membro)(2);
        QStringList codigos;
        for (const Pagina& p : ultimo().paginas)
            codigos << p.textos("Cd_Produto");
        EXPECT_EQ(codigos, QStringList{"20"});
        EXPECT_EQ(ultimo().paginas.front().textos("Vl_Preco"), QStringList{"99,00"});
    }
}

// The preview windows' captions, and each list printed.
TEST_F(RLProdutoListasTest, NoPdf)
{
    const std::tuple<std::function<void(RLProduto&)>, const char*, QStringList> casos[] = {
        {[](RLProduto& r) { r.RelatorioProdutosComPreco(1); }, "Produtos",
         {"RELAÇÃO DE PRODUTOS COM PREÇO", "CÓDIGO", "NATUREZA", "COMBUSTIVEIS", "GASOLINA", "5,50"}},
        {[](RLProduto& r) { r.RelatorioServicosComPreco(); }, "Serviços",
         {"RELAÇÃO DE SERVIÇOS", "DESCRIÇÃO", "CST", "LAVAGEM", "25,00"}},
        {[](RLProduto& r) { r.RelatorioControleDasEntradas(); }, "Lista de produtos para controle de caixa",
         {"RELAÇÃO PARA CONTROLE DE CAIXA", "ESTOQUE", "ENTRADAS", "SALDO", "GRAXA", "7,00"}},
        {[](RLProduto& r) { r.RelatorioProdutosComPrecoEMargemDeLucro(1); }, "Margem",
         {"RELAÇÃO DE PRODUTOS COM PREÇO E MARGEM DE LUCRO", "VALOR UNITÁRIO", "MARGEM LUCRO", "OLEO 1L", "25,00"}},
    };
    for (const auto& [membro, legenda, textos] : casos) {
        membro(r);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(legenda));
        conferirPdf(ultimo(), textos);
    }
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLProdutoListasTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("ALTER TABLE NaturezaProduto RENAME COLUMN Nm_Natureza TO Nm_Outro"));
    const Erro e = teste::erroDe([&] { r.RelatorioServicosComPreco(); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLProduto.RelatorioServicosComPreco, "))) << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
