/*
 * Keeps one process-wide maker of the cheque-database reader and builds each component from it;
 * with no maker installed it hands out a substitute whose members both throw the not-installed
 * error.
 */
#include "ComponenteIntDtc.h"

#include "Erro.h"
#include "ProvedorConsultaCheque.h"

#include <utility>

namespace {
class IntDtcAusente : public ComponenteIntDtc {
public:
    void setBanco(const QString&) override { throw ausente(); }
    QString VALIDA(QString&) override { throw ausente(); }

private:
    static Erro ausente() { return ProvedorConsultaCheque::componenteNaoInstalado(QStringLiteral("INTDTC")); }
};

ComponenteIntDtc::Fabrica& fabricaInstalada()
{
    // Built on first use, so a maker installed during static initialisation finds it ready.
    static ComponenteIntDtc::Fabrica fabrica;
    return fabrica;
}
}  // namespace

ComponenteIntDtc::~ComponenteIntDtc() = default;

std::unique_ptr<ComponenteIntDtc> ComponenteIntDtc::criar()
{
    if (fabricaInstalada())
        return fabricaInstalada()();
    return std::make_unique<IntDtcAusente>();
}

ComponenteIntDtc::Fabrica ComponenteIntDtc::instalar(Fabrica fabrica)
{
    return std::exchange(fabricaInstalada(), std::move(fabrica));
}
