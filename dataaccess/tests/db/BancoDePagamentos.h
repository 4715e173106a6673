/*
 * Extends the catalogue fixture with a small fixed set of parent rows, so that derived tests can
 * add payments and book entries through short calls instead of full SQL. SetUp runs the base first
 * and then stores its rows through executar. The helpers fill the numbered markers of an INSERT
 * and run it the same way, while contar reads a count back through ler. Amounts travel as SQL text
 * rather than as numbers, which is how a caller can also pass NULL.
 */
#pragma once

#include "BancoComCatalogo.h"
#include "BancoDeTeste.h"
#include "DialetoSql.h"

// A database with what the payment links name: companies 1 and 2, persons
// 10 and 11, bills 1 to 3, expenses 7 and 9, payments 5, 6 and 8, bank entry
// types 3 and 4, two bank accounts of bank 341 agency 10 (500 and 600), and
// helpers writing the
// rows of the books and links a test adds.
class BancoDePagamentos : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        // The base goes first because it may skip the test. A skip only returns from the base's
        // own SetUp, so without the check below the inserts would still run.
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // Person 50 is the supplier that the bills below name. One arg call fills both %1 markers,
        // so 10 gives (10, 'P10').
        for (int pessoa : {10, 11, 50})
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'P%1')").arg(pessoa));
        for (int conta : {1, 2, 3})
            executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                    "Cd_TipoContaAPagar) VALUES (1, %1, 50, 1)")
                         .arg(conta));
        for (int despesa : {7, 9})
            executar(QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa) VALUES (1, %1)").arg(despesa));
        for (int pagamento : {5, 6, 8})
            pagamentoDe(1, pagamento, "10.00");
        for (int tipo : {3, 4})
            executar(QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria) "
                                    "VALUES (%1, 'TIPO %1')")
                         .arg(tipo));
        for (int conta : {500, 600})
            executar(QStringLiteral("INSERT INTO ConBan (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta) "
                                    "VALUES (1, 341, 10, %1)")
                         .arg(conta));
    }

    void pagamentoDe(int empresa, int codigo, const char* valor)
    {
        // The same text fills the two %3 markers: "10.00" gives principal 10.00, 0 for the fine,
        // and 10.00 paid.
        executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Vl_Principal, Vl_MoraOuMulta, "
                                "Vl_Pagamento, Dt_Pagamento, No_PagamentoPor, No_PagamentoDe) "
                                "VALUES (%1, %2, %3, 0, %3, '2024-03-01 00:00:00', 3, 1)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(QLatin1String(valor)));
    }
    // A cash-book entry of company 1; a null amount or balance as "NULL".
    void lancamentoDeCaixa(int numero, const char* data, const char* valor, const char* saldo = "NULL",
                           int caixa = 0)
    {
        // The amount and the balance go in unquoted, so the text "NULL" becomes an SQL null; the
        // date is quoted and must be a real one. A caixa of 0 stands for no cash register and is
        // stored as NULL.
        executar(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, "
                                "Vl_Lancamento, Vl_Saldo, Cd_Caixa) VALUES (1, %1, '%2', %3, %4, %5)")
                     .arg(numero)
                     .arg(QLatin1String(data), QLatin1String(valor), QLatin1String(saldo))
                     .arg(caixa ? QString::number(caixa) : QStringLiteral("NULL")));
    }
    void lancamentoDePessoa(int pessoa, const char* data, int numero, const char* valor, const char* saldo = "NULL")
    {
        executar(QStringLiteral("INSERT INTO LanCCPessoa (Cd_Pessoa, Dt_Lancamento, No_LancamentoCcPessoa, "
                                "Vl_Lancamento, Vl_Saldo) VALUES (%1, '%2', %3, %4, %5)")
                     .arg(pessoa)
                     .arg(QLatin1String(data))
                     .arg(numero)
                     .arg(QLatin1String(valor), QLatin1String(saldo)));
    }
    void lancamentoBancario(int numero, int conta, int tipo = 0, const QString& documento = {}, int empresa = 1)
    {
        // Bank 341 and agency 10 are fixed, so conta 500 or 600 matches an account stored by SetUp
        // for company 1. A tipo of 0 and a null documento become NULL; an empty documento that is
        // not null still goes through the dialect's text.
        executar(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, Cd_Agencia, "
                                "Cd_Conta, Cd_TipoLanCCBancaria, Ic_Conciliado, Dt_LanPrevisto, Vl_Saldo, "
                                "Vl_Lancamento, Id_Lancamento) VALUES (%1, %2, 341, 10, %3, %4, 0, "
                                "'2024-03-01 00:00:00', 0, 1, %5)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(conta)
                     .arg(tipo ? QString::number(tipo) : QStringLiteral("NULL"),
                          documento.isNull() ? QStringLiteral("NULL") : DialetoSql::de(teste::motorEmTeste()).text(documento)));
    }
    // The argument is whatever follows FROM, so it may carry its own WHERE after the table name.
    int contar(const QString& sql) { return ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql, QStringLiteral("N")).paraLong(); }
};
