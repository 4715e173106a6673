#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class EditingScreen;
class cihGerenciamentoFormulario;

// The editor of a header's rows on the header's screen: its own state
// object, the five buttons cmdIncluir<Grupo>, cmdAlterar<Grupo>,
// cmdExcluir<Grupo>, cmdConcluir<Grupo> and cmdCancelar<Grupo> with their
// clicks, the state's caption in Andamento<Grupo>, and a row's conclusion.
// Rows change one at a time and only while the header is included or
// altered.
//
// How a screen declares one: it lays out the five buttons and the caption,
// gives the editor its Linha after construirControles, passes every header
// state on (cabecalhoMudou) and loads the rows' grid in recarregar:
//
//   m_itens = new ItemSubEditor(*this, "Item", [this] { LimparItem(); },
//       {.gravar = [this] { FacadeForm::ConcluirForm(*this, m_item, m_itens->estado(), false, false); },
//        .editar = [this](int32_t andamento) { ...the key box opened, the focus... },
//        .pronto = [this] { ...the next row's number, the focus... },
//        .recarregar = [this] { CarregarGridItens(); },
//        .chaveDoCabecalho = {"No_Entrada", ItemSubEditor::Chave::Numero}});
//
// A row's conclusion (cmdConcluir<Grupo>_Click, under the connection
// "<screen>.cmdConcluir<Grupo>_Click"): validar, then the header's
// Ic_Concluido off and the conclusion and cancellation disabled; in one
// transaction of the handler's name the header saved by its state
// (ConcluirForm on the screen's business object) and the row (gravar), a
// screen with totais has them recomputed and the header saved again as an
// alteration, its state left as it is; the stop point comes just before
// the transaction's last write. Once committed, a header that has its key
// is altered from then on, the grid reloaded, the editor through idle to
// inclusion and pronto. A failure up to the commit is reported
// ("EdicaoDeFormularios"), nothing is stored, and header and row stay in
// their states as typed (the screen as the transaction found it, not as
// its rolled-back saves loaded it), with the row's conclusion and
// cancellation enabled again: concluding the row once more stores both.
class ItemSubEditor : public QObject {
    Q_OBJECT

public:
    // A key box and what counts as a key in it: a number above 0, or any
    // text that is not empty.
    struct Chave {
        enum Tipo { Numero, Texto };
        const char* caixa = nullptr;
        Tipo tipo = Numero;

        bool preenchida(const QString& texto) const;
    };

    // What the screen does for its rows; gravar, editar, pronto and
    // recarregar are needed, the rest optional.
    struct Linha {
        // The row written by the editor's state, after the header.
        std::function<void()> gravar = {};
        // After an include, alter or delete click set that state: the boxes
        // of the row's key opened, a proposed number, the focus.
        std::function<void(int32_t andamento)> editar = {};
        // After a conclusion, the editor including again: the focus.
        std::function<void()> pronto = {};
        // The rows shown again once the conclusion is committed.
        std::function<void()> recarregar = {};
        // The header's key box: once it holds a key, a header in inclusion
        // is stored by the conclusion and becomes altered.
        Chave chaveDoCabecalho = {};
        // Asked before a conclusion; false leaves everything as it is.
        std::function<bool()> validar = {};
        // Asked before an inclusion; false leaves the editor as it is.
        std::function<bool()> podeIncluir = {};
        // The header's totals recomputed after the row; the header is then
        // saved again in the same transaction.
        std::function<void()> totais = {};
        // The header's save in place of ConcluirForm; false when the header
        // cannot be saved and the screen shows why in cabecalhoRecusado,
        // after the transaction is cancelled.
        std::function<bool()> gravarCabecalho = {};
        std::function<void()> cabecalhoRecusado = {};
        // Where a test build may stop the conclusion.
        const char* pontoDeParada = nullptr;
    };

    // limpar empties the row's fields (state Ocioso).
    ItemSubEditor(EditingScreen& tela, const QString& grupo, std::function<void()> limpar, Linha linha);
    ~ItemSubEditor() override;

    cihGerenciamentoFormulario& estado() const { return *m_estado; }
    const QString& grupo() const { return m_grupo; }
    int32_t andamento() const;
    void setAndamento(int32_t andamento);
    // The header's state changed: idle, it sets the row's state to Ocioso.
    void cabecalhoMudou(int32_t andamentoDoCabecalho);

    // The clicks of the five buttons.
    void incluir();
    void editar(int32_t andamento);
    void cancelar();
    void concluir();

private:
    void mudouAndamento();
    void habilitarBotoes();
    QWidget* botao(const char* acao) const;
    QString rotina() const;
    // The transaction's writes; false when the header was refused.
    bool gravar();
    void alterarCabecalhoGuardado();

    EditingScreen& m_tela;
    QString m_grupo;
    std::function<void()> m_limpar;
    Linha m_linha;
    std::unique_ptr<cihGerenciamentoFormulario> m_estado;
    int32_t m_cabecalho = 0;
};
