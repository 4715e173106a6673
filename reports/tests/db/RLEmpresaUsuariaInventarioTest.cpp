/*
 * Checks the stock inventory report against a small database: the fixture inserts groups, products
 * and consolidated stock, one test runs the report once per pair of ranges, and the caption, title
 * and body of the latest preview are compared with literal expectations. The cases share one
 * database and one report object, so they differ only in the ranges passed. A fixed clock makes
 * the time printed in the title predictable.
 */
#include "RelatoriosNoBanco.h"

#include "Data.h"
#include "RLEmpresaUsuaria.h"
#include "RelogioFalso.h"

#include <limits>

namespace {

// The largest int32_t, passed as the upper product bound: from 0 up to it the title carries no
// product range, while 10 to 20 adds "PRODUTO:10 A 20".
constexpr int32_t TodosOsProdutos = std::numeric_limits<int32_t>::max();

// Groups 1 "LUBRIFICANTES" and 2 "FILTROS"; products 10 "OLEO B" and 11
// "OLEO A" of group 1, 20 "FILTRO" of group 2, 30 "CERA" of group 3; the
// consolidated stock of 5 March for all four, and of 4 March for 10.
class RLEmpresaUsuariaInventarioTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        for (const auto& [codigo, nome] :
             {std::pair{1, "LUBRIFICANTES"}, std::pair{2, "FILTROS"}, std::pair{3, "CERAS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        produtoDoGrupo(10, "OLEO B", 1, "18.5");
        produtoDoGrupo(11, "OLEO A", 1, "21.25");
        produtoDoGrupo(20, "FILTRO", 2, "12.5");
        produtoDoGrupo(30, "CERA", 3, "9");
        estoque(10, 5, "3");
        estoque(11, 5, "4.5");
        estoque(20, 5, "7");
        estoque(30, 5, "1");
        // Same product, one day earlier: if the day were not filtered, this 99 would show in the
        // body beside or inside the 3,0 expected of product 10.
        estoque(10, 4, "99");
    }
    // Group and price are set by an UPDATE after the insert. It finds the row by Cd_Produto alone,
    // so a code must stay unique in the whole table.
    void produtoDoGrupo(int codigo, const char* nome, int grupo, const char* preco)
    {
        produto(codigo, nome, 1);
        executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = %1, Vl_Preco = %2 WHERE Cd_Produto = %3")
                     .arg(grupo)
                     .arg(QLatin1String(preco))
                     .arg(codigo));
    }
    void estoque(int codigo, int dia, const char* quantidade)
    {
        inserir(QStringLiteral("EstoqueConsolidado"), {{"Cd_PessoaUsuaria", "1"}, {"Dt_Referencia", teste::dia(dia)},
                                                       {"Cd_Produto", QString::number(codigo)},
                                                       {"Qt_Estoque", QLatin1String(quantidade)}});
    }

    // The base's SetUp comes first; the report then gets bo before the test body makes its first
    // call.
    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    RelogioFalso relogio{Data::civil(QDate(2009, 3, 5), QTime(10, 30, 15))};
    RLEmpresaUsuaria r;
};

// The rows of the day within both ranges, by group name then product name;
// the title names the sheet in capitals, and the product range only when
// narrower than every product.
TEST_F(RLEmpresaUsuariaInventarioTest, LinhasETituloPorFaixa)
{
    struct Caso {
        const char* nome;
        int32_t produtoInicial, produtoFinal, grupoInicial, grupoFinal;
        const char* titulo;
        QStringList corpo;
    };
    // Both product bounds are inclusive: 10 to 20 lists 10, 11 and 20 and leaves out 30, while 12
    // to 19 falls between 11 and 20 and gives an empty body under a normal title. Product 11 "OLEO
    // A" comes before 10 "OLEO B", which tells name order from code order.
    const Caso casos[] = {
        {"todos de dois grupos", 0, TodosOsProdutos, 1, 2,
         "INVENTÁRIO DE ESTOQUE EM:05/03/09 10:30:15 - ARQUIVO EXCEL:/TMP/INVENTARIO/PLANILHA.XLSX",
         {"FILTROS", "20", "FILTRO", "12,50", "7,0", "LUBRIFICANTES", "11", "OLEO A", "21,25", "4,5", "10", "OLEO B",
          "18,50", "3,0"}},
        {"um grupo", 0, TodosOsProdutos, 3, 3,
         "INVENTÁRIO DE ESTOQUE EM:05/03/09 10:30:15 - ARQUIVO EXCEL:/TMP/INVENTARIO/PLANILHA.XLSX",
         {"CERAS", "30", "CERA", "9,00", "1,0"}},
        {"faixa de produtos", 10, 20, 0, 32767,
         "INVENTÁRIO DE ESTOQUE EM:05/03/09 10:30:15 - ARQUIVO EXCEL:/TMP/INVENTARIO/PLANILHA.XLSX - PRODUTO:10 A 20",
         {"FILTROS", "20", "FILTRO", "12,50", "7,0", "LUBRIFICANTES", "11", "OLEO A", "21,25", "4,5", "10", "OLEO B",
          "18,50", "3,0"}},
        {"nenhum", 12, 19, 0, 32767,
         "INVENTÁRIO DE ESTOQUE EM:05/03/09 10:30:15 - ARQUIVO EXCEL:/TMP/INVENTARIO/PLANILHA.XLSX - PRODUTO:12 A 19",
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        r.RelatorioInventarioEstoque(teste::data(5), c.produtoInicial, c.produtoFinal, c.grupoInicial, c.grupoFinal,
                                     QStringLiteral("/tmp/Inventario/planilha.xlsx"));
        EXPECT_EQ(ultimo().legenda, QStringLiteral("Inventário de Estoque"));
        conferir(ultimo(), c.titulo, "ESTOQUE FÍSICO", c.corpo);
    }
}

}  // namespace
