/*
 * Keeps the running balance stored in the entries of a bank account and answers balance questions
 * from it. An account's entries form one chain of two segments, the reconciled ones and then the
 * others, so a question about the end of the chain tries the second segment first and falls back
 * to the first. AtualizaSaldo walks the chain from the last closed day, seeded by SaldoAnterior,
 * carries one running sum through both segments and then compares the last balance with the plain
 * sum of the amounts. The account comes from the record's key fields, which the caller fills
 * beforehand.
 */
#include "DALConBan.h"

#include "Erro.h"
#include "FormatoBR.h"
#include "InstrucaoEmLinhas.h"
#include "Recordset.h"
#include "ReescritaDeSaldos.h"
#include "Relogio.h"
#include "UnidadeDoLivro.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

const QString rotuloDaUnidade = QStringLiteral("DALConBan.AtualizaSaldo");
const QString conciliado = QStringLiteral("Ic_Conciliado <> 0");
const QString naoConciliado = QStringLiteral("Ic_Conciliado = 0");

// The balance order within a segment ordered by `data`, and its reverse,
// whose first row is the segment's last entry.
QStringList ordemDosSaldos(const QString& data)
{
    // The entry number breaks the tie between equal amounts on one day; without it the database
    // could return them in either order and the stored balances could differ from one run to the
    // next. With -30 and 100 on the same day, 100 comes first.
    return {QStringLiteral("ORDER BY ") + data + QLatin1Char(','), QStringLiteral("         Vl_Lancamento DESC,"),
            QStringLiteral("         No_LanCcBancaria")};
}
// A reconciled entry without a realised day sorts last, as the lowest value
// does on SQLite; PostgreSQL would put it first.
QStringList ordemInversa(const QString& data)
{
    // Day, amount and number must each run opposite to ordemDosSaldos, or the first row is no
    // longer the last entry of the walk. With 100 and -30 on the last day, -30 comes out on top,
    // and its balance is the one that closes the day.
    return {QStringLiteral("ORDER BY CASE WHEN ") + data + QStringLiteral(" IS NULL THEN 1 ELSE 0 END,"),
            QStringLiteral("         ") + data + QStringLiteral(" DESC,"), QStringLiteral("         Vl_Lancamento,"),
            QStringLiteral("         No_LanCcBancaria DESC")};
}
QString dataDoSegmento(bool ehConciliado)
{
    return ehConciliado ? QStringLiteral("Dt_LanRealizado") : QStringLiteral("Dt_LanPrevisto");
}
QString ateODia(bool ehConciliado, const QDateTime& dia)
{
    // An entry whose date is Null fails this comparison, so it stays outside a window, although a
    // read without a window can still reach it.
    return dataDoSegmento(ehConciliado) + QStringLiteral(" <= ") + DialetoSql::date(dia);
}

QString emDuasCasas(const Currency& valor)
{
    return FormatoBR::numero(valor, QStringLiteral("###,###,##0.00"));
}

}  // namespace

DALConBan::DALConBan()
    : DAL("DALConBan", "ConBan", {{{"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"}}})
{
}

db::Recordset DALConBan::lancamentos(const char* membro, const QStringList& condicoes, const QString& ordem)
{
    return protegido(membro, [&] {
        const VOConBan& vo = ObVO();
        // The company is not demanded, because the query below does not filter by it.
        if (vo.Cd_Banco == 0 || vo.Cd_Agencia == 0 || vo.Cd_Conta == 0)
            recusar(ErroNumero::ChaveNaoInformada, membro);
        QStringList sql{QStringLiteral("SELECT   B.Nm_TipoLanCCBancaria,"), QStringLiteral("         A.Id_Lancamento,"),
                        QStringLiteral("         A.Vl_Lancamento,"), QStringLiteral("         A.Vl_Saldo,"),
                        QStringLiteral("         A.No_LanCcBancaria"), QStringLiteral("FROM     LanCCBancaria A"),
                        QStringLiteral("         INNER JOIN TipoLanCCBancaria B On A.Cd_TipoLanCCBancaria = "
                                       "B.Cd_TipoLanCCBancaria"),
                        QStringLiteral("WHERE    A.Cd_Banco = %1").arg(vo.Cd_Banco),
                        QStringLiteral("         And A.Cd_Agencia = %1").arg(vo.Cd_Agencia),
                        QStringLiteral("         And A.Cd_Conta = %1").arg(vo.Cd_Conta)};
        // Each condition is joined with And, so it has to be complete in itself; an Or inside one
        // would need its own parentheses.
        for (const QString& condicao : condicoes)
            sql << QStringLiteral("         And ") + condicao;
        return abrir(instrucaoEmLinhas(sql + ordemDosSaldos(ordem)));
    });
}

