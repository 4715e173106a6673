#pragma once

#include "DALBase.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Variant.h"

// The members a key case calls, and whether a call left the record as a new
// one: shared by the tables' key-case tests.
namespace teste {

enum class Membro { Consultar, ConsultarRestaurando, Alterar, AlterarSalvando, Excluir };

inline const char* nomeDe(Membro m)
{
    switch (m) {
    case Membro::Consultar: case Membro::ConsultarRestaurando: return "Consultar";
    case Membro::Alterar: case Membro::AlterarSalvando: return "Alterar";
    case Membro::Excluir: return "Excluir";
    }
    return "";
}

inline void chamar(DALBase& dal, Membro membro)
{
    switch (membro) {
    case Membro::Consultar: dal.Consultar(false); break;
    case Membro::ConsultarRestaurando: dal.Consultar(true); break;
    case Membro::Alterar: dal.Alterar(false); break;
    case Membro::AlterarSalvando: dal.Alterar(true); break;
    case Membro::Excluir: dal.Excluir(); break;
    }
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

inline bool reiniciado(const ObjetoValor& vo, const ObjetoValor& novo)
{
    for (const DescritorPropriedade& p : vo.tabela().itens())
        if (p.obter && !(valorDe(vo, p.nome) == valorDe(novo, p.nome)))
            return false;
    return true;
}

}  // namespace teste
