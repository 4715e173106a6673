#pragma once

#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "ErroLancado.h"
#include "Esquema.h"
#include "Recordset.h"
#include "SistemaNoBancoDeTeste.h"
#include "Tabelas.h"
#include "VOEmpresaUsuaria.h"

#include <functional>

// A new database of the engine under test, created from the system's tables
// plus those a test declares, with the catalogue answering the record sets,
// the shared connection open under "Teste" and the user company `empresa`
// (code 1, the row every new database holds) on the system record.
class BancoComCatalogo : public teste::SistemaNoBancoDeTeste {
protected:
    explicit BancoComCatalogo(std::function<void(Catalogo&)> tabelasDoTeste = {})
        : m_tabelasDoTeste(std::move(tabelasDoTeste))
    {
    }

    void SetUp() override
    {
        SistemaNoBancoDeTeste::SetUp();
        if (IsSkipped())
            return;
        for (auto declarar : gruposDeTabelas)
            declarar(catalogo);
        if (m_tabelasDoTeste)
            m_tabelasDoTeste(catalogo);
        catalogo.concluir();
        m_esquemaAnterior = db::Esquema::atual();
        catalogo.tornarAtual();
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(catalogo).criar(sistema.ConnectionDb());
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        sistema.FecharConexao(QStringLiteral("Teste"));
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // The first row of a query on the shared connection.
    Variant ler(const QString& sql, const QString& campo)
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        EXPECT_FALSE(rs.Eof()) << sql.toStdString();
        return rs.Eof() ? Variant() : rs.valor(campo);
    }

    // Rows written past the references, as an older database could hold them.
    void semReferencias(const std::function<void()>& escrever)
    {
        const bool sqlite = sistema.ConnectionDb().motor() == db::Motor::SQLite;
        executar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF")
                        : QStringLiteral("SET session_replication_role = replica"));
        escrever();
        executar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON")
                        : QStringLiteral("SET session_replication_role = DEFAULT"));
    }

    Catalogo catalogo;
    VOEmpresaUsuaria empresa;

private:
    std::function<void(Catalogo&)> m_tabelasDoTeste;
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// The same database with a data-access object of class D reading through the
// system record; dados() adds the rows every test of the fixture starts with.
template <class D>
class BancoComDAL : public BancoComCatalogo {
protected:
    using BancoComCatalogo::BancoComCatalogo;

    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        dal.setObVOSistema(&sistema);
        dados();
    }
    virtual void dados() {}

    D dal;
};

