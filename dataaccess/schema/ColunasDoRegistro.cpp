#include "ColunasDoRegistro.h"

#include "Erro.h"
#include "ObjetoValor.h"
#include "Tabela.h"

using namespace tipos;

namespace {

TipoColuna tipoDaPropriedade(const QString& tabela, const DescritorPropriedade& p, const TiposProprios& proprios)
{
    const auto proprio = proprios.constFind(QLatin1String(p.nome));
    if (proprio != proprios.cend())
        return *proprio;
    switch (p.tipo) {
    case VarType::Boolean: return Bit;
    case VarType::Byte: return tipos::Byte;
    case VarType::Integer: return Integer;
    case VarType::Long: return Long;
    case VarType::Single: return Real;
    case VarType::Double: return tipos::Double;
    case VarType::Currency: return Money;
    case VarType::Date: return DateTime;
    default:
        throw Erro(ErroNumero::ArgumentoInvalido,
                   QStringLiteral("Column %1.%2 has no declared type").arg(tabela, QLatin1String(p.nome)));
    }
}

}  // namespace

Tabela& colunasDoRegistro(Tabela& t, const TabelaPropriedades& registro, const TiposProprios& proprios,
                          const QStringList& exceto)
{
    for (const DescritorPropriedade& p : registro.itens()) {
        const QString nome = QLatin1String(p.nome);
        if (!exceto.contains(nome))
            t.coluna(nome, tipoDaPropriedade(t.nome(), p, proprios));
    }
    return t;
}
