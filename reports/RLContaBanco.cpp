/*
 * Produces the reconciled and the unreconciled statement of one bank account. A macro defines both
 * members with the same body; they differ in layout, command and the piece of title they hand to
 * extrato, which builds the full title and requests the report. Both return false once the listing
 * has been requested, whatever it held.
 */
#include "RLContaBanco.h"

#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// The company of the argument, not the system object's.
void extrato(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, const char* situacao,
             int32_t empresa, const QDateTime& inicio, const QDateTime& fim, int16_t banco, int16_t agencia,
             int32_t conta)
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    // The situation text must end in "BANCO:", since the bank's number follows it at once. Bank 1,
    // agency 123 and account 4567 end the title as "BANCO:1 AGENCIA:123 CONTA:4567". The codes are
    // integers, so leading zeros are not shown. The text is decoded as UTF-8 for the accent in
    // "NÃO".
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando), {empresa, inicio, fim, banco, agencia, conta},
                               QStringLiteral("EXTRATO BANCÁRIO ENTRE: ") + FormatoBR::data(inicio, dia)
                                   + QStringLiteral(" E ") + FormatoBR::data(fim, dia) + QString::fromUtf8(situacao)
                                   + QString::number(banco) + QStringLiteral(" AGENCIA:") + QString::number(agencia)
                                   + QStringLiteral(" CONTA:") + QString::number(conta));
}

}  // namespace

RLContaBanco::RLContaBanco() : RelatorioBase(QStringLiteral("RLContaBanco")) {}

// Turning the macro's argument into text keeps the name given to membro equal to the method's own.
#define VEXO_DO_EXTRATO(nome, fabrica, comando, situacao)                                                          \
    bool RLContaBanco::nome(int32_t Cd_PessoaUsuaria, QDateTime Dt_LanRealizadoInicial,                            \
                            QDateTime Dt_LanRealizadoFinal, int16_t Cd_Banco, int16_t Cd_Agencia, int32_t Cd_Conta)   \
    {                                                                                                              \
        membro(#nome, [&] {                                                                                        \
            extrato(ObBOSistema(), fabrica, comando, situacao, Cd_PessoaUsuaria, Dt_LanRealizadoInicial,           \
                    Dt_LanRealizadoFinal, Cd_Banco, Cd_Agencia, Cd_Conta);                                         \
        });                                                                                                        \
        return false;                                                                                              \
    }

// Layout and command share their number and must be changed together.
VEXO_DO_EXTRATO(ExtratoConciliado, RelLanCcBancaria1, "LanCcBancaria1_Grouping", " - CONCILIADO - BANCO:")
VEXO_DO_EXTRATO(ExtratoNaoConciliado, RelLanCcBancaria2, "LanCcBancaria2_Grouping", " - NÃO CONCILIADO - BANCO:")

#undef VEXO_DO_EXTRATO
