#include "ProgramaZAV.h"

#include "BOSistema.h"
#include "CupomFiscal.h"
#include "FimDaSessao.h"
#include "JanelasAoEncerrar.h"
#include "Principal.h"
#include "Recordset.h"
#include "Senha.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

ProgramaZAV::ProgramaZAV()
    : m_partida([this] { abrirLogin(); })
{
}

ProgramaZAV::~ProgramaZAV()
{
    esconderJanelasAoEncerrar();
}

Partida::Resultado ProgramaZAV::Main(const QStringList& argumentos)
{
    return m_partida.Main(argumentos);
}

int ProgramaZAV::executar(const QStringList& argumentos)
{
    switch (Main(argumentos)) {
    case Partida::Resultado::Rodando: break;
    case Partida::Resultado::Encerrada: return 0;
    case Partida::Resultado::Falhou: return 1;
    }
    const FimDaSessao fim;
    // Said once the loop serves the login, so whoever started the program
    // (the run command, a supervisor) sees that it is up and on which database.
    QTimer::singleShot(0, qApp, [] {
        QTextStream(stdout) << "Partida concluida, login em " << Vexo::ObBOSistema().ObVO().ServidorBd << Qt::endl;
    });
    return QApplication::exec();
}

// The main window is made here but loaded by the login's own load.
void ProgramaZAV::abrirLogin()
{
    m_principal = std::make_unique<Principal>();
    Senha::Ligacoes ligacoes;
    ligacoes.principal = m_principal.get();
    ligacoes.carregarPrincipal = [this] { m_principal->Load(); };
    ligacoes.atualizarStatusBar = [this] { m_principal->Atualiza_StatusBar(); };
    ligacoes.verificarDiretorios = &Vexo::VerificarExistenciaTodosDiretorios;
    ligacoes.responsabilidadesCaixa = [this] { m_principal->mnuResponsabilidadesAntiga_Click(); };
    // The splash is the start's, closed by it once the login is open.
    ligacoes.encerrar = [] { QCoreApplication::exit(0); };
    ligacoes.descarregarTelaDeVenda = [this] {
        if (auto* tela = m_principal->findChild<CupomFiscal*>())
            tela->Unload();
    };
    ligacoes.venderAutomaticamente = [this](db::Recordset& rs) {
        return m_principal->CarregarCupomFiscal().BaixaAutomaticaVenda(rs);
    };
    m_login = std::make_unique<Senha>(std::move(ligacoes));
    m_principal->setLogin({[this](int Qt_Tentativas) { m_login->setQt_Tentativas(Variant(Qt_Tentativas)); },
                           [this] { m_login->Mostrar(); }});
    m_login->Mostrar();
}
