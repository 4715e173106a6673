#pragma once

#include "Formulario.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BOBase;
class BOSistema;
class DTPicker;
class ScreenBinding;
class StoredRowCheck;
class cihGerenciamentoFormulario;

// The rights of the user on a screen and the commands the screen offers.
struct DireitosDeEdicao {
    bool Ic_PermitirConsulta = false;
    bool Ic_PermitirInclusao = false;
    bool Ic_PermitirAlteracao = false;
    bool Ic_PermitirExclusao = false;
    bool Ic_PermitirImpressao = false;
    bool Ic_PermitirImportacao = false;
    bool Ic_PermitirExportacao = false;

    // How a screen reads a right flag: granted by any value but 0, or by 1 only.
    enum Teste { QualquerNaoZero, SomenteUm };

    // The four record rights from the logged-in user's right flags of these
    // names (an empty name: no right), the offers all off.
    static DireitosDeEdicao doUsuario(const char* consulta, const char* inclusao, const char* alteracao,
                                      const char* exclusao, Teste teste = QualquerNaoZero);

    // Whether one of the four record rights is granted.
    bool algumDeRegistro() const;
};

// The one contract of a back-office editing screen: a form with its control
// table, its business objects and its state object, driven by the main
// window's toolbar and Edição menu.
//
// What a screen has (all but Concluir optional; one it lacks fails with 438
// where the main window or a pop-up asks for it):
//   ObcihGerenciamentoFormulario   made by iniciarEdicao at load
//   No_AndamentoParaConcluirEReiniciar
//                                  kept here unless the screen is built
//                                  SemCopiaDoAndamento
//   Concluir                       antesDaTransacao (the checks that may
//                                  ask, before the transaction), then
//                                  antesDeConcluir (the screen's checks,
//                                  which may suspend it, asking nothing;
//                                  depoisDaSuspensao asks once the
//                                  transaction is closed), then
//                                  concluirOperacao: ConcluirForm on
//                                  the object given to
//                                  definirObjetoDeNegocio unless overridden;
//                                  an error leaves it with the screen's
//                                  name (see Concluir below), so a screen
//                                  has no error path of its own there
//   depoisDaGravacao               what the screen keeps outside the
//                                  database, once the conclusion is committed
//   Imprimir, Importar, Exportar, Avisos
//   report members                 published by name (publicarMembro)
//   code boxes                     "?" searches: teclaDaTela calls
//                                  buscarCodigoNoCampo (EscolhaNaBuscaDaTela.h)
//                                  once per code box
//   controls it only shows         definirSomenteExibicao: shown from the
//                                  record, never written back by an
//                                  alteration
//   number boxes of its own format definirFormatoNumerico: shown in it,
//                                  rewritten in it on leaving, stored as
//                                  shown
//   the check of another computer  every screen's: an alteration or
//                                  deletion refused when a column the
//                                  screen writes changed after the search;
//                                  a screen whose own save is not the
//                                  framework's guards and checks its row
//                                  itself (guardarDaConsulta,
//                                  conferirAntesDeGravar); one with no
//                                  record another computer alters says why
//                                  (semConferenciaDaConsulta)
//
// The framework's calls of the cycle are made here, once:
//   load (iniciarEdicao, from the screen's Form_Load),
//       each step passing its failure over but the refusal:
//       definirDireitos      the state object with the rights; with none of
//                            the four record rights "Acesso negado" is shown
//                            and logged, and the screen does not load;
//       instalarFiltroDeTeclas  every character through the keystroke filter
//                            before the screen's own teclaDaTela, Enter on a
//                            button too (it moves on; Space or the access
//                            key presses the button);
//       ligarControles       the focus frame on every data control, pin boxes;
//       iniciarCiclo         toolbar, background colour and picture; from
//                            then on activation and unload are the framework's;
//       the screen cleared;
//   activation (as a sub-window of the main window or as a window):
//       pin boxes' tab stops by the preference, toolbar, background picture,
//       each failure reported and the next one run, then the screen's
//       Form_Activate;
//   state change: mObcihGerenciamentoFormulario_MudouAndamento, the
//       framework's reaction unless the screen overrides it;
//   unload: the toolbar put back to its layout without a screen, then the
//       sub-window closed with a screen that unloads itself, so the screen
//       activated in its place lays the toolbar out by its own rights.
// A screen that keeps its own state or reactions calls the load's steps it
// takes instead of iniciarEdicao. Its controls' signals, focus and keys are
// declared with ligar (Formulario.h), never with connect nor eventFilter.
//
// A register of a code and a name is a RegisterScreen (cadastro/), which
// takes these steps itself from its definition; GrupoNBM is the whole of one:
//
//   const DefinicaoDeCadastro Definicao{"GrupoNBM", "Grupo NBM", "Cd_GrupoNBM", "PKI", "Nm_GrupoNBM",
//                                       "GrupoNBM", "FlCProdutos", false};
//   GrupoNBM::GrupoNBM(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOGrupoNBM>(), pai)
//   {
//       terminarConstrucao(6600, 1700);
//   }
//   // opened by the main window: edicao.mostrarFilha(new GrupoNBM);
// Any other screen derives from EditingScreen, builds its control table,
// names its business object with definirObjetoDeNegocio and loads with
//   bool Form_Load() override
//   {
//       return iniciarEdicao(DireitosDeEdicao::doUsuario("FlCProdutos_C", "FlCProdutos_I",
//                                                        "FlCProdutos_A", "FlCProdutos_E"));
//   }
class EditingScreen : public Formulario {
    Q_OBJECT

public:
    enum Opcoes { ComCopiaDoAndamento = 0, SemCopiaDoAndamento = 1 };

