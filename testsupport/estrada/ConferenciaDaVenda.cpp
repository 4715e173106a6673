#include "ConferenciaDaVenda.h"

#include "EstacaoDaEstrada.h"

namespace teste {

namespace {

int64_t contar(EstacaoDaEstrada& estacao, const QString& deOnde)
{
    return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + deOnde).paraLong();
}

// The column's largest value; 0 when there are no rows.
int64_t maior(EstacaoDaEstrada& estacao, const char* coluna)
{
    const Variant v = estacao.ler(QStringLiteral("SELECT MAX(%1) FROM CupomFiscal").arg(QLatin1String(coluna)));
    return v.ehNull() || v.ehEmpty() ? 0 : v.paraLong();
}

}  // namespace

QStringList divergenciasDaVenda(const EstadoECF& e, EstacaoDaEstrada& estacao)
{
    QStringList d;
    const QString abertos = QStringLiteral("CupomFiscal WHERE Ic_Excluido = 0 AND Ic_CupomConcluido = 0");
    const int64_t linhasAbertas = contar(estacao, abertos);
    if (e.cupomAberto()) {
        if (linhasAbertas != 1 || contar(estacao, abertos + QStringLiteral(" AND No_CupomFiscal = %1").arg(e.coo)) != 1)
            d << QStringLiteral("cupom %1 aberto na impressora; %2 abertos no banco").arg(e.coo).arg(linhasAbertas);
        const int64_t itens = contar(
            estacao, QStringLiteral("ItemCupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0").arg(e.coo));
        if (itens != static_cast<int64_t>(e.cupom.itens.size()))
            d << QStringLiteral("cupom %1 com %2 itens na impressora e %3 no banco")
                     .arg(e.coo)
                     .arg(e.cupom.itens.size())
                     .arg(itens);
    } else if (linhasAbertas != 0) {
        d << QStringLiteral("nenhum cupom aberto na impressora; %1 abertos no banco").arg(linhasAbertas);
    }
    const int64_t excluidos = contar(estacao, QStringLiteral("CupomFiscal WHERE Ic_Excluido <> 0"));
    if (excluidos > e.cancelados)
        d << QStringLiteral("%1 cupons excluídos no banco e %2 cancelados na impressora").arg(excluidos).arg(e.cancelados);
    const bool ultimoCancelado = e.haCupom && e.cupom.faseAtual() == FaseCupomECF::Cancelado;
    if (ultimoCancelado
        && contar(estacao, QStringLiteral("CupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0").arg(e.cupom.coo)) != 0)
        d << QStringLiteral("cupom %1 cancelado na impressora e vivo no banco").arg(e.cupom.coo);
    if (const int64_t coo = maior(estacao, "No_CupomFiscal"); coo > e.coo)
        d << QStringLiteral("cupom %1 no banco além do COO %2 da impressora").arg(coo).arg(e.coo);
    if (const int64_t ccf = maior(estacao, "No_ContadorCupomFiscal"); ccf > e.ccf)
        d << QStringLiteral("CCF %1 no banco além do CCF %2 da impressora").arg(ccf).arg(e.ccf);
    return d;
}

}  // namespace teste
