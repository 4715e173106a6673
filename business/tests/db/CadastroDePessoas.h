#pragma once

#include "BancoDoNegocio.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "VOFornecedor.h"
#include "VOFuncionario.h"

// The address registers the person tests need and well-formed records of an
// employee and a supplier living there: state 35 "SP" with city 10 Santos,
// district 100 and street 1000; state 33 "RJ" with city 20 Niterói, district
// 200 and street 2000. The user company is 1.
class CadastroDePessoas : public BancoDoNegocio {
protected:
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        // The register starts with no people and no counter, so codes count
        // from 1 (a new database keeps its company's person under 1).
        for (const char* sql : {
                 "DELETE FROM Pessoa",
                 "DELETE FROM SequenciadorGeral",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Niterói', 33)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (100, 'Gonzaga', 10)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (200, 'Icaraí', 20)",
                 "INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro) VALUES (1, 'Rua')",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade, Cd_TipoLogradouro) "
                 "VALUES (1000, 'Rua A', 10, 1)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade, Cd_TipoLogradouro) "
                 "VALUES (2000, 'Rua B', 20, 1)"})
            executar(QString::fromUtf8(sql));
    }

    static void preencher(VOFuncionario& vo, const QString& nome)
    {
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Pessoa = nome;
        vo.Cd_CgcCpf = QStringLiteral("123.456.789-09");
        vo.Tp_Sexo = 2;
        vo.Nm_Filiacao = QStringLiteral("Maria e José");
        vo.Dt_FundNasc = Data::civil(QDate(1990, 5, 1), QTime(0, 0));
        vo.Tp_Nacionalidade = 1;
        vo.Cd_UFNaturalidade = QStringLiteral("35");
        vo.Cd_CidadeNaturalidade = 10;
        vo.Cd_TipoEstadoCivil = 1;
        vo.Cd_UF = 35;
        vo.Cd_Cidade = 10;
        vo.setCd_Bairro(100);
        vo.setCd_Logradouro(1000);
        vo.Cd_Ep = QStringLiteral("11060-000");
    }

    // A company of Santos, exempt from the state registration unless told.
    static void preencher(VOFornecedor& vo, const QString& nome)
    {
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Pessoa = nome;
        vo.No_TipoPessoa = 2;
        vo.Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
        vo.Cd_IEstRg = QStringLiteral("110042490114");
        vo.Cd_UF = 35;
        vo.Cd_Cidade = 10;
        vo.setCd_Bairro(100);
        vo.setCd_Logradouro(1000);
    }

    QString nomeDaPessoa(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigo)).paraString();
    }
    int32_t linhas(const QString& tabela)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(tabela)).paraLong();
    }
};
