#include "RLFaturamento.h"

#include "BOSistema.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// Blanks make a complement; only the empty text leaves the " - " out.
QString titulo(const QString& complemento, const QString& base = QStringLiteral("CUPONS A CRÉDITO FATURADO"))
{
    return complemento.isEmpty() ? base : base + QStringLiteral(" - ") + complemento;
}

// The account's header prints only when asked for.
void doIntervalo(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, int32_t inicial,
                 int32_t final, const QString& complemento, bool mostrarCabecalho)
{
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando), {inicial, final}, titulo(complemento),
                               [mostrarCabecalho](Layout& l) {
                                   l.secao(QStringLiteral("CupomFiscal3_Header")).visivel = mostrarCabecalho;
                               });
}

}  // namespace

RLFaturamento::RLFaturamento() : RelatorioBase(QStringLiteral("RLFaturamento")) {}

#define VEXO_DO_INTERVALO(nome, fabrica, comando)                                                               \
    void RLFaturamento::nome(const int32_t& Cd_ContaAReceberInicial, const int32_t& Cd_ContaAReceberFinal,     \
                             const QString& Ds_ComplementoTituloRelatorio, const bool& Ic_MostrarCabecalhoGrupo) \
    {                                                                                                          \
        membro(#nome, [&] {                                                                                    \
            doIntervalo(ObBOSistema(), fabrica, comando, Cd_ContaAReceberInicial, Cd_ContaAReceberFinal,       \
                        Ds_ComplementoTituloRelatorio, Ic_MostrarCabecalhoGrupo);                              \
        });                                                                                                    \
    }

VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturado, RelCupomFiscal3, "CupomFiscal3_Grouping")
VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturadoCartao, RelCupomFiscal14, "CupomFiscal14_Grouping")

#undef VEXO_DO_INTERVALO

void RLFaturamento::RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(const int32_t& Cd_ContaAReceberInicial,
                                                                      const int32_t& Cd_ContaAReceberFinal,
                                                                      const bool& Ic_MudarPaginaQuandoMudarPlaca,
                                                                      const QString& Ds_ComplementoTituloRelatorio,
                                                                      const bool& Ic_MostrarCabecalhoGrupo)
{
    membro("RelatorioCuponsACreditoFaturadoAgrupadosIdCliente", [&] {
        QuadroDoRelatorio::inteiro(
            ObBOSistema(), RelCupomFiscal4, QStringLiteral("CupomFiscal4_Grouping"),
            {Cd_ContaAReceberInicial, Cd_ContaAReceberFinal},
            titulo(Ds_ComplementoTituloRelatorio, QStringLiteral("CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE)")),
            [&](Layout& l) {
                l.secao(QStringLiteral("CupomFiscal4_1_Grouping_Footer")).quebra =
                    Ic_MudarPaginaQuandoMudarPlaca ? Secao::QuebraDepois : Secao::SemQuebra;
                l.secao(QStringLiteral("CupomFiscal4_Header")).visivel = Ic_MostrarCabecalhoGrupo;
            });
    });
}
