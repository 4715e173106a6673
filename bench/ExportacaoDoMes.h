#pragma once

#include "PastaDeProgramaTemporaria.h"
#include "BancoDeTeste.h"
#include "LeitorDeRegistrosFiscais.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class PostoDoMes;
class Principal;
class QAction;

// The month's Sintegra or fuel-tax (GAM) file of the bench station
// (MesDoSintegra.h), or of the month's one station (PostoDoMes.h) as the
// steps before left it, in the module on its database, its user GERENTE,
// by three paths:
// - through an entry of the main window, its period and save dialogs
//   answered through their controls, every box taken;
// - by the file's export (ExportaSintegra, ExportaGAM) called alone with the
//   same period, file and user;
// - by plain grouped queries giving the sums the file's records carry
//   (Sintegra: the invoices, the month's fuel items per product; GAM: each
//   day's received fuel items, invoices and carriers, the last day's fuels
//   and their stock).
// On the month's one station, each day's fuel items of the GAM file are
// checked too against the day's fuel-book pages: the litres received of
// each fuel and the invoices they came on.
class ExportacaoDoMes {
public:
    using Arquivo = teste::LeitorDeRegistrosFiscais::Arquivo;
    // A named figure of the file: a record type's lines or a field's sum,
    // of the month or of one day.
    using Somas = std::map<std::string, int64_t>;

    ExportacaoDoMes();
    // Both files of the station's month, on the station itself.
    explicit ExportacaoDoMes(PostoDoMes& posto);
    ~ExportacaoDoMes();
    ExportacaoDoMes(const ExportacaoDoMes&) = delete;
    ExportacaoDoMes& operator=(const ExportacaoDoMes&) = delete;

    // The main window's entry, the window opened once; null when the entry
    // is missing or disabled.
    QAction* entrada(const char* nome);
    // The entry triggered once; the file it wrote. Its boxes and dialogs kept.
    QByteArray peloComando(QAction* entrada);
    // The export alone; the file it wrote. Its boxes kept; empty when it failed.
    QByteArray exportar(Arquivo qual = Arquivo::Sintegra);
    Somas pelasConsultas(Arquivo qual = Arquivo::Sintegra);

    // The sums the file's records carry, as the tests' reader reads them.
    static Somas somasDoArquivo(const QByteArray& arquivo, Arquivo qual = Arquivo::Sintegra);
    // The two files the same, the command saying only that it ended well,
    // the export nothing, the file's sums the queries' and, for the GAM file
    // of the one station, the fuel book's; each printed.
    bool concordam(const QByteArray& comando, const QByteArray& exportacao, const Somas& consultas,
                   Arquivo qual = Arquivo::Sintegra) const;

    QStringList caixasDoComando, caixasDaExportacao, dialogosDoComando;

    // The company and days the files cover.
    struct Periodo {
        int32_t empresa;
        QDateTime inicio, fim;
    };

private:
    void abrirModulo(const teste::BancoDeTeste& banco);
    QString arquivo(const char* nome) const { return m_pasta.caminho(QLatin1String(nome)); }

    teste::PastaDeProgramaTemporaria m_pasta;
    // The bench station's own database; none on the one station.
    std::unique_ptr<teste::BancoDeTeste> m_proprio;
    Periodo m_periodo;
    bool m_comLivro;
    std::unique_ptr<Principal> m_janela;
};
