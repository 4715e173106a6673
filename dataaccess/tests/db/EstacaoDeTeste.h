#pragma once

#include "BancoDeTeste.h"
#include "PassoMorto.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QMap>
#include <QString>

// Another computer of the station: a system record of its own on the same
// database, with user company 1, its shared connection open under "Estacao"
// while it lives. Built on the thread (or process) that uses it.
struct EstacaoDeTeste {
    EstacaoDeTeste(int32_t cdBD, const QString& provider, const QString& servidor, const QString& banco,
                   const QString& usuario, const QString& senha)
    {
        sistema.Cd_BD = static_cast<CdBancoDadosEnum>(cdBD);
        sistema.Provider = provider;
        sistema.ServidorBd = servidor;
        sistema.Nm_BancoDeDados = banco;
        sistema.Nm_UsuarioBD = usuario;
        sistema.Ds_SenhaDB = senha;
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        sistema.AbrirConexao(QStringLiteral("Estacao"));
    }
    explicit EstacaoDeTeste(const teste::BancoDeTeste& banco)
        : EstacaoDeTeste(banco.cdBD(), banco.provider(), banco.servidor(), banco.nomeBanco(), banco.usuario(),
                         banco.senha())
    {
    }

    // The database's settings for a child process, and the station the
    // child builds from them.
    static QMap<QString, QString> ambiente(const teste::BancoDeTeste& banco)
    {
        return {{QStringLiteral("VEXO_ESTACAO_BD"), QString::number(banco.cdBD())},
                {QStringLiteral("VEXO_ESTACAO_PROVIDER"), banco.provider()},
                {QStringLiteral("VEXO_ESTACAO_SERVIDOR"), banco.servidor()},
                {QStringLiteral("VEXO_ESTACAO_BANCO"), banco.nomeBanco()},
                {QStringLiteral("VEXO_ESTACAO_USUARIO"), banco.usuario()},
                {QStringLiteral("VEXO_ESTACAO_SENHA"), banco.senha()}};
    }
    static EstacaoDeTeste* doAmbiente()
    {
        using teste::PassoMorto;
        return new EstacaoDeTeste(PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_BD")).toInt(),
                                  PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_PROVIDER")),
                                  PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_SERVIDOR")),
                                  PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_BANCO")),
                                  PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_USUARIO")),
                                  PassoMorto::valor(QStringLiteral("VEXO_ESTACAO_SENHA")));
    }

    ~EstacaoDeTeste() { sistema.FecharConexao(QStringLiteral("Estacao")); }
    EstacaoDeTeste(const EstacaoDeTeste&) = delete;
    EstacaoDeTeste& operator=(const EstacaoDeTeste&) = delete;

    VOEmpresaUsuaria empresa;
    VOSistema sistema;
};
