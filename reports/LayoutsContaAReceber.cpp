#include "ElementosDeLayout.h"
#include "Layouts.h"

// The open receivables: by debtor (its name and telephone over its
// receivables) or by due date (each line naming its debtor), with the
// group's sums and the report's.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00 ");
const QString Somas = QStringLiteral("###,###,###,##0.00");
const QString Dias = QStringLiteral("##,##0 ");

// The money columns on the right: the second last and the last.
constexpr int XPenultima = 7500, XUltima = 8850, LarguraDoValor = 1350;

// A caption and the sums of the money columns under it.
QList<Controle> somas(const QString& sufixo, const QString& legenda, const QStringList& colunas)
{
    QList<Controle> r{total(QStringLiteral("Lbl") + sufixo, legenda, 4000, 3400)};
    int x = XUltima - LarguraDoValor * (int(colunas.size()) - 1);
    for (const QString& c : colunas) {
        r << somaEm(QStringLiteral("Soma") + sufixo + c, c, x, LarguraDoValor, Somas);
        x += LarguraDoValor;
    }
    return r;
}

// The group and report sums of the layout's money columns.
Layout comSomas(Layout l, QList<Controle> cabecalho, const QString& doGrupo, const QStringList& colunas)
{
    grupo(l, faixaDoGrupo(std::move(cabecalho)), somas(QStringLiteral("Grupo"), doGrupo, colunas));
    rodape(l, somas(QStringLiteral("Total"), QStringLiteral("TOTAL"), colunas));
    return l;
}

// The debtor-grouped listings: the receivable's columns, then two money
// columns.
Layout porDevedor(const char* nome, const char* comando, const char* legenda,
                  std::pair<const char*, const char*> penultima, std::pair<const char*, const char*> ultima)
{
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false,
                        {{"Nº CONTA ", "Cd_ContaAReceber", 0, 900, A::Direita},
                         {"TIPO", "Nm_ContaReceber", 1050, 1300},
                         {"ID.DOCUMENTO", "Nm_IdDocumento", 2400, 1850},
                         {"CARTEIRA", "Nm_CarCob", 4300, 1150},
                         {"VENC", "Dt_VencPro", 5500, 1000, A::Centro},
                         {"ATRASO", "Qt_Atraso", 6550, 850, A::Direita, Dias},
                         {QString::fromUtf8(penultima.first), QLatin1String(penultima.second), XPenultima,
                          LarguraDoValor, A::Direita, Valor},
                         {QString::fromUtf8(ultima.first), QLatin1String(ultima.second), XUltima, LarguraDoValor,
                          A::Direita, Valor}});
    l.legenda = QString::fromUtf8(legenda);
    QStringList colunas{QLatin1String(ultima.second)};
    if (QLatin1String(ultima.second) == QLatin1String("Vl_SaldoComJuros"))
        colunas.prepend(QLatin1String(penultima.second));
    // Room for a name of 60 characters and the debtor's code after it.
    return comSomas(l, {campo(QStringLiteral("Nm_Pessoa"), 60, 30, 7400), campo(QStringLiteral("Cd_Telefone"), 7600, 30, 2600)},
                    QStringLiteral("SOMA DO CLIENTE"), colunas);
}

constexpr std::pair<const char*, const char*> Debito{"DÉBITO", "Vl_Debito"}, Saldo{"SALDO", "Vl_Saldo"},
    SaldoComJuros{"SALDO+JUROS", "Vl_SaldoComJuros"};
constexpr const char* Pendente = "Contas a receber pendente";
constexpr const char* Geral = "Contas a receber pendente (Geral)";

}  // namespace

Layout RelContaAReceber3()
{
    return porDevedor("RelContaAReceber3", "ContaAReceber3_Grouping", Pendente, Debito, Saldo);
}

Layout RelContaAReceber4()
{
    return porDevedor("RelContaAReceber4", "ContaAReceber4_Grouping", Geral, Saldo, SaldoComJuros);
}

Layout RelContaAReceber5()
{
    return porDevedor("RelContaAReceber5", "ContaAReceber5_Grouping", Geral, Debito, Saldo);
}

Layout RelContaAReceber6()
{
    return porDevedor("RelContaAReceber6", "ContaAReceber6_Grouping", Geral, Debito, Saldo);
}

Layout RelContaAReceber8()
{
    return porDevedor("RelContaAReceber8", "ContaAReceber8_Grouping", Pendente, Saldo, SaldoComJuros);
}

// By due date, the day written out in words.
Layout RelContaAReceber7()
{
    Layout l = listagem(QStringLiteral("RelContaAReceber7"), QStringLiteral("ContaAReceber7_Grouping"), false,
                        {{"CLIENTE", "Nm_Pessoa", 0, 2800},
                         {"CONTA ", "Cd_ContaAReceber", 2850, 650, A::Direita},
                         {"TIPO", "Nm_ContaReceber", 3550, 1300},
                         {"DOCUMENTO", "Nm_IdDocumento", 4880, 1820},
                         {"ATRASO", "Qt_Atraso", 6750, 720, A::Direita, Dias},
                         {"SALDO", "Vl_Saldo", XPenultima, LarguraDoValor, A::Direita, Valor},
                         {"SALDO+JUROS", "Vl_SaldoComJuros", XUltima, LarguraDoValor, A::Direita, Valor}});
    l.legenda = QLatin1String(Geral);
    return comSomas(l, {campo(QStringLiteral("Dt_VencPro"), 60, 30, 6000, A::Esquerda, QStringLiteral("dddd, d MMMM yyyy"))},
                    QStringLiteral("SOMA DIA"), {QStringLiteral("Vl_Saldo"), QStringLiteral("Vl_SaldoComJuros")});
}
