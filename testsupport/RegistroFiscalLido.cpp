/*
 * Reads the fields of one fixed-width line by name, through the layout entries given at
 * construction. The readers go through campo(), which throws on an unknown name, and the numeric
 * and date ones check the field's kind before converting its text. The line itself is not
 * validated here.
 */
#include "RegistroFiscalLido.h"

#include <stdexcept>
#include <utility>

namespace teste {

RegistroFiscalLido::RegistroFiscalLido(QString tipo, QString linha, QHash<QString, CampoDeLeiaute> campos)
    : m_tipo(std::move(tipo)), m_linha(std::move(linha)), m_campos(std::move(campos))
{
}

const CampoDeLeiaute& RegistroFiscalLido::campo(const QString& nome) const
{
    const auto achado = m_campos.constFind(nome);
    if (achado == m_campos.constEnd())
        throw std::invalid_argument(
            QStringLiteral("o registro %1 não tem o campo %2").arg(m_tipo, nome).toStdString());
    return *achado;
}

QString RegistroFiscalLido::texto(const QString& nome) const
{
    const CampoDeLeiaute& c = campo(nome);
    // inicio counts from 1 and mid() from 0: a field at 9 of width 8 takes the characters at
    // indexes 8 to 15.
    return m_linha.mid(c.inicio - 1, c.largura);
}

int64_t RegistroFiscalLido::inteiro(const QString& nome) const
{
    const CampoDeLeiaute& c = campo(nome);
    if (c.tipo != TipoDeCampo::Digitos && c.tipo != TipoDeCampo::Valor)
        throw std::invalid_argument(
            QStringLiteral("o campo %2 do registro %1 não é um número").arg(m_tipo, nome).toStdString());
    // Leading zeros and a sign are read as usual: "-0001250" gives -1250, which at scale 100
    // stands for -12.50.
    return texto(nome).toLongLong();
}

int RegistroFiscalLido::escala(const QString& nome) const
{
    return campo(nome).escala;
}

QDate RegistroFiscalLido::data(const QString& nome) const
{
    const CampoDeLeiaute& c = campo(nome);
    if (c.tipo == TipoDeCampo::Data)
        return QDate::fromString(texto(nome), QStringLiteral("yyyyMMdd"));
    // A month has no day, so the first is put before it: "032024" becomes "01032024", 1 March
    // 2024.
    if (c.tipo == TipoDeCampo::MesAno)
        return QDate::fromString(QStringLiteral("01") + texto(nome), QStringLiteral("ddMMyyyy"));
    throw std::invalid_argument(
        QStringLiteral("o campo %2 do registro %1 não é uma data").arg(m_tipo, nome).toStdString());
}

}  // namespace teste
