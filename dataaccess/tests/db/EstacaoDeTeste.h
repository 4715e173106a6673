#pragma once

#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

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
    ~EstacaoDeTeste() { sistema.FecharConexao(QStringLiteral("Estacao")); }
    EstacaoDeTeste(const EstacaoDeTeste&) = delete;
    EstacaoDeTeste& operator=(const EstacaoDeTeste&) = delete;

    VOEmpresaUsuaria empresa;
    VOSistema sistema;
};
