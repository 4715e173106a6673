#pragma once

#include "VersaoDoPrograma.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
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
class VOSistema;

// The back office's process-wide state, its start and the routines its
// windows share. IniciarVariaveisGlobais creates the objects; they live until
// Descarregar, which the program runs as it ends (and tests between cases).
class ModuleVarnelo {
public:
    static const QString TituloAplicacao;  // "Vexo - Retaguarda"
    static const QString NomeExecutavel;   // "Varnelo"
    // The built program's version, as the splash and the about box show it.
    static VersaoDoPrograma versaoDoPrograma();

    static void IniciarVariaveisGlobais();
    static void Descarregar();
    static bool iniciado();

    static BOSistema& ObBOSistema();
    static BOEmpresaUsuaria& ObBOEmpresaUsuaria();
    static BOAtividadeEconomica& ObBOAtividadeEconomica();
    // The logged user; a login attempt puts a new one in place.
    static BOUsuario& ObBOUsuario();
    static BOUsuario& novoUsuario();
    // None until the first change of user.
    static BOCaixa* ObBOCaixa();
    static void setObBOCaixa(std::unique_ptr<BOCaixa> caixa);
    static GravadorDeLogDeErros& gravador();
    static ModuloDoPrograma& modulo();

    static QColor CorRealceFoco();
    static QColor CorFundo();
    // The program folder's "VexoVarnelo.chm", set by Main.
    static QString HelpFile();

    // What Main reaches of the windows: the login opened without waiting
    // (which loads the main window hidden) and the database-location screen
    // (true when a location was saved).
    struct Ligacoes {
        std::function<void()> abrirLogin;
        std::function<bool()> novoCaminhoBD;
    };
    enum class Resultado {
        Rodando,    // the login is open: run the event loop
        Encerrada,  // the user gave up at a question
        Falhou,     // an error was reported
    };
    // The start; argumentos are the command line after the program, joined
    // by one blank into the server they name.
    static Resultado Main(const QStringList& argumentos, const Ligacoes& ligacoes);

    // The settings read (not the database); the colours taken from them.
    static void ConsultarSistema();
    // Raises 0x80040660 for a shared folder unset, missing or unreachable;
    // makes the error log folder, the shared tree and the card folders.
    static void VerificarExistenciaTodosDiretorios();
    static bool ConsultarEmpresaUsuaria();
    static bool ConsultarAtividadeEconomica();
    // The colours held in memory taken again, the main window's background
    // set through what the main window gave.
    static void ConfigurarAparencia();
    static void setFundoDaPrincipal(std::function<void(const QColor&)> fundo);

    static void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos);

    // True when the next day falls in another month.
    static bool EUltimoDiaDoMes(const QDateTime& Dt_Data);
    // 1 "Domingo" to 7 "Sábado"; any other number "".
    static QString NomeDiaDaSemana(int32_t No_Dia);
    // 1 to 31 in words, as the payment terms print them; any other "".
    static QString NomeDiaDoMes(int32_t No_Dia);

private:
    struct Estado;
    static void tomarCores(const VOSistema& vo);
    static Estado& estado();
    static std::unique_ptr<Estado>& estadoAtual();
};
