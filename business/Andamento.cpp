#include "Andamento.h"
#include "FormatoBR.h"
#include "Relogio.h"

namespace {

class SemJanela : public Andamento {
public:
    void setCaption(const QString&) override {}
    void Show() override { m_visivel = true; }
    void Hide() override { m_visivel = false; }
    bool Visible() const override { return m_visivel; }
    void Refresh() override {}
    void Play() override {}
    void setAcao(const QString&) override {}
    float ProgressoMax() const override { return m_max; }
    void setProgressoMax(float Max) override { m_max = Max; }
    void setProgressoValue(float) override {}
    void setPercentual(const QString&) override {}

protected:
    void ajustarBotaoCancelar(bool, int) override {}

private:
    bool m_visivel = false;
    float m_max = 100;
};

}  // namespace

std::unique_ptr<Andamento> Andamento::criar()
{
    return criarOu<SemJanela>();
}

void Andamento::setIc_MostrarBotaoCancelamento(bool mostrar)
{
    m_mostrarBotao = mostrar;
    ajustarBotaoCancelar(mostrar, mostrar ? AlturaComBotaoTwips : AlturaSemBotaoTwips);
}

void Andamento::mostrarPasso(int contador)
{
    const float Max = ProgressoMax();
    // With a maximum of 100, step 99 shows 99% and step 100 leaves the display as it was.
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
