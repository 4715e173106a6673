#include "RateioDoDescontoFinal.h"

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
            if (l.tributacao == 0)
                m_tributados += l.parte;
            if (l.isenta)
                m_isentas += l.parte;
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

Currency RateioDoDescontoFinal::ajusteDaAliquota(const Currency& aliquota) const
{
    const auto a = m_ajustes.find(aliquota);
    return a == m_ajustes.end() ? Currency() : a->second;
}