    explicit EditingScreen(QWidget* pai = nullptr, Opcoes opcoes = ComCopiaDoAndamento);
    ~EditingScreen() override;

    // The state object; null before definirDireitos (the routines that need
    // it then meet error 91).
    cihGerenciamentoFormulario* ObcihGerenciamentoFormulario() const { return m_estado.get(); }
    void setObcihGerenciamentoFormulario(std::unique_ptr<cihGerenciamentoFormulario> estado);
    // The state's operation (cihGerenciamentoFormulario::Andamento); Ocioso
    // before the state object is made.
    int32_t andamento() const;

    // 438 on a screen built SemCopiaDoAndamento.
    int32_t No_AndamentoParaConcluirEReiniciar() const;
    void setNo_AndamentoParaConcluirEReiniciar(int32_t valor);
    bool temCopiaDoAndamento() const { return !(m_opcoes & SemCopiaDoAndamento); }
    // The operation Concluir e Reiniciar lays the screen out for again, read
    // before it concludes: the copy's (the state's, on a screen without
    // one), unless the screen keeps the one its user began.
    virtual int32_t andamentoAoReiniciar() const;

    // The pending operation concluded: antesDeConcluir, then
    // concluirOperacao. An error leaves it with the screen's name: one
    // numbered 0x80000000 to 0x8004032C with its description as source (its
    // source kept where the screen asked conservarFonteNaFaixa), any other
    // with " -> <screen>.Concluir, " added to its source.
    virtual void Concluir();
    // Before the caller opens the conclusion's transaction: the screen's
    // checks that may ask the user (antesDaTransacao), for no box is shown
    // while the transaction holds the database. False when they suspended
    // the conclusion; an error leaves as Concluir's do.
    bool checarAntesDaTransacao();
    // Once the conclusion's transaction is closed after a suspension: what
    // its checks found, asked of the user (depoisDaSuspensao).
    void perguntarDepoisDaTransacao();
    // Whether the last Concluir stopped at the screen's checks
    // (suspenderConclusao): nothing stored nor to announce, the screen left
    // in its state for the user to look at again.
    bool conclusaoSuspensa() const { return m_suspensa; }
    // The object given to definirObjetoDeNegocio; null when none was.
    BOBase* objetoDeNegocio() const { return m_bo; }
    // The screen's writes outside the database (files beside the record)
    // and its notices, made once the conclusion begun in that state is
    // committed and before its success message: their failure, the screen's
    // own to report, can no longer undo the record, and a notice up holds
    // no transaction. None unless the screen has them.
    virtual void depoisDaGravacao(int32_t /*andamento*/) {}
    // 438 unless the screen has them.
    virtual void Imprimir();
    virtual void Importar();
    virtual void Exportar();
    virtual QString Avisos();

