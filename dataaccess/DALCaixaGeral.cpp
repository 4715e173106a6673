/*
 * Recomputes and reads the balances stored on a company's LanCaixaGeral rows. AtualizaSaldo opens
 * the unit that holds the book and hands over to passada, which has reescreverDesde walk the
 * entries from a day on and then compares the sum of the amounts with SaldoFinal. A mismatch leads
 * to another pass from an earlier day, through correcao, until the two agree or the attempts run
 * out. The record supplies the company code and the system object the connection, so both must be
 * set before a query runs.
 */
#include "DALCaixaGeral.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "Recordset.h"
#include "ReescritaDeSaldos.h"
#include "UnidadeDoLivro.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

const QString rotuloDaUnidade = QStringLiteral("DALCaixaGeral.AtualizaSaldo");

[[noreturn]] void naoDefinido(const char* objeto)
{
    throw Erro(ErroNumero::ObjetoNaoDefinido,
               QStringLiteral("Variável de objeto ou variável do bloco With não definida: %1").arg(QLatin1String(objeto)));
}

// The carriage return is the white space between SQL clauses, so the fragments need no trailing
// blank.
QString linhas(const QStringList& partes)
{
    return partes.join(QLatin1Char('\r'));
}

}  // namespace

DALCaixaGeral::DALCaixaGeral() : m_vo(std::make_shared<VOCaixaGeral>()) {}

VOCaixaGeral& DALCaixaGeral::ObVO() const
{
    // The constructor supplies a record, but setObVO accepts a null pointer, so the check is made
    // on each access.
    if (!m_vo)
        naoDefinido("ObVO");
    return *m_vo;
}

VOSistema& DALCaixaGeral::ObVOSistema() const
{
    if (!m_sistema)
        naoDefinido("ObVOSistema");
    return *m_sistema;
}

// Runs the body under the member's name and hands back whatever it returns. The template is
// defined here, so it can be instantiated in this source file only.
template <class F> auto DALCaixaGeral::protegido(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroDAL(m_sistema, "DALCaixaGeral", membro, std::forward<F>(corpo));
}

// Read only when attempt 0 leaves the book wrong, so a system without a user company raises this
// error at that point and not at the start of AtualizaSaldo.
const VOEmpresaUsuaria& DALCaixaGeral::empresaUsuaria() const
{
    const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        naoDefinido("ObVOEmpresaUsuaria");
    return *empresa;
}

QString DALCaixaGeral::empresa() const
{
    return QString::number(ObVO().Cd_PessoaUsuaria);
}

db::Recordset DALCaixaGeral::abrir(const QString& sql) const
{
    VOSistema& sistema = ObVOSistema();
    db::Recordset rs;
    rs.Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType);
    return rs;
}

// The query must select Vl_Saldo and do its own sorting, since just the first row is looked at.
Currency DALCaixaGeral::saldoDaPrimeiraLinha(const QString& sql) const
{
    db::Recordset rs = abrir(sql);
    return rs.Eof() ? Currency() : rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency();
}

