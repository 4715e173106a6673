#include "ProvedorConsultaCheque.h"

#include "Erro.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
// ActiveX component can't create object: a client library that is missing.
constexpr int32_t ComponenteAusente = 429;
}  // namespace

ProvedorConsultaCheque::~ProvedorConsultaCheque() = default;

void ProvedorConsultaCheque::zerarResultado()
{
    No_Autorizacao = 0;
    Ic_Liberado = Ic_ChequeFurtado = Ic_RestricoesCCF = Ic_RestricoesNegativo = false;
    Ds_ChequeFurtado.clear();
    Ds_RestricoesCCF.clear();
    Ds_RestricoesNegativo.clear();
}

double ProvedorConsultaCheque::valorInicial(const QString& texto)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*([+-]?\\d*(\\.\\d*)?)"));
    bool ok = false;
    const double valor = inicio.match(texto).captured(1).toDouble(&ok);
    return ok ? valor : 0;
}

int32_t ProvedorConsultaCheque::numeroDeAutorizacao(const QString& texto)
{
    const double valor = std::nearbyint(valorInicial(texto));
    if (valor < std::numeric_limits<int32_t>::min() || valor > std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(valor);
}

Erro ProvedorConsultaCheque::componenteNaoInstalado(const QString& componente)
{
    return Erro(ComponenteAusente,
                QStringLiteral("O componente %1 não está instalado neste computador").arg(componente));
}
