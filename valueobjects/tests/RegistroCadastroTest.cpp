#include "RegistroCadastro.h"

#include <numeric>

namespace cadastro {
namespace {

QString nomeDe(const DescritorPropriedade& p) { return QString::fromLatin1(p.nome); }

Variant zeroDe(VarType tipo)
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

// Different for each position, so a property answering with another's field
// shows, and at the far end of its type where that matters.
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i % 50);
    case VarType::Integer: return int16_t(-32768 + i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Single: return float(1.5f + float(i));
    case VarType::Double: return 1e10 + i + 0.25;
    case VarType::Currency: return Currency::deUnidades(-922'337'203'685'477'000 + i);
    case VarType::Date: return QDateTime(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral("  texto %1  ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

// Counts every event of a record, in the order of its event interface.
struct Contador {
    std::vector<int> disparos;

    Contador(const Familia& f, ObjetoValor& r) : disparos(f.eventos.size(), 0)
    {
        for (size_t e = 0; e < f.eventos.size(); ++e)
            f.eventos[e].evento(r).conectar([this, e] { ++disparos[e]; });
    }
    int total() const { return std::accumulate(disparos.begin(), disparos.end(), 0); }
};

TEST_P(Cadastro, PropriedadesNaOrdemENoTipoDoQuadro)
{
    const auto r = GetParam().criar();
    const auto& itens = r->tabela().itens();
    const auto& colunas = GetParam().colunas;
    ASSERT_EQ(itens.size(), colunas.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_STREQ(itens[i].nome, colunas[i].nome) << "posição " << i;
        EXPECT_EQ(itens[i].tipo, colunas[i].tipo) << colunas[i].nome;
        EXPECT_EQ(r->tabela().achar(nomeDe(itens[i]).toUpper()), &itens[i]) << itens[i].nome;
    }
}

TEST_P(Cadastro, NovoRegistroTemOsPadroes)
{
    const Familia& f = GetParam();
    const auto r = f.criar();
    for (const DescritorPropriedade& p : r->tabela().itens()) {
        const auto padrao = f.padroes.find(nomeDe(p));
        const Variant esperado = padrao == f.padroes.end() ? zeroDe(p.tipo) : padrao->second;
        const Variant lido = r->obter(nomeDe(p));
        EXPECT_EQ(lido.tipo(), p.tipo) << p.nome;
        EXPECT_EQ(lido, esperado) << p.nome;
    }
}

// Loads every writable property by name, as a row copy does, reads it all
// back, then default() restores a new record's values except the kept ones,
// writing the fields without any event.
TEST_P(Cadastro, CargaPorNomeGuardaTudoEDefaultRestaura)
{
    const Familia& f = GetParam();
    const auto novo = f.criar();
    const auto r = f.criar();
    const Contador contador(f, *r);
    const auto& itens = r->tabela().itens();

    std::map<QString, Variant> esperado;
    for (int i = 0; i < int(itens.size()); ++i) {
        const QString nome = nomeDe(itens[i]);
        if (f.calculados.contains(nome))
            continue;
        const auto carga = f.cargas.find(nome);
        const Variant v = carga != f.cargas.end() ? carga->second : valorNaoPadrao(itens[i].tipo, novo->obter(nome), i);
        ASSERT_NE(v, novo->obter(nome)) << itens[i].nome;
        r->definir(nome, v);
        esperado[nome] = v;
        for (const auto& [a, b] : f.mesmoValor)
            if (nome == a || nome == b)
                esperado[a] = esperado[b] = v;
    }
    for (const auto& [nome, v] : esperado)
        EXPECT_EQ(r->obter(nome), v) << qPrintable(nome);
    for (size_t e = 0; e < f.eventos.size(); ++e)
        EXPECT_EQ(contador.disparos[e], 1) << f.eventos[e].propriedade;

    r->Default();
    for (const DescritorPropriedade& p : itens) {
        const QString nome = nomeDe(p);
        const bool mantido = f.mantidos.contains(nome);
        EXPECT_EQ(r->obter(nome), mantido ? esperado[nome] : novo->obter(nome)) << p.nome;
    }
    EXPECT_EQ(contador.total(), int(f.eventos.size())) << "default() não anuncia";
}

TEST_P(CadastroCalculado, NaoSeEscrevePorNome)
{
    const Familia& f = *GetParam().familia;
    const QString nome = f.calculados[int(GetParam().indice)];
    const auto r = f.criar();
    const Variant antes = r->obter(nome);
    EXPECT_EQ(numeroDoErro([&] { r->definir(nome, antes); }), ErroNumero::PropriedadeSemLet);
    EXPECT_EQ(r->obter(nome), antes);
}

// Writing the first of the pair is seen by the second and back; writing the
// second announces nothing.
TEST_P(CadastroMesmoValor, EscreverUmMudaOsDois)
{
    const Familia& f = *GetParam().familia;
    const auto& [primeiro, segundo] = f.mesmoValor[GetParam().indice];
    const auto r = f.criar();
    r->definir(primeiro, int32_t(57));
    EXPECT_EQ(r->obter(segundo).paraLong(), 57);
    const Contador contador(f, *r);
    r->definir(segundo, int32_t(58));
    EXPECT_EQ(r->obter(primeiro).paraLong(), 58);
    EXPECT_EQ(contador.total(), 0);
    r->definir(segundo, int32_t(0));
    EXPECT_EQ(r->obter(primeiro).paraLong(), 0);
    r->definir(primeiro, int32_t(-9));
    r->Default();
    EXPECT_EQ(r->obter(primeiro).paraLong(), 0);
    EXPECT_EQ(r->obter(segundo).paraLong(), 0);
}

// The announcing property raises its own event only, after storing, on
// every assignment or only on a new value as the record says; never from
// default().
TEST_P(CadastroEvento, DisparaQuandoORegistroDiz)
{
    const Familia& f = *GetParam().familia;
    const EventoEsperado& ev = f.eventos[GetParam().indice];
    const QString prop = QString::fromLatin1(ev.propriedade);
    const auto r = f.criar();
    const Contador contador(f, *r);
    std::vector<int32_t> vistos;  // what a listener reads when it is called
    ev.evento(*r).conectar([&] { vistos.push_back(r->obter(prop).paraLong()); });

    std::vector<int32_t> esperado;
    const auto repetido = [&](int32_t v) {
        if (ev.sempre)
            esperado.push_back(v);
    };
    r->definir(prop, int32_t(0));
    repetido(0);
    r->definir(prop, int32_t(12));
    esperado.push_back(12);
    r->definir(prop, int32_t(12));
    repetido(12);
    r->definir(prop, int32_t(-3));
    esperado.push_back(-3);
    EXPECT_EQ(vistos, esperado);
    EXPECT_EQ(contador.total(), int(esperado.size())) << "outro evento disparou";

    r->Default();
    EXPECT_EQ(r->obter(prop).paraLong(), 0);
    EXPECT_EQ(vistos, esperado);
    r->definir(prop, int32_t(0));
    repetido(0);
    EXPECT_EQ(vistos, esperado);
}

}  // namespace
}  // namespace cadastro
