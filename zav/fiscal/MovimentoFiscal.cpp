/*
 * Compares the clock with the printer's movement date; the decision itself takes both moments as
 * arguments, and a wrapper reads them and shows the refusal.
 */
#include "MovimentoFiscal.h"

#include "CaixaMensagem.h"
#include "Data.h"
#include "ImpressoraFiscal.h"
#include "Relogio.h"

namespace {

constexpr int UltimaHoraDoDiaAnterior = 1;

}  // namespace

bool MovimentoFiscal::permitido(const QDateTime& agora, const QDateTime& Dt_Movimento)
{
    if (Data::ehZero(Dt_Movimento))
        return false;
    const QDate hoje = agora.date();
    const QDate movimento = Dt_Movimento.date();
    if (hoje == movimento)
        return true;
    // Adding a day carries over month ends: for a movement on 31 January, 1 February at 01:59
    // passes and 02:00, with hour 2, does not.
    return movimento.addDays(1) == hoje && agora.time().hour() <= UltimaHoraDoDiaAnterior;
}

bool MovimentoFiscal::conferir(ImpressoraFiscal& impressora)
{
    if (permitido(Relogio::atual().agora(), impressora.Dt_Movimento()))
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("O Fisco permitido movimentos somente após abertura do primeiro "
                                                  "cupom fiscal do dia e antes da redução Z."),
                                   QStringLiteral("Operacao não permitida"), vbOKOnly, vbExclamation);
    return false;
}
