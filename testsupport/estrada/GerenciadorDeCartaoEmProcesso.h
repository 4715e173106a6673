#pragma once

#include "ProgramaEmProcesso.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// The station's card-payment manager, the cartaosim tool run as a process
// of its own over the station's drive root, seen from the test: the TEF
// exchange files it left and the requests its journal "jornal-cartao.txt"
// took.
class GerenciadorDeCartaoEmProcesso {
public:
    // The receipt type that pays through the TEF manager.
    static const QString TipoTEF;

    GerenciadorDeCartaoEmProcesso(QString cartaosim, QString raizDrive);

    // The station takes TEF cards: the receipt type TipoTEF sold with, one
    // voucher copy, the payment form the software printer knows.
    static void instalar(EstacaoDaEstrada& estacao);

    // False when it did not start; options as cartaosim takes them
    // ("--recusar", "--atraso-resposta", "<ms>"). One already running (on
    // an earlier day's clock) is ended first.
    bool iniciar(const QProcessEnvironment& ambiente, const QStringList& opcoes = {});

    // The TEF requests taken, in order, each as its operation and
    // identification ("CRT 12").
    QStringList pedidosTEF() const;
    // The reply the manager wrote and nobody confirmed, undid or removed yet.
    bool respostaNaPasta() const;
    bool statusNaPasta() const;
    // A TEF request no manager has taken yet.
    bool pedidoNaPasta() const;

private:
    QString arquivo(const QString& relativo) const;

    ProgramaEmProcesso m_programa;
    QString m_raiz;
};

}  // namespace teste
