#pragma once

#include <QObject>
#include <cstdint>

// The edit state of one screen: the user's rights on it, the commands it
// offers, and its current operation (0 idle, 1 inclusion, 2 alteration, 3
// query, 4 deletion, 5 search screen; any value is kept). Every assignment
// of No_Andamento announces MudouAndamento after storing it, the same value
// included; a listener that assigns again is announced again, nested.
class cihGerenciamentoFormulario : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool Ic_PermitirExclusao = false;
    bool Ic_PermitirConsulta = false;
    bool Ic_PermitirAlteracao = false;
    bool Ic_PermitirInclusao = false;
    bool Ic_PermitirImpressao = false;
    bool Ic_PermitirImportacao = false;
    bool Ic_PermitirExportacao = false;

    int32_t No_Andamento() const { return m_andamento; }
    void setNo_Andamento(int32_t No_Andamento);

signals:
    void MudouAndamento();

private:
    int32_t m_andamento = 0;
};
