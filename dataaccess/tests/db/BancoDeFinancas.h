#pragma once

#include "BancoDePagamentos.h"
#include "Currency.h"
#include "Data.h"

// The payments database with helpers for the finance tables: entries of
// bank 341 agency 10 with their dates, flag and stored balance, and the
// balances read back.
class BancoDeFinancas : public BancoDePagamentos {
protected:
    static QDateTime dia(int d) { return Data::civil(QDate(2024, 3, 1).addDays(d - 1), QTime(0, 0)); }
    static QString literal(int d) { return d ? DialetoSql::date(dia(d)) : QStringLiteral("NULL"); }

    // An entry of type 3; `realizado` 0 leaves the realised day Null.
    void lancamentoNaConta(int numero, int previsto, int realizado, bool conciliado, const QString& valor,
                           const QString& saldo = QStringLiteral("0"), int conta = 500, int empresa = 1)
    {
        executar(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, Cd_Agencia, "
                                "Cd_Conta, Cd_TipoLanCCBancaria, Ic_Conciliado, Dt_LanPrevisto, Dt_LanRealizado, "
                                "Vl_Saldo, Vl_Lancamento, Id_Lancamento) VALUES (%1, %2, 341, 10, %3, 3, %4, %5, %6, "
                                "%7, %8, 'D%2')")
                     .arg(empresa)
                     .arg(numero)
                     .arg(conta)
                     .arg(conciliado ? 1 : 0)
                     .arg(literal(previsto), literal(realizado), saldo, valor));
    }
    Currency saldoDe(int numero, int empresa = 1)
    {
        return ler(QStringLiteral("SELECT Vl_Saldo FROM LanCcBancaria WHERE Cd_PessoaUsuaria = %1 AND "
                                  "No_LanCcBancaria = %2")
                       .arg(empresa)
                       .arg(numero),
                   QStringLiteral("Vl_Saldo"))
            .paraCurrency();
    }
    // The error f ends with; a blank one when it ends well.
    static Erro terminoDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Erro& e) {
            return e;
        }
        return {};
    }
    static Currency dinheiro(const char* texto) { return Currency::deDouble(QByteArray(texto).toDouble()); }
    // A column of a set, row by row.
    static QStringList coluna(db::Recordset& rs, const QString& campo)
    {
        QStringList lidos;
        for (; !rs.Eof(); rs.MoveNext())
            lidos << (rs.valor(campo).ehNull() ? QStringLiteral("Null") : rs.valor(campo).paraString());
        return lidos;
    }
};
