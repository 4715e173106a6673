#pragma once

#include "BOConPag.h"
#include "EditingScreen.h"

#include <memory>

class PeriodosDeFaturamento;
class TextBox;

// "Condição de Pagamento": a payment term of the user company, billed in up
// to five periods of weekdays or of days of the month, or after a fixed
// number of days. The billing type shows the period grid or the fixed term;
// the hidden one keeps its values, saved with the record.
class ConPag : public EditingScreen {
    Q_OBJECT

public:
    explicit ConPag(QWidget* pai = nullptr);
    ~ConPag() override;

    BOConPag& ObBOConPag() { return m_conPag; }

    void antesDeConcluir() override;
    void cmdBuscarDadosPersistidos_Click();

    void inicioDaCopiaDoRegistro() override;
    void fimDaCopiaDoRegistro() override;

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construir();
    void construirGrade();
    void construirPrazoFixo();
    void ordenarTabulacao();
    int tipoDeFaturamento() const;
    void No_TipoFaturamento_Click();
    void seguirOCodigoEscolhido();
    void recusarForaDoLimite();
    TextBox& codigo() const;

    BOConPag m_conPag;
    std::unique_ptr<PeriodosDeFaturamento> m_periodos;
    bool m_copiando = false;
};
