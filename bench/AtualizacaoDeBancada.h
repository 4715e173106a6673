#pragma once

#include "BancoDeTeste.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace db {
class Connection;
}

// The upgrade benches' shared work: a year of the bench station (or other
// rows) written into a database of an old layout, and the driver's steps run
// one stored version at a time, each beside the plain statements that make
// the same change on a copy of the database at the same version.

// What a bench adds around one step: the database made ready before it
// (outside the times, before the copy is taken), plain statements sent
// after the schema's, and a query whose rows both databases must then hold
// alike.
struct PassoAcompanhado {
    std::function<void(db::Connection&)> preparar;
    QStringList comandos;
    QString linhas;
};

struct TempoDoPasso {
    int32_t versao = 0;
    qint64 ms = 0;
    qint64 msSimples = 0;
};

struct PassosMedidos {
    bool falhou = false;
    bool concordam = true;
    std::vector<TempoDoPasso> tempos;

    bool ok() const { return !falhou && concordam; }
};

// The rows a bench writes into a database of today's catalogue (its
// reference rows kept aside already); whether the old layout's own rows give
// way to the written ones, its reference rows and stored version aside (else
// a written row whose key the old layout holds is left out: it keeps its
// company's row); what is then set on the old layout's rows, if anything.
struct EscritaDasLinhas {
    std::function<void(db::Connection&)> escrever;
    std::function<void(db::Connection&)> depoisDaCopia;
    bool substituir = false;
};

// The year of the bench station, its last closing on the year's first day;
// `acrescentar` writes more rows after the year's.
EscritaDasLinhas oAnoDaBancada(const std::function<void(db::Connection&)>& acrescentar = {});

// The rows written into the database at its old layout, through a database
// of today's catalogue whose rows are copied over the columns both hold.
// Prints the row counts of the main tables.
void escreverNoBanco(const char* nome, const teste::BancoDeTeste& banco,
                     const EscritaDasLinhas& escrita = oAnoDaBancada());

// The steps from stored version `de` to `ate`, one run of the driver each
// (the boxes answered), each printed as it ends with its ms, its plain
// statements' ms and their ratio, then the totals; a step's schema that the
// plain statements do not reach, or rows of `junto` that differ, are
// printed as discordances. Stops at a failing step.
PassosMedidos medirPassos(const char* nome, const teste::BancoDeTeste& banco, int32_t de, int32_t ate,
                          const std::map<int32_t, PassoAcompanhado>& junto = {});

// "-" where the plain statements took no measurable time.
QString razaoDosTempos(qint64 nosso, qint64 simples);
