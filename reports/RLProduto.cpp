#include "RLProduto.h"

#include "BOProduto.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// "KARDEX (ANALÍTICO)- PRODUTO:GASOLINA(7) - ENTRE:01/01/2005 E 31/01/2005".
void cartao(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, const char* prefixo,
            const VOProduto& produto, const QDateTime& inicio, const QDateTime& fim)
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando),
                               {produto.Cd_PessoaUsuaria, produto.Cd_Produto, inicio, fim},
                               QString::fromUtf8(prefixo) + produto.Nm_Produto + QLatin1Char('(')
                                   + QString::number(produto.Cd_Produto) + QStringLiteral(") - ENTRE:")
                                   + FormatoBR::data(inicio, dia) + QStringLiteral(" E ") + FormatoBR::data(fim, dia));
}

}  // namespace

RLProduto::RLProduto() : RelatorioBase(QStringLiteral("RLProduto")) {}

void RLProduto::RelatorioCardex(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelatorioCardex", [&] {
        cartao(ObBOSistema(), RelCardex1, "Cardex_Grouping", "KARDEX (ANALÍTICO)- PRODUTO:", ObBOProduto.ObVO(),
               Dt_Inicial, Dt_Final);
    });
}

void RLProduto::RelatorioCardexSintetico(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial,
                                         const QDateTime& Dt_Final)
{
    membro("RelatorioCardexSintetico", [&] {
        cartao(ObBOSistema(), RelCardex2, "Cardex2_Grouping", "KARDEX (SINTÉTICO)- PRODUTO:", ObBOProduto.ObVO(),
               Dt_Inicial, Dt_Final);
    });
}
