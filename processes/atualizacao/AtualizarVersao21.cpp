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
    chavesDoItemDoCupom(t);
    return t;
}

Tabela produto()
{
    Tabela t(QStringLiteral("Produto"));
    colunasDoProduto(t, 3);
    chavesDoProduto(t);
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
