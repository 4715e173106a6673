#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class ComboBox;
class MaskEdBox;
class TextBox;

// "Venda Combustível": the sale of one pending dispensing straight from the
// pump monitor. The monitor fills the dispensing's fields, loads the lists
// and shows it modally; the cashier chooses the sale condition, may give
// odometer, plate and customer and, for a settled sale, the receipt. It
// writes nothing and validates nothing: "Fechar e Vender" only hands the
// values, as they stand, to the sale screen.
class BaixaRapida : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    // What the sale screen's quick sale takes, read from the fields: a text
    // that is no number gives 0, a list without choice code 0, a text that
    // is no date the zero date.
    struct Venda {
        uint8_t Cd_Bomba = 0;
        int32_t Cd_Abastecimento = 0;
        uint8_t Tp_Venda = 0;
        int32_t No_Hodometro = 0;
        QString Cd_Veiculo;
        int32_t Cd_Cliente = 0;
        uint8_t Cd_TipoRecebimento = 0;
        QString Cd_Cmc7Rec;
        QString Nm_IdDocumentoRec;
        QDateTime Dt_Recebimento;
    };

    explicit BaixaRapida(QWidget* pai = nullptr);

    void CarregarCondicoesDeVenda();
    void CarregarTiposRecebimento();
    bool ic_Cancelado() const { return m_cancelado; }
    Venda venda() const;

    void Form_Activate();
    void Tp_Venda_Click();
    void HabilitarOpcoeDePagamento();
    void Text1_GotFocus();
    void Cd_Cliente_Change();
    void Cd_Veiculo_Change();
    void Cd_Veiculo_LostFocus();
    void cmdIncluirCliente_Click();
    void LimparCampos();
    void cmdGravarFechar_Click();
    void cmdGravarSemVender_Click();

protected:
    void Form_KeyPress(int& KeyAscii) override;
    void showEvent(QShowEvent* evento) override;

private:
    void mostrarOpcoesDePagamento(bool mostrar);
    void mostrarDadosDoDocumento(bool mostrar);
    void habilitarCliente(bool habilitado);
    // The customer field's own keys: "?" opens the customer search; only
    // digits and the editing keys pass.
    void teclaDoCliente(int& KeyAscii);
    void buscarCliente();
    void incluirCliente();
    int codigoDaVenda() const;
    QString hoje() const;

    TextBox* m_cliente = nullptr;
    TextBox* m_nome = nullptr;
    TextBox* m_placa = nullptr;
    ComboBox* m_condicao = nullptr;
    ComboBox* m_tipo = nullptr;
    MaskEdBox* m_cmc7 = nullptr;
    TextBox* m_documento = nullptr;
    MaskEdBox* m_data = nullptr;
    bool m_cancelado = false;
    bool m_buscando = false;
};
