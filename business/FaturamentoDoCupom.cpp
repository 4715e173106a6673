#include "FaturamentoDoCupom.h"

#include "Data.h"
#include "Erro.h"
#include "VOConPag.h"
#include "VOCupomFiscal.h"

#include <array>

namespace {

struct Periodo {
    uint8_t de, a, fechamento, pagamento;
};

std::array<Periodo, 5> periodos(const VOConPag& c)
{
    return {{{c.Qt_De1, c.Qt_A1, c.Qt_Fechamento1, c.Qt_Pagamento1},
             {c.Qt_De2, c.Qt_A2, c.Qt_Fechamento2, c.Qt_Pagamento2},
             {c.Qt_De3, c.Qt_A3, c.Qt_Fechamento3, c.Qt_Pagamento3},
             {c.Qt_De4, c.Qt_A4, c.Qt_Fechamento4, c.Qt_Pagamento4},
             {c.Qt_De5, c.Qt_A5, c.Qt_Fechamento5, c.Qt_Pagamento5}}};
}

// Sunday 1 to Saturday 7.
int diaDaSemana(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

bool ehDiaDaSemana(int dia) { return dia >= 1 && dia <= 7; }

QDateTime meiaNoite(const QDate& d) { return Data::civil(d, QTime(0, 0)); }

QDate proximoComDiaDaSemana(QDate d, int dia)
{
    while (diaDaSemana(d) != dia)
        d = d.addDays(1);
    return d;
}

}  // namespace

void FaturamentoDoCupom::aplicarCondicao(const VOConPag& condicao, const QDate& hoje)
{
    const QDate emissao = m_cupom.Dt_Emissao().date();
    QString regra;
    int dia = 0;
    switch (condicao.No_TipoFaturamento) {
    case 2:
        regra = QStringLiteral("D");
        dia = emissao.day();
        break;
    case 1:
        regra = QStringLiteral("S");
        dia = diaDaSemana(emissao);
        break;
    case 3:
        gravar(hoje, hoje.addDays(condicao.Qt_DiasPrazo()));
        return;
    default:
        return;
    }
    // Overlapping periods: the highest-numbered one holding the day wins.
    const auto lista = periodos(condicao);
    for (auto p = lista.rbegin(); p != lista.rend(); ++p) {
        if (p->de <= dia && dia <= p->a) {
            encontrarDatas(emissao, p->a, p->fechamento, regra, p->pagamento);
            return;
        }
    }
}

void FaturamentoDoCupom::encontrarDatas(const QDate& Dt_Emissao, uint8_t No_ultimoDiaPeriodo,
                                        uint8_t No_DiaFaturamento, const QString& Tp_Fechamento,
                                        uint8_t No_DiaVencimento)
{
    if (Tp_Fechamento == QLatin1String("D"))
        pelosDiasDoMes(Dt_Emissao, No_ultimoDiaPeriodo, No_DiaFaturamento, No_DiaVencimento);
    else if (Tp_Fechamento == QLatin1String("S"))
        pelosDiasDaSemana(Dt_Emissao, No_ultimoDiaPeriodo, No_DiaFaturamento, No_DiaVencimento);
}

void FaturamentoDoCupom::pelosDiasDoMes(QDate emissao, int ultimoDia, int diaFaturamento, int diaVencimento)
{
    // A payment day of 0 would never be met by the due-date walk.
    if (diaVencimento < 1)
        throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);

    // The period ends on its last day, or at the end of a shorter month.
    QDate t = emissao;
    while (t.month() == emissao.month() && t.day() <= ultimoDia)
        t = t.addDays(1);
    const QDate fimPeriodo = t.addDays(-1);

    // Closing: that day of the next date's month, or the month's last day;
    // a closing day already passed keeps the period's last day.
    QDate fechamento = fimPeriodo.addDays(1);
    const int mesFechamento = fechamento.month();
    while (fechamento.month() == mesFechamento && fechamento.day() <= diaFaturamento)
        fechamento = fechamento.addDays(1);
    fechamento = fechamento.addDays(-1);

    // Due: the payment day on or after the closing date; a later payment day
    // stops at the closing month's end, an earlier one looks in later months.
    QDate vencimento = fechamento;
    while (vencimento.day() != diaVencimento) {
        if (vencimento.month() != fechamento.month() && diaVencimento > fechamento.day()) {
            vencimento = vencimento.addDays(-1);
            break;
        }
        vencimento = vencimento.addDays(1);
    }
    gravar(fechamento, vencimento);
}

void FaturamentoDoCupom::pelosDiasDaSemana(QDate emissao, int ultimoDia, int diaFaturamento, int diaVencimento)
{
    if (!ehDiaDaSemana(ultimoDia) || !ehDiaDaSemana(diaFaturamento) || !ehDiaDaSemana(diaVencimento))
        throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);

    const QDate fimPeriodo = proximoComDiaDaSemana(emissao, ultimoDia);
    const QDate fechamento = proximoComDiaDaSemana(fimPeriodo.addDays(1), diaFaturamento);
    gravar(fechamento, proximoComDiaDaSemana(fechamento, diaVencimento));
}

void FaturamentoDoCupom::gravar(const QDate& fechamento, const QDate& vencimento)
{
    m_cupom.Dt_Fechamento = meiaNoite(fechamento);
    m_cupom.Dt_Vencimento = meiaNoite(vencimento);
}
