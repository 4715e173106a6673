#include "BPAtualizarBancoDeDados.h"
#include "ProgressoDoPasso.h"
#include "QuadroDoPasso.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "DALModulo.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"

#include <set>
#include <vector>

namespace {

constexpr uint8_t Casas = 10;

// A purchase item whose final unit price is not its stock-card row's.
struct ItemComOutroPreco {
    int32_t Cd_LancamentoCardex;
    Variant Cd_ProdutoItem;
    QString Vl_UnitFinal;  // as the statement writes it
};

// The item's price is a single: it is compared and written as the decimal
// that single stands for (4.87, never 4.8699998856), which a server column
// of four bytes and a file's column of eight give alike.
std::vector<ItemComOutroPreco> itensComOutroPreco(db::Recordset& rs)
{
    std::vector<ItemComOutroPreco> itens;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant final = rs.valor(QStringLiteral("Vl_UnitFinal"));
        const Variant doCardex = rs.valor(QStringLiteral("Vl_Unitario"));
        if (final.ehNull() || doCardex.ehNull())
            continue;
        const QString preco = DALModulo::SingleToSql(static_cast<float>(final.paraDouble()), Casas);
        if (preco != DALModulo::DoubleToSql(doCardex.paraDouble(), Casas))
            itens.push_back({rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong(),
                             rs.valor(QStringLiteral("Cd_ProdutoItem")), preco});
    }
    return itens;
}

// Implausible costs become 60 % of the price, credits above 18 times their
// cost 12 % of it, and products in tax situation 060 keep no credit.
const QStringList CorrecoesDosCustos = {
    QStringLiteral("UPDATE Produto\rSET    Vl_CustoMedioInicial = Vl_Preco * 0.6\r"
                   "WHERE  Vl_CustoMedioInicial >= Vl_Preco OR Vl_Preco >= (Vl_CustoMedioInicial * 2)\r"),
    QStringLiteral("UPDATE Produto\rSET    Vl_CustoMedio = Vl_Preco * 0.6\r"
                   "WHERE  Vl_CustoMedio >= Vl_Preco OR Vl_Preco >= (Vl_CustoMedio * 2)\r"),
    QStringLiteral("UPDATE Produto\rSET    Vl_CredIcmsMedioInicial = Vl_CustoMedioInicial * 0.12\r"
                   "WHERE  (Vl_CredIcmsMedioInicial / Vl_CustoMedioInicial) > 18 AND Vl_CustoMedioInicial > 0\r"),
    QStringLiteral("UPDATE Produto\rSET    Vl_CredIcmsMedio = Vl_CustoMedio * 0.12\r"
                   "WHERE  (Vl_CredIcmsMedio / Vl_CustoMedio) > 18 AND Vl_CustoMedio > 0\r"),
    QStringLiteral("UPDATE Produto\rSET    Vl_CredIcmsMedio = 0\rWHERE  No_SitTributaria = '060'\r"),
    QStringLiteral("UPDATE Produto\rSET    Vl_CredIcmsMedioInicial = 0\rWHERE  No_SitTributaria = '060'\r"),
};

}  // namespace

// Purchase items' unit prices carry one unit's IPI; their stock-card rows
// take the corrected price and the products concerned are recomputed from
// the company's last closing; implausible costs and credits are repaired.
void BPAtualizarBancoDeDados::AtualizarVersao66()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao66").rodar([](QuadroDoPasso& p) {
        BOProduto produto;
        produto.setObBOSistema(&p.sistema());
        ProgressoDoPasso progresso;
        p.abrir();
        p.retentar([&] {
            p.executar(QStringLiteral("UPDATE ItemNotaEntrada\r"
                                      "SET    Vl_UnitFinal = (Vl_UnitFinal - Vl_IpiItem) + (Vl_IpiItem / Qt_UnidadeItem)\r"
                                      "WHERE  Vl_IpiItem > 0\r"));
        });
        db::Recordset lidos = p.retentar([&] {
            return p.ler(QStringLiteral(
                "SELECT ItemNotaEntrada.Cd_LancamentoCardex, ItemNotaEntrada.Cd_ProdutoItem, "
                "ItemNotaEntrada.Vl_UnitFinal, Cardex.Vl_Unitario\r"
                "FROM   ItemNotaEntrada INNER JOIN Cardex ON ItemNotaEntrada.Cd_LancamentoCardex = "
                "Cardex.Cd_LancamentoCardex\r"
                "ORDER BY ItemNotaEntrada.Cd_LancamentoCardex\r"));
        });
        const std::vector<ItemComOutroPreco> itens = itensComOutroPreco(lidos);
        std::set<int32_t> produtos;
        for (const ItemComOutroPreco& item : itens)
            if (!item.Cd_ProdutoItem.ehNull())
                produtos.insert(item.Cd_ProdutoItem.paraLong());
        progresso.passo(static_cast<long>(itens.size()));
        const size_t metade = (itens.size() + 1) / 2;
        size_t feitos = 0;
        for (const ItemComOutroPreco& item : itens) {
            progresso.linha(QStringLiteral("Corrigindo preço no cardex"));
            const QString sql = QStringLiteral("UPDATE Cardex\rSET    Vl_Unitario = %1\rWHERE  Cd_LancamentoCardex = %2\r")
                                    .arg(item.Vl_UnitFinal)
                                    .arg(item.Cd_LancamentoCardex);
            p.retentar([&] {
                p.abrir();
                p.executar(sql);
            });
            if (++feitos == metade)
                PontoDeParada::aqui("AtualizarVersao66.metadeDosPrecos");
        }
        progresso.passo(static_cast<long>(produtos.size()));
        for (const int32_t codigo : produtos) {
            progresso.linha(QStringLiteral("Atualizando a quantidade de estoque nos registros do cardex"));
            p.retentar([&] {
                produto.ObVO().Default();
                produto.ObVO().Cd_PessoaUsuaria = 1;
                produto.ObVO().Cd_Produto = codigo;
                p.abrir();
                produto.Consultar(false, true);
                produto.AtualizaEstoqueCardex(
                    p.sistema().ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento, true);
            });
        }
        for (const QString& sql : CorrecoesDosCustos)
            p.retentar([&] {
                p.abrir();
                p.executar(sql);
            });
        p.fechar();
    });
}
