#pragma once

#include "TelaDeConfiguracao.h"

class CheckBox;
class TextBox;

// "Configurações Impressora Documentos": the font of reports and documents,
// chosen in the font dialog. The italic box only shows the dialog's choice:
// it opens unchecked and is never saved.
class ConfiguracoesImpressoraDoc : public TelaDeConfiguracao {
    Q_OBJECT

public:
    ConfiguracoesImpressoraDoc(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                               QWidget* pai = nullptr);

    void CmdFonte_Click(int Index);

protected:
    bool segueFoco(const QWidget& controle) const override;

private:
    TextBox* m_fonte;
    CheckBox* m_italico;
};
