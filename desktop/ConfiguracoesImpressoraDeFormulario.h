#pragma once

#include "TelaDeConfiguracao.h"

class TextBox;

// The settings names of one pre-printed document's printer, one per field.
struct NomesDaImpressora {
    const char* impressora;
    const char* porta;
    const char* driver;
    const char* fonte;
    const char* tamanho;
    const char* topo;
    const char* esquerda;
    const char* altura;
    const char* largura;
};

// The printer of a pre-printed document (invoice, bank slip): the printer
// chosen in the print dialog, which becomes the default at once, its font
// and size, the margins in millimetres and the paper size, which is kept
// as read. The save starts from the settings file, reports each field that
// does not convert and goes on; the settings are read again after it.
class ConfiguracoesImpressoraDeFormulario : public TelaDeConfiguracao {
    Q_OBJECT

public:
    void CmdImpressora_Click(int Index);
    void CmdFonte_Click(int Index);

protected:
    ConfiguracoesImpressoraDeFormulario(const char* nome, const QString& titulo, const NomesDaImpressora& nomes,
                                        const QString& avisoSoNumeros, BOSistema& sistema,
                                        GravadorDeLogDeErros& gravador, QColor corDoFoco, QWidget* pai);

    bool segueFoco(const QWidget& controle) const override;

private:
    TextBox* m_impressora;
    TextBox* m_porta;
    TextBox* m_driver;
    TextBox* m_fonte;
    TextBox* m_tamanho;
};
