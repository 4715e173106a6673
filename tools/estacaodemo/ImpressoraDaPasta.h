#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class BOSistema;

// The program folder's software fiscal printer as one printer of its
// station, each computer's till a printer of its own, as a technician
// installs one: its user (the company's CNPJ and state registration; a
// change of them moves the printer's user order on, as a fiscal printer
// records a new user), its checkout number and its serial, registered in
// the station's printer rows (company, number) with that serial plain and
// enciphered and the printer's model, which the point of sale's identity
// check reads. The printer is programmed before its row is written, so a
// stop in between leaves a printer the next run finds and registers.
class ImpressoraDaPasta {
public:
    // The software printer's factory serial and the model whose driver
    // speaks to it: the first printer of a station keeps that serial.
    static inline const QString SerieDeFabrica = QStringLiteral("BE0000SIM000001");

    struct Registro {
        uint8_t numero = 0;
        QString serie;
        bool registrada = false;  // this run wrote the station's row of the number
        // The printer had already printed documents under another number's
        // identity of the station: it keeps its number and serial, as a
        // fiscal printer's memory keeps them, and shares that row.
        bool compartilhada = false;
        // The codes the company lacks ("o CNPJ", "a inscrição estadual"):
        // the printer was given the others alone.
        QStringList faltam;
    };

    // Whether the folder's printer still answers the factory's user codes,
    // read from its state file alone (a printer never used is the factory's).
    static bool comCodigosDeFabrica();

    // Where the folder stands to the station.
    enum class Pasta {
        // The embedded station's own folder: its printer is the station's
        // printer of its number when the serials agree.
        DaEstacaoEmbutida,
        // A folder whose settings already name the station on its server:
        // the same, once its printer carries the station's codes.
        ApontadaParaEla,
        // A folder pointed at the station now.
        Nova,
    };

    // Over the station `sistema`'s open connection reaches, the caller
    // holding whatever keeps two computers from taking one number at once.
    // A printer that is not the station's and printed nothing yet is given
    // the station's next number and a serial of its own; one that printed
    // keeps them. A failure is raised.
    static Registro registrar(BOSistema& sistema, Pasta pasta);

    // The folder's printer given the company's codes, the user order moved
    // on when they change.
    static void programarCodigos(BOSistema& sistema);

    // The warning that names the codes the printer was programmed without
    // and where the manager fills them in; empty when it lacks none.
    static QString semCodigos(const Registro& registro);

    // The printer row of the station for that number and serial.
    static void incluir(BOSistema& sistema, uint8_t numero, const QString& serie);
};
