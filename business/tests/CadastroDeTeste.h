#pragma once

#include "BO.h"
#include "DAL.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoValor.h"

#include <functional>
#include <gtest/gtest.h>

// A small register for the family's tests: a generated code and a name, in
// the table "CadastroTeste" the database tests declare.
#define VOCADASTROTESTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Cadastro, vo::zero) \
    P(QString, Nm_Cadastro, vo::zero)

class VOCadastroTeste : public ObjetoValor {
    VO_PROPRIEDADES(VOCADASTROTESTE_PROPRIEDADES)
public:
    VOCadastroTeste() { Default(); }
};
inline VO_TABELA(VOCadastroTeste, VOCADASTROTESTE_PROPRIEDADES)

// Counts its inserts, and can run another station's work just before the
// next one, between the key's assignment and the row's insert.
class DALCadastroTeste : public DAL<VOCadastroTeste> {
public:
    DALCadastroTeste() : DAL("DALCadastroTeste", "CadastroTeste", {{{"Cd_Cadastro"}}}, {"Cd_Cadastro"}) {}

    void Incluir() override
    {
        ++tentativas;
        codigosTentados << ObVO().Cd_Cadastro;
        if (auto antes = std::exchange(antesDaProximaInclusao, {}))
            antes();
        DAL::Incluir();
    }

    int tentativas = 0;
    QList<int32_t> codigosTentados;
    std::function<void()> antesDaProximaInclusao;
};

// The code is generated, so an insert does not ask for it; the name is not
// needed to find or delete a row.
class BOCadastroTeste : public BO<VOCadastroTeste, DALCadastroTeste> {
public:
    BOCadastroTeste() : BO("BOCadastroTeste") {}

    DALCadastroTeste& acesso() { return dal(); }

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum tipo) const override
    {
        falhas.se(tipo != Tp_EdicaoInclusao && ObVO().Cd_Cadastro == 0,
                  QStringLiteral(") É obrigatório informar o código do cadastro"));
        falhas.se(tipo != Tp_EdicaoConsulta && tipo != Tp_EdicaoExclusao && ObVO().Nm_Cadastro.isEmpty(),
                  QStringLiteral(") É obrigatório informar o nome do cadastro"));
    }
};

// The events of a business object in the order they came.
inline void gravarEventos(EventosDeRegistro& bo, QStringList& eventos)
{
    using E = EventosDeRegistro;
    QObject::connect(&bo, &E::RegistroAlterado, [&] { eventos << QStringLiteral("RegistroAlterado"); });
    QObject::connect(&bo, &E::RegistroIncluido, [&] { eventos << QStringLiteral("RegistroIncluido"); });
    QObject::connect(&bo, &E::RegistroExcluido, [&] { eventos << QStringLiteral("RegistroExcluido"); });
    QObject::connect(&bo, &E::RegistroSalvo, [&] { eventos << QStringLiteral("RegistroSalvo"); });
}

// Every property of two records equal, by the record's property table.
template <class VO> void esperarIguais(const VO& lido, const VO& esperado)
{
    for (const DescritorPropriedade& p : VO::Tabela().itens())
        EXPECT_TRUE(p.obter(lido) == p.obter(esperado))
            << p.nome << ": " << p.obter(lido).paraString().toStdString() << " / "
            << p.obter(esperado).paraString().toStdString();
}
