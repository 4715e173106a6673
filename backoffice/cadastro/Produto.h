#pragma once

#include "RegisterScreen.h"

class BOProduto;
class ComboBox;
class QDateTime;
class QLabel;
class RLProduto;

// "Produto / Serviço": the goods and services the station sells, with their
// classification, taxation, costs, price and stock. The ICMS taxation
// decides the base, rate and CST; a service takes the fixed taxes; the
// margins follow price and average cost; the stock figures are only shown
// and never written back over the ledger's.
class Produto : public RegisterScreen {
    Q_OBJECT

public:
    explicit Produto(QWidget* pai = nullptr);
    ~Produto() override;

    BOProduto& ObBOProduto() const;

    // True when the save may go on; a declined warning raises 0x80042D72.
    bool ValidacaoNaoRestritiva(int32_t& No_TipoEdicao);
    void cmdBuscarDadosPersistidos_Click() override;

    // The product report menu, once the product on the screen was read.
    void Imprimir() override;
    // A period asked, then the stock card of the product, analytic or
    // synthetic, or its packaging transfers.
    void RelatorioCardex();
    void RelatorioCardexSintetico();
    void RelatorioTransferenciaEmbalagem();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    void teclaDaTela(int& KeyAscii) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    QString condicaoDaBusca() const override;
    void antesDeConcluir() override;

private:
    using MembroDoCartao = void (RLProduto::*)(BOProduto&, const QDateTime&, const QDateTime&);

    void construir();
    void publicarRelatorios();
    // The period chosen; false (and the cancel told) when the picker was cancelled.
    void relatorioDoCartao(const char* nome, MembroDoCartao membro);
    void ligarEventos();
    ComboBox& lista(const char* nome) const;
    void habilitarComRotulo(const char* campo, bool habilitado);
    bool emConsulta() const;
    void habilitarListas();

    void buscarRegistro();
    void No_TribICMS_Change();
    void No_Tipo_Change();
    void calcularMargens();
    void mostrarNome(const char* codigo);
    void buscarClassificacao(const char* campo, int& KeyAscii);
    void Ic_MostrarEstoque_Click();
    void Tx_Icms_GotFocus();

    QMetaObject::Connection m_foco;
};
