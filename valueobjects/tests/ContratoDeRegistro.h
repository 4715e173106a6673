#pragma once

// The contract every record keeps with its property table, walked over the
// table against one description of the record: the properties and their
// kinds in the interface's order, the values of a new record, each property
// holding what it is given and nothing else changing, a load by name read
// back, Default() bringing back a new record's values except the kept fields
// and announcing only what the record says, each change event firing when the
// record says, computed properties refusing or ignoring a write, and two
// properties that hold one value. Each family's test file describes its
// records and runs the checks with CONTRATO_INSTANCIAR; the family's own
// rules stay beside them.

#include "Evento.h"
#include "ObjetoValor.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace contrato {

// The kinds as the property table reports them.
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
    QString nome;
    VarType tipo;
};
using Colunas = std::vector<Coluna>;

// The properties prefix+index for the indices in the order given, the index
// written with at least `digitos` digits ("Al_T" and 5 with 2 give Al_T05).
Colunas numeradas(const char* prefixo, VarType tipo, const std::vector<int>& indices, int digitos = 1);
// de, de±1, ..., ate.
std::vector<int> indices(int de, int ate);
Colunas operator+(Colunas a, const Colunas& b);
QSet<QString> nomes(const Colunas& colunas);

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

// What a computed property does with a write by name.
enum class Calculo {
    SemEscrita,     // refuses it with 451 and keeps its value
    IgnoraEscrita,  // takes it and goes on reading as computed
    Proprio,        // reading it depends on fields the walk fills with
                    // values it cannot take: left to the family's own tests
};
inline constexpr Calculo SemEscrita = Calculo::SemEscrita;
inline constexpr Calculo IgnoraEscrita = Calculo::IgnoraEscrita;
inline constexpr Calculo Proprio = Calculo::Proprio;

struct EventoEsperado {
    const char* propriedade;
    AcharEvento evento;
    bool sempre;                // also when the value assigned is the one held
    int disparosNoDefault = 0;  // Default() resets the property through its setter
};

struct Registro {
    const char* nome;  // the class, as its property table names it
    Criar criar;
    Colunas colunas;                          // in the order of the interface
    std::map<QString, Variant> padroes = {};  // the values that are not zero on a new record
    QSet<QString> mantidos = {};              // Default() leaves them as they were
    std::map<QString, Calculo> calculados = {};
    // Two properties holding one value; writing the second announces nothing.
    std::vector<std::pair<QString, QString>> mesmoValor = {};
    std::vector<EventoEsperado> eventos = {};  // every event without arguments
    // A value to load where the generic one does not fit the property's let.
    std::map<QString, Variant> cargas = {};
    QSet<QString> apenasData = {};  // their let keeps the calendar day only
    // Writing the first also writes the second, as the family's tests check.
    std::vector<std::pair<QString, QString>> escreveTambem = {};
};

inline void PrintTo(const Registro& r, std::ostream* os) { *os << r.nome; }

// One event, shared pair or computed property of a record.
struct Caso {
    Registro registro;
    size_t indice;
    std::string nome;
};

inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::vector<Caso> eventosDe(const std::vector<Registro>& registros);
std::vector<Caso> mesmoValorDe(const std::vector<Registro>& registros);
std::vector<Caso> calculadosDe(const std::vector<Registro>& registros);

QString nomeDe(const DescritorPropriedade& p);
Variant zeroDe(VarType tipo);
// A value no property has on a new record, different for each position so
// that a property answering with another's field shows, at the edges of its
// kind where that matters.
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i);

class Contrato : public testing::TestWithParam<Registro> {};
class ContratoEvento : public testing::TestWithParam<Caso> {};
class ContratoMesmoValor : public testing::TestWithParam<Caso> {};
class ContratoCalculado : public testing::TestWithParam<Caso> {};

template <class P> std::string nomeDoTeste(const testing::TestParamInfo<P>& info)
{
    return info.param.nome;
}

}  // namespace contrato

// Runs the contract's checks on a group of records (a std::vector<Registro>).
#define CONTRATO_INSTANCIAR(GRUPO, REGISTROS) \
    INSTANTIATE_TEST_SUITE_P(GRUPO, Contrato, testing::ValuesIn(REGISTROS), \
                             contrato::nomeDoTeste<contrato::Registro>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, ContratoEvento, testing::ValuesIn(contrato::eventosDe(REGISTROS)), \
                             contrato::nomeDoTeste<contrato::Caso>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, ContratoMesmoValor, testing::ValuesIn(contrato::mesmoValorDe(REGISTROS)), \
                             contrato::nomeDoTeste<contrato::Caso>); \
    INSTANTIATE_TEST_SUITE_P(GRUPO, ContratoCalculado, testing::ValuesIn(contrato::calculadosDe(REGISTROS)), \
                             contrato::nomeDoTeste<contrato::Caso>)
