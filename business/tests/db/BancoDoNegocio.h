#pragma once

#include "../CadastroDeTeste.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "PassoEmOutroProcesso.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "Tabelas.h"
#include "VOSistema.h"

#include <QStringList>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

// A new database of the engine under test, from the system's tables and the
// test register's, with the system object's connection open under "Tela" as
// a screen would hold it around its work. estacao() gives another station's
// system object on the same database.
class BancoDoNegocio : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        for (auto declarar : gruposDeTabelas)
            declarar(catalogo);
        tabelasDoTeste(catalogo);
        catalogo.tabela(QStringLiteral("CadastroTeste"))
            .coluna(QStringLiteral("Cd_Cadastro"), tipos::Long, Nulidade::NaoNulo)
            .coluna(QStringLiteral("Nm_Cadastro"), tipos::VarChar(40), Nulidade::NaoNulo)
            .chave({QStringLiteral("Cd_Cadastro")});
        catalogo.concluir();
        m_esquemaAnterior = db::Esquema::atual();
        catalogo.tornarAtual();
        apontar(sistema);
        sistema.AbrirConexao(QStringLiteral("Tela"));
        CriadorBanco(catalogo).criar(sistema.ObVO().ConnectionDb());
        preparar();
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        m_estacoes.clear();
        sistema.FecharConexao(QStringLiteral("Tela"));
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // Tables a test adds to the system's.
    virtual void tabelasDoTeste(Catalogo&) {}
    // The rows and objects a fixture sets up on the new database (not run when
    // the engine is unavailable).
    virtual void preparar() {}

    void apontar(BOSistema& s) { banco.apontar(s.ObVO()); }

    // Another station on the same database, its connection open under "Tela".
    BOSistema& estacao()
    {
        m_estacoes.push_back(std::make_unique<BOSistema>());
        BOSistema& outra = *m_estacoes.back();
        apontar(outra);
        outra.AbrirConexao(QStringLiteral("Tela"));
        return outra;
    }

    // In a step run as another process: its system object on the database
    // the parent named, its connection open under "Tela", user company 1.
    static void abrirNoOutroProcesso(BOSistema& s)
    {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(s.ObVO());
        s.AbrirConexao(QStringLiteral("Tela"));
        s.ObBOEmpresaUsuaria().setObBOSistema(&s);
        s.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    }

    // The step `passo` in another process while this one's transaction
    // "Tela" holds rows the step needs: once the step writes `marca` it is
    // given 700 ms to run into them, and the transaction is committed. True
    // when the step got there and then passed; its output in `saida`.
    bool gravarComOutroProcessoEsperando(const QString& passo, const QByteArray& marca, QString& saida)
    {
        teste::PassoEmOutroProcesso outro(passo, banco);
        if (!outro.esperar(marca)) {
            outro.terminar(saida, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        sistema.ObVO().GravarTransacao(QStringLiteral("Tela"));
        return outro.terminar(saida);
    }
    // In the step: how far it got, for the test waiting on it.
    static void marcar(const char* marca)
    {
        std::printf("%s", marca);
        std::fflush(stdout);
    }

    // The first row's field of a query on the shared connection.
    Variant ler(const QString& sql, const QString& campo = QStringLiteral("v"))
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Eof() ? Variant() : rs.valor(campo);
    }
    // Each row of a query on the shared connection, as `linha` writes it.
    template <class F>
    QStringList linhas(const QString& sql, F&& linha)
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << linha(rs);
        return r;
    }
    // The sequencer's counter of a row name; Empty without the row.
    Variant contador(const QString& nome)
    {
        return ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = '%1'")
                       .arg(nome));
    }
    QString nomeDoCadastro(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Nm_Cadastro AS v FROM CadastroTeste WHERE Cd_Cadastro = %1").arg(codigo))
            .paraString();
    }
    int32_t cadastros()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM CadastroTeste")).paraLong();
    }
    void executar(const QString& sql) { sistema.ObVO().ConnectionDb().Execute(sql); }

    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    Catalogo catalogo;
    BOSistema sistema;

private:
    std::vector<std::unique_ptr<BOSistema>> m_estacoes;
    const db::Esquema* m_esquemaAnterior = nullptr;
};
