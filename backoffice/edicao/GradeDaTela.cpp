#include "GradeDaTela.h"

#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "HandlerFailure.h"
#include "VOSistema.h"

namespace {

bool campoAusente(int32_t numero)
{
    return numero == ErroNumero::TipoIncompativel || numero == ErroNumero::PropriedadeInexistente
        || numero == ErroNumero::ErroDeAutomacao || numero == ErroNumero::PropriedadeSemLet;
}

}  // namespace

void GradeDaTela::carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina, const QString& formato,
                           const QList<int>& larguras, const std::function<void(FlexGrid&)>& linhas, bool mostrar)
{
    ConexaoAberta conexao(EditingContext::ObBOSistema().ObVO(), colchete);
    grade.clearContents();
    grade.setFormatString(formato);
    grade.setRows(2);
    grade.setCols(static_cast<int>(larguras.size()));
    for (int c = 0; c < larguras.size(); ++c)
        grade.setColWidth(c, larguras[c]);
    try {
        linhas(grade);
    } catch (...) {
        const Erro e = Erro::atual();
        if (!campoAusente(e.numero()))
            HandlerFailure::relatar(e, modulo, rotina, {mostrar, true});
    }
    if (grade.Rows() > 2)
        grade.RemoveItem(1);
    conexao.fechar();
}
