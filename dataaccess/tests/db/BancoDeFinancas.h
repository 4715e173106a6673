#pragma once

#include "BancoDePagamentos.h"
#include "Currency.h"
#include "Data.h"
#include "VOConBan.h"

// The payments database with helpers for the finance tables: entries of
// bank 341 agency 10 with their dates, flag and stored balance, and the
// balances read back.
class BancoDeFinancas : public BancoDePagamentos {
protected:
    static QDateTime dia(int d) { return Data::civil(QDate(2024, 3, 1).addDays(d - 1), QTime(0, 0)); }
    static QString literal(int d) { return d ? DialetoSql::date(dia(d)) : QStringLiteral("NULL"); }

    // Account 500 of bank 341 agency 10, company 1.
    static void daConta500(VOConBan& vo)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Banco = 341;
        vo.Cd_Agencia = 10;
        vo.Cd_Conta = 500;
    }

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
    // A receivable of company 1 and, for a billing, its two coupons billed
    // (Fl_Fechada 'S', its number, the day and employee 50) and, when
    // `comNota`, invoice 10 naming it with two items.
    void contaAReceber(int numero, bool faturamento, bool comNota = true)
    {
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Ic_EFechamento, "
                                "Vl_Debito) VALUES (1, %1, %2, 100)")
                     .arg(numero)
                     .arg(faturamento ? 1 : 0));
        for (int cupom : {numero * 10 + 1, numero * 10 + 2})
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, Dt_Movimento, Fl_Fechada, Cd_ContaAReceber, Dt_EfeFechamento, "
                                    "Cd_FuncionarioEfeFechamento) VALUES (1, 1, %1, '2024-03-01 00:00:00', "
                                    "'2024-03-01 00:00:00', 'S', %2, '2024-03-05 00:00:00', 50)")
                         .arg(cupom)
                         .arg(numero));
        if (!comNota)
            return;
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_ContaAReceber, "
                                "Ic_Cancelada) VALUES (1, 1, %1, %2, 0)")
                     .arg(numero * 100)
                     .arg(numero));
        for (int item : {1, 2})
            executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, "
                                    "Cd_Produto, Cd_CfopItem) VALUES (1, 1, %1, %2, 40, '5405')")
                         .arg(numero * 100)
                         .arg(item));
    }
    // Whether the billing of the receivable stands whole: the receivable,
    // its two coupons invoiced and its invoice with both items.
    bool faturamentoInteiro(int numero)
    {
        return contar(QStringLiteral("ContaAReceber WHERE Cd_ContaAReceber = %1").arg(numero)) == 1
               && contar(QStringLiteral("CupomFiscal WHERE Cd_ContaAReceber = %1 AND Fl_Fechada = 'S' "
                                        "AND Cd_FuncionarioEfeFechamento = 50 AND Dt_EfeFechamento IS NOT NULL")
                             .arg(numero))
                      == 2
               && contar(QStringLiteral("NotaSaida WHERE Cd_ContaAReceber = %1 AND Ic_Cancelada = 0").arg(numero)) == 1
               && contar(QStringLiteral("ItemNotaSaida WHERE No_Nota = %1").arg(numero * 100)) == 2;
    }
    // Whether it is undone whole: no receivable, the coupons pending without
    // receivable, day or employee, the invoice cancelled without receivable
    // or items.
    bool faturamentoDesfeito(int numero)
    {
        return contar(QStringLiteral("ContaAReceber WHERE Cd_ContaAReceber = %1").arg(numero)) == 0
               && contar(QStringLiteral("CupomFiscal WHERE No_CupomFiscal IN (%1, %2) AND Fl_Fechada = 'N' "
                                        "AND Cd_ContaAReceber IS NULL AND Dt_EfeFechamento IS NULL "
                                        "AND Cd_FuncionarioEfeFechamento IS NULL")
                             .arg(numero * 10 + 1)
                             .arg(numero * 10 + 2))
                      == 2
               && contar(QStringLiteral("NotaSaida WHERE No_Nota = %1 AND Ic_Cancelada = 1 AND Cd_ContaAReceber IS NULL")
                             .arg(numero * 100))
                      == 1
               && contar(QStringLiteral("ItemNotaSaida WHERE No_Nota = %1").arg(numero * 100)) == 0;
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

// The same database with a data-access object of class D on the system
// record; dados() adds the rows every test of the fixture starts with.
template <class D>
class FinancasComDAL : public BancoDeFinancas {
protected:
    void SetUp() override
    {
        BancoDeFinancas::SetUp();
        if (IsSkipped())
            return;
        dal.setObVOSistema(&sistema);
        dados();
    }
    virtual void dados() {}

    D dal;
};
