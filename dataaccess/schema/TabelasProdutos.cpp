#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCardex.h"
#include "VOCondEspecialPreco.h"
#include "VOGrupoNBM.h"
#include "VOGrupoProduto.h"
#include "VONaturezaProduto.h"
#include "VOProduto.h"

using namespace tipos;

namespace {

// A product nature's fiscal operation codes: four characters each, their
// complements two.
TiposProprios colunasDaNatureza()
{
    TiposProprios tipos{{QStringLiteral("Nm_Natureza"), VarChar(40)}};
    for (const DescritorPropriedade& p : VONaturezaProduto::Tabela().itens()) {
        const QString nome = QLatin1String(p.nome);
        if (nome.startsWith(QLatin1String("Cd_CompCFOP")) || nome == QLatin1String("Cd_CFOPCompRemessaConsertoInterestadual"))
            tipos.insert(nome, VarChar(2));
        else if (nome.startsWith(QLatin1String("Cd_CFOP")))
            tipos.insert(nome, VarChar(4));
    }
    return tipos;
}

void declararProdutoECadastros(Catalogo& c)
{
    colunasDoRegistro(c.tabela("NaturezaProduto"), VONaturezaProduto::Tabela(), colunasDaNatureza())
        .chave({"Cd_Natureza"});

    // One list of groups for every company.
    colunasDoRegistro(c.tabela("GrupoProduto"), VOGrupoProduto::Tabela(), {{"Nm_GrupoProduto", VarChar(40)}})
        .chave({"Cd_GrupoProduto"});

    // No foreign key guards a product's NBM group.
    colunasDoRegistro(c.tabela("GrupoNBM"), VOGrupoNBM::Tabela(), {{"Nm_GrupoNBM", VarChar(30)}})
        .chave({"Cd_GrupoNBM"});

    // The last purchase cost and the wish to see the stock live only in the
    // record; the item-total text column is kept for older readers and never
    // written. The stock figures are kept by the stock ledger. A product
    // always has a name, an empty text at the least, and is a fuel or not:
    // a row stored without the flag is not one.
    colunasDoRegistro(c.tabela("Produto"), VOProduto::Tabela(),
                      {{"Nm_Produto", VarChar(40)},
                       {"Cd_Unidade", VarChar(2)},
                       {"No_SitTributaria", VarChar(3)},
                       {"Cd_CodBarras", VarChar(15)},
                       {"No_PresIcms", VarChar(1)},
                       {"Cd_Origem", VarChar(1)},
                       {"Qt_Estoque", Double},
                       {"Qt_Emitir", Double},
                       {"No_Tipo", Byte},
                       {"No_CalculoValorTotal", Byte},
                       {"No_TipoProducao", Byte}},
                      {"Vl_CustoUltimo", "Ic_MostrarEstoque", "Fl_VendBomba"})
        .coluna("Fl_VendBomba", Bit, NaoNulo, QStringLiteral("0"))
        .coluna("Ds_CalculoValorTotal", Char(1))
        .naoNulas({"Nm_Produto"})
        .chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("XIF105Produto", {"Cd_GrupoProduto"})
        .indice("XIF140Produto", {"Cd_Natureza"})
        .indice("XIF260Produto", {"Cd_ContaMargemContribuicao", "Cd_PessoaUsuaria"})
        .indice("XIF44Produto", {"Cd_PessoaUsuaria"})
        .indice("Produto_CodBarras", {"Cd_CodBarras"})
        .estrangeira("FK_Produto_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("FK_Produto_NaturezaProduto", {"Cd_Natureza"}, "NaturezaProduto")
        .estrangeira("FK_Produto_GrupoProduto", {"Cd_GrupoProduto"}, "GrupoProduto")
        .estrangeira("FK_Produto_ContaContabil", {"Cd_PessoaUsuaria", "Cd_ContaMargemContribuicao"},
                     "ContaContabil")
        .retirados({"EmpUsu_Produto", "GruPro_Pro", "R_148", "R_191"});
}

void declararEstoque(Catalogo& c)
{
    // One row per movement of one product, with the running stock and
    // averages after it; a date holds the day alone.
    // The closings write a product's running stock and averages again on
    // every row after the day they close: room left on each page lets each
    // new row version stay there, with no new index entries where no indexed
    // column changes.
    colunasDoRegistro(c.tabela("Cardex"), VOCardex::Tabela(), {{"Nm_Doc", VarChar(13)}, {"No_Tipo", Integer}})
        .fatorDePreenchimento(80)
        .chave({"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("Cardex_03", {"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Emissao", "No_Tipo", "Nm_Doc"})
        .indice("Cardex_ProdutoData", {"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Emissao"})
        // The fuel book and the day closing sum a day's entries of every
        // product (losses and gains per pipe system, the day's removals).
        .indice("Cardex_Dia", {"Cd_PessoaUsuaria", "Dt_Emissao"})
        .indice("Cardex_04", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"})
        .indice("Cardex_05", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"})
        .indice("Cardex_06", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"})
        .indice("Cardex_07", {"Cd_PessoaUsuaria", "Dt_Emissao", "No_Tipo", "Cd_SisTubulacao"})
        .indice("Cardex_08", {"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Emissao"})
        .indice("Cardex_09", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("FK_Cardex_Produto", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .retirados({"R_149"});

    // One unit of the source product yields Qt_FatorMultiplicacao units of
    // the target; rows older than the automatic flag hold Null in it.
    c.tabela("ProdutoTransferencia")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_ProdutoBaixa", Long, NaoNulo)
        .coluna("Cd_ProdutoEntrada", Long, NaoNulo)
        .coluna("Qt_FatorMultiplicacao", Money, NaoNulo)
        .coluna("Ic_TransferenciaAutomatica", Bit)
        .chave({"Cd_PessoaUsuaria", "Cd_ProdutoBaixa", "Cd_ProdutoEntrada"})
        .indice("XIF146ProdutoTransferencia", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"})
        .indice("XIF147ProdutoTransferencia", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"})
        .estrangeira("R_208", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"}, "Produto")
        .estrangeira("R_209", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"}, "Produto");

    // A packaging transfer done, pointing at its two ledger rows; its date is
    // theirs. Every column is required.
    c.tabela("ItemTransfEmbalagem")
        .coluna("No_Transferencia", Long, NaoNulo)
        .coluna("Cd_ProdutoBaixa", Long, NaoNulo)
        .coluna("Cd_ProdutoEntrada", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_LancamentoCardexBaixa", Long, NaoNulo)
        .coluna("Cd_LancamentoCardexEntrada", Long, NaoNulo)
        .coluna("Qt_UnidadeEntrada", Double, NaoNulo)
        .coluna("Qt_UnidadeBaixa", Double, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Transferencia"})
        .indice("XIF148ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"})
        .indice("XIF149ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"})
        .indice("XIF150ItemTransfEmbalagem", {"Cd_PessoaUsuaria"})
        .indice("XIF151ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexBaixa"})
        .indice("XIF152ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexEntrada"})
        .estrangeira("R_210", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"}, "Produto")
        .estrangeira("R_211", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"}, "Produto")
        .estrangeira("R_212", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_213", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexBaixa"}, "Cardex")
        .estrangeira("R_214", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexEntrada"}, "Cardex");
}

}  // namespace

// Products, their groups and natures, the stock ledger, packaging transfers
// and customers' special prices.
void declararTabelasProdutos(Catalogo& c)
{
    declararProdutoECadastros(c);
    declararEstoque(c);

    // The special price of a product for one customer; Vl_Preco is kept
    // up to date by the customers' price recomputation, never by the record.
    colunasDoRegistro(c.tabela("CondEspecialPreco"), VOCondEspecialPreco::Tabela(), {})
        .coluna("Vl_Preco", Money)
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Cd_Produto"})
        .estrangeira("Pro_ConEspPre", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");

    // The sums of the fuelling and stock-check queries.
    c.registrarNomes({"SomaDeQt_Litros", "Qt_TotUnidade"});
}
