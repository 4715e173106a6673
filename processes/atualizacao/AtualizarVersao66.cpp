#include "BPAtualizarBancoDeDados.h"
#include "ProgressoDoPasso.h"
#include "QuadroDoPasso.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "DALModulo.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"

namespace {

const QString ItensComOutroPreco = QStringLiteral(
    "FROM   ItemNotaEntrada INNER JOIN Cardex ON ItemNotaEntrada.Cd_LancamentoCardex = Cardex.Cd_LancamentoCardex\r"
    "WHERE  ItemNotaEntrada.Vl_UnitFinal <> Cardex.Vl_Unitario\r");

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
        db::Recordset itens = p.retentar([&] {
            return p.ler(QStringLiteral("SELECT ItemNotaEntrada.Cd_LancamentoCardex, ItemNotaEntrada.Vl_UnitFinal\r") +
                         ItensComOutroPreco);
        });
        db::Recordset produtos = p.retentar([&] {
            return p.ler(QStringLiteral("SELECT Cd_ProdutoItem\r") + ItensComOutroPreco +
                         QStringLiteral("GROUP BY Cd_ProdutoItem\r"));
        });
        progresso.passo(itens.RecordCount());
        const long metade = (itens.RecordCount() + 1) / 2;
        for (long feitos = 0; !itens.Eof(); itens.MoveNext()) {
            progresso.linha(QStringLiteral("Corrigindo preço no cardex"));
            const QString sql = QStringLiteral("UPDATE Cardex\rSET    Vl_Unitario = %1\rWHERE  Cd_LancamentoCardex = %2\r")
                                    .arg(DALModulo::SubstituirVirgulaPorPonto(FormatoBR::numero(
                                             itens.valor(QStringLiteral("Vl_UnitFinal")).paraDouble(),
                                             QStringLiteral("########0.00########"))))
                                    .arg(itens.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong());
            p.retentar([&] {
                p.abrir();
                p.executar(sql);
            });
            if (++feitos == metade)
                PontoDeParada::aqui("AtualizarVersao66.metadeDosPrecos");
        }
        progresso.passo(produtos.RecordCount());
        for (; !produtos.Eof(); produtos.MoveNext()) {
            progresso.linha(QStringLiteral("Atualizando a quantidade de estoque nos registros do cardex"));
            const Variant codigo = produtos.valor(QStringLiteral("Cd_ProdutoItem"));
            if (codigo.ehNull())
                continue;
            p.retentar([&] {
                produto.ObVO().Default();
                produto.ObVO().Cd_PessoaUsuaria = 1;
                produto.ObVO().Cd_Produto = codigo.paraLong();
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
