#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// A record's property table checked against the list its interface gives:
// names, kinds and order, defaults on a new record and after Default(), each
// property keeping its own value, and the change events a full load by name
// raises. Each family's test file instantiates the suite with its records.

struct PropriedadeEsperada {
    QString nome;
    VarType tipo;
};
using ListaEsperada = std::vector<PropriedadeEsperada>;

// The properties prefix+index for the indices in the order given, the index
// written with at least `digitos` digits ("Al_T" and 5 with 2 give Al_T05).
ListaEsperada numeradas(const char* prefixo, VarType tipo, const std::vector<int>& indices, int digitos = 1);
// de, de±1, ..., ate.
std::vector<int> indices(int de, int ate);
ListaEsperada operator+(ListaEsperada a, const ListaEsperada& b);

using CriarRegistro = std::function<std::unique_ptr<ObjetoValor>()>;
using AcharEvento = std::function<Evento<>&(ObjetoValor&)>;

template <class C> CriarRegistro criarRegistro()
{
    return [] { return std::make_unique<C>(); };
}

template <class C, Evento<> C::*E> AcharEvento eventoDe()
{
    return [](ObjetoValor& o) -> Evento<>& { return static_cast<C&>(o).*E; };
}

struct RegistroEsperado {
    const char* nome;
    CriarRegistro criar;
    ListaEsperada propriedades;
    std::vector<std::pair<QString, Variant>> padroesNaoZero = {};
    QSet<QString> mantidosPeloDefault = {};
    // Computed from other fields: left to the record's own tests.
    QSet<QString> calculadas = {};
    // Their let keeps the calendar date only.
    QSet<QString> apenasData = {};
    // Each fires exactly once while every property is loaded once by name.
    std::vector<AcharEvento> eventos = {};
};

inline void PrintTo(const RegistroEsperado& r, std::ostream* os) { *os << r.nome; }

class PropriedadesDoRegistro : public testing::TestWithParam<RegistroEsperado> {};

#define INSTANCIAR_PROPRIEDADES_DO_REGISTRO(GRUPO, ...) \
    INSTANTIATE_TEST_SUITE_P(GRUPO, PropriedadesDoRegistro, testing::Values(__VA_ARGS__), \
                             [](const auto& info) { return std::string(info.param.nome); })
