#pragma once

#include <QString>

// The findings of one check of the day, appended to the caller's result
// text: before each entry the check's separator, when the text already holds
// something. Entries appended before a failure stay in the caller's text.
class AchadosDoDia {
public:
    explicit AchadosDoDia(QString& Ds_Resultado, QString separador = QStringLiteral("\r"));

    void anotar(const QString& entrada);
    // True when nothing was noted, whatever the text held before.
    bool nenhum() const { return m_anotados == 0; }

private:
    QString& m_texto;
    QString m_separador;
    int m_anotados = 0;
};
