#pragma once

#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "GravadorDeLogDeErros.h"
#include "ModuleVarnelo.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

// The back office's module on a new database of the engine under test:
// company 1 (its settings' company) with the office user ANA (employee 42,
// password SEGREDO), the shared folder made, a fake clock and scripted
// boxes. The module's objects are dropped after each case.
class ModuloDaRetaguardaNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        ModuleVarnelo::IniciarVariaveisGlobais();
        VOSistema& vo = ModuleVarnelo::ObBOSistema().ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Cd_PessoaUsuaria = 1;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        QDir().mkpath(vo.Ds_PathArquivos);
        ModuleVarnelo::ObBOSistema().Salvar();
        executar([](db::Connection& c) { CriadorBanco(Catalogo::padrao()).criar(c); });
        incluirUsuario(1, QStringLiteral("ANA"), QStringLiteral("SEGREDO"), 42);
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        ModuleVarnelo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    void executar(const std::function<void(db::Connection&)>& passo)
    {
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        passo(sistema.ObVO().ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Teste"));
    }
    void executar(const QString& sql)
    {
        executar([&](db::Connection& c) { c.Execute(sql); });
    }
    Variant ler(const QString& sql)
    {
        Variant v;
        executar([&](db::Connection& c) {
            db::Recordset rs;
            rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
            v = rs.Eof() ? Variant() : rs.valor(QStringLiteral("v"));
        });
        return v;
    }

    void incluirUsuario(int32_t empresa, const QString& nome, const QString& senha, int32_t funcionario)
    {
        BOUsuario usuario;
        usuario.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        VOUsuario& vo = usuario.ObVO();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Nm_Usuario = nome;
        vo.setCd_Funcionario(funcionario);
        vo.setDs_Senha(senha);
        executar([&](db::Connection&) { usuario.Incluir(); });
    }
    // A second user company, with its own trade name and activity.
    void outraEmpresa(int32_t codigo, const QString& fantasia, bool combustivel)
    {
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('A%1', 'Atividade', %2)")
                     .arg(codigo)
                     .arg(combustivel ? 1 : 0));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Nm_Fantasia) VALUES (%1, 'EMPRESA', '%2')")
                     .arg(codigo)
                     .arg(fantasia));
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria, Cd_AtividadeEconomica) VALUES (%1, 'A%1')")
                     .arg(codigo));
    }
    // In a child process of PassoMorto or PassoEmOutroProcesso: the module's
    // system record and its saved settings on the parent's database, since
    // the settings are read again on the way (a screen's opening).
    void noBancoDoOutroProcesso()
    {
        VOSistema& vo = ModuleVarnelo::ObBOSistema().ObVO();
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        ModuleVarnelo::ObBOSistema().Salvar();
    }
    // Another computer: whether this process is the second program running
    // the step, then on the parent's database.
    bool ehOOutroComputador(const QString& passo)
    {
        if (!teste::PassoMorto::ehOPasso(passo))
            return false;
        noBancoDoOutroProcesso();
        return true;
    }
    // The step run whole by another computer on this database.
    void noOutroComputador(const QString& passo)
    {
        teste::PassoEmOutroProcesso outro(passo, banco);
        QString saida;
        EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
    }
    static QString logDoDia() { return QString::fromLatin1(teste::conteudo(ModuleVarnelo::gravador().ArquivoDoDia())); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 15, 7))};
    teste::BancoDeTeste banco;
    teste::CaixaMensagemRoteirizada caixas;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};
