#include "PassoDeAndamento.h"

#include "Andamento.h"
#include "FormatoBR.h"
#include "Relogio.h"

namespace PassoDeAndamento {

void mostrar(Andamento& ObAndamento, int valor, bool ateOMaximo)
{
    const float Max = ObAndamento.ProgressoMax();
    const float v = float(valor);
    if (ateOMaximo ? v - 1 < Max : v < Max) {
        ObAndamento.setProgressoValue(v);
        ObAndamento.setPercentual(FormatoBR::numero(100.0 * valor / Max, QStringLiteral("###.0")) + QStringLiteral("%"));
    }
    ObAndamento.Refresh();
    Relogio::atual().cederInterface();
}

void mostrarLinha(Andamento& ObAndamento, const QString& Caption, int linha, bool ateOMaximo)
{
    const QString formato = QStringLiteral("###,###,##0");
    ObAndamento.setCaption(Caption);
    ObAndamento.setAcao(QStringLiteral("Linha ") + FormatoBR::numero(linha, formato) + QStringLiteral(" de ")
                        + FormatoBR::numero(ObAndamento.ProgressoMax(), formato));
    mostrar(ObAndamento, linha, ateOMaximo);
}

}  // namespace PassoDeAndamento