    // The member of that name among those the screen published; 438 when
    // it has none.
    void ChamarMembro(const QString& nome);
    bool temMembro(const QString& nome) const;

    // The plain title, without the state; the caption is built from it for
    // each state.
    const QString& Titulo() const { return m_titulo; }

    // How many times the record search found the record gone and put the
    // screen back to idle: a conclusion whose search did so stored nothing
    // to announce.
    int registrosNaoEncontrados() const { return m_naoEncontrados; }
    void contarRegistroNaoEncontrado() { ++m_naoEncontrados; }

    // The binding of the screen's controls to its record, made at its first
    // use, once the screen has built its controls.
    const ScreenBinding& vinculo() const;
    // The rows the screen's searches found, for its conclusion to refuse
    // over a record changed since; null on a screen that said why it needs
    // none (semConferenciaDaConsulta).
    StoredRowCheck* conferenciaDaConsulta() const { return m_conferencia.get(); }
    // Why the screen alters no record another computer may change; empty
    // on a screen that refuses.
    const QString& motivoSemConferencia() const { return m_semConferencia; }

    // Around the framework's copy of a record into the controls: a screen
    // whose controls react to each other holds its reactions during the
    // copy and settles them once the whole record is there. The end comes
    // also when the copy fails.
    virtual void inicioDaCopiaDoRegistro() {}
    virtual void fimDaCopiaDoRegistro() {}

public slots:
    // The reaction to MudouAndamento: the framework's, unless overridden.
    virtual void mObcihGerenciamentoFormulario_MudouAndamento();

protected:
    // The load's calls of the framework (see above); false when the screen
    // refused to load, for Form_Load to return.
    [[nodiscard]] bool iniciarEdicao(const DireitosDeEdicao& direitos);
    // Its steps, for a screen that takes only some of them.
    [[nodiscard]] bool definirDireitos(const DireitosDeEdicao& direitos);
    void instalarFiltroDeTeclas();
    void ligarControles();
    void iniciarCiclo();
    // The screen's own steps each time it becomes active, after the
    // framework's; none unless the screen adds them.
    virtual void Form_Activate() {}
    // The screen's own treatment of a character the keystroke filter (when
    // installed) let through; none unless the screen adds one.
    virtual void teclaDaTela(int& /*KeyAscii*/) {}
    // For a screen that filters its own typing: Enter and Esc move the
    // focus forward and back, "*" shows the edit options. True (and the key
    // swallowed) when the key was one of them.
    bool teclaDeMovimento(int& KeyAscii);
    // Whether the keystroke filter turns letters typed in the active
    // control to upper case; yes unless the screen says otherwise.
    virtual bool teclasEmMaiusculas() const { return true; }
    // The keystroke filter, then teclaDaTela; a screen adds its keys there.
    // Esc walks the focus back and nothing more: no screen closes on it, so
    // no typed change is lost by it.
    void Form_KeyPress(int& KeyAscii) final;
    // A handler's failure reported as the back office's handlers report theirs.
    void relatarFalha(const char* rotina) override;

    // The screen's own steps before the pending operation is concluded
    // (checks, values set on the controls); none unless the screen has them.
    virtual void antesDeConcluir() {}
    // The screen's checks that may ask the user, run before the transaction
    // of the conclusion (and before antesDeConcluir); they may suspend it.
    virtual void antesDaTransacao() {}
    // A check inside the transaction suspended the conclusion without a
    // word: the screen asks or shows what it found, the transaction closed.
    virtual void depoisDaSuspensao() {}
    // From antesDeConcluir, which then returns: what the check found is on
    // the screen for the user to see, so the pending operation is not
    // concluded; its caller stores nothing, announces nothing and leaves the
    // state and the controls as they are.
    void suspenderConclusao() { m_suspensa = true; }
    // ConcluirForm on the object given to definirObjetoDeNegocio; 438 when
    // the screen gave none. A screen with steps after it overrides it and
    // calls this one.
    virtual void concluirOperacao();
    // The application's own errors leave Concluir with their source
    // unchanged instead of their description as source.
    void conservarFonteNaFaixa() { m_fonteNaFaixa = true; }

