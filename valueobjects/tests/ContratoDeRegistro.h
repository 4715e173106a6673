#pragma once

// The contract every record of the fuel and pump side keeps, walked over its
// property table: the properties and their kinds in the record's interface
// order, the values of a new record, every property holding what it is
// given, and Default() bringing back the new record's values except where the
// record keeps a field. Each test file lists its records as Fichas and
// checks their own rules beside these.

#include "Evento.h"
#include "ObjetoValor.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace contrato {

using Criar = std::function<std::unique_ptr<ObjetoValor>()>;

template <class C> Criar criar()
{
    return [] { return std::make_unique<C>(); };
}

struct Coluna {
    const char* nome;
    VarType tipo;
};

struct Ficha {
    const char* nome;
    Criar criar;
    std::vector<Coluna> colunas;  // as the record's interface lists them
    std::map<QString, Variant> padroes = {};  // the values that are not zero on a new record
    QSet<QString> mantidos = {};              // Default() leaves them as they were
    // A value to load instead of the generic one, for a let that converts
    // what would not come back unchanged (trimmed, cut to the day, narrow).
    std::map<QString, Variant> carga = {};
    // Computed: neither loaded nor compared; their own tests cover them.
    QSet<QString> calculados = {};
};

inline void PrintTo(const Ficha& f, std::ostream* os) { *os << f.nome; }

inline QString nomeDe(const DescritorPropriedade& p) { return QString::fromLatin1(p.nome); }

inline Variant zeroDe(VarType tipo)
{
    switch (tipo) {
    case VarType::Boolean: return false;
    case VarType::Byte: return uint8_t(0);
    case VarType::Integer: return int16_t(0);
    case VarType::Long: return int32_t(0);
    case VarType::Single: return 0.0f;
    case VarType::Double: return 0.0;
    case VarType::Currency: return Currency();
    case VarType::Date: return Data::zero();
    case VarType::String: return QString();
    default: ADD_FAILURE() << "tipo sem zero: " << int(tipo); return {};
    }
}

// A value no property has by new, different for each position so that a
// property answering with another's field shows, at the edges of its type
// where that matters (full byte and 16-bit ranges, time of day, surrounding
// blanks, four decimals).
inline Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i % 50);
    case VarType::Integer: return int16_t(-32768 + i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Single: return 1000.25f + float(i);
    case VarType::Double: return 123456.789 + i;
    case VarType::Currency: return Currency::deUnidades(-123'456'789 - i);
    case VarType::Date: return QDateTime(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral("  texto %1  ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

inline void verificarColunas(const Ficha& f)
{
    const auto r = f.criar();
    const TabelaPropriedades& t = r->tabela();
    EXPECT_STREQ(t.classe(), f.nome);
    ASSERT_EQ(t.itens().size(), f.colunas.size());
    for (size_t i = 0; i < f.colunas.size(); ++i) {
        const DescritorPropriedade& p = t.itens()[i];
        EXPECT_STREQ(p.nome, f.colunas[i].nome) << "posição " << i + 1;
        EXPECT_EQ(p.tipo, f.colunas[i].tipo) << p.nome;
        EXPECT_EQ(t.achar(nomeDe(p).toUpper()), &p) << p.nome;
    }
}

inline Variant padraoDe(const Ficha& f, const DescritorPropriedade& p)
{
    const auto it = f.padroes.find(nomeDe(p));
    return it == f.padroes.end() ? zeroDe(p.tipo) : it->second;
}

inline void verificarNovo(const Ficha& f)
{
    const auto r = f.criar();
    for (const DescritorPropriedade& p : r->tabela().itens()) {
        const Variant lido = r->obter(nomeDe(p));
        EXPECT_EQ(lido.tipo(), p.tipo) << p.nome;
        EXPECT_EQ(lido, padraoDe(f, p)) << p.nome;
    }
}

// Loads every property by name, reads them all back, then resets.
inline void verificarCargaEDefault(const Ficha& f)
{
    const auto novo = f.criar();
    const auto r = f.criar();
    const auto& itens = r->tabela().itens();
    std::vector<Variant> gravados(itens.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        const QString nome = nomeDe(itens[i]);
        if (f.calculados.contains(nome))
            continue;
        const auto dado = f.carga.find(nome);
        gravados[i] = dado != f.carga.end() ? dado->second
                                            : valorNaoPadrao(itens[i].tipo, novo->obter(nome), int(i));
        ASSERT_NE(gravados[i], novo->obter(nome)) << itens[i].nome;
        r->definir(nome, gravados[i]);
    }
    for (size_t i = 0; i < itens.size(); ++i) {
        if (!f.calculados.contains(nomeDe(itens[i]))) {
            EXPECT_EQ(r->obter(nomeDe(itens[i])), gravados[i]) << itens[i].nome;
        }
    }

    r->Default();
    for (size_t i = 0; i < itens.size(); ++i) {
        const QString nome = nomeDe(itens[i]);
        if (f.calculados.contains(nome))
            continue;
        EXPECT_EQ(r->obter(nome), f.mantidos.contains(nome) ? gravados[i] : novo->obter(nome)) << itens[i].nome;
    }
}

// A change event of a plain record: what its listener sees of the property
// at each firing, and that the record's other events stay quiet.
struct CasoEvento {
    const char* nome;
    Criar criar;
    const char* propriedade;
    std::function<Evento<>&(ObjetoValor&)> evento;
    bool disparaSemMudanca;
    int disparosNoDefault = 0;
    std::vector<std::function<Evento<>&(ObjetoValor&)>> outros = {};
};

inline void PrintTo(const CasoEvento& c, std::ostream* os) { *os << c.nome; }

template <class C, Evento<> C::*E> std::function<Evento<>&(ObjetoValor&)> evento()
{
    return [](ObjetoValor& o) -> Evento<>& { return static_cast<C&>(o).*E; };
}

inline void verificarEvento(const CasoEvento& c)
{
    const auto r = c.criar();
    const QString prop = QString::fromLatin1(c.propriedade);
    std::vector<int32_t> vistos;
    c.evento(*r).conectar([&] { vistos.push_back(r->obter(prop).paraLong()); });
    int outros = 0;
    for (const auto& e : c.outros)
        e(*r).conectar([&] { ++outros; });

    std::vector<int32_t> esperado;
    const auto mesmoValor = [&](int32_t v) {
        r->definir(prop, v);
        if (c.disparaSemMudanca)
            esperado.push_back(v);
        EXPECT_EQ(vistos, esperado) << "de novo " << v;
    };
    mesmoValor(0);
    r->definir(prop, int32_t(12));
    esperado.push_back(12);
    EXPECT_EQ(vistos, esperado);
    mesmoValor(12);

    r->Default();
    EXPECT_EQ(r->obter(prop).paraLong(), 0);
    esperado.insert(esperado.end(), c.disparosNoDefault, 0);
    EXPECT_EQ(vistos, esperado) << "Default";
    EXPECT_EQ(outros, 0);
}

}  // namespace contrato
