#pragma once

#include <QObject>
#include <cstdint>

// The edit state of one screen: the user's rights on it, the commands it
// offers, and its current operation (any value is kept). Every assignment
// of No_Andamento announces MudouAndamento after storing it, the same value
// included; a listener that assigns again is announced again, nested.
//
// The operations are named by Andamento, never by their numbers: a screen
// writes `using enum cihGerenciamentoFormulario::Andamento;` in its own
// namespace and compares andamento() (EditingScreen) with Inclusao...
class cihGerenciamentoFormulario : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    enum Andamento : int32_t {
        Ocioso = 0,
        Inclusao = 1,
        Alteracao = 2,
        Consulta = 3,
        Exclusao = 4,
        // The generic search screen's own state.
        NaBusca = 5,
    };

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
