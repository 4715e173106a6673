/*
 * Decides whether a sale may register a customer and opens the form for it.
 */
#include "InclusaoRapidaDeCliente.h"

#include "CaixaMensagem.h"
#include "Cliente.h"

bool InclusaoRapidaDeCliente::permitida(std::optional<int> codigoDaCondicao)
{
    // No condition at all, or a code from 20 to 29, passes; 19 and 30 are refused.
    if (!codigoDaCondicao || (*codigoDaCondicao >= 20 && *codigoDaCondicao <= 29))
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Não é permitido inclusão de clientes para venda acertada"),
                                   QStringLiteral("Operação não permitida"), vbOKOnly, vbInformation);
    return false;
}

QString InclusaoRapidaDeCliente::registrar(BOSistema& sistema, QWidget* pai)
{
    Cliente inclusao(sistema, pai);
    inclusao.MostrarModal();
    // Closing without saving gives "0", not an empty text.
    return QString::number(inclusao.Retorno());
}
