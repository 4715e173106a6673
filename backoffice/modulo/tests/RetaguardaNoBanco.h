#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

// The back office's start on a new database of the engine under test: the
// settings saved in a program folder of the test pointing at it and at a
// shared folder that exists, the drive root of the test, a fake clock and
// scripted message boxes. The module's objects are dropped after each case.
class RetaguardaNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        QDir().mkpath(vo.Ds_PathArquivos);
        sistema.Salvar();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Teste"));
    }

    void TearDown() override
    {
        ModuleVarnelo::Descarregar();
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    void guardar(const std::function<void(VOSistema&)>& mudar)
    {
        mudar(sistema.ObVO());
        sistema.Salvar();
    }
    QString servidorAusente() const
    {
        return banco.cdBD() == 21 ? QStringLiteral("127.0.0.1:1")
                                  : pasta.caminho(QStringLiteral("nao-existe/banco.db"));
    }
    QString logDoDia() const
    {
        return QString::fromLatin1(teste::conteudo(pasta.caminho(QStringLiteral("LogErros/2024-03-05Varnelo.log"))));
    }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    teste::BancoDeTeste banco;
    BOSistema sistema;
    teste::CaixaMensagemRoteirizada caixas;
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};
