#include "LinhaDeRegistro.h"

#include "Cp1252.h"
#include "Currency.h"
#include "Data.h"
#include "DALModulo.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "Variant.h"

#include <QDateTime>
#include <cstdlib>

namespace {

QString ajustado(QString valor, int largura, const char* preenchimento, int alinhamento)
{
    return DALModulo::FixaTamanhoVariavel(valor, static_cast<int16_t>(largura), QLatin1String(preenchimento),
                                          alinhamento);
}

// n / d as a whole number: a remainder of half d goes to the even quotient
// or away from zero.
int64_t dividido(__int128 n, __int128 d, bool aoPar)
{
    __int128 q = n / d;
    const __int128 resto2 = (n % d < 0 ? -(n % d) : n % d) * 2;
    if (resto2 > d || (resto2 == d && (!aoPar || q % 2 != 0)))
        q += n < 0 ? -1 : 1;
    return static_cast<int64_t>(q);
}

// A value that is no date is written as the empty date, never as a short field.
QDateTime dataOuZero(const QDateTime& valor)
{
    return valor.isValid() ? valor : Data::zero();
}

}  // namespace

LinhaDeRegistro::LinhaDeRegistro(const char* classe, const char* membro, const QString& registro)
    : m_classe(classe), m_membro(membro), m_registro(registro), m_linha(registro)
{
}

void LinhaDeRegistro::recusar(const QString& motivo) const
{
    lancarRecusa(ErroNumero::RegraDeNegocio, m_classe, m_membro,
                 QStringLiteral("Erro na geração do Registro %1, o campo %2").arg(m_registro, motivo));
}

LinhaDeRegistro& LinhaDeRegistro::campoDeTexto(const QString& valor, int largura,
                                              QString (*limpar)(const QString&), const char* preenchimento,
                                              int alinhamento)
{
    const qsizetype inicio = m_linha.size() + 1;
    try {
        m_linha += ajustado(limpar ? limpar(valor) : valor, largura, preenchimento, alinhamento);
    } catch (const Erro& e) {
        recusar(QStringLiteral("das posições %1 a %2 não pode ser escrito (%3)")
                    .arg(inicio)
                    .arg(inicio + largura - 1)
                    .arg(e.descricao()));
    }
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::texto(const QString& valor, int largura)
{
    return campoDeTexto(valor, largura, nullptr, " ", 0);
}

LinhaDeRegistro& LinhaDeRegistro::zeros(const QString& valor, int largura)
{
    return campoDeTexto(valor, largura, nullptr, "0", 1);
}

LinhaDeRegistro& LinhaDeRegistro::digitos(const QString& valor, int largura)
{
    return campoDeTexto(valor, largura, &DALModulo::RetiraCaracteresNaoNumericos, "0", 1);
}

LinhaDeRegistro& LinhaDeRegistro::digitosATexto(const QString& valor, int largura)
{
    return campoDeTexto(valor, largura, &DALModulo::RetiraCaracteresNaoNumericos, " ", 0);
}

LinhaDeRegistro& LinhaDeRegistro::alfanumerico(const QString& valor, int largura)
{
    return campoDeTexto(valor, largura, &DALModulo::RetiraCaracteresEspeciais, " ", 0);
}

LinhaDeRegistro& LinhaDeRegistro::numero(const char* campo, int64_t valor, int largura)
{
    const QString escrito = (valor < 0 ? QStringLiteral("-") : QString())
                            + QString::number(std::llabs(valor)).rightJustified(largura, QLatin1Char('0'));
    if (escrito.size() > largura)
        recusar(QStringLiteral("%1 (%2) não cabe em %3 posições").arg(QLatin1String(campo), escrito).arg(largura));
    m_linha += escrito;
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::exigido(const Variant& valor, int largura,
                                          LinhaDeRegistro& (LinhaDeRegistro::*campo)(const QString&, int))
{
    exigido(valor, largura);
    return (this->*campo)(valor.paraString(), largura);
}

LinhaDeRegistro& LinhaDeRegistro::numeroComSinal(const char* campo, int64_t valor, int largura)
{
    if (valor >= 0)
        return numero(campo, valor, largura);
    const QString digitos = QString::number(-valor).rightJustified(largura - 1, QLatin1Char('0'));
    if (digitos.size() >= largura)
        recusar(QStringLiteral("%1 (-%2) não cabe em %3 posições").arg(QLatin1String(campo), digitos).arg(largura));
    m_linha += QLatin1Char('-') + digitos;
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::data(const QDateTime& valor)
{
    m_linha += dataOuZero(valor).date().toString(QStringLiteral("yyyyMMdd"));
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::hora(const QDateTime& valor)
{
    m_linha += dataOuZero(valor).time().toString(QStringLiteral("HHmmss"));
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::exigido(const Variant& valor, int largura)
{
    if (valor.ehNull()) {
        const qsizetype inicio = m_linha.size() + 1;
        recusar(QStringLiteral("das posições %1 a %2 não pode ser escrito (sem valor)")
                    .arg(inicio)
                    .arg(inicio + largura - 1));
    }
    return *this;
}

LinhaDeRegistro& LinhaDeRegistro::literal(const QString& valor)
{
    m_linha += valor;
    return *this;
}

QString LinhaDeRegistro::pronta() const
{
    return Cp1252::decodificar(Cp1252::codificarComSubstituicao(m_linha));
}

int64_t LinhaDeRegistro::centesimosAoPar(const Currency& valor)
{
    return dividido(valor.unidades() * 100, Currency::Escala, true);
}

int64_t LinhaDeRegistro::centesimosAcima(const Currency& valor)
{
    return dividido(valor.unidades() * 100, Currency::Escala, false);
}

int64_t LinhaDeRegistro::milesimosAoPar(const Currency& valor)
{
    return dividido(valor.unidades() * 1000, Currency::Escala, true);
}

int64_t LinhaDeRegistro::milesimosAcima(const Currency& valor)
{
    return dividido(valor.unidades() * 1000, Currency::Escala, false);
}

int64_t LinhaDeRegistro::centesimosDoProdutoAoPar(const Currency& a, const Currency& b)
{
    return dividido(static_cast<__int128>(a.unidades()) * b.unidades() * 100,
                    static_cast<__int128>(Currency::Escala) * Currency::Escala, true);
}

int64_t LinhaDeRegistro::produto(int64_t escala, std::initializer_list<Currency> fatores, int taxas, bool aoPar)
{
    __int128 n = escala;
    __int128 d = 1;
    for (const Currency& f : fatores) {
        n *= f.unidades();
        d *= Currency::Escala;
    }
    for (int i = 0; i < taxas; ++i)
        d *= 100;
    return dividido(n, d, aoPar);
}