db::Recordset DALConBan::rsLancamentosNaoConciliado()
{
    return lancamentos("rsLancamentosNaoConciliado", {QStringLiteral("A.") + naoConciliado},
                       QStringLiteral("Dt_LanPrevisto"));
}

db::Recordset DALConBan::rsLancamentosConciliado(const QDateTime& Dt_LanRealizado)
{
    return lancamentos("rsLancamentosConciliado",
                       {QStringLiteral("A.") + conciliado,
                        QStringLiteral("A.Dt_LanRealizado = ") + DialetoSql::date(Dt_LanRealizado)},
                       QStringLiteral("A.Dt_LanRealizado"));
}

// The text ends inside the WHERE clause, so callers can append further And conditions or go
// straight to the ordering.
QStringList DALConBan::daConta() const
{
    const VOConBan& vo = ObVO();
    return {QStringLiteral("FROM     LanCcBancaria"), QStringLiteral("WHERE    Cd_PessoaUsuaria = %1").arg(vo.Cd_PessoaUsuaria),
            QStringLiteral("         And Cd_Banco = %1").arg(vo.Cd_Banco),
            QStringLiteral("         And Cd_Agencia = %1").arg(vo.Cd_Agencia),
            QStringLiteral("         And Cd_Conta = %1").arg(vo.Cd_Conta)};
}

db::Recordset DALConBan::abrirSaldos(const QString& sql) const
{
    VOSistema& sistema = ObVOSistema();
    db::Recordset rs;
    rs.Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType);
    return rs;
}

// Reads one stored balance instead of adding amounts up: reverse order, limited to one row. The
// output is written only when a row is found, which lets a caller try a second segment with the
// same variable.
bool DALConBan::ultimoSaldo(bool ehConciliado, const QString& janela, Currency& saldo) const
{
    QStringList sql = QStringList{QStringLiteral("SELECT   Vl_Saldo")} + daConta();
    sql << QStringLiteral("         And ") + (ehConciliado ? conciliado : naoConciliado);
    if (!janela.isEmpty())
        sql << QStringLiteral("         And ") + janela;
    db::Recordset rs = abrirSaldos(instrucaoEmLinhas(sql + ordemInversa(dataDoSegmento(ehConciliado))
                                                     + QStringList{DialetoSql::limit(1)}));
    if (rs.Eof())
        return false;
    saldo = rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency();
    rs.Close();
    return true;
}

// An unreconciled balance already includes the reconciled amounts before it, so it wins when there
// is one. If the reconciled segment ends at 120 and one unreconciled entry of 80 follows with 200
// stored, the result is 200; without that entry it is 120.
Currency DALConBan::saldoNoFim(const QString& janelaNaoConciliado, const QString& janelaConciliado) const
{
    Currency saldo;
    if (!ultimoSaldo(false, janelaNaoConciliado, saldo))
        ultimoSaldo(true, janelaConciliado, saldo);
    return saldo;
}

Currency DALConBan::SaldoAtual()
{
    return protegido("SaldoAtual", [&] {
        // The clock is read once, so both windows end on the same day even when midnight passes
        // between the two queries.
        const QDateTime hoje = Relogio::atual().agora();
        return saldoNoFim(ateODia(false, hoje), ateODia(true, hoje));
    });
}

Currency DALConBan::SaldoFinal()
{
    return protegido("SaldoFinal", [&] { return saldoNoFim({}, {}); });
}

Currency DALConBan::SaldoAnterior(const QDateTime& Dt_Referencia, bool)
{
    return protegido("SaldoAnterior", [&] {
        Currency saldo;
        // The answer is ignored on purpose: without a reconciled entry up to the day, the balance
        // keeps its initial value.
        ultimoSaldo(true, ateODia(true, Dt_Referencia), saldo);
        return saldo;
    });
}

