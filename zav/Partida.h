#pragma once

#include "VersaoDoPrograma.h"

#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;
class Splash;

// The point of sale's start: one copy per user, the module's objects, the
// settings, the version and digests recorded when the version changed, the
// server of the command line, the user company's code, the folder tree, old
// logs deleted, the database opened (asking for another location while it
// does not open), the company and its activity read; then the login window
// is opened and the windows do the rest.
class Partida {
public:
    enum class Resultado {
        Rodando,    // the login window is open: run the event loop
        Encerrada,  // refused or given up, with its message
        Falhou,     // an error was reported
    };

    // Opens the login window without waiting for it.
    using AbrirLogin = std::function<void()>;

    explicit Partida(AbrirLogin abrirLogin, VersaoDoPrograma versao = versaoDoPrograma());
    ~Partida();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    // The built program's version.
    static VersaoDoPrograma versaoDoPrograma();

    // The start sequence; argumentos are the command line after the program.
    Resultado Main(const QStringList& argumentos);

private:
    bool instanciaUnica();
    Resultado iniciar(const QStringList& argumentos);
    bool versaoConfere() const;
    void servidorDaLinhaDeComando(const QStringList& argumentos);
    bool empresaConfigurada() const;
    bool pastasProntas();
    bool bancoAberto();
    bool novoCaminho(bool aceito);
    void prepararBancoProprio();

    AbrirLogin m_abrirLogin;
    VersaoDoPrograma m_versao;
    std::unique_ptr<QLockFile> m_trava;
    std::unique_ptr<Splash> m_splash;
};
