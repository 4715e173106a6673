/*
 * Builds a database with one bank account and a month of entries whose balances start at zero,
 * then offers a reference rewrite of those balances. janela and saldos work on the rows the
 * constructor inserts. saldos folds the balances into one number, so that two ways of rewriting
 * them can be compared.
 */
#include "ContaDeBancada.h"

#include "BOEmpresaUsuaria.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QStringList>

namespace {
const int diasDoMes = 30;
}

ContaDeBancada::ContaDeBancada(int entradas)
{
    banco.apontar(sistema.ObVO());
    sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    VOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria().ObVO();
    empresa.setCd_PessoaUsuaria(1);
    // The eve of the month's first day, so entries dated by dia fall after the last closing.
    empresa.Dt_UltimoFechamento = Data::civil(QDate(2024, 2, 29), QTime(0, 0));
    Catalogo::padrao().tornarAtual();
    sistema.AbrirConexao(QStringLiteral("Bench"));
    db::Connection& c = conexao();
    CriadorBanco(Catalogo::padrao()).criar(c);
    c.Execute(QStringLiteral("INSERT INTO ConBan (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta) "
                             "VALUES (1, 341, 10, 500)"));
    c.Execute(QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria, "
                             "Fl_PermitirValorNegativo, Fl_PermitirValorPositivo, Fl_DigitarNumero, "
                             "Fl_PermitirDuplicidadeNumero) VALUES (3, 'MOVIMENTO', %1, %1, %2, %1)")
                  .arg(DialetoSql::boolean(true), DialetoSql::boolean(false)));
    QStringList linhas;
    for (int i = 0; i <= entradas; ++i) {
        // Days cycle from 1 to 30: i = 29 lands on day 30, i = 30 back on day 1.
        const int d = i == 0 ? 1 : 1 + i % diasDoMes;
        const bool conciliado = i % 3 != 0;
        linhas << QStringLiteral("(1, %1, 341, 10, 500, 3, %2, %3, %4, 0, %5)")
                      .arg(i + 1)
                      .arg(DialetoSql::boolean(conciliado))
                      .arg(DialetoSql::date(dia(d)), conciliado ? DialetoSql::date(dia(d)) : QStringLiteral("NULL"),
                           DialetoSql::money(valor(i)));
        // The second condition sends the remainder: entradas = 1000 makes 1,001 rows, inserted as
        // 500, 500 and 1.
        if (linhas.size() == 500 || i == entradas) {
            c.Execute(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, "
                                     "Cd_Agencia, Cd_Conta, Cd_TipoLanCCBancaria, Ic_Conciliado, Dt_LanPrevisto, "
                                     "Dt_LanRealizado, Vl_Saldo, Vl_Lancamento) VALUES ")
                      + linhas.join(QStringLiteral(", ")));
            linhas.clear();
        }
    }
}

db::Connection& ContaDeBancada::conexao() const
{
    return sistema.ObVO().ConnectionDb();
}

QDateTime ContaDeBancada::dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

Currency ContaDeBancada::valor(int i)
{
    // Amounts take both signs: i = 0 gives (7 - 300) * 100 = -29300 units, i = 3 gives 700.
    return Currency::deUnidades(((i % 13) * 100 + 7 - 300) * 100);
}

void ContaDeBancada::janela() const
{
    // Reconciled entries come first by realized date, then the others by planned date, in one
    // running sum that carries over between the groups. The entry number settles equal dates and
    // amounts, so the balances come out the same on every run.
    conexao().Execute(QStringLiteral(
        "UPDATE LanCcBancaria SET Vl_Saldo = w.s FROM (SELECT No_LanCcBancaria AS n, SUM(Vl_Lancamento) OVER ("
        "ORDER BY CASE WHEN Ic_Conciliado <> 0 THEN 0 ELSE 1 END, "
        "CASE WHEN Ic_Conciliado <> 0 THEN Dt_LanRealizado ELSE Dt_LanPrevisto END, Vl_Lancamento DESC, "
        "No_LanCcBancaria ROWS UNBOUNDED PRECEDING) AS s FROM LanCcBancaria WHERE Cd_PessoaUsuaria = 1 "
        "AND Cd_Banco = 341 AND Cd_Agencia = 10 AND Cd_Conta = 500) AS w "
        "WHERE LanCcBancaria.Cd_PessoaUsuaria = 1 AND LanCcBancaria.No_LanCcBancaria = w.n"));
}

uint64_t ContaDeBancada::saldos() const
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT No_LanCcBancaria, Vl_Saldo FROM LanCcBancaria ORDER BY No_LanCcBancaria"),
            &conexao(), db::adOpenStatic, db::adLockReadOnly);
    // The factor makes order count: balances of 1 and 2 units give 33, 2 and 1 give 63. Negative
    // balances and overflow wrap modulo 2^64.
    uint64_t soma = 0;
    for (; !rs.Eof(); rs.MoveNext())
        soma = soma * 31 + static_cast<uint64_t>(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().unidades());
    return soma;
}
