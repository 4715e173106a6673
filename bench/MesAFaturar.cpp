#include "MesAFaturar.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "LinhasDoBanco.h"
#include "PostoComCaixa.h"
#include "Recordset.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t empresa = 1;
constexpr int diasAteVencer = 20;

// The coupons of the day (only those on a receivable, or all) pending again
// with their own closing and due dates.
void pendentesDoDia(db::Connection& conexao, const QDate& dia, bool todos)
{
    conexao.Execute(QStringLiteral("UPDATE CupomFiscal SET FL_Fechada = 'N', Cd_ContaAReceber = Null, "
                                   "Dt_EfeFechamento = Null, Cd_FuncionarioEfeFechamento = Null, Dt_Fechamento = %1, "
                                   "Dt_Vencimento = %2 WHERE Cd_PessoaUsuaria = %3 AND Dt_Emissao = %1 AND "
                                   "Tp_Venda BETWEEN 10 AND 19%4")
                        .arg(DialetoSql::date(Data::civil(dia)), DialetoSql::date(Data::civil(dia.addDays(diasAteVencer))))
                        .arg(empresa)
                        .arg(todos ? QString() : QStringLiteral(" AND Cd_ContaAReceber IS NOT NULL")));
}

// The days the month's coupons were issued on.
QList<QDate> diasDosCupons(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT Dt_Emissao FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 ORDER BY 1")
                .arg(empresa),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    QList<QDate> dias;
    for (; !rs.Eof(); rs.MoveNext())
        dias << rs.Fields(0).Value().paraData().date();
    return dias;
}

void semContas(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("DELETE FROM ContaAReceber"));
    conexao.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_ContaAReceber'"));
}

}  // namespace

void MesAFaturar::escrever(db::Connection& conexao, int dias)
{
    TamanhoDoPosto posto;
    posto.notasFiscais = true;
    TamanhoDoCaixa caixa;
    caixa.faturamento.contasPorDia = 10;
    caixa.faturamento.clientes = 300;
    static_assert(clienteDaFrota == PostoComCaixa::clienteDaFrota);
    PostoComCaixa estacao(conexao, empresa, posto, caixa);
    estacao.cadastrar();
    estacao.escreverDias(QDate::currentDate().addDays(1 - dias), dias);
    conexao.BeginTrans();
    // The station billed its days: its receivables and their invoices go.
    for (const char* tabela : {"ItemNotaSaida", "NotaSaida"})
        conexao.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    semContas(conexao);
    for (const QDate& dia : diasDosCupons(conexao))
        pendentesDoDia(conexao, dia, true);
    // As the customer screen saves them: the portfolio, the payment and the
    // invoice mode set.
    conexao.Execute(QStringLiteral("UPDATE Cliente SET Cd_CarCob = 1, No_TipoPagamento = 2, No_TipoEnvioNF = 1, "
                                   "No_RestricaoDeVenda = 0 WHERE Cd_PessoaUsuaria = %1")
                        .arg(empresa));
    conexao.CommitTrans();
}

void MesAFaturar::desfazerFaturamento(db::Connection& conexao)
{
    conexao.BeginTrans();
    semContas(conexao);
    for (const QDate& dia : diasDosCupons(conexao))
        pendentesDoDia(conexao, dia, false);
    conexao.CommitTrans();
    // The server keeps the rows a run rewrote until they are reclaimed: a
    // path run after another would meet tables grown by the other's runs.
    if (conexao.motor() == db::Motor::PostgreSQL)
        conexao.Execute(QStringLiteral("VACUUM ANALYZE CupomFiscal, ContaAReceber"));
}

// Keyed by what was billed, not by the receivables' numbers: a run may bill
// the same lines in another order.
QString MesAFaturar::faturado(db::Connection& conexao)
{
    const QString faixa = QStringLiteral("SELECT COUNT(*), MIN(Cd_ContaAReceber), MAX(Cd_ContaAReceber) FROM ContaAReceber");
    const QString contas = QStringLiteral("SELECT Cd_Pessoa, Cd_CarCob, Vl_Debito, Vl_Saldo, No_SituacaoPagamento, "
                                          "Dt_Emissao, Dt_Vencimento, Dt_VencPro, Dt_IncInsoluvel, Cd_Funcionario "
                                          "FROM ContaAReceber ORDER BY Cd_Pessoa, Dt_Vencimento, Vl_Debito");
    const QString marcas = QStringLiteral("SELECT C.No_Impressora, C.No_CupomFiscal, C.Dt_Emissao, C.FL_Fechada, "
                                          "C.Dt_Fechamento, C.Dt_Vencimento, C.Dt_EfeFechamento, "
                                          "C.Cd_FuncionarioEfeFechamento, R.Cd_Pessoa, R.Dt_Vencimento "
                                          "FROM CupomFiscal C LEFT JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = "
                                          "C.Cd_PessoaUsuaria AND R.Cd_ContaAReceber = C.Cd_ContaAReceber "
                                          "WHERE C.Cd_PessoaUsuaria = %1 AND C.Tp_Venda BETWEEN 10 AND 19 "
                                          "ORDER BY C.No_Impressora, C.No_CupomFiscal, C.Dt_Emissao")
                               .arg(empresa);
    return linhasDoBanco(conexao, faixa) + QLatin1Char('\n') + linhasDoBanco(conexao, contas) + QLatin1Char('\n')
           + linhasDoBanco(conexao, marcas);
}

int MesAFaturar::pendentes(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Tp_Venda BETWEEN 10 AND 19 "
                           "AND COALESCE(Cd_ContaAReceber, 0) = 0")
                .arg(empresa),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    return static_cast<int>(rs.Fields(0).Value().paraLong());
}

bool MesAFaturar::concordam(const QString& um, const QString& outro)
{
    if (um.isEmpty() || outro.isEmpty()) {
        std::printf("A path did not run\n");
        return false;
    }
    if (um == outro)
        return true;
    const QStringList a = um.split(QLatin1Char(';'));
    const QStringList b = outro.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x != y) {
            std::printf("The paths part at row %d: %s / %s\n", static_cast<int>(i), qPrintable(x), qPrintable(y));
            break;
        }
    }
    return false;
}
