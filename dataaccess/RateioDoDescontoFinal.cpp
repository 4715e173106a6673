#include "RateioDoDescontoFinal.h"

#include "DALModulo.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Recordset.h"

#include <algorithm>
#include <vector>

namespace {

struct Linha {
    Currency venda;  // quantity times unit price, to the cent
    Currency parte;  // the share, to the cent
    Currency sobra;  // the unrounded share less `parte`
    Currency naAliquota;
    Currency aliquota;
    int tributacao = 0;
    bool servico = false;
    bool isenta = false;
    bool naoTributada = false;
};

Currency dinheiro(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? Currency() : v.paraCurrency();
}

Linha lida(const db::Recordset& rs)
{
    const Currency quantidade = dinheiro(rs, "Qt_Unidade");
    const Currency porUnidade = dinheiro(rs, "Vl_AltFinalCupom");
    Linha l;
    l.venda = dinheiro(rs, "Vl_UnitVenda").vezesSobre(quantidade, 1, 2);
    l.parte = porUnidade.vezesSobre(quantidade, 1, 2);
    l.sobra = porUnidade * quantidade - l.parte;
    l.naAliquota = dinheiro(rs, "Vl_LinhaNaAliquota");
    l.aliquota = dinheiro(rs, "Tx_Icms");
    l.tributacao = int(rs.valor(QStringLiteral("No_TribIcms")).paraLong());
    const int tipo = int(rs.valor(QStringLiteral("No_Tipo")).paraLong());
    l.servico = tipo == TipoServicos;
    l.isenta = tipo == TipoProdutos && rs.valor(QStringLiteral("No_SitTributaria")).paraString() == QLatin1String("040");
    l.naoTributada = tipo == TipoProdutos && l.tributacao == 8;
    return l;
}

// The coupon's cents left over by the rounding, one to each line in turn.
void acertar(std::vector<Linha>& linhas, const Currency& desconto)
{
    if (linhas.empty())
        return;
    const Currency centavo = Currency::deUnidades(Currency::Escala / 100);
    Currency falta = desconto.arredondado(2);
    for (const Linha& l : linhas)
        falta -= l.parte;
    for (; falta != Currency(); falta += falta > Currency() ? -centavo : centavo) {
        const bool dar = falta > Currency();
        // max_element and min_element answer the first of equals.
        const auto escolhida = dar ? std::max_element(linhas.begin(), linhas.end(),
                                                      [](const Linha& a, const Linha& b) { return a.sobra < b.sobra; })
                                   : std::min_element(linhas.begin(), linhas.end(),
                                                      [](const Linha& a, const Linha& b) { return a.sobra < b.sobra; });
        escolhida->parte += dar ? centavo : -centavo;
        escolhida->sobra -= dar ? centavo : -centavo;
    }
}

}  // namespace

RateioDoDescontoFinal::RateioDoDescontoFinal(db::Recordset& itens)
{
    std::vector<Linha> doCupom;
    QString cupom;
    Currency desconto;
    const auto somar = [&] {
        acertar(doCupom, desconto);
        for (const Linha& l : doCupom) {
            m_ajustes[l.aliquota] += l.venda - l.parte - l.naAliquota;
            if (l.servico)
                m_servicos += l.parte;
            if (l.tributacao == 6)
                m_substituicao += l.parte;
            if (l.isenta)
                m_isentas += l.parte;
            if (l.naoTributada)
                m_naoTributadas += l.parte;
        }
        doCupom.clear();
    };
    for (; !itens.Eof(); itens.MoveNext()) {
        const QString este = itens.valor(QStringLiteral("No_CupomFiscal")).paraString() + QLatin1Char('|')
                             + itens.valor(QStringLiteral("Dt_Emissao")).paraString();
        if (este != cupom)
            somar();
        cupom = este;
        desconto = dinheiro(itens, "Vl_DescontoCF");
        doCupom.push_back(lida(itens));
    }
    somar();
}

// The line at the rate is the rate's query's own (VendaNaAliquota), so the
// adjustment is what the day's sale differs from that query by.
QString RateioDoDescontoFinal::sql(const DialetoSql& d, int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                   const QDateTime& Dt_Movimento)
{
    return QStringLiteral("SELECT E.No_CupomFiscal, E.Dt_Emissao, E.Vl_DescontoCF, D.No_Item, D.Qt_Unidade,\r"
                          "       D.Vl_UnitVenda, COALESCE(D.Vl_AltFinalCupom, 0) AS Vl_AltFinalCupom,\r"
                          "       %1 AS Tx_Icms, %2 AS No_TribIcms, D.No_SitTributaria, P.No_Tipo,\r"
                          "       %3 AS Vl_LinhaNaAliquota\r"
                          "FROM   ItemCupomFiscal D\r"
                          "       INNER JOIN CupomFiscal E\r"
                          "          ON D.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria\r"
                          "         AND D.No_Impressora = E.No_Impressora\r"
                          "         AND D.No_CupomFiscal = E.No_CupomFiscal\r"
                          "         AND D.Dt_Emissao = E.Dt_Emissao\r"
                          "       LEFT JOIN Produto P\r"
                          "          ON P.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria\r"
                          "         AND P.Cd_Produto = D.Cd_Produto\r"
                          "WHERE  E.Cd_PessoaUsuaria = %4\r"
                          "  AND  E.No_Impressora = %5\r"
                          "  AND  E.Dt_Movimento = %6\r"
                          "  AND  E.Vl_DescontoCF > 0\r"
                          "  AND  D.Ic_Excluido = 0\r"
                          "  AND  E.Ic_Excluido = 0\r"
                          "ORDER BY E.No_CupomFiscal, E.Dt_Emissao, D.No_Item\r")
        .arg(d.round(QStringLiteral("D.Tx_Icms"), 2), d.toInt(QStringLiteral("D.No_TribIcms")),
             d.roundToEven(QStringLiteral("D.Qt_Unidade * (D.Vl_UnitVenda - D.Vl_AltFinalCupom)"), 2),
             DALModulo::IntToSql(Cd_PessoaUsuaria, false), DALModulo::IntToSql(No_Impressora, false),
             DALModulo::DateSemHoraToSql(Dt_Movimento));
}

Currency RateioDoDescontoFinal::ajusteDaAliquota(const Currency& aliquota) const
{
    const auto a = m_ajustes.find(aliquota);
    return a == m_ajustes.end() ? Currency() : a->second;
}
