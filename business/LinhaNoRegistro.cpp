#include "LinhaNoRegistro.h"

#include "Erro.h"
#include "ObjetoValor.h"
#include "Recordset.h"

namespace {

bool colunaIgnorada(int32_t numero)
{
    return numero == ErroNumero::PropriedadeInexistente || numero == ErroNumero::TipoIncompativel
           || numero == ErroNumero::ErroDeAutomacao || numero == ErroNumero::UsoInvalidoDeNull;
}

}  // namespace

void copiarLinhaNoRegistro(db::Recordset& linha, ObjetoValor& registro)
{
    for (int i = 0; i < linha.FieldCount(); ++i) {
        db::Field campo = linha.Fields(i);
        try {
            registro.definir(campo.Name(), campo.Value());
        } catch (const Erro& e) {
            if (!colunaIgnorada(e.numero()))
                throw;
        }
    }
}
