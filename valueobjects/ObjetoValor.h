#pragma once

#include "Data.h"
#include "Variant.h"

#include <QHash>
#include <initializer_list>
#include <vector>

class ObjetoValor;

// One property of a value object as the by-name access, default() and the
// data-access row copier see it.
struct DescritorPropriedade {
    const char* nome;
    VarType tipo;
    Variant (*obter)(const ObjetoValor&);
    void (*definir)(ObjetoValor&, const Variant&);
    void (*restaurar)(ObjetoValor&);  // null: default() leaves the property alone
};

class TabelaPropriedades {
public:
    TabelaPropriedades(const char* classe, std::initializer_list<DescritorPropriedade> itens);

    const char* classe() const { return m_classe; }
    const std::vector<DescritorPropriedade>& itens() const { return m_itens; }
    // Names are matched case-insensitively, as late binding did.
    const DescritorPropriedade* achar(QStringView nome) const;

private:
    const char* m_classe;
    std::vector<DescritorPropriedade> m_itens;
    QHash<QString, int> m_indice;
};

// Base of every record class: properties by name, in the order of the
// record's interface, and default().
class ObjetoValor : public Objeto {
public:
    virtual const TabelaPropriedades& tabela() const = 0;

    // Resets the properties that have a default, writing the fields directly
    // (no event). Error 3704 is passed over; any other failure is raised again
    // with " -> <Classe>.Default, " appended.
    void Default();

    bool temPropriedade(QStringView nome) const { return tabela().achar(nome) != nullptr; }
    // Unknown names raise 438, as a late-bound call did.
    Variant obter(QStringView nome) const;
    void definir(QStringView nome, const Variant& valor);

protected:
    ObjetoValor() = default;
    ObjetoValor(const ObjetoValor&) = default;
    ObjetoValor& operator=(const ObjetoValor&) = default;
};

namespace vo {

// Stands for the zero value of any property type (the zero date for dates).
struct Zero {
    template <class T> operator T() const
    {
        if constexpr (std::is_same_v<T, QDateTime>) return Data::zero();
        else return T{};
    }
};
inline constexpr Zero zero{};

template <class C, class T, T C::*Campo>
Variant obterCampo(const ObjetoValor& o)
{
    return Variant(static_cast<const C&>(o).*Campo);
}

template <class C, class T, T C::*Campo>
void definirCampo(ObjetoValor& o, const Variant& v)
{
    static_cast<C&>(o).*Campo = v.template para<T>();
}

template <class C, class T, T (C::*Obter)() const>
Variant obterAcessor(const ObjetoValor& o)
{
    return Variant((static_cast<const C&>(o).*Obter)());
}

template <class C, class T, void (C::*Definir)(T)>
void definirAcessor(ObjetoValor& o, const Variant& v)
{
    (static_cast<C&>(o).*Definir)(v.template para<T>());
}

}  // namespace vo

// A record's properties are one list macro with three kinds of rows:
//   P(type, Name, default)  plain data field, reset by Default()
//   A(type, Name, default)  field with behaviour: private m_Name, getter
//                           Name(), and a setter setName(type) the class defines
//   K(type, Name)           plain data field that Default() leaves alone
// Zero defaults are written vo::zero (the zero date for dates).
// VO_PROPRIEDADES(LISTA) in the class body declares them; VO_TABELA(Classe,
// LISTA) in its source file builds the property table in the list's order.
#define VO_DECL_P(T, N, D) T N = vo::zero;
#define VO_DECL_A(T, N, D) \
private: \
    T m_##N = vo::zero; \
public: \
    T N() const { return m_##N; } \
    void set##N(T valor);
#define VO_DECL_K(T, N) T N = vo::zero;

#define VO_PROPRIEDADES(LISTA) \
public: \
    LISTA(VO_DECL_P, VO_DECL_A, VO_DECL_K) \
    static const TabelaPropriedades& Tabela(); \
    const TabelaPropriedades& tabela() const override { return Tabela(); }

#define VO_LINHA_P(T, N, D) \
    {#N, varTypeDe<T>(), &vo::obterCampo<Classe, T, &Classe::N>, &vo::definirCampo<Classe, T, &Classe::N>, \
     [](ObjetoValor& o) { static_cast<Classe&>(o).N = []() -> T { return D; }(); }},
#define VO_LINHA_A(T, N, D) \
    {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::definirAcessor<Classe, T, &Classe::set##N>, \
     [](ObjetoValor& o) { static_cast<Classe&>(o).m_##N = []() -> T { return D; }(); }},
#define VO_LINHA_K(T, N) \
    {#N, varTypeDe<T>(), &vo::obterCampo<Classe, T, &Classe::N>, &vo::definirCampo<Classe, T, &Classe::N>, nullptr},

#define VO_TABELA(CLASSE, LISTA) \
    const TabelaPropriedades& CLASSE::Tabela() \
    { \
        using Classe = CLASSE; \
        static const TabelaPropriedades tabela(#CLASSE, {LISTA(VO_LINHA_P, VO_LINHA_A, VO_LINHA_K)}); \
        return tabela; \
    }

// A fourth row kind for records with computed properties:
//   R(type, Name)  read-only, computed on every read by the getter Name() the
//                  class defines; no field, nothing for Default() to reset,
//                  and a write by name fails with 451
// Such a list takes (P, A, K, R) and is handed to the macros above through
// VO_R, which picks the R form that matches the P form given:
//   #define VOX_CAMPOS(P, A, K, R) ... R(Currency, Vl_Total)
//   #define VOX_PROPRIEDADES(P, A, K) VOX_CAMPOS(P, A, K, VO_R(P))
namespace vo {
[[noreturn]] void semEscrita(ObjetoValor&, const Variant&);
}  // namespace vo

#define VO_DECL_R(T, N) T N() const;
#define VO_LINHA_R(T, N) {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::semEscrita, nullptr},
#define VO_R(P) VO_R_##P
#define VO_R_VO_DECL_P VO_DECL_R
#define VO_R_VO_LINHA_P VO_LINHA_R

// A fifth row kind, picked from the P form the same way through VO_C:
//   C(type, Name)  computed, or kept in another record: no field; the class
//                  defines the getter Name() and the setter setName(type), and
//                  Default() leaves it alone
#define VO_DECL_C(T, N) \
    T N() const; \
    void set##N(T valor);
#define VO_LINHA_C(T, N) \
    {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::definirAcessor<Classe, T, &Classe::set##N>, \
     nullptr},
#define VO_C(P) VO_C_##P
#define VO_C_VO_DECL_P VO_DECL_C
#define VO_C_VO_LINHA_P VO_LINHA_C

// A row kind for a field whose reset must go through its setter, picked from
// the P form the same way through VO_L:
//   L(type, Name, default)  as A, but Default() assigns the default through
//                           setName, so the setter's event fires; its place
//                           in the list is its place in the reset
#define VO_DECL_L(T, N, D) VO_DECL_A(T, N, D)
#define VO_LINHA_L(T, N, D) \
    {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::definirAcessor<Classe, T, &Classe::set##N>, \
     [](ObjetoValor& o) { static_cast<Classe&>(o).set##N([]() -> T { return D; }()); }},
#define VO_L(P) VO_L_##P
#define VO_L_VO_DECL_P VO_DECL_L
#define VO_L_VO_LINHA_P VO_LINHA_L