QString DALConBan::ErroNoCalculoDoSaldo()
{
    return protegido("ErroNoCalculoDoSaldo", [&] {
        db::Recordset rs =
            abrirSaldos(instrucaoEmLinhas(QStringList{QStringLiteral("SELECT   Sum(Vl_Lancamento) As Vl_SaldoCalculado")}
                                          + daConta()));
        // A Sum over no entries returns one row holding Null, not an empty set, so Null has to be
        // turned into zero before the comparison.
        const Variant soma = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Vl_SaldoCalculado"));
        const Currency calculado = soma.ehNull() || soma.ehEmpty() ? Currency() : soma.paraCurrency();
        rs.Close();
        if (calculado == SaldoFinal())
            return QString();
        return QStringLiteral("Erro na atualização do saldo, valor calculado:") + emDuasCasas(calculado)
               + QStringLiteral(", valor saldo no último lançamento:") + emDuasCasas(SaldoFinal());
    });
}

bool DALConBan::AtualizaSaldo(const QDateTime&, const QDateTime&, bool Ic_Conciliado)
{
    return protegido("AtualizaSaldo", [&] {
        // Opened before any balance is read, so the seed and the entries are read under the same
        // hold as the writes that depend on them.
        UnidadeDoLivro unidade(ObVOSistema(), rotuloDaUnidade, DialetoSql::Livro::ContasBancarias,
                               ObVO().Cd_PessoaUsuaria);
        const QDateTime fechamento = ObVOEmpresaUsuaria().Dt_UltimoFechamento;
        // Balances up to the closing day are not rewritten and serve only as the seed. With 120 at
        // the closing and later reconciled entries of 50 and -20, the next pass stores 170 and
        // 150.
        Currency saldo = SaldoAnterior(fechamento, Ic_Conciliado);
        reescrever(QStringLiteral("Dt_LanRealizado > ") + DialetoSql::date(fechamento) + QStringLiteral(" And ")
                       + conciliado,
                   dataDoSegmento(true), saldo);
        // Has to follow the reconciled pass, whose final sum is the starting point here. There is
        // no date limit: an unreconciled entry planned before the closing still comes after the
        // reconciled ones in the chain.
        reescrever(naoConciliado, dataDoSegmento(false), saldo);
        // The sum of the amounts also covers the closed period, so a wrong balance before the
        // closing shows up here although neither pass touched it.
        const QString erro = ErroNoCalculoDoSaldo();
        if (!erro.isEmpty()) {
            // The rewrite stands; the caller learns the account does not add up.
            if (unidade.propria())
                unidade.gravar();
            // In a joined unit nothing was saved before this throw, so the outcome rests with the
            // caller's transaction.
            throw Erro(ErroNumero::RegraDeNegocio, erro, rotuloDaUnidade);
        }
        unidade.gravar();
        return true;
    });
}

// The sum is both input and output: it arrives as the balance before the segment and leaves as the
// balance after its last entry, unchanged when the segment is empty.
void DALConBan::reescrever(const QString& segmento, const QString& dataDaOrdem, Currency& saldo) const
{
    // Only what the walk reads: the record set's cost is per column.
    db::Recordset rs = abrirSaldos(instrucaoEmLinhas(QStringList{QStringLiteral("SELECT   No_LanCcBancaria, Vl_Lancamento")} + daConta()
                                                     + QStringList{QStringLiteral("         And ") + segmento}
                                                     + ordemDosSaldos(dataDaOrdem)));
    ReescritaDeSaldos reescrita(ObVOSistema(), QStringLiteral("LanCcBancaria"),
                                {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Banco"),
                                 QStringLiteral("Cd_Agencia"), QStringLiteral("Cd_Conta"),
                                 QStringLiteral("No_LanCcBancaria")});
    const VOConBan& vo = ObVO();
    // These values must keep the order of the key columns named above, with the entry number
    // appended last.
    const QStringList conta{QString::number(vo.Cd_PessoaUsuaria), QString::number(vo.Cd_Banco),
                            QString::number(vo.Cd_Agencia), QString::number(vo.Cd_Conta)};
    for (; !rs.Eof(); rs.MoveNext()) {
        saldo += rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency();
        reescrita.reescrever(conta + QStringList{QString::number(rs.valor(QStringLiteral("No_LanCcBancaria")).paraLong())},
                             saldo);
    }
    reescrita.enviar();
    rs.Close();
}
