/*
 * Supplies the database rows, fixed clock and invoice object shared by tests of outgoing invoices.
 * Preparation inserts the master data, closes a day and connects the invoice object to the system
 * object; derived fixtures call it before adding rows of their own. Two families of helpers then
 * build invoices: `cabecalho` and `concluida` fill the object in memory, while `notaGravada` and
 * `itemGravado` write rows straight to the tables without going through the business code. The
 * counting helpers read the outcome back.
 */
#pragma once

#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "BONotaSaida.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"
#include "VONotaSaida.h"

// Company 1 of Santos (state 35), its last closed day 10/03/2025, ISS 5 %,
// billing type 1, on 12/03/2025 10:30. Types: 1 numbered by the system and
// asking for a person, 3 and 22 numbered by the user. Nature 1 states the
// earlier ICMS ST, nature 2 does not; each has the coupon invoice's CFOP
// pairs 5102/01 in the state and 6102/02 outside it. Products: 10 "OLEO"
// goods of nature 1 with 50 in stock, 11 "FILTRO" goods of nature 2, 20
// "LAVAGEM" a service, 30 "DIESEL" fuel, 40 "OUTRO" neither goods nor
// service. Person 7 "ANA" is a customer living in Niterói (state 33),
// 8 "BETO" a customer of Santos, 9 "CAIO" one without an address.
class NotaSaidaDeTeste : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The order matters: states come before cities, then streets, persons and customers, so
        // each row finds the one it names. Company 1 and person 1 are updated, not inserted,
        // because they already exist at this point. The No_Nota counter starts at 100, which makes
        // 100 the first number the system hands out.
        for (const char* sql : {
                 "UPDATE EmpresaUsuaria SET Tx_Iss = 5, Cd_TipoNfFaturamento = 1 WHERE Cd_PessoaUsuaria = 1",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Niterói', 33)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (1000, 'Rua A', 10)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (2000, 'Rua B', 20)",
                 "UPDATE Pessoa SET Cd_Logradouro = 1000 WHERE Cd_Pessoa = 1",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Logradouro) VALUES (7, 'ANA', 1, 2000)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Logradouro) VALUES (8, 'BETO', 1, 1000)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa) VALUES (9, 'CAIO', 1)",
                 "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Ds_ObservacaoNfFatura) "
                 "VALUES (1, 7, 2, 'ENTREGA NA OBRA')",
                 "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito) VALUES (1, 8, 2)",
                 "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito) VALUES (1, 9, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Ic_ObrigatorioDigPessoa) "
                 "VALUES (1, 'NF 1', 2, 1)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Ic_ObrigatorioDigPessoa) "
                 "VALUES (3, 'NF 3', 1, 0)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Ic_ObrigatorioDigPessoa) "
                 "VALUES (22, 'NF 22', 1, 0)",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST, "
                 "Cd_CFOPNotaCupomEstadual, Cd_CompCFOPNotaCupomEstadual, Cd_CFOPNotaCupomInterestadual, "
                 "Cd_CompCFOPNotaCupomInterestadual) VALUES (1, 'ST', 1, '5102', '01', '6102', '02')",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST, "
                 "Cd_CFOPNotaCupomEstadual, Cd_CompCFOPNotaCupomEstadual, Cd_CFOPNotaCupomInterestadual, "
                 "Cd_CompCFOPNotaCupomInterestadual) VALUES (2, 'REVENDA', 0, '5102', '01', '6102', '02')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque) "
                 "VALUES (1, 10, 'OLEO', 1, 1, 50)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque) "
                 "VALUES (1, 11, 'FILTRO', 1, 2, 20)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 20, 'LAVAGEM', 2, 2)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Fl_VendBomba) "
                 "VALUES (1, 30, 'DIESEL', 1, 1, 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 40, 'OUTRO', 0, 2)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Nota', 100)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_SequencialNota', 500)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)"})
            executar(QString::fromUtf8(sql));
        // Runs after the inserts and loads the company into `sistema`, so the object sees the tax
        // rate and billing type set above.
        fecharDia(dia(10));
        nota.setObBOSistema(&sistema);
    }

    // Midnight of a day in 2025, March unless told otherwise: dia(11) is 11/03/2025 00:00. Dates
    // compared with it must therefore carry no time of day.
    static QDateTime dia(int d, int m = 3) { return Data::civil(QDate(2025, m, d), QTime(0, 0)); }
    static Currency reais(const char* texto) { return Currency::deTextoSql(QLatin1String(texto)); }

    // Changes the last closed day in the table and then reads the company again, because the copy
    // held by `sistema` would otherwise keep the old date. The key is set before Consultar, which
    // needs it to find the row. A test can call this again to move the closed day.
    void fecharDia(const QDateTime& ultimo)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(ultimo)));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
    }

    // An invoice of operation 10 dated the 11th, not concluded.
    VONotaSaida& cabecalho(uint8_t tipo, int32_t numero)
    {
        // A reference to the value object inside `nota`, not a copy: changes made through it are
        // what the next call on `nota` works with, and a later `cabecalho` overwrites them.
        VONotaSaida& n = nota.ObVO();
        // Clears what an earlier call left behind, so it has to come before the assignments.
        n.Default();
        n.Cd_PessoaUsuaria = 1;
        n.setCd_TipoNF(tipo);
        n.No_Nota = numero;
        n.Cd_Operacao = OperacaoVendaComercializacao;
        // The day after the closed day set in preparation and the day before the fake clock's
        // date.
        n.Dt_Emissao = dia(11);
        return n;
    }
    // Concluded, for person 7, due on the 11th.
    VONotaSaida& concluida(uint8_t tipo, int32_t numero)
    {
        // Builds on `cabecalho`, so it resets the same object and stores nothing by itself.
        VONotaSaida& n = cabecalho(tipo, numero);
        n.Ic_Concluido = true;
        n.setCd_Pessoa(7);
        n.Dt_Vencimento = dia(11);
        return n;
    }
    // A stored header row of invoice `numero` of type 1, its operation and
    // receivable.
    void notaGravada(int32_t numero, int operacao = OperacaoVendaComercializacao, int32_t conta = 0)
    {
        // The markers are filled in numeric order, not in the order they stand in the SQL: `conta`
        // is %3 and the date %4, though the date comes first among the values. %1 is used twice,
        // so the sequential code equals the invoice number and differs between invoices.
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Operacao, "
                                "Dt_Emissao, Cd_ContaAReceber, Cd_SequencialNota) VALUES (1, 1, %1, %2, %4, %3, %1)")
                     .arg(numero)
                     .arg(operacao)
                     .arg(conta)
                     .arg(DialetoSql::date(dia(11))));
    }
    // A stored item row of invoice `numero` of type 1.
    void itemGravado(int32_t numero, int noItem, int produto, const char* quantidade, const char* preco,
                     const char* situacao = "000", const char* base = "100", const char* icms = "17",
                     const char* cfop = "5102")
    {
        // Situation and CFOP are quoted as text, which keeps the leading zeros of "000"; the
        // amounts and rates go in as bare numbers. For example, itemGravado(5, 3, 10, "1", "10")
        // gives VALUES (1, 1, 5, 3, 10, 1, 10, '000', 100, 17, '5102').
        executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, "
                                "Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_SitTributaria, Tx_BaseCalculo, Tx_Icms, "
                                "Cd_CfopItem) VALUES (1, 1, %1, %2, %3, %4, %5, '%6', %7, %8, '%9')")
                     .arg(numero)
                     .arg(noItem)
                     .arg(produto)
                     .arg(QLatin1String(quantidade), QLatin1String(preco), QLatin1String(situacao),
                          QLatin1String(base), QLatin1String(icms), QLatin1String(cfop)));
    }
    // The queries passed here name their single result column v.
    int contar(const QString& sql) { return ler(sql).paraLong(); }
    // Counts the whole table, not one invoice, so rows stored earlier in the same test are
    // included.
    int linhasDe(const char* tabela) { return contar(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))); }

    // Holds the time at 12/03/2025 10:30, so dates and hours taken from the clock can be compared
    // exactly. Declared before `nota`, so it is already in place when that object is built.
    RelogioFalso relogio{Data::civil(QDate(2025, 3, 12), QTime(10, 30))};
    // One object serves the whole test and keeps its header between calls; it is usable only after
    // `preparar` has given it `sistema`.
    BONotaSaida nota;
};
