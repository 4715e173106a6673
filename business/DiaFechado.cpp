#include "DiaFechado.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "LoteDeGravacao.h"
#include "VOEmpresaUsuaria.h"

#include <QDateTime>

namespace {

// The one column the guard compares: reading the whole company and person
// rows at every write of a sale cost more than the write. Still read at each
// check, so a day another station closed is seen at once.
QDateTime lerUltimoFechamento(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ConsultarUltimoFechamento();
}

}  // namespace

void DiaFechado::recusar(BOSistema& sistema, const char* classe, const QDateTime& dia)
{
    const QString rotulo = QLatin1String(classe) + QStringLiteral(".Validar");
    sistema.AbrirConexao(rotulo);
    LoteDeGravacao* lote = LoteDeGravacao::aberto(sistema);
    const QDateTime ultimo = lote ? lote->ultimoFechamento([&] { return lerUltimoFechamento(sistema); })
                                  : lerUltimoFechamento(sistema);
    if (dia <= ultimo)
        lancarRecusa(ErroNumero::Validacao, classe, "Validar",
                     QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
    sistema.FecharConexao(rotulo);
}
