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

// A get-only property written by name fails with 451, as a late-bound let did.
[[noreturn]] void semEscrita(ObjetoValor&, const Variant&);

}  // namespace vo

// A record's properties are one list macro over six row kinds, one row a
// line, in the order of the record's interface:
//   #define VOX_PROPRIEDADES(P, A, K, R, C, L)  (lines continued with a backslash)
//       P(int32_t, Cd_X, vo::zero)
//       R(Currency, Vl_Total)
// VO_PROPRIEDADES(LISTA) in the class body declares them; VO_TABELA(Classe,
// LISTA) in its source file builds the property table in the list's order.
// A run of rows that several records share is a fragment macro over the same
// six parameters (BlocoPessoa.h, BlocoDocumentoFiscal.h), written into each
// list where the run stands.
//
//   row               declares                               Default()        write by name
//   P(type, Name, d)  public field Name                      Name = d         sets the field
//   A(type, Name, d)  private m_Name and getter Name(); the  m_Name = d,      setName(value)
//                     class defines setName(type)            no event
//   K(type, Name)     public field Name                      left alone       sets the field
//   R(type, Name)     getter Name() the class defines,       left alone       fails with 451
//                     computed on every read; no field
//   C(type, Name)     getter Name() and setName(type) the    left alone       setName(value)
//                     class defines; no field (computed or
//                     kept in another record)
//   L(type, Name, d)  as A                                   setName(d), so   setName(value)
//                                                            its event fires
// Default() resets in the list's order.
// Zero defaults are written vo::zero (the zero date for dates).
#define VO_DECL_P(T, N, D) T N = vo::zero;
#define VO_DECL_A(T, N, D) \
private: \
    T m_##N = vo::zero; \
public: \
    T N() const { return m_##N; } \
    void set##N(T valor);
#define VO_DECL_K(T, N) T N = vo::zero;
#define VO_DECL_R(T, N) T N() const;
#define VO_DECL_C(T, N) \
    T N() const; \
    void set##N(T valor);
#define VO_DECL_L(T, N, D) VO_DECL_A(T, N, D)

#define VO_PROPRIEDADES(LISTA) \
public: \
    LISTA(VO_DECL_P, VO_DECL_A, VO_DECL_K, VO_DECL_R, VO_DECL_C, VO_DECL_L) \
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
#define VO_LINHA_R(T, N) {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::semEscrita, nullptr},
#define VO_LINHA_C(T, N) \
    {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::definirAcessor<Classe, T, &Classe::set##N>, \
     nullptr},
#define VO_LINHA_L(T, N, D) \
    {#N, varTypeDe<T>(), &vo::obterAcessor<Classe, T, &Classe::N>, &vo::definirAcessor<Classe, T, &Classe::set##N>, \
     [](ObjetoValor& o) { static_cast<Classe&>(o).set##N([]() -> T { return D; }()); }},

#define VO_TABELA(CLASSE, LISTA) \
    const TabelaPropriedades& CLASSE::Tabela() \
    { \
        using Classe = CLASSE; \
        static const TabelaPropriedades tabela( \
            #CLASSE, {LISTA(VO_LINHA_P, VO_LINHA_A, VO_LINHA_K, VO_LINHA_R, VO_LINHA_C, VO_LINHA_L)}); \
        return tabela; \
    }
