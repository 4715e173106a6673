#pragma once

#include "DALBase.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "ObjetoValor.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QPair>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The family members a table of cases calls by name, and whether a call
// left its record as a new one.
namespace teste {

enum class Membro { Consultar, ConsultarRestaurando, Alterar, AlterarSalvando, Excluir, Existe };

inline const char* nomeDe(Membro m)
{
    switch (m) {
    case Membro::Consultar: case Membro::ConsultarRestaurando: return "Consultar";
    case Membro::Alterar: case Membro::AlterarSalvando: return "Alterar";
    case Membro::Excluir: return "Excluir";
    case Membro::Existe: return "Existe";
    }
    return "";
}

// Calls the member; Existe's answer as 1 or 0.
inline int chamar(DALBase& dal, Membro membro)
{
    switch (membro) {
    case Membro::Consultar: dal.Consultar(false); break;
    case Membro::ConsultarRestaurando: dal.Consultar(true); break;
    case Membro::Alterar: dal.Alterar(false); break;
    case Membro::AlterarSalvando: dal.Alterar(true); break;
    case Membro::Excluir: dal.Excluir(); break;
    case Membro::Existe: return dal.Existe() ? 1 : 0;
    }
    return 0;
}

// A computed property that cannot be worked out on a new record (an item's
// final cost of no quantity) counts as equal when it fails on both.
inline Variant valorDe(const ObjetoValor& vo, const char* nome)
{
    try {
        return vo.obter(QString::fromLatin1(nome));
    } catch (const Erro& e) {
        return QStringLiteral("erro %1").arg(e.numero());
    }
}

// Whether every property of `vo` holds what the new record `novo` holds.
inline bool reiniciado(const ObjetoValor& vo, const ObjetoValor& novo)
{
    for (const DescritorPropriedade& p : vo.tabela().itens())
        if (p.obter && !(valorDe(vo, p.nome) == valorDe(novo, p.nome)))
            return false;
    return true;
}

template <class D> std::unique_ptr<DALBase> criar() { return std::make_unique<D>(); }

// A member called on a record holding `registro`: the refusal it ends with
// and whether it reset the record. A key refusal comes before any
// statement, so those cases run with the connection closed.
struct CasoDeChave {
    const char* nome;
    std::unique_ptr<DALBase> (*dal)();
    const char* classe;
    const char* tabela;
    QList<QPair<const char*, Variant>> registro;
    Membro membro;
    int32_t erro;
    bool reinicia;
};

inline void PrintTo(const CasoDeChave& caso, std::ostream* os)
{
    *os << caso.nome;
}

// The case run on the station's connection "Teste": the error's number, its
// source naming class and member twice, the missing row's text, the reset.
inline void conferirCasoDeChave(VOSistema& sistema, const CasoDeChave& caso)
{
    std::unique_ptr<DALBase> dal = caso.dal();
    dal->setObVOSistema(&sistema);
    for (const auto& [nome, valor] : caso.registro)
        dal->ObVO().definir(QString::fromLatin1(nome), valor);
    const bool semChave = caso.erro == ErroNumero::ChaveNaoInformada;
    if (semChave)
        sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = erroDe([&] { chamar(*dal, caso.membro); });
    if (semChave)
        sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(e.numero(), caso.erro) << e.descricao().toStdString() << e.fonte().toStdString();
    const QString em = QStringLiteral(" -> %1.%2").arg(QLatin1String(caso.classe), QLatin1String(nomeDe(caso.membro)));
    EXPECT_EQ(e.fonte(), em + QStringLiteral(", ") + em);
    if (caso.erro == ErroNumero::RegistroNaoEncontrado) {
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(caso.tabela)));
    }
    EXPECT_EQ(reiniciado(dal->ObVO(), caso.dal()->ObVO()), caso.reinicia);
}

// Each class and the generated-key fields it names (none: it has none).
using CamposGeradosDe = std::pair<std::unique_ptr<DALBase> (*)(), QStringList>;

inline void conferirCamposGerados(std::initializer_list<CamposGeradosDe> classes)
{
    for (const auto& [criarDAL, campos] : classes) {
        const std::unique_ptr<DALBase> dal = criarDAL();
        EXPECT_EQ(dal->temCampoSequencial(), !campos.isEmpty());
        EXPECT_EQ(dal->nomeCamposSequencial(), campos);
    }
}

}  // namespace teste