    void definirTitulo(const QString& titulo);
    // The object Concluir concludes, not owned.
    void definirObjetoDeNegocio(BOBase& bo);
    void definirObjetoDeNegocio(BOSistema& sistema);
    void publicarMembro(const QString& nome, std::function<void()> membro);
    // Controls shown from the record and never copied back into it by an
    // alteration (an inclusion still takes what they show).
    void definirSomenteExibicao(const QStringList& controles);
    // Number boxes the screen shows in a format of its own ("#,##0.000"),
    // whose decimals the framework cannot know: the record's value shows
    // in it, a number typed is rewritten in it when the focus leaves the
    // box, and the record takes the value as the box shows it.
    void definirFormatoNumerico(const QStringList& controles, const QString& formato);
    // Controls whose focus leaves the focus frame where it was.
    void deixarForaDaMolduraDeFoco(const QStringList& controles) { m_foraDaMoldura = controles; }
    // Every screen concludes an alteration or a deletion only while the
    // columns it writes are stored as its search found them. A screen whose
    // records no other computer changes gives the reason, and is spared.
    void semConferenciaDaConsulta(const QString& motivo);
    // For a screen that reads or stores its record itself: the columns it
    // writes as its search found them (the record's key on `bo`), or as its
    // save left them, read inside the save's transaction (held once that
    // commits, forgotten when it is rolled back), and,
    // inside the save's transaction before the write (the row is held
    // then), the refusal (0x80040660, "Este registro foi alterado em outro
    // computador depois da consulta. Consulte-o novamente.") when they are
    // stored otherwise now or the row is gone. A record the search did not
    // find refuses nothing. A row beside the screen's record, whose columns
    // are no control of the screen, names the columns its save writes.
    void guardarDaConsulta(BOBase& bo);
    void conferirAntesDeGravar(BOBase& bo) const;
    void guardarDaConsulta(BOBase& bo, const QStringList& colunas);
    void conferirAntesDeGravar(BOBase& bo, const QStringList& colunas) const;

    // The keys of the screen's date pickers: "/" of the keypad or of the
    // ABNT2 keyboard goes to the next part of the date, Enter and Esc move
    // as in every field.
    void ligarTeclasDasDatas();
    // "?" typed in the code box runs the search instead of reaching the box.
    void ligarBuscaPelaInterrogacao(QWidget* caixa, std::function<void(QWidget& caixa)> busca);

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // A step of the conclusion, its error leaving with the screen's name.
    void comoNoConcluir(const std::function<void()>& passo);
    void ativar();
    void watchSubWindow();
    // Whether the focus coming to or leaving the widget moves the frame.
    bool moveAMoldura(QWidget* widget) const;
    bool teclaNaData(DTPicker& data, const QKeyEvent& tecla);

    Opcoes m_opcoes;
    std::unique_ptr<cihGerenciamentoFormulario> m_estado;
    int32_t m_copiaDoAndamento = 0;
    QString m_titulo;
    BOBase* m_bo = nullptr;
    BOSistema* m_sistema = nullptr;
    struct Membro {
        QString nome;
        std::function<void()> chamar;
    };
    std::vector<Membro> m_membros;
    QStringList m_somenteExibicao;
    QHash<QString, QString> m_formatos;
    QStringList m_foraDaMoldura;
    QPointer<QWidget> m_ultimoComFoco;
    QMetaObject::Connection m_segueOFoco;
    mutable std::unique_ptr<ScreenBinding> m_vinculo;
    std::unique_ptr<StoredRowCheck> m_conferencia;
    QString m_semConferencia;
    int m_naoEncontrados = 0;
    bool m_fonteNaFaixa = false;
    bool m_suspensa = false;
    bool m_filtroDeTeclas = false;
    bool m_noCiclo = false;
    bool m_ativa = false;
    bool m_subJanelaVigiada = false;
    bool m_subJanelaFechando = false;
};
