#pragma once

#include "GravadorDeLogDeErros.h"
#include "Programa.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <span>
#include <memory>

class BOAtividadeEconomica;
class BOCaixa;
class BOEmpresaUsuaria;
class BOSistema;
class BOUsuario;
class DialogMsgboxTTL;
class QPixmap;
class VOSistema;

// The process-wide objects and routines the back office's and the point of
// sale's modules both have: the system object with its user company, the
// activity, the user, the cash shift, the error log writer and the colours,
// each bound to the system object; the company and activity loaders, the
// self-closing message and the folder walk.
class ModuloDoPrograma {
public:
    ModuloDoPrograma(Programa programa, const QString& titulo, const QString& executavel);
    ~ModuloDoPrograma();
    ModuloDoPrograma(const ModuloDoPrograma&) = delete;
    ModuloDoPrograma& operator=(const ModuloDoPrograma&) = delete;

    BOSistema& ObBOSistema() const { return *m_sistema; }
    BOEmpresaUsuaria& ObBOEmpresaUsuaria() const { return *m_empresa; }
    BOAtividadeEconomica& ObBOAtividadeEconomica() const { return *m_atividade; }
    BOUsuario& ObBOUsuario() const { return *m_usuario; }
    // A new user object bound to the system object, in place of the last.
    BOUsuario& novoUsuario();
    // The system object takes the module's company object as its own.
    void entregarEmpresa();
    BOCaixa* ObBOCaixa() const { return m_caixa.get(); }
    void setObBOCaixa(std::unique_ptr<BOCaixa> caixa);
    GravadorDeLogDeErros& gravador() { return m_gravador; }

    QColor CorRealceFoco() const { return corDoWindows(m_corRealceFoco); }
    QColor CorFundo() const { return corDoWindows(m_corFundo); }
    // The settings' colours, stored the Windows way (0x00BBGGRR), taken.
    void tomarCores(const VOSistema& vo);
    static QColor corDoWindows(int32_t cor);
    // The picture of a frame's file as the appearance takes it: null for an
    // empty name; a file that gives no picture is raised as missing (53).
    static QPixmap CarregarFigura(const QString& arquivo);

    // The settings' company read and written back under
    // "vexo.ConsultarEmpresaUsuaria", then handed to the system object; the
    // activity of that company read. A failure is logged, not shown, and
    // gives false.
    bool ConsultarEmpresaUsuaria();
    bool ConsultarAtividadeEconomica();
    // The schema brought up to the program's version, the settings' company
    // read first under the label; with avisar, a database newer than the
    // program is only warned of. A failure is raised.
    void AtualizarBancoDeDados(const QString& rotulo, bool avisar);

    // The self-closing box shown modeless for that many seconds with the new
    // text; 0 closes it. Each module names its failures its own way.
    void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos);

    // Each folder made under the base when missing, one level at a time in
    // the list's order. One already there, or whose name is bad or whose path
    // cannot be reached, is passed over; any other refusal (no permission, a
    // read-only or full disk) raises 70 or 75.
    static void criarPastas(const QString& base, std::span<const char* const> pastas);
    static void criarPasta(const QString& base, const char* relativo);

    // A routine of the module whose failure the error log writer takes,
    // shown or not, under ", vexo." + its name; false then.
    template <class F> bool relatar(const char* rotina, bool mostrar, F&& corpo)
    {
        try {
            corpo();
            return true;
        } catch (...) {
            registrar(rotina, mostrar);
            return false;
        }
    }

private:
    void registrar(const char* rotina, bool mostrar);

    std::unique_ptr<BOSistema> m_sistema;
    std::shared_ptr<BOEmpresaUsuaria> m_empresa;
    std::unique_ptr<BOAtividadeEconomica> m_atividade;
    std::unique_ptr<BOUsuario> m_usuario;
    std::unique_ptr<BOCaixa> m_caixa;
    GravadorDeLogDeErros m_gravador;
    int32_t m_corRealceFoco;
    int32_t m_corFundo;
    std::unique_ptr<DialogMsgboxTTL> m_mensagemTTL;
};
