#include "DALLista.h"

#include "Erro.h"
#include "Recordset.h"

DALLista::DALLista() = default;
DALLista::~DALLista() = default;

VOSistema& DALLista::sistemaDefinido() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Object variable or With block variable not set: ObVOSistema"));
    return *m_sistema;
}
