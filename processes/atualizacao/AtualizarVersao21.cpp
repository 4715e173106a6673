#include "BPAtualizarBancoDeDados.h"
#include "ColunasDosItens.h"
#include "QuadroDoPasso.h"

#include "Tabela.h"

using namespace tipos;

namespace {

Tabela itemDaNota()
{
    Tabela t(QStringLiteral("ItemNotaSaida"));
    colunasDoItemDaNota(t, 3);
    t.chave({"Cd_PessoaUsuaria", "No_Nota", "Cd_TipoNF", "No_Item"});
    return t;
}

Tabela itemDoCupom()
{
    Tabela t(QStringLiteral("ItemCupomFiscal"));
    colunasDoItemDoCupom(t, 3);
    t.chave({"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Item"})
        .indice("XIF126ItemCupomFiscal", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("XIF39ItemCupomFiscal", {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Cd_PessoaUsuaria"})
        .indice("XIF76ItemCupomFiscal", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .indice("XIF77ItemCupomFiscal", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF78ItemCupomFiscal", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .estrangeira("R_165", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("Pro_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("SisTub_IteCupFis", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao")
        .estrangeira("Aba_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento")
        .estrangeira("CupFis_IteCupFis", {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"},
                     "CupomFiscal");
    return t;
}

Tabela produto()
{
    Tabela t(QStringLiteral("Produto"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Nm_Produto", VarChar(40), NaoNulo)
        .coluna("No_Tipo", Byte)
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Cd_GrupoProduto", Long, NaoNulo)
        .coluna("Cd_Natureza", Long)
        .coluna("No_SitTributaria", VarChar(3))
        .coluna("Vl_Preco", Double)
        .coluna("Qt_Venda", Integer)
        .coluna("Qt_Estoque", Double)
        .coluna("Fl_VendBomba", Bit, NaoNulo)
        .coluna("Cd_CodBarras", VarChar(15))
        .coluna("Vl_CustoMedio", Money)
        .coluna("Vl_CredIcmsMedio", Money)
        .coluna("No_TribIcms", VarChar(1))
        .coluna("No_PresIcms", VarChar(1))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_IcmsSub", Real)
        .coluna("Tx_BaseCalculo", Double)
        .coluna("Vl_PresIcms", Money)
        .coluna("Cd_Origem", VarChar(1))
        .coluna("No_TribPis", VarChar(1))
        .coluna("No_TribCofins", VarChar(1))
        .coluna("Qt_Emitir", Double)
        .coluna("Fl_Complemento", Byte)
        .coluna("Cd_ProdutoSEF", Long)
        .coluna("Cd_ContaMargemContribuicao", Long, NaoNulo)
        .coluna("Qt_EstoqueInicial", Double)
        .chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("XIF105Produto", {"Cd_GrupoProduto"})
        .indice("XIF140Produto", {"Cd_Natureza"})
        .indice("XIF260Produto", {"Cd_ContaMargemContribuicao", "Cd_PessoaUsuaria"})
        .indice("XIF44Produto", {"Cd_PessoaUsuaria"})
        .estrangeira("R_191", {"Cd_Natureza"}, "NaturezaProduto")
        .estrangeira("R_148", {"Cd_PessoaUsuaria", "Cd_ContaMargemContribuicao"}, "ContaContabil")
        .estrangeira("GruPro_Pro", {"Cd_GrupoProduto"}, "GrupoProduto")
        .estrangeira("EmpUsu_Produto", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}

// The foreign keys of other tables on Produto, which point at the rebuilt
// table as they did at the old one.
const QList<QPair<QString, QString>> FilhasDoProduto = {
    {"SisTubulacao", "Pro_SisTub"},    {"Tanque", "R_199"},
    {"Bomba", "Prod_Bom"},             {"Cardex", "R_149"},
    {"CondEspecialPreco", "Pro_ConEspPre"}, {"Descarga", "R_163"},
    {"EstoqueSisTubulacao", "Pro_EstSisTub"}, {"ItemNotaEntrada", "Pro_IteNotEnt"},
    {"Lmc", "Pro_Lmc"},                {"ItemCupomFiscal", "Pro_IteCupFis"},
};

QString acrescentarZero(const char* tabela)
{
    return QStringLiteral("UPDATE %1\rSET    No_SitTributaria = No_SitTributaria || '0'\r").arg(QLatin1String(tabela));
}

}  // namespace

// The sale items and the products in layouts whose tax-situation code holds
// three characters, every stored code given a trailing "0"; the user
// company gets the expense of a collection form.
void BPAtualizarBancoDeDados::AtualizarVersao21()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao21").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        p.abrir();
        a.adicionarColuna(QStringLiteral("EmpresaUsuaria"), colunaNula(QStringLiteral("Vl_DespesaBoleta"), Money));
        a.reconstruir(QStringLiteral("ItemNotaSaida"), itemDaNota());
        a.exigirEstrangeiras(QStringLiteral("ItemCupomFiscal"),
                             {"CupFis_IteCupFis", "Aba_IteCupFis", "SisTub_IteCupFis", "Pro_IteCupFis", "R_165"});
        a.reconstruir(QStringLiteral("ItemCupomFiscal"), itemDoCupom());
        a.exigirEstrangeiras(QStringLiteral("Produto"), {"EmpUsu_Produto", "GruPro_Pro", "R_148", "R_191"});
        for (const auto& [tabela, estrangeira] : FilhasDoProduto) a.exigirEstrangeiras(tabela, {estrangeira});
        a.reconstruir(QStringLiteral("Produto"), produto());
        for (const char* tabela : {"Produto", "ItemNotaSaida", "ItemCupomFiscal"}) p.executar(acrescentarZero(tabela));
        p.fechar();
    });
}
