/*
 * Puts a simulated printer in place of the printer library while a test lives and hands out
 * drivers made over it. criar() starts a driver with an empty journal and no sleeps pending, so a
 * test counts only what it causes itself.
 */
#include "ImpressoraDeTeste.h"

#include "ErroLancado.h"

namespace teste {

ImpressoraDeTeste::ImpressoraDeTeste()
    : sim(std::make_unique<SimuladorECF>(pasta.filePath(QStringLiteral("ecf")), driveC))
{
    m_anterior = BibliotecaECF::instalar(sim.get());
}

// The body runs before the members are destroyed, so the library stops pointing at sim while sim
// still exists.
ImpressoraDeTeste::~ImpressoraDeTeste()
{
    BibliotecaECF::instalar(m_anterior);
}

std::unique_ptr<ImpressoraFiscal> ImpressoraDeTeste::criar(int32_t modelo)
{
    std::unique_ptr<ImpressoraFiscal> driver = ImpressoraFiscal::criar(modelo);
    driver->setObBOSistema(&sistema);
    sim->limparChamadas();
    // Called for its side effect: it marks the sleeps so far as seen.
    esperado();
    return driver;
}

void ImpressoraDeTeste::reiniciarImpressora()
{
    // The assignment below destroys the old simulator, so the library must let go of it first.
    BibliotecaECF::instalar(nullptr);
    sim = std::make_unique<SimuladorECF>(pasta.filePath(QStringLiteral("ecf")), driveC);
    BibliotecaECF::instalar(sim.get());
}

QList<QByteArray> ImpressoraDeTeste::argumentosDe(const QString& funcao) const
{
    const auto& chamadas = sim->chamadas();
    // Searched from the newest call back.
    for (auto c = chamadas.rbegin(); c != chamadas.rend(); ++c)
        if (c->funcao == funcao)
            return c->argumentos;
    ADD_FAILURE() << "no call of " << funcao.toStdString();
    return {};
}

int ImpressoraDeTeste::vezes(const QString& funcao) const
{
    return static_cast<int>(funcoes().count(funcao));
}

qint64 ImpressoraDeTeste::esperado()
{
    qint64 total = 0;
    // m_sonosVistos stays where the loop ends, so a sleep is counted once.
    for (; m_sonosVistos < relogio.sonos().size(); ++m_sonosVistos)
        total += relogio.sonos()[m_sonosVistos];
    return total;
}

void esperarErro(const std::function<void()>& f, uint32_t numero, const QString& descricao)
{
    const Erro e = erroDe(f);
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), numero);
    EXPECT_EQ(e.descricao(), descricao);
}

}  // namespace teste
