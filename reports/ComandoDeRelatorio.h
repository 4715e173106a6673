#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class DialetoSql;
class VOSistema;

// What a command's text may depend on: the engine's dialect and the system
// record of the call (whose preparer owns a work table's rows).
struct ContextoDoComando {
    const DialetoSql& dialeto;
    const VOSistema& sistema;
};

// A named, parameterised query of the report data environment: SQL in the
// engines' common subset with one "?" per parameter, bound by position; its
// rows named `linhas`, optionally given related chapters and then grouped
// into an outer level named as the command.
struct ComandoDeRelatorio {
    using Texto = std::function<QString(const ContextoDoComando&)>;

    // A text the same on both engines.
    static Texto fixo(QString sql)
    {
        return [sql = std::move(sql)](const ContextoDoComando&) { return sql; };
    }
    // Column names written as a list of literals.
    static QStringList colunas(std::initializer_list<const char*> nomes)
    {
        QStringList r;
        for (const char* n : nomes)
            r << QLatin1String(n);
        return r;
    }

    // Rows of a second query given to each row as a chapter; optionally
    // grouped first, so that the chapter is the groups' level.
    struct Relacao {
        QString nivel;
        Texto sql;
        QList<int> parametros;  // positions (from 0) of the command's values it binds, in order
        QList<std::pair<QString, QString>> pares;  // (row column, related column)
        // Non-empty: each row's chapter grouped by these columns into the
        // level nivelDoGrupo.
        QStringList agruparPor = {};
        QString nivelDoGrupo = {};
    };

    QString nome;
    QList<int> tipos;  // ADO type of each parameter, in order
    Texto sql;
    QString linhas;          // the inner rows' level; the command's name when flat
    QStringList agruparPor;  // empty: flat rows
    QList<Relacao> relacoes;
};

// The rows `linhas` of a query grouped by `por` into the outer level
// linhas + "_Grouping", the command's name.
ComandoDeRelatorio comandoAgrupado(const char* linhas, QList<int> tipos, ComandoDeRelatorio::Texto sql, QStringList por);
ComandoDeRelatorio comandoAgrupado(const char* linhas, QList<int> tipos, const QString& sql, QStringList por);
// A command's text that depends on nothing of the call.
ComandoDeRelatorio::Texto textoFixo(const QString& sql);

// The commands of each report class's file.
QList<ComandoDeRelatorio> comandosDoCaixa();
QList<ComandoDeRelatorio> comandosDoLmc();
QList<ComandoDeRelatorio> comandosDaEmpresa();
QList<ComandoDeRelatorio> comandosDeAbastecimentoDaEmpresa();
QList<ComandoDeRelatorio> comandosDoProduto();
QList<ComandoDeRelatorio> comandosDoFaturamento();
QList<ComandoDeRelatorio> comandosDoVeiculo();
QList<ComandoDeRelatorio> comandosDoFuncionario();
QList<ComandoDeRelatorio> comandosDaContaAReceber();
QList<ComandoDeRelatorio> comandosDoItemCupomFiscal();
QList<ComandoDeRelatorio> comandosDoCartao();
QList<ComandoDeRelatorio> comandosDaContaBanco();
QList<ComandoDeRelatorio> comandosDoFornecedor();
// One customer's receipts, account, consumption and registered lists.
QList<ComandoDeRelatorio> comandosDoClienteMovimento();

// The live fuel items of the company's live coupons of a period on a
// registered vehicle, for one value of the coupon's column `chave`.
QString consumoDeCombustivel(const QString& chave);
// A coupon A's live items B joined to their products C.
QString itensDoCupomComProduto();
// The company's lists: expenses, transfers, tank stock, receipts, payments,
// the cash book, purchases, billing, discounts, the summary and the labels.
QList<ComandoDeRelatorio> comandosDasListasDaEmpresa();
QList<ComandoDeRelatorio> comandosDoCardexDaEmpresa();
QList<ComandoDeRelatorio> comandosDasNotasEClientesDaEmpresa();
QList<ComandoDeRelatorio> comandosDoMovimentoDaEmpresa();
QList<ComandoDeRelatorio> comandosDoResultadoDaEmpresa();
QList<ComandoDeRelatorio> comandosDoPagarECreditoDaEmpresa();
// One customer's receivables, credit coupons and special prices.
QList<ComandoDeRelatorio> comandosDasContasDoCliente();
