#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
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
