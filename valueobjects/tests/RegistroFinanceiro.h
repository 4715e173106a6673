#pragma once

// Table-driven checks shared by the finance and document records: each
// record is described once, column by column as its table gives it (name,
// kind, value after default() or whether default() leaves it alone or it is
// computed), with its events; the generic tests of RegistroFinanceiroTest.cpp
// walk the record's property table against that description. Each family's
// test file instantiates them with its records.

#include "Evento.h"
#include "ObjetoValor.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace financeiro {

// The kinds of the records' tables, as the property table reports them.
inline constexpr VarType Texto = VarType::String;
inline constexpr VarType Long = VarType::Long;
inline constexpr VarType Int = VarType::Integer;
inline constexpr VarType Byte = VarType::Byte;
inline constexpr VarType Bool = VarType::Boolean;
inline constexpr VarType Money = VarType::Currency;
inline constexpr VarType Double = VarType::Double;
inline constexpr VarType Single = VarType::Single;
inline constexpr VarType Date = VarType::Date;
inline constexpr VarType Enum = VarType::Long;

// default() leaves the column alone: a new record reads the zero of its kind.
inline constexpr struct Mantido {} mantido;
// Computed or checked on write: the family's own tests cover it.
inline constexpr struct Calculado {} calculado;

struct Coluna {
    Coluna(const char* n, VarType t, Variant padrao = {}) : nome(n), tipo(t), aposDefault(std::move(padrao)) {}
    Coluna(const char* n, VarType t, Mantido) : nome(n), tipo(t), mantida(true) {}
    Coluna(const char* n, VarType t, Calculado) : nome(n), tipo(t), calculada(true) {}

    const char* nome;
    VarType tipo;
    Variant aposDefault;  // Empty: the zero of the kind
    bool mantida = false;
    bool calculada = false;
};

using Criar = std::function<std::unique_ptr<ObjetoValor>()>;
using AcharEvento = std::function<Evento<>&(ObjetoValor&)>;

template <class C> Criar criar()
{
    return [] { return std::make_unique<C>(); };
}

template <class C, Evento<> C::*E> AcharEvento evento()
{
    return [](ObjetoValor& o) -> Evento<>& { return static_cast<C&>(o).*E; };
}

struct EventoEsperado {
    const char* propriedade;
    AcharEvento evento;
    bool sempre;  // also when the value assigned is the one held
};

struct Registro {
    const char* nome;
    Criar criar;
    std::vector<Coluna> colunas;
    std::vector<EventoEsperado> eventos = {};  // in the order of the event interface
    std::map<QString, Variant> cargas = {};    // value to load where the generic one does not fit
};

inline void PrintTo(const Registro& r, std::ostream* os) { *os << r.nome; }

class Financeiro : public testing::TestWithParam<Registro> {};

#define INSTANCIAR_REGISTROS(NOME, REGISTROS) \
    INSTANTIATE_TEST_SUITE_P(NOME, Financeiro, testing::ValuesIn(REGISTROS), \
                             [](const auto& info) { return std::string(info.param.nome); })

// The error number a call raises; 0 when it raises none.
int numeroDoErro(const std::function<void()>& f);

}  // namespace financeiro
