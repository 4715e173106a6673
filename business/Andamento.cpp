#include "Andamento.h"
#include "FormatoBR.h"
#include "Relogio.h"

void Andamento::setIc_MostrarBotaoCancelamento(bool mostrar)
{
    m_mostrarBotao = mostrar;
    ajustarBotaoCancelar(mostrar, mostrar ? AlturaComBotaoTwips : AlturaSemBotaoTwips);
}

void Andamento::mostrarPasso(int contador)
{
    const float Max = ProgressoMax();
    if (float(contador) < Max) {
        setProgressoValue(float(contador));
        setPercentual(textoPercentual(contador, Max));
    }
    Refresh();
    Relogio::atual().cederInterface();
}

QString Andamento::textoPercentual(double contador, double Max)
{
    return FormatoBR::numero(100.0 * contador / Max, QStringLiteral("###,#")) + QStringLiteral("%");
}
