#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class EditingScreen;
class cihGerenciamentoFormulario;

// The editor of a header's items on the header's screen: its own state
// object, the five buttons cmdIncluir<Grupo>, cmdAlterar<Grupo>,
// cmdExcluir<Grupo>, cmdConcluir<Grupo> and cmdCancelar<Grupo> the screen
// lays out, and the state's caption in Andamento<Grupo>. Items change one
// at a time and only while the header is included or altered; each
// screen's conclusion of an item stays in the screen.
class ItemSubEditor : public QObject {
    Q_OBJECT

public:
    // limpar empties the item's fields (state 0).
    ItemSubEditor(EditingScreen& tela, const QString& grupo, std::function<void()> limpar);
    ~ItemSubEditor() override;

    cihGerenciamentoFormulario& estado() const { return *m_estado; }
    const QString& grupo() const { return m_grupo; }
    int32_t andamento() const;
    void setAndamento(int32_t andamento);
    // The header's state changed: idle, it sets the item's state to 0.
    void cabecalhoMudou(int32_t andamentoDoCabecalho);

private:
    void mudouAndamento();
    void habilitarBotoes();
    QWidget* botao(const char* acao) const;

    EditingScreen& m_tela;
    QString m_grupo;
    std::function<void()> m_limpar;
    std::unique_ptr<cihGerenciamentoFormulario> m_estado;
    int32_t m_cabecalho = 0;
};
