#pragma once

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "PastaDeProgramaTemporaria.h"
#include "Principal.h"
#include "RelogioFalso.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QAction>
#include <gtest/gtest.h>

#include <memory>

// The main window over a new database of the engine under test, as the
// start-up leaves things: the module's objects made, the settings saved in
// a program folder of the test pointing at the database, the user company
// read and handed to the system object, the connection closed; a fake
// clock and scripted message boxes. The window is made but not loaded.
class PrincipalNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        Vexo::IniciarVariaveisGlobais();
        BOSistema& sistema = Vexo::ObBOSistema();
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        sistema.Salvar();
        naConexao([&] { CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb()); });
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        janela = std::make_unique<Principal>();
        janela->setEncerrar([this] { ++encerramentos; });
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        janela.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    template <class F>
    void naConexao(F&& passo)
    {
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        passo();
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
    }
    void executar(const QString& sql)
    {
        naConexao([&] { Vexo::ObBOSistema().ObVO().ConnectionDb().Execute(sql); });
    }

    QAction& acao(const char* nome) const { return *janela->findChild<QAction*>(QString::fromUtf8(nome)); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    teste::BancoDeTeste banco;
    teste::CaixaMensagemRoteirizada caixas;
    std::unique_ptr<Principal> janela;
    int encerramentos = 0;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};
