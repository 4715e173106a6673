#include "RegistroFinanceiro.h"

#include "Erro.h"

#include <numeric>

namespace financeiro {

int numeroDoErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.numero();
    }
    return 0;
}

namespace {

QString nomeDe(const Coluna& c) { return QString::fromLatin1(c.nome); }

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

Variant padraoDe(const Coluna& c)
{
    return c.aposDefault.ehEmpty() ? zeroDe(c.tipo) : c.aposDefault;
}

// Different for each position, so a property answering with another's field
// shows, and at the far end of its kind where that matters.
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i);
    case VarType::Integer: return int16_t(-32768 + i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Single: return float(-1.5f - float(i));
    case VarType::Double: return 1e10 + i + 0.25;
    case VarType::Currency: return Currency::deUnidades(-922'337'203'685'477'000 + i);
    case VarType::Date: return QDateTime(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral(" texto %1 ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

// Counts every event of a record, in the order of its event interface.
struct Contador {
    std::vector<int> disparos;

    Contador(const Registro& f, ObjetoValor& r) : disparos(f.eventos.size(), 0)
    {
        for (size_t e = 0; e < f.eventos.size(); ++e)
            f.eventos[e].evento(r).conectar([this, e] { ++disparos[e]; });
    }
    int total() const { return std::accumulate(disparos.begin(), disparos.end(), 0); }
};

TEST_P(Financeiro, PropriedadesNaOrdemENoTipoDoQuadro)
{
    const auto r = GetParam().criar();
    const auto& itens = r->tabela().itens();
    const auto& colunas = GetParam().colunas;
    ASSERT_EQ(itens.size(), colunas.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_STREQ(itens[i].nome, colunas[i].nome) << "posição " << i;
        EXPECT_EQ(itens[i].tipo, colunas[i].tipo) << colunas[i].nome;
        EXPECT_EQ(r->tabela().achar(nomeDe(colunas[i]).toUpper()), &itens[i]) << colunas[i].nome;
    }
}

TEST_P(Financeiro, NovoRegistroTemOsPadroes)
{
    const auto r = GetParam().criar();
    for (const Coluna& c : GetParam().colunas) {
        if (c.calculada)
            continue;
        const Variant lido = r->obter(nomeDe(c));
        EXPECT_EQ(lido.tipo(), c.tipo) << c.nome;
        EXPECT_EQ(lido, c.mantida ? zeroDe(c.tipo) : padraoDe(c)) << c.nome;
    }
}

// Loads every stored property by name, as a row copy does, reads it all
// back, then default() restores the values of a new record except for the
// columns it leaves alone, writing the fields without any event.
TEST_P(Financeiro, CargaPorNomeGuardaTudoEDefaultRestaura)
{
    const Registro& f = GetParam();
    const auto novo = f.criar();
    const auto r = f.criar();
    const Contador contador(f, *r);

    std::map<QString, Variant> carregado;
    for (int i = 0; i < int(f.colunas.size()); ++i) {
        const Coluna& c = f.colunas[i];
        if (c.calculada)
            continue;
        const QString nome = nomeDe(c);
        const auto carga = f.cargas.find(nome);
        const Variant v = carga != f.cargas.end() ? carga->second : valorNaoPadrao(c.tipo, novo->obter(nome), i);
        ASSERT_NE(v, novo->obter(nome)) << c.nome;
        r->definir(nome, v);
        carregado[nome] = v;
    }
    for (const auto& [nome, v] : carregado)
        EXPECT_EQ(r->obter(nome), v) << qPrintable(nome);
    for (size_t e = 0; e < f.eventos.size(); ++e)
        EXPECT_EQ(contador.disparos[e], 1) << f.eventos[e].propriedade;

    r->Default();
    for (const Coluna& c : f.colunas) {
        if (c.calculada)
            continue;
        EXPECT_EQ(r->obter(nomeDe(c)), c.mantida ? carregado[nomeDe(c)] : padraoDe(c)) << c.nome;
    }
    EXPECT_EQ(contador.total(), int(f.eventos.size())) << "default() não anuncia";
}

// Each announcing property raises its own event only, after storing, on
// every assignment or only on a new value as its record says; never from
// default(). The codes fit every kind a code is held in, bytes included.
TEST_P(Financeiro, EventoDisparaQuandoORegistroDiz)
{
    const Registro& f = GetParam();
    for (const EventoEsperado& ev : f.eventos) {
        SCOPED_TRACE(ev.propriedade);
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
        r->definir(prop, int32_t(200));
        esperado.push_back(200);
        EXPECT_EQ(vistos, esperado);
        EXPECT_EQ(contador.total(), int(esperado.size())) << "outro evento disparou";

        r->Default();
        EXPECT_EQ(r->obter(prop).paraLong(), 0);
        EXPECT_EQ(vistos, esperado);
        r->definir(prop, int32_t(0));
        repetido(0);
        EXPECT_EQ(vistos, esperado);
    }
}

}  // namespace
}  // namespace financeiro
