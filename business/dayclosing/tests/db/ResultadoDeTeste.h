/*
 * Fills a test database with a company, its chart of accounts and two products, then lets a test
 * write the rows a day's result is made from and read the closing's postings back. preparar writes
 * the options before lerEmpresa loads them into sistema, which fec shares. Expenses and ledger
 * movements take their date from fec's record, so a test that moves the day does so before calling
 * them. cardex, recebimento and despesa draw their keys from one counter, while receivables and
 * entries are numbered by the caller.
 */
#pragma once

#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "VOEmpresaUsuaria.h"

#include <ostream>
#include <tuple>
#include <vector>

// One flagged posting as the table holds it.
struct Postagem {
    // Holds No_OrdemLancFecDiario, the first sort key in postagens.
    int ordem;
    int32_t conta;
    QString valor;  // as "-12.5", the point and no trailing zeros
    QString historico;
    // Compares all four members, so an expected list has to give the history text to the letter as
    // well as the amount.
    bool operator==(const Postagem&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Postagem. Without it the failure would show raw bytes.
inline void PrintTo(const Postagem& p, std::ostream* saida)
{
    *saida << "{" << p.ordem << ", " << p.conta << ", " << p.valor.toStdString() << ", \""
           << p.historico.toStdString() << "\"}";
}

// Company 1's chart: level 1 account 1 (codes 1) over level 2 account 10
// (1.1) with the company accounts 101 interest, 102 surcharge, 103
// discount, 104 insolvency and 105 losses and gains (1.1.1 to 1.1.5), and
// level 2 account 20 (1.2) with the margin accounts 201 fuel and 202 shop;
// level 1 account 3 over 30 (3.1) over the expense account 301 (3.1.1).
// Fuel 10 "GASOLINA COMUM" (sold at the pumps) and shop product 20 "OLEO 1L"
// carry the margin accounts; the insolvency option is on. The day is the
// record's Dt_FecDiario, 15/04/2027 unless a test moves it.
class ResultadoDeTeste : public BancoDoNegocio {
protected:
    // The order is day, month, year, the reverse of QDate's. The default month has 30 days, so a
    // day 31 needs its month given.
    static QDateTime dia(int d, int mes = 4, int ano = 2027) { return Data::civil(QDate(ano, mes, d)); }
    static QString sql(const QDateTime& d) { return DialetoSql::date(d); }

    void preparar() override
    {
        // This is an UPDATE, so it relies on the row of company 1 being there already; with no
        // such row it would change nothing.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaContJurosRecebidos = 101, "
                                "Cd_ContaContAcreFatura = 102, Cd_ContaContDesFatura = 103, "
                                "Cd_ContaContabilInadiplencia = 104, Cd_ContaPerdaEvaporacao = 105, "
                                "Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = 1 WHERE Cd_PessoaUsuaria = 1"));
        // niveis holds the three level columns as SQL text, which lets a higher level account
        // leave the lower ones Null. {10, "1, 1, Null"} ends as VALUES (1, 10, 1, 1, Null).
        const struct {
            int32_t codigo;
            const char* niveis;
        } contas[] = {{1, "1, Null, Null"}, {10, "1, 1, Null"}, {101, "1, 1, 1"}, {102, "1, 1, 2"},
                      {103, "1, 1, 3"},     {104, "1, 1, 4"},    {105, "1, 1, 5"}, {20, "1, 2, Null"},
                      {201, "1, 2, 1"},     {202, "1, 2, 2"},    {3, "3, Null, Null"}, {30, "3, 1, Null"},
                      {301, "3, 1, 1"}};
        for (const auto& c : contas)
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1, %2)")
                         .arg(c.codigo)
                         .arg(QLatin1String(c.niveis)));
        // Goes in before the products, which both point at group 1.
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')"));
        produto(10, "GASOLINA COMUM", true, QStringLiteral("201"));
        produto(20, "OLEO 1L", false, QStringLiteral("202"));
        // Read only now, after the UPDATE above, so that the company object in memory carries the
        // five accounts and the insolvency option.
        lerEmpresa();
        fec.setObBOSistema(&sistema);
        fec.ObVO().Cd_PessoaUsuaria = 1;
        fec.ObVO().Dt_FecDiario = dia(15);
    }

    // Loads company 1 into the object held by sistema: the key is set first, because Consultar
    // looks the row up by it.
    void lerEmpresa()
    {
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
    }
    // A company option changed in the table and read again, as the closing
    // reads the company again before its postings.
    void empresa(const QString& atribuicao)
    {
        // atribuicao is the text of the SET clause, so one call can change several columns
        // separated by commas.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET %1 WHERE Cd_PessoaUsuaria = 1").arg(atribuicao));
        lerEmpresa();
    }

    // contaDaMargem is text rather than a number so that a test can pass "Null" for a product
    // without a margin account.
    void produto(int32_t codigo, const char* nome, bool bomba, const QString& contaDaMargem)
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, "
                                "Cd_ContaMargemContribuicao, Cd_GrupoProduto, No_Tipo) VALUES (1, %1, '%2', %3, %4, 1, 1)")
                     .arg(QString::number(codigo), QLatin1String(nome), QString::number(bomba ? 1 : 0), contaDaMargem));
    }

    // A ledger movement of the record's day.
    void cardex(int32_t produto, int tipo, double quantidade, double unitario, double custo)
    {
        // Raised before use, so the first row gets 1. Sharing the counter leaves gaps inside a
        // table but never repeats a key: a movement, a receipt and a movement get 1, 2 and 3.
        ++m_numero;
        // The doubles are written in fixed notation with a point, whatever the locale: a cost of
        // 4.9 goes in as 4.9000 and a quantity of 52 as 52.000.
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, No_Tipo, "
                                "Dt_Emissao, Qt_Unidade, Vl_Unitario, Vl_CustoMedio) VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                     .arg(m_numero)
                     .arg(produto)
                     .arg(tipo)
                     .arg(sql(fec.ObVO().Dt_FecDiario))
                     .arg(quantidade, 0, 'f', 3)
                     .arg(unitario, 0, 'f', 4)
                     .arg(custo, 0, 'f', 4));
    }

    // A receipt posted at 10:00 of a day, paying `amortizacao` on the
    // receivable `documento` (0: none) with `juros` of interest.
    void recebimento(const QDateTime& quando, const char* juros, const char* amortizacao, int32_t documento = 0)
    {
        ++m_numero;
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, "
                                "Vl_JurosRec, Vl_Amortizacao, No_DocDebito) VALUES (1, %1, %2, %3, %4, %5)")
                     .arg(m_numero)
                     .arg(DialetoSql::date(quando.addSecs(10 * 3600)))
                     .arg(QLatin1String(juros), QLatin1String(amortizacao))
                     .arg(documento));
    }

    // A receivable of customer 7 "JOSE", raised on `lancamento` and declared
    // insolvent on `insolvencia` (empty date: never).
    void contaAReceber(int32_t codigo, const char* debito, const QDateTime& lancamento, const QDateTime& insolvencia,
                       const char* acrescimo = "0", const char* desconto = "0", int origem = 0)
    {
        // The first receivable brings the customer and the receipt type, and later calls skip both
        // so as not to insert them twice. Person 7 stands for the pair: a test that inserts that
        // person itself has to insert type 4 too.
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa WHERE Cd_Pessoa = 7")).paraLong() == 0) {
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (7, 'JOSE')"));
            executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) "
                                    "VALUES (4, 'CHEQUE')"));
        }
        // codigo comes from the caller and not from the counter, so a receipt can name it in
        // documento.
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Vl_Debito, "
                                "Dt_Lanc, Dt_IncInsoluvel, Vl_AcrPag, Vl_DesPag, Cd_RecebimentoOrigem) "
                                "VALUES (1, %1, 7, %2, %3, %4, %5, %6, %7)")
                     .arg(codigo)
                     .arg(QLatin1String(debito), sql(lancamento),
                          Data::ehZero(insolvencia) ? QStringLiteral("Null") : sql(insolvencia))
                     .arg(QLatin1String(acrescimo), QLatin1String(desconto))
                     .arg(origem));
    }

    // An expense of the record's day with one item; a null text is Null.
    void despesa(const char* fornecedor, int nota, const char* tipo, const char* complemento, const char* valor,
                 const QString& conta = QStringLiteral("301"))
    {
        // One number keys the whole expense. With 3, the supplier is person 1003, the type is 3
        // and the expense and its sequence are 3. The 1000 keeps suppliers apart from customer 7.
        ++m_numero;
        // Adds the quotes itself, because Null has to go into the statement without them.
        const auto texto = [](const char* t) {
            return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("Null");
        };
        QString pessoa = QStringLiteral("Null");
        // Without a supplier no person is inserted and the expense keeps Null in Cd_Fornecedor;
        // the type below works the same way.
        if (fornecedor) {
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
                         .arg(1000 + m_numero)
                         .arg(texto(fornecedor)));
            pessoa = QString::number(1000 + m_numero);
        }
        QString tipoDeDespesa = QStringLiteral("Null");
        if (tipo) {
            executar(QStringLiteral("INSERT INTO TipoDespesa (Cd_Despesa, Nm_Despesa) VALUES (%1, %2)")
                         .arg(m_numero)
                         .arg(texto(tipo)));
            tipoDeDespesa = QString::number(m_numero);
        }
        // %1 stands twice, and a single arg fills both places, so No_Despesa and Cd_SeqDespesa are
        // equal.
        executar(QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa, Cd_SeqDespesa, Cd_Fornecedor, "
                                "No_Nota, Cd_Despesa, Dt_Lancamento) VALUES (1, %1, %1, %2, %3, %4, %5)")
                     .arg(m_numero)
                     .arg(pessoa)
                     .arg(nota)
                     .arg(tipoDeDespesa, sql(fec.ObVO().Dt_FecDiario)));
        // The item hangs on its expense by Cd_SeqDespesa, here again the counter's number.
        executar(QStringLiteral("INSERT INTO ItemDespesa (Cd_SeqDespesa, No_ItemDespesa, Cd_ContaContabil, "
                                "Nm_HistoricoComplementar, Vl_Lancamento) VALUES (%1, 1, %2, %3, %4)")
                     .arg(m_numero)
                     .arg(conta, texto(complemento), QLatin1String(valor)));
    }

    // An entry of a day, flagged or not.
    void lancamento(int32_t numero, int32_t conta, const QDateTime& quando, const char* valor, bool doFechamento,
                    int ordem = 0)
    {
        // The fixed history 'ANTES' tells rows the test put there from those the closing posts.
        // With doFechamento false the row stays out of postagens and is seen through numeros.
        executar(QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, No_Lancamento, Cd_ContaContabil, "
                                "Dt_Lancamento, Nm_Historico, Vl_Lancamento, Fl_IncluidoPorFecDiario, "
                                "No_OrdemLancFecDiario) VALUES (1, %1, %2, %3, 'ANTES', %4, %5, %6)")
                     .arg(numero)
                     .arg(conta)
                     .arg(sql(quando), QLatin1String(valor))
                     .arg(doFechamento ? 1 : 0)
                     .arg(ordem));
    }

    // The flagged postings of a day by order, account and amount.
    std::vector<Postagem> postagens(const QDateTime& quando)
    {
        db::Recordset rs;
        // Sorting by all four columns gives rows with the same order and account a fixed sequence,
        // so whole lists can be compared. A day without flagged postings gives an empty list.
        rs.Open(QStringLiteral("SELECT No_OrdemLancFecDiario, Cd_ContaContabil, Vl_Lancamento, Nm_Historico "
                               "FROM LanContaContabil WHERE Fl_IncluidoPorFecDiario <> 0 AND Dt_Lancamento = %1 "
                               "ORDER BY No_OrdemLancFecDiario, Cd_ContaContabil, Vl_Lancamento, Nm_Historico")
                    .arg(sql(quando)),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        std::vector<Postagem> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista.push_back({rs.valor(QStringLiteral("No_OrdemLancFecDiario")).paraLong(),
                             rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong(),
                             rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraTextoSql(),
                             rs.valor(QStringLiteral("Nm_Historico")).paraString()});
        return lista;
    }
    // Uses the record's date at the moment of the call, so after a test moves the day it reads the
    // new one.
    std::vector<Postagem> postagens() { return postagens(fec.ObVO().Dt_FecDiario); }

    // condicao is the whole WHERE clause: flag, day and company are filtered only if it says so.
    // The ascending order makes the result comparable with a written list.
    std::vector<int32_t> numeros(const QString& condicao)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_Lancamento FROM LanContaContabil WHERE %1 ORDER BY No_Lancamento").arg(condicao),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        std::vector<int32_t> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista.push_back(rs.valor(QStringLiteral("No_Lancamento")).paraLong());
        return lista;
    }

    BOFecDiario fec;

private:
    // The last number handed out. GoogleTest builds a new fixture object for each test, so the
    // count starts again from zero.
    int32_t m_numero = 0;
};
