#include "LinhaDeRegistro.h"

#include "Cp1252.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Erro.h"
#include "ErrosQuintor.h"

#include <QDateTime>
#include <cstdlib>

namespace {

QString ajustado(QString valor, int largura, const char* preenchimento, int alinhamento)
{
    return DALModulo::FixaTamanhoVariavel(valor, static_cast<int16_t>(largura), QLatin1String(preenchimento),
                                          alinhamento);
}

// Ten-thousandths to hundredths: the quotient and the remainder's share of
// one hundredth, compared in whole units.
constexpr int64_t PorCentesimo = Currency::Escala / 100;

}  // namespace

LinhaDeRegistro::LinhaDeRegistro(const char* classe, const char* membro, const QString& registro)
    : m_classe(classe), m_membro(membro), m_registro(registro), m_linha(registro)
{
}

LinhaDeRegistro& LinhaDeRegistro::texto(const QString& valor, int largura)
{
    m_linha += ajustado(valor, largura, " ", 0);
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::zeros(const QString& valor, int largura)
{
    m_linha += ajustado(valor, largura, "0", 1);
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::digitos(const QString& valor, int largura)
{
    return zeros(DALModulo::RetiraCaracteresNaoNumericos(valor), largura);
}

LinhaDeRegistro& LinhaDeRegistro::digitosATexto(const QString& valor, int largura)
{
    return texto(DALModulo::RetiraCaracteresNaoNumericos(valor), largura);
}

LinhaDeRegistro& LinhaDeRegistro::alfanumerico(const QString& valor, int largura)
{
    return texto(DALModulo::RetiraCaracteresEspeciais(valor), largura);
}

LinhaDeRegistro& LinhaDeRegistro::numero(const char* campo, int64_t valor, int largura)
{
    const QString escrito = (valor < 0 ? QStringLiteral("-") : QString())
                            + QString::number(std::llabs(valor)).rightJustified(largura, QLatin1Char('0'));
    if (escrito.size() > largura)
        lancarRecusa(ErroNumero::RegraDeNegocio, m_classe, m_membro,
                     QStringLiteral("Erro na geração do Registro %1, o campo %2 (%3) não cabe em %4 posições")
                         .arg(m_registro, QLatin1String(campo), escrito)
                         .arg(largura));
    m_linha += escrito;
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::data(const QDateTime& valor)
{
    m_linha += valor.date().toString(QStringLiteral("yyyyMMdd"));
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::hora(const QDateTime& valor)
{
    m_linha += valor.time().toString(QStringLiteral("HHmmss"));
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::literal(const QString& valor)
{
    m_linha += valor;
    return *this;
}

QString LinhaDeRegistro::pronta() const
{
    Cp1252::codificar(m_linha);
    return m_linha;
}

int64_t LinhaDeRegistro::centesimosAoPar(const Currency& valor)
{
    const int64_t u = valor.unidades();
    int64_t q = u / PorCentesimo;
    const int64_t resto = std::llabs(u % PorCentesimo) * 2;
    const int64_t passo = u < 0 ? -1 : 1;
    if (resto > PorCentesimo || (resto == PorCentesimo && q % 2 != 0))
        q += passo;
    return q;
}

int64_t LinhaDeRegistro::centesimosAcima(const Currency& valor)
{
    const int64_t u = valor.unidades();
    int64_t q = u / PorCentesimo;
    if (std::llabs(u % PorCentesimo) * 2 >= PorCentesimo)
        q += u < 0 ? -1 : 1;
    return q;
}
