#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class BOAtividadeEconomica;
class BOCaixa;
class BOEmpresaUsuaria;
class BOSistema;
class BOUsuario;
class GravadorDeLogDeErros;
class ModuloDoPrograma;
class QPixmap;

// The point of sale's process-wide state and the routines its windows
// share. IniciarVariaveisGlobais creates the objects; they live until
// Descarregar, which the program runs as it ends (and tests between cases).
class Vexo {
    struct Estado;

public:
    static const QString TituloAplicacao;  // "Vexo - ZAV"
    static const QString NomeExecutavel;   // "ZAV"

    // The system object, the user company, its economic activity and an
    // empty cashier, each bound to the system object; no open cash shift,
    // nobody logged in, the colours before the settings are read. Anything
    // made before is dropped.
    static void IniciarVariaveisGlobais();
    static void Descarregar();
    static bool iniciado();

    // A second station's state kept aside, so that two stations run in one
    // process, each on its own connection (two sale screens on one database
    // in the tests). It starts empty; trocar() swaps it with the current one.
    class EstadoGuardado {
    public:
        EstadoGuardado();
        ~EstadoGuardado();
        EstadoGuardado(const EstadoGuardado&) = delete;
        EstadoGuardado& operator=(const EstadoGuardado&) = delete;
        void trocar();

    private:
        std::unique_ptr<Estado> m_estado;
    };

    static BOSistema& ObBOSistema();
    static BOEmpresaUsuaria& ObBOEmpresaUsuaria();
    static BOAtividadeEconomica& ObBOAtividadeEconomica();
    static BOUsuario& ObBOUsuario();
    // The open cash shift; none until the first cash opening.
    static BOCaixa* ObBOCaixa();
    static void setObBOCaixa(std::unique_ptr<BOCaixa> caixa);
    // The program's error log writer, bound to the system object.
    static GravadorDeLogDeErros& gravador();
    // The objects and routines the point of sale shares with the back office.
    static ModuloDoPrograma& modulo();

    static bool Ic_UsuarioLogado();
    static void setIc_UsuarioLogado(bool logado);

    static QColor CorRealceFoco();
    static QColor CorFundo();
    // The settings' colours are stored the Windows way, 0x00BBGGRR.
    static QColor corDoWindows(int32_t cor);

    // The settings read (not the database); the colours taken from them.
    static void ConsultarSistema();
    // When the settings hold another version than the program's: the
    // settings read again and the new version set in memory; saved, with
    // the eight digests, only when every file is in the program folder. A
    // failure is shown and logged.
    static void AtualizarVersaoEMd5ArquivoIni(const QString& versao);
    // The shared folder tree, the error log folder and the card exchange
    // folders made where missing; an unset or missing shared folder is shown
    // and logged and gives false.
    static bool VerificarExistenciaTodosDiretorios();
    // The database opened and the user company read and written back, then
    // handed to the system object; the activity read. A failure is logged,
    // not shown, and gives false.
    static bool ConsultarEmpresaUsuaria();
    static bool ConsultarAtividadeEconomica();

    // Accented capitals and the lower-case accented letters of the fiscal
    // texts become plain capitals, the apostrophe a hyphen; all else stays.
    static QString RetirarAcentos(const QString& texto);

    // What the main window does to take the appearance: its side picture
    // (null to clear) and its background colour. The main window sets it.
    using AparenciaDaPrincipal = std::function<void(const QPixmap& lateral, const QColor& fundo)>;
    static void setAparenciaDaPrincipal(AparenciaDaPrincipal aparencia);
    // The picture of a frame's file as the appearance takes it: null for an
    // empty name; a file that gives no picture is raised as missing.
    static QPixmap CarregarFigura(const QString& arquivo);
    // The colours and side picture of the settings held in memory applied
    // again; a picture file that cannot be read is raised.
    static void ConfigurarAparencia();

    // The self-closing box shown modeless for that many seconds with the new
    // text; 0 closes it.
    static void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos);

private:
    static Estado& estado();
    static std::unique_ptr<Estado>& estadoAtual();
};
