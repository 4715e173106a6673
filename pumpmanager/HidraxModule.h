#pragma once

#include "GravadorDeLogDeErros.h"
#include "GravadorDeLogDoGerenciador.h"
#include "Principal.h"
#include "VersaoDoPrograma.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <memory>

class BOEmpresaUsuaria;
class BOSistema;
class BOUsuario;
class FormularioDialogo;
class QLockFile;
class Splash;

// The manager's start: one instance per user, the settings and the server
// of the command line, old logs deleted, the database opened (asking for
// another location while it does not open), the folder tree checked, and
// the main window loaded hidden. From then on the window and its timer do
// the work. The manager has no login and runs no schema upgrade.
class HidraxModule {
public:
    enum class Partida {
        Rodando,    // the main window is loaded: run the event loop
        Encerrada,  // a second instance, or the user chose to end
        Falhou,     // an error was reported
    };

    explicit HidraxModule(Principal::FabricaDeLinha linha = {});
    ~HidraxModule();
    HidraxModule(const HidraxModule&) = delete;
    HidraxModule& operator=(const HidraxModule&) = delete;

    // The focus frame of the forms and the main window's background.
    static QColor CorRealceFoco();
    static QColor CorFundo();

    // The start sequence; argumentos are the command line after the program.
    Partida Main(const QStringList& argumentos);
    // The start and then the event loop up to the program's end: the
    // program's exit status. A signal to end runs the main window's unload.
    int executar(const QStringList& argumentos);

    BOSistema& ObBOSistema() const { return *m_sistema; }
    Principal* principal() const { return m_principal.get(); }
    GravadorDeLogDeErros& gravador() { return m_gravador; }

    void IniciarVariaveisGlobais();
    void ConsultarSistema();
    // Opens the database and reads the user company; a failure is logged, never raised.
    bool ConsultarEmpresaUsuaria();
    void VerificarExistenciaTodosDiretorios();

private:
    bool instanciaUnica();
    void MostrarAndamento(const QString& texto);
    void servidorDaLinhaDeComando(const QStringList& argumentos);
    bool abrirBanco();
    bool registrandoNaEmpresa(const std::function<void()>& passo);
    void descarregarJanelasDePartida();

    Principal::FabricaDeLinha m_linha;
    std::unique_ptr<BOSistema> m_sistema;
    std::shared_ptr<BOEmpresaUsuaria> m_empresa;
    std::unique_ptr<BOUsuario> m_usuario;
    GravadorDeLogDoGerenciador m_log;
    GravadorDeLogDeErros m_gravador;
    VersaoDoPrograma m_versao;
    std::unique_ptr<QLockFile> m_trava;
    std::unique_ptr<Splash> m_splash;
    std::unique_ptr<FormularioDialogo> m_dialogo;
    std::unique_ptr<Principal> m_principal;
};
