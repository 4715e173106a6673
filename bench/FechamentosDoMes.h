#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class BOSistema;
class PostoDoMes;
namespace db {
class Connection;
}

// A day's fuel book and closing, each way the benches take them, and the
// month's days of the month's one station (see PostoDoMes.h) closed in turn.
//
// Each path runs on its own copy of the station as the steps before left it,
// taking the days in turn, the clock on the morning after each: its fuel
// book generated, then the day closed,
//  - through the main window's commands by keys ("Lmc" > "Inclusão", then
//    "Fechamento Diário" > "Inclusão", each period dialog's presets taken
//    with "&Ok"),
//  - by the business calls those commands make, whose copy the station then
//    takes for the next step,
//  - by plain statements: the day's rules counted, then the same pages and
//    closing records written.
// After each day every path must hold the same pages of the day and the
// same closing records, and every path must have said the day went through.
class FechamentosDoMes {
public:
    static inline const QString LivroGerado = QStringLiteral("LMC Gerado com sucesso.");
    static inline const QString Verificado = QStringLiteral("Verificação concluída.");
    static inline const QString DiaFechado = QStringLiteral("Fechamento concluído com sucesso.");

    // The four fuel checks, then the pages in one transaction, taken back
    // when refused, as the generation screen runs them; the system's
    // connection held open by the caller. LivroGerado, or what failed.
    static QString gerarLivroPelosObjetos(BOSistema& sistema, const QDate& dia);
    // The closing run of the day; DiaFechado, or its record's text.
    static QString fecharDiaPelosObjetos(BOSistema& sistema, const QDate& dia);
    // Each fuel's page of the day: its nozzles' totalisers from the eve's
    // page and the day's last dispensing, the sale less the calibrations,
    // the day's litres and the value of all its dispensings, calibrations
    // too, as the book counts it. LivroGerado.
    static QString gerarLivroAMao(db::Connection& conexao, const QDate& dia);
    // The day's rows counted where they break a rule: a fuel item without
    // its dispensing or with other litres, a dispensing sold twice, a coupon
    // not concluded, a shift not conferred. Verificado, or the counts.
    static QString verificarDiaAMao(db::Connection& conexao, const QDate& dia);
    // The day's record and the last closed day. DiaFechado.
    static QString fecharDiaAMao(db::Connection& conexao, const QDate& dia);

    // The figures the paths must leave alike: the day's pages; every closing
    // record and the last closed day.
    static QStringList paginasDoDia(db::Connection& conexao, const QDate& dia);
    static QStringList fechamentos(db::Connection& conexao);

    // A path's month: each day's ms, figures and what its two steps said.
    struct Caminho {
        const char* nome = "";
        std::vector<double> ms;
        std::vector<QStringList> figuras;
        std::vector<QString> livros;
        std::vector<QString> fechamentos;
        double total() const;
    };

    explicit FechamentosDoMes(PostoDoMes& posto) : m_posto(posto) {}

    Caminho pelasTelas();
    // The station takes this path's copy after it: run it after the others.
    Caminho pelosObjetos();
    Caminho porInstrucoes();
    // Every day gone through on each path with the same figures; the first
    // fault printed otherwise.
    static bool concordam(const std::vector<Caminho>& caminhos);

private:
    PostoDoMes& m_posto;
};
