#include "NumeroDigitado.h"

#include "Erro.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The text without its grouping dots and with a decimal point; empty when
// it breaks the rule.
QString textoSqlDe(const QString& texto)
{
    static const QRegularExpression regra(QStringLiteral("^[+-]?([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+)(,[0-9]+)?$"));
    const QString t = texto.trimmed();
    if (!regra.match(t).hasMatch())
        return {};
    return QString(t).remove(u'.').replace(u',', u'.');
}

}  // namespace

NumeroDigitado::NumeroDigitado(const Planilha& planilha, int linha, int coluna)
    : m_celula(planilha.valor(linha, coluna))
    , m_endereco(Planilha::enderecoDe(linha, coluna))
{
    switch (m_celula.tipo()) {
    case VarType::Empty: return;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        m_estado = Estado::Numero;
        m_valor = m_celula.paraDouble();
        return;
    case VarType::String: {
        const QString texto = m_celula.paraString();
        if (texto.isEmpty())
            return;
        m_textoSql = textoSqlDe(texto);
        bool ok = false;
        m_valor = m_textoSql.toDouble(&ok);
        m_estado = ok && std::isfinite(m_valor) ? Estado::Numero : Estado::Invalido;
        return;
    }
    default: m_estado = Estado::Invalido;
    }
}

double NumeroDigitado::paraDouble() const
{
    exigirNumero();
    return m_estado == Estado::Numero ? m_valor : 0;
}

Currency NumeroDigitado::paraCurrency() const
{
    exigirNumero();
    if (m_estado == Estado::Vazio)
        return {};
    if (m_textoSql.isEmpty())
        return m_celula.paraCurrency();
    bool ok = false;
    const Currency exata = Currency::deTextoSql(m_textoSql, &ok);
    return ok ? exata : Currency::deDouble(m_valor);  // out of range: overflow
}

void NumeroDigitado::exigirNumero() const
{
    if (m_estado == Estado::Invalido)
        throw Erro(ErroNumero::TipoIncompativel,
                   QStringLiteral("Tipos incompatíveis: a célula %1 (\"%2\") não é um número")
                       .arg(m_endereco, m_celula.paraString()));
}
