#include "LinhaDigitavel.h"

#include "Data.h"

#include <cmath>

namespace {

constexpr int diasPorCiclo = 9000;
constexpr int primeiroFator = 1000;

QDate baseDoPrimeiroCiclo()
{
    return QDate(2000, 7, 3);
}

}  // namespace

int LinhaDigitavel::fatorDeVencimento() const
{
    const QString campo = m_linha.mid(33, 4);
    int digitos = 0;
    while (digitos < campo.size() && campo.at(digitos).isDigit())
        ++digitos;
    return digitos ? campo.left(digitos).toInt() : 0;
}

QDateTime LinhaDigitavel::vencimento(const QDateTime& informado) const
{
    const QDate primeiro = baseDoPrimeiroCiclo().addDays(fatorDeVencimento() - primeiroFator);
    const double ciclos = static_cast<double>(primeiro.daysTo(informado.date())) / diasPorCiclo;
    const auto ciclo = std::max<qint64>(0, std::llround(ciclos));
    return Data::civil(primeiro.addDays(ciclo * diasPorCiclo));
}

bool LinhaDigitavel::valor(Currency& valor) const
{
    bool numero = false;
    const qlonglong centavos = m_linha.mid(37, 10).toLongLong(&numero);
    if (numero)
        valor = Currency::deUnidades(centavos * (Currency::Escala / 100));
    return numero;
}
