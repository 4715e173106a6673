/*
 * Builds the paths of two rich-text files from a base folder and a customer's code or a vehicle's
 * plate, without looking whether the file exists.
 */
#include "InstrucoesDeVenda.h"

#include "Caminhos.h"
#include "FormatoBR.h"

QString InstrucoesDeVenda::doCliente(const QString& pasta, int32_t Cd_Cliente)
{
    // Code 42 gives \IVenda\Cliente\42.rtf under the folder, as the pattern pads no zeros.
    return Caminhos::juntar(pasta, QStringLiteral("\\IVenda\\Cliente\\")
                                       + FormatoBR::numero(double(Cd_Cliente), QStringLiteral("###########0"))
                                       + QStringLiteral(".rtf"));
}

QString InstrucoesDeVenda::doVeiculo(const QString& pasta, const QString& placa)
{
    if (placa.contains(QLatin1Char('\\')) || placa.contains(QLatin1Char('/')) || placa.contains(QLatin1String(".."))
        || placa.contains(QChar(0)))
        return {};
    return Caminhos::juntar(pasta, QStringLiteral("\\IVenda\\Veiculo\\") + placa + QStringLiteral(".rtf"));
}
