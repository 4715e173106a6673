#pragma once

#include "DALBase.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Variant.h"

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

}  // namespace teste
