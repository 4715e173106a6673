/*
 * Picks the layout for an invoice and prints it there. The company's settings give an invoice type
 * code, the type's record gives a layout number, and that number selects one of three layout
 * classes. Missing settings are refused with a business rule error before anything is printed.
 */
#include "RLNotaSaidaPreImpressa.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOTipoNF.h"
#include "Erro.h"
#include "FormularioPreImpresso.h"
#include "RLNotaSaida1.h"
#include "RLNotaSaida2.h"
#include "RLNotaSaida3.h"

namespace {

const char* const Classe = "RLNotaSaida";
const char* const Membro = "ImprimirNotaDestinadaCliente";

// Being noreturn, it lets case 0 of the layout switch end here without running on into case 1.
[[noreturn]] void recusar(const QString& descricao)
{
    throw Erro(ErroNumero::RegraDeNegocio, descricao);
}

// Prints on a layout object made for this call, under the entry's system.
template <typename Layout>
bool imprimirCom(BOSistema& sistema, BONotaSaida& nota)
{
    // The system must be set before printing, since the layout reads its settings through it.
    Layout layout;
    layout.setObBOSistema(sistema);
    return layout.ImprimirNotaDestinadaCliente(nota);
}

}  // namespace

RLNotaSaidaPreImpressa::RLNotaSaidaPreImpressa() : RelatorioBase(QString::fromLatin1(Classe))
{
}

bool RLNotaSaidaPreImpressa::ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida)
{
    const FormularioPreImpresso f(Classe, 0, 0);
    bool impresso = false;
    f.passo(Membro, [&] {
        const uint8_t codigo = ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_TipoNfFaturamento;
        if (codigo == 0)
            recusar(QStringLiteral("Não foi configurado o tipo da nota fiscal de faturamento"));
        BOTipoNF tipo;
        tipo.setObBOSistema(&ObBOSistema());
        tipo.ObVO().Cd_TipoNF = codigo;
        const QString rotulo = QStringLiteral("RLNotaSaida.ImprimirNotaDestinadaCliente");
        ObBOSistema().AbrirConexao(rotulo);
        // The connection is closed on both paths, and before the layout runs, because layout 3
        // opens one of its own.
        try {
            tipo.Consultar(false);
        } catch (...) {
            ObBOSistema().FecharConexao(rotulo);
            throw;
        }
        ObBOSistema().FecharConexao(rotulo);
        impresso = imprimirNoLayout(tipo.ObVO().No_LayOutNF, tipo.ObVO().Cd_Modelo, ObBONotaSaida);
    });
    return impresso;
}

bool RLNotaSaidaPreImpressa::imprimirNoLayout(int16_t layout, uint8_t modelo, BONotaSaida& nota)
{
    switch (layout) {
    case 0: recusar(QStringLiteral("Não foi configurado o lay-out da nota fiscal modelo ") + QString::number(modelo));
    case 1: return imprimirCom<RLNotaSaida1>(ObBOSistema(), nota);
    case 2: return imprimirCom<RLNotaSaida2>(ObBOSistema(), nota);
    case 3: return imprimirCom<RLNotaSaida3>(ObBOSistema(), nota);
    // An unknown layout number is not raised: it prints nothing and gives false.
    default: return false;
    }
}
