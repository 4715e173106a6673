#pragma once

#include <QString>
#include <functional>

namespace db {
class Recordset;
}

// The findings of one check of the day, appended to the caller's result
// text: before each entry the check's separator, when the text already holds
// something. Entries appended before a failure stay in the caller's text.
class AchadosDoDia {
public:
    explicit AchadosDoDia(QString& Ds_Resultado, QString separador = QStringLiteral("\r"));

    void anotar(const QString& entrada);
    // True when nothing was noted, whatever the text held before.
    bool nenhum() const { return m_anotados == 0; }

    // One entry per row of a query check, in the rows' order; True when the
    // rows gave none.
    static bool relatar(db::Recordset& linhas, QString& Ds_Resultado, const QString& separador,
                        const std::function<QString(const db::Recordset&)>& entrada);

private:
    QString& m_texto;
    QString m_separador;
    int m_anotados = 0;
};