db::Recordset DALCaixaGeral::rsLancamentos(const QDateTime& Dt_Lancamento)
{
    return protegido("rsLancamentos", [&] {
        if (ObVO().Cd_PessoaUsuaria == 0)
            lancarRecusa(ErroNumero::ChaveNaoInformada, "DALCaixaGeral", "rsLancamentos");
        db::Recordset rs;
        // The client cursor is chosen before Open because ADO can detach only a recordset whose
        // rows are held on the client side.
        rs.CursorLocation = db::adUseClient;
        rs.Open(linhas({QStringLiteral("SELECT   *"), QStringLiteral("FROM     LanCaixaGeral"),
                        QStringLiteral("WHERE    Cd_PessoaUsuaria = ") + empresa(),
                        QStringLiteral("         And Dt_Lancamento = ") + DialetoSql::date(Dt_Lancamento),
                        QStringLiteral("ORDER BY Dt_Lancamento,"), QStringLiteral("         No_LancamentoCaixaGeral")}),
                &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        rs.setActiveConnection(nullptr);
        return rs;
    });
}

// The descending order must stay the exact reverse of the walk in reescreverDesde. With entries 7
// and 8 on the last day, the walk ends on 8 and this reads 8; without the number as tie-break it
// could read 7 and report a false error.
Currency DALCaixaGeral::SaldoFinal()
{
    return protegido("SaldoFinal", [&] {
        return saldoDaPrimeiraLinha(linhas({QStringLiteral("SELECT   Vl_Saldo"), QStringLiteral("FROM     LanCaixaGeral"),
                                            QStringLiteral("WHERE    Cd_PessoaUsuaria = ") + empresa(),
                                            QStringLiteral("ORDER BY Dt_Lancamento DESC,"),
                                            QStringLiteral("         No_LancamentoCaixaGeral DESC"),
                                            DialetoSql::limit(1)}));
    });
}

// Strictly before the day, while reescreverDesde takes the day itself and later, so no entry is
// counted twice or skipped between the two.
Currency DALCaixaGeral::SaldoAnterior(const QDateTime& Dt_Lancamento)
{
    return protegido("SaldoAnterior", [&] {
        return saldoDaPrimeiraLinha(linhas({QStringLiteral("SELECT   Vl_Saldo"), QStringLiteral("FROM     LanCaixaGeral"),
                                            QStringLiteral("WHERE    Cd_PessoaUsuaria = ") + empresa(),
                                            QStringLiteral("         And Dt_Lancamento < ") + DialetoSql::date(Dt_Lancamento),
                                            QStringLiteral("ORDER BY Dt_Lancamento DESC,"),
                                            QStringLiteral("         No_LancamentoCaixaGeral DESC"),
                                            DialetoSql::limit(1)}));
    });
}

bool DALCaixaGeral::ExisteErroNoCalculoDoSaldo(Currency&)
{
    return protegido("ExisteErroNoCalculoDoSaldo", [&] {
        db::Recordset rs = abrir(linhas({QStringLiteral("SELECT   Sum(Vl_Lancamento) As Vl_SaldoCalculado"),
                                         QStringLiteral("FROM     LanCaixaGeral"),
                                         QStringLiteral("WHERE    Cd_PessoaUsuaria = ") + empresa()}));
        // Sum without GROUP BY gives one row even for an empty book, holding Null. Taken as 0, it
        // matches the 0 of SaldoFinal, so an empty book has no error.
        const Variant soma = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Vl_SaldoCalculado"));
        const Currency calculado = soma.ehNull() || soma.ehEmpty() ? Currency() : soma.paraCurrency();
        rs.Close();
        return calculado - SaldoFinal() != Currency();
    });
}

bool DALCaixaGeral::AtualizaSaldo(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento,
                                  int16_t& No_TentativaCorrecao)
{
    return protegido("AtualizaSaldo", [&] {
        UnidadeDoLivro unidade(ObVOSistema(), rotuloDaUnidade, DialetoSql::Livro::CaixaGeral, ObVO().Cd_PessoaUsuaria);
        try {
            passada(Dt_Lancamento, Vl_Lancamento, No_TentativaCorrecao);
        } catch (const Erro& e) {
            // A book still wrong after the last pass keeps what the passes wrote.
            if (e.numero() == ErroNumero::RegraDeNegocio && unidade.propria())
                unidade.gravar();
            throw;
        }
        unidade.gravar();
        return true;
    });
}

void DALCaixaGeral::passada(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento,
                            int16_t No_TentativaCorrecao)
{
    reescreverDesde(Dt_Lancamento);
    // The check takes a non-const reference, which the const amount cannot bind to, hence the
    // copy.
    Currency naoLido = Vl_Lancamento;
    if (!ExisteErroNoCalculoDoSaldo(naoLido))
        return;
    // Each correction starts further back, because a walk takes the balance before its first day
    // as correct. With amounts 10, 20 and 30 and a wrong 35 stored on the second, a walk from the
    // third's day gives 65 against a sum of 60; only a pass that reaches the second entry can
    // settle it. From attempt 0 there are at most three passes, and a value other than 0 or 1 gets
    // one pass before the error.
    switch (No_TentativaCorrecao) {
    case 0:
        correcao(empresaUsuaria().Dt_UltimoFechamento, Vl_Lancamento, 1);
        break;
    case 1: correcao(Data::zero(), Vl_Lancamento, 2); break;
    default:
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Erro na atualização do Saldo"),
                   QStringLiteral("DALCaixaGeral.AtualizaSaldo"));
    }
}

// A nested pass: its own error tail, inside the outer call's unit.
void DALCaixaGeral::correcao(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento,
                             int16_t No_TentativaCorrecao)
{
    protegido("AtualizaSaldo", [&] { passada(Dt_Lancamento, Vl_Lancamento, No_TentativaCorrecao); });
}

// Carries the sum forward and rewrites only rows that differ. From a previous balance of 100,
// amounts 20 and -5 stored with 120 and 110 leave the first row alone and rewrite the second to
// 115.
void DALCaixaGeral::reescreverDesde(const QDateTime& Dt_Lancamento)
{
    Currency saldo = SaldoAnterior(Dt_Lancamento);
    db::Recordset rs = abrir(linhas({QStringLiteral("SELECT   No_LancamentoCaixaGeral, Vl_Lancamento, Vl_Saldo"),
                                     QStringLiteral("FROM     LanCaixaGeral"),
                                     QStringLiteral("WHERE    Cd_PessoaUsuaria = ") + empresa(),
                                     QStringLiteral("         And Dt_Lancamento >= ") + DialetoSql::date(Dt_Lancamento),
                                     QStringLiteral("ORDER BY Dt_Lancamento,"),
                                     QStringLiteral("         No_LancamentoCaixaGeral")}));
    // The key values given to reescrever below must follow the order of these columns: company,
    // then entry number.
    ReescritaDeSaldos reescrita(ObVOSistema(), QStringLiteral("LanCaixaGeral"),
                                {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_LancamentoCaixaGeral")});
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant lancamento = rs.valor(QStringLiteral("Vl_Lancamento"));
        // The rewrites gathered so far are sent before a Null amount reaches the conversion to
        // Currency.
        if (lancamento.ehNull())
            reescrita.enviar();
        saldo = saldo + lancamento.paraCurrency();
        const Variant guardado = rs.valor(QStringLiteral("Vl_Saldo"));
        // A Null stored balance counts as different.
        if (guardado.ehNull() || guardado.paraCurrency() != saldo)
            reescrita.reescrever(
                {empresa(), QString::number(rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong())}, saldo);
    }
    // Sends what is still pending before passada checks the book, since SaldoFinal reads the
    // stored balance from the table.
    reescrita.enviar();
    rs.Close();
}
