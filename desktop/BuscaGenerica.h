#pragma once

#include "CatalogoDeBusca.h"
#include "Formulario.h"
#include "FormularioBuscaGenerica.h"

#include <array>

class ComboBox;
class FlexGrid;
class GravadorDeLogDeErros;
class MaskEdBox;
class QLabel;
class VOSistema;

// The generic search window: two filter lines over the search's columns, the
// grid of rows found and their count. A row is chosen by a double click on
// it or by Enter in the grid, which hides the window; Esc hides it with no
// row chosen. The window is hidden, not unloaded, so its opener reads
// Retorno afterwards.
class BuscaGenerica : public Formulario, public FormularioBuscaGenerica {
    Q_OBJECT

public:
    // A failed search is reported through the program's writer.
    BuscaGenerica(VOSistema& sistema, GravadorDeLogDeErros& gravador, const ConfiguracaoBusca& configuracao,
                  const QString& Ds_ComplementoClausulaWHERE, QWidget* pai = nullptr);

    const QString& Ds_ComplementoClausulaWHERE() const { return m_complemento; }

    // The chosen row's returned columns in column order; "" for each when no
    // row was chosen.
    QStringList Retorno() const;

    // Runs the search of the filter lines into the grid. A date filter that
    // is no date is refused with a message and nothing is searched.
    void cmdPesquisar_Click();

    int32_t atributoPesquisa(int linha) const override;
    QString operador(int linha) const override;
    QString procura(int linha) const override;
    void manterSoCabecalho() override;
    void adicionarLinha(const QStringList& celulas) override;
    void mostrarEncontrados(const QString& texto) override;

protected:
    bool Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void prepararAtributos(ComboBox& combo);
    void prepararGrid();
    void Nm_AtributoPesquisa_Click(int linha);
    const ColunaBusca* colunaDaLinha(int linha) const;
    bool filtrosDeDataValidos();
    void escolher(int linha);

    VOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    const ConfiguracaoBusca& m_configuracao;
    QString m_complemento;
    std::array<ComboBox*, LinhasDeFiltro> m_atributos{};
    std::array<ComboBox*, LinhasDeFiltro> m_operadores{};
    std::array<MaskEdBox*, LinhasDeFiltro> m_procuras{};
    FlexGrid* m_grid = nullptr;
    QLabel* m_encontrados = nullptr;
    int m_linhaEscolhida = 0;
};
