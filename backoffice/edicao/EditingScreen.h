#pragma once

#include "Formulario.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BOBase;
class BOSistema;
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

    // The four record rights from the logged-in user's right flags of these
    // names (an empty name: no right), the offers all off.
    static DireitosDeEdicao doUsuario(const char* consulta, const char* inclusao, const char* alteracao,
                                      const char* exclusao);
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
//   Concluir                       ConcluirForm on the object given to
//                                  definirObjetoDeNegocio, unless overridden
//   Imprimir, Importar, Exportar, Avisos
//   report members                 published by name (publicarMembro)
//
// The framework's calls of the cycle are made here, once:
//   load (iniciarEdicao, from the screen's Form_Load where its Part has it):
//       state object and rights, key preview through the keystroke filter,
//       focus frame on every data control, pin boxes, toolbar, background
//       picture and colour, the screen cleared;
//   activation (as a sub-window of the main window or as a window):
//       pin boxes' tab stops by the preference, toolbar, background picture,
//       then the screen's Form_Activate;
//   state change: mObcihGerenciamentoFormulario_MudouAndamento, the
//       framework's reaction unless the screen overrides it;
//   unload: the toolbar put back to its layout without a screen, and the
//       sub-window closed with a screen that unloads itself.
// A screen whose Part does its own reactions does not call iniciarEdicao
// and calls the framework's routines its Part names.
//
//   class GrupoNBM : public EditingScreen {
//   public:
//       explicit GrupoNBM(QWidget* pai = nullptr);
//   protected:
//       bool Form_Load() override
//       {
//           iniciarEdicao(DireitosDeEdicao::doUsuario("FlCGrupoNBM_C", "FlCGrupoNBM_I",
//                                                     "FlCGrupoNBM_A", "FlCGrupoNBM_E"));
//           return true;
//       }
//   private:
//       BOGrupoNBM m_bo;
//   };
//   GrupoNBM::GrupoNBM(QWidget* pai) : EditingScreen(pai)
//   {
//       setObjectName("GrupoNBM");
//       construirControles({{"Cd_GrupoNBM", TipoControle::TextBox, {}, 1, {}, "PKI"},
//                           {"Nm_GrupoNBM", TipoControle::TextBox, {}, 2},
//                           {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, "&Buscar", 3},
//                           {"ShapeFoco", TipoControle::ShapeFoco}});
//       connect(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, this, [this] {
//           // its Part's error path around the search
//           FacadeForm::BuscarDadosPersistidos(*this, m_bo, false);
//       });
//       definirTitulo("Grupo NBM");
//       definirObjetoDeNegocio(m_bo);
//   }
//   // opened by the main window: edicao.mostrarFilha(new GrupoNBM);
class EditingScreen : public Formulario {
    Q_OBJECT

public:
    enum Opcoes { ComCopiaDoAndamento = 0, SemCopiaDoAndamento = 1 };

    explicit EditingScreen(QWidget* pai = nullptr, Opcoes opcoes = ComCopiaDoAndamento);
    ~EditingScreen() override;

    // The state object; null before iniciarEdicao (the routines that need
    // it then meet error 91).
    cihGerenciamentoFormulario* ObcihGerenciamentoFormulario() const { return m_estado.get(); }
    void setObcihGerenciamentoFormulario(std::unique_ptr<cihGerenciamentoFormulario> estado);

    // 438 on a screen built SemCopiaDoAndamento.
    int32_t No_AndamentoParaConcluirEReiniciar() const;
    void setNo_AndamentoParaConcluirEReiniciar(int32_t valor);
    bool temCopiaDoAndamento() const { return !(m_opcoes & SemCopiaDoAndamento); }

    // The pending operation concluded through the screen's business object
    // (ConcluirForm); 438 when the screen gave none.
    virtual void Concluir();
    // 438 unless the screen has them.
    virtual void Imprimir();
    virtual void Importar();
    virtual void Exportar();
    virtual QString Avisos();

    // The member of that name among those the screen published; 438 when
    // it has none.
    void ChamarMembro(const QString& nome);
    bool temMembro(const QString& nome) const;

    // The plain title (the original's Tag of the screen); the caption is
    // built from it for each state.
    const QString& Titulo() const { return m_titulo; }

    // How many times the record search found the record gone and put the
    // screen back to idle: a conclusion whose search did so stored nothing
    // to announce.
    int registrosNaoEncontrados() const { return m_naoEncontrados; }
    void contarRegistroNaoEncontrado() { ++m_naoEncontrados; }

    // Whether iniciarEdicao ran: the cycle's reactions are the framework's.
    bool emEdicao() const { return m_emEdicao; }

public slots:
    // The reaction to MudouAndamento: the framework's, unless overridden.
    virtual void mObcihGerenciamentoFormulario_MudouAndamento();

protected:
    // The load's calls of the framework (see above); the rights go into a
    // new state object.
    void iniciarEdicao(const DireitosDeEdicao& direitos);
    // The screen's own steps each time it becomes active, after the
    // framework's; none unless the screen adds them.
    virtual void Form_Activate() {}
    // Every character through the keystroke filter, letters in capitals,
    // once iniciarEdicao ran.
    void Form_KeyPress(int& KeyAscii) override;
    // A handler's failure reported as the back office's handlers report theirs.
    void relatarFalha(const char* rotina) override;

    void definirTitulo(const QString& titulo);
    // The object Concluir concludes, not owned.
    void definirObjetoDeNegocio(BOBase& bo);
    void definirObjetoDeNegocio(BOSistema& sistema);
    void publicarMembro(const QString& nome, std::function<void()> membro);

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void ativar();
    void watchSubWindow();
    void hookControls();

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
    int m_naoEncontrados = 0;
    bool m_emEdicao = false;
    bool m_ativa = false;
    bool m_subJanelaVigiada = false;
    bool m_subJanelaFechando = false;
};
