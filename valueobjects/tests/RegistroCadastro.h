#pragma once

// Table-driven checks shared by the registry records: each record family is
// described once (its columns as the register lists them, its non-zero
// defaults, what default() keeps, its computed and shared properties, its
// events) and the generic tests of RegistroCadastroTest.cpp walk its
// property table against that description.

#include "Erro.h"
#include "Evento.h"
#include "ObjetoValor.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cadastro {

// The kinds of the register's tables, as the property table reports them.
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

struct Coluna {
    const char* nome;
    VarType tipo;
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

struct Familia {
    const char* nome;
    Criar criar;
    std::vector<Coluna> colunas;
    std::map<QString, Variant> padroes = {};  // non-zero values of a new record
    QSet<QString> mantidos = {};              // left alone by default()
    QStringList calculados = {};              // read-only, computed
    // Two properties holding one value; writing the second announces nothing.
    std::vector<std::pair<QString, QString>> mesmoValor = {};
    std::vector<EventoEsperado> eventos = {};  // in the order of the event interface
    std::map<QString, Variant> cargas = {};    // value to load where the generic one does not fit
};

inline void PrintTo(const Familia& f, std::ostream* os) { *os << f.nome; }

// One event, shared pair or computed property of a family.
struct Caso {
    const Familia* familia;
    size_t indice;
    std::string nome;
};

inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

template <class Familias, class Nomes>
std::vector<Caso> casosDe(const Familias& familias, Nomes nomes)
{
    std::vector<Caso> casos;
    for (const Familia& f : familias) {
        const std::vector<QString> n = nomes(f);
        for (size_t i = 0; i < n.size(); ++i)
            casos.push_back({&f, i, std::string(f.nome) + "_" + n[i].toStdString()});
    }
    return casos;
}

template <class Familias> std::vector<Caso> eventosDe(const Familias& familias)
{
    return casosDe(familias, [](const Familia& f) {
        std::vector<QString> n;
        for (const EventoEsperado& e : f.eventos)
            n.push_back(QString::fromLatin1(e.propriedade));
        return n;
    });
}

template <class Familias> std::vector<Caso> mesmoValorDe(const Familias& familias)
{
    return casosDe(familias, [](const Familia& f) {
        std::vector<QString> n;
        for (const auto& par : f.mesmoValor)
            n.push_back(par.second);
        return n;
    });
}

template <class Familias> std::vector<Caso> calculadosDe(const Familias& familias)
{
    return casosDe(familias, [](const Familia& f) { return std::vector<QString>(f.calculados.begin(), f.calculados.end()); });
}

// The number of the error f raises, 0 when it raises none.
inline int numeroDoErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.numero();
    }
    return 0;
}

class Cadastro : public testing::TestWithParam<Familia> {};
class CadastroEvento : public testing::TestWithParam<Caso> {};
class CadastroMesmoValor : public testing::TestWithParam<Caso> {};
class CadastroCalculado : public testing::TestWithParam<Caso> {};

template <class P> std::string nomeDoTeste(const testing::TestParamInfo<P>& info)
{
    return info.param.nome;
}

}  // namespace cadastro

// Runs the generic checks on a group's families.
#define CADASTRO_INSTANCIAR(GRUPO, FAMILIAS) \
    INSTANTIATE_TEST_SUITE_P(GRUPO, Cadastro, testing::ValuesIn(FAMILIAS), cadastro::nomeDoTeste<cadastro::Familia>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, CadastroEvento, testing::ValuesIn(cadastro::eventosDe(FAMILIAS)), \
                             cadastro::nomeDoTeste<cadastro::Caso>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, CadastroMesmoValor, testing::ValuesIn(cadastro::mesmoValorDe(FAMILIAS)), \
                             cadastro::nomeDoTeste<cadastro::Caso>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, CadastroCalculado, testing::ValuesIn(cadastro::calculadosDe(FAMILIAS)), \
                             cadastro::nomeDoTeste<cadastro::Caso>)
