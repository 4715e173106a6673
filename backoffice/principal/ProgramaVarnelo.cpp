#include "ProgramaVarnelo.h"

#include "BOSistema.h"
#include "FimDaSessao.h"
#include "JanelasAoEncerrar.h"
#include "NovoCaminhoBD.h"
#include "Principal.h"
#include "Senha.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

ProgramaVarnelo::ProgramaVarnelo() = default;

ProgramaVarnelo::~ProgramaVarnelo()
{
    esconderJanelasAoEncerrar();
    m_login.reset();
    m_principal.reset();
}

ModuleVarnelo::Resultado ProgramaVarnelo::Main(const QStringList& argumentos)
{
    ModuleVarnelo::Ligacoes ligacoes;
    ligacoes.abrirLogin = [this] { abrirLogin(); };
    // The start's questions load no main window.
    ligacoes.novoCaminhoBD = [] { return NovoCaminhoBD(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::gravador()); };
    return ModuleVarnelo::Main(argumentos, ligacoes);
}

int ProgramaVarnelo::executar(const QStringList& argumentos)
{
    switch (Main(argumentos)) {
    case ModuleVarnelo::Resultado::Rodando: break;
    case ModuleVarnelo::Resultado::Encerrada: return 0;
    case ModuleVarnelo::Resultado::Falhou: return 1;
    }
    const FimDaSessao fim;
    // Said once the loop serves the login, so whoever started the program
    // sees that it is up and on which database.
    QTimer::singleShot(0, qApp, [] {
        QTextStream(stdout) << "Partida concluida, login em " << ModuleVarnelo::ObBOSistema().ObVO().ServidorBd
                            << Qt::endl;
    });
    return QApplication::exec();
}

// The main window is made here and loaded by the login's own load.
void ProgramaVarnelo::abrirLogin()
{
    m_principal = std::make_unique<Principal>();
    Senha::Ligacoes ligacoes;
    ligacoes.principal = m_principal.get();
    ligacoes.carregarPrincipal = [this] { m_principal->MDIForm_Load(); };
    ligacoes.atualizarStatusBar = [this] { m_principal->Atualiza_StatusBar(); };
    ligacoes.configurarOpcoesDaAtividadeEconomica = [this] { m_principal->configurarOpcoesDaAtividadeEconomica(); };
    ligacoes.encerrar = [] { QCoreApplication::exit(0); };
    m_login = std::make_unique<Senha>(std::move(ligacoes));
    m_principal->setLogin({[this](int Qt_Tentativas) { m_login->setQt_Tentativas(Variant(Qt_Tentativas)); },
                           [this] { m_login->Mostrar(); }});
    m_login->Mostrar();
}
