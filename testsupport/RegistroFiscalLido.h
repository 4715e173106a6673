#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace teste {

// The kinds of field a state fiscal file's line holds.
enum class TipoDeCampo {
    Constante,  // exactly the layout's text
    Digitos,    // digits only
    Texto,      // any printable characters
    Data,       // "yyyymmdd", a real day
    MesAno,     // "mmyyyy", a real month
    Valor,      // a masked amount: digits, or "-" and digits; an integer of the field's scale
};

// One field of a record's layout, its start counted from 1.
struct CampoDeLeiaute {
    QString nome;
    int inicio;
    int largura;
    TipoDeCampo tipo;
    QString constante;
    int escala;
};

// A line that the reader accepted, its fields by name. Asking for a field the
// record lacks, or for a number of a text, throws std::invalid_argument.
class RegistroFiscalLido {
public:
    RegistroFiscalLido(QString tipo, QString linha, QHash<QString, CampoDeLeiaute> campos);

    const QString& tipo() const { return m_tipo; }
    const QString& linha() const { return m_linha; }
    // The field's characters as they stand.
    QString texto(const QString& campo) const;
    // The whole number a digits field or an amount holds (an amount in units
    // of its scale: cents for money, thousandths for quantities).
    int64_t inteiro(const QString& campo) const;
    // 100 for money and rates, 1000 for quantities.
    int escala(const QString& campo) const;
    // A "yyyymmdd" field, or the first day of a "mmyyyy" one.
    QDate data(const QString& campo) const;

private:
    const CampoDeLeiaute& campo(const QString& nome) const;

    QString m_tipo;
    QString m_linha;
    QHash<QString, CampoDeLeiaute> m_campos;
};

}  // namespace teste
