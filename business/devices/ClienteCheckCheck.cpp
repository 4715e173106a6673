#include "ClienteCheckCheck.h"

#include "Erro.h"
#include "ProvedorConsultaCheque.h"

#include <utility>

namespace {
class CheckCheckAusente : public ClienteCheckCheck {
public:
    void CreateResponse() override { throw ausente(); }
    void definirTexto(const QString&, const QString&) override { throw ausente(); }
    void definirInteiro(const QString&, int16_t) override { throw ausente(); }
    void setHistorico(double) override { throw ausente(); }
    void ProxyConfig(const QString&, int16_t, const QString&, const QString&) override { throw ausente(); }
    int32_t Connect() override { throw ausente(); }
    int32_t Transaction() override { throw ausente(); }
    void Disconnect() override { throw ausente(); }
    void CreateRequest(int32_t, const QStringList&) override { throw ausente(); }
    QString textoDaResposta() override { throw ausente(); }
    int32_t fimDaResposta() override { throw ausente(); }

private:
    static Erro ausente() { return ProvedorConsultaCheque::componenteNaoInstalado(QStringLiteral("Check-Check")); }
};

ClienteCheckCheck::Fabrica& fabricaInstalada()
{
    static ClienteCheckCheck::Fabrica fabrica;
    return fabrica;
}
}  // namespace

ClienteCheckCheck::~ClienteCheckCheck() = default;

std::unique_ptr<ClienteCheckCheck> ClienteCheckCheck::criar(int16_t primeiro, int16_t segundo)
{
    if (fabricaInstalada())
        return fabricaInstalada()(primeiro, segundo);
    return std::make_unique<CheckCheckAusente>();
}

ClienteCheckCheck::Fabrica ClienteCheckCheck::instalar(Fabrica fabrica)
{
    return std::exchange(fabricaInstalada(), std::move(fabrica));
}
