/*
 * Checks the types the factories and the current surface deliver, then prints one word and reads
 * it back from the queue.
 */
#include "ImpressaoInstalada.h"

#include "FilaEmPdf.h"
#include "RLBoletaPreImpressa.h"
#include "RLNotaSaidaPreImpressa.h"
#include "SuperficieNaImpressora.h"

#include <gtest/gtest.h>

namespace teste {

void esperarImpressaoInstalada(const FilaEmPdf& fila)
{
    EXPECT_NE(dynamic_cast<RLBoletaPreImpressa*>(RLBoleta::criar().get()), nullptr);
    EXPECT_NE(dynamic_cast<RLNotaSaidaPreImpressa*>(RLNotaSaida::criar().get()), nullptr);
    SuperficieDeImpressao& superficie = SuperficieDeImpressao::atual();
    EXPECT_NE(dynamic_cast<SuperficieNaImpressora*>(&superficie), nullptr);
    EXPECT_EQ(superficie.impressoraAtual(), FilaEmPdf::Nome);
    superficie.setCurrentX(1418);
    superficie.setCurrentY(1418);
    superficie.Print(QStringLiteral("INSTALADA"));
    superficie.EndDoc();
    // Reads the first job, so the queue must be empty beforehand. With no job at all, value(0)
    // gives an empty text and the check fails without an invalid access.
    EXPECT_EQ(fila.textos().value(0).trimmed(), QStringLiteral("INSTALADA"));
}

}  // namespace teste
