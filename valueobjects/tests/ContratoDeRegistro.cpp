#include "ContratoDeRegistro.h"

#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <array>
#include <numeric>

namespace contrato {

Colunas numeradas(const char* prefixo, VarType tipo, const std::vector<int>& indices, int digitos)
{
    Colunas r;
    for (int i : indices)
        r.push_back({QString::fromLatin1(prefixo) + QStringLiteral("%1").arg(i, digitos, 10, QLatin1Char('0')), tipo});
    return r;
}

std::vector<int> indices(int de, int ate)
{
    std::vector<int> r;
    const int passo = de <= ate ? 1 : -1;
    for (int i = de; i != ate + passo; i += passo)
        r.push_back(i);
    return r;
}

Colunas operator+(Colunas a, const Colunas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QSet<QString> nomes(const Colunas& colunas)
{
    QSet<QString> r;
    for (const Coluna& c : colunas)
        r.insert(c.nome);
    return r;
}

namespace {

// The computed properties a write by name can be tried on.
std::vector<QString> calculadosVerificaveis(const Registro& r)
{
    std::vector<QString> n;
    for (const auto& [nome, calculo] : r.calculados)
        if (calculo != Proprio)
            n.push_back(nome);
    return n;
}

template <class Nomes> std::vector<Caso> casosDe(const std::vector<Registro>& registros, Nomes nomesDe)
{
    std::vector<Caso> casos;
    for (const Registro& r : registros) {
        const std::vector<QString> n = nomesDe(r);
        for (size_t i = 0; i < n.size(); ++i)
            casos.push_back({r, i, std::string(r.nome) + "_" + n[i].toStdString()});
    }
    return casos;
}

}  // namespace

std::vector<Caso> eventosDe(const std::vector<Registro>& registros)
{
    return casosDe(registros, [](const Registro& r) {
        std::vector<QString> n;
        for (const EventoEsperado& e : r.eventos)
            n.push_back(QString::fromLatin1(e.propriedade));
        return n;
    });
}

std::vector<Caso> mesmoValorDe(const std::vector<Registro>& registros)
{
    return casosDe(registros, [](const Registro& r) {
        std::vector<QString> n;
        for (const auto& par : r.mesmoValor)
            n.push_back(par.second);
        return n;
    });
}

std::vector<Caso> calculadosDe(const std::vector<Registro>& registros)
{
    return casosDe(registros, calculadosVerificaveis);
}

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

// Whole numbers take both ends of their range across a record, amounts the
// far end of the money range, fractions more places than four, times of day
// and surrounding blanks.
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i % 50);
    case VarType::Integer: return int16_t(i % 2 == 0 ? -32768 + i : 32767 - i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Single: return -1000.25f - float(i);
    case VarType::Double: return -1e10 - i - 0.56789;
    case VarType::Currency: return Currency::deUnidades(-922'337'203'685'477'000 + i);
    case VarType::Date: return Data::civil(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral("  texto %1  ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

namespace {

std::string descrever(const Variant& v)
{
    try {
        return "tipo " + std::to_string(int(v.tipo())) + " \"" + v.paraString().toStdString() + "\"";
    } catch (const Erro&) {
        return "tipo " + std::to_string(int(v.tipo()));
    }
}

// GCC 12 warns falsely of overlapping copies inside libstdc++'s operator+
// once inlined at -O2 and above (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string descrever(const std::vector<Variant>& valores)
{
    std::string s = "{";
    for (const Variant& v : valores)
        s += " " + descrever(v);
    return s + " }";
}
#pragma GCC diagnostic pop

testing::AssertionResult iguais(const Variant& lido, const Variant& esperado)
{
    if (lido == esperado)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "lido " << descrever(lido) << ", esperado " << descrever(esperado);
}

testing::AssertionResult iguais(const std::vector<Variant>& vistos, const std::vector<Variant>& esperados)
{
    if (vistos == esperados)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "vistos " << descrever(vistos) << ", esperados " << descrever(esperados);
}

bool calculado(const Registro& r, const QString& nome) { return r.calculados.contains(nome); }

// The generic walk reads every property but the ones left to the family.
bool lido(const Registro& r, const QString& nome)
{
    const auto c = r.calculados.find(nome);
    return c == r.calculados.end() || c->second != Proprio;
}

Variant padraoDe(const Registro& r, const DescritorPropriedade& p)
{
    const auto it = r.padroes.find(nomeDe(p));
    return it == r.padroes.end() ? zeroDe(p.tipo) : it->second;
}

// What the walk loads into a property at position i.
Variant dadoPara(const Registro& r, const DescritorPropriedade& p, const Variant& novo, int i)
{
    const auto carga = r.cargas.find(nomeDe(p));
    return carga != r.cargas.end() ? carga->second : valorNaoPadrao(p.tipo, novo, i);
}

// What the properties read after `nome` was given `dado`: itself as its let
// keeps it, the other of a shared pair the same, and nothing known of what
// its let also writes.
void anotarEscrita(const Registro& r, std::map<QString, Variant>& esperado, const QString& nome, const Variant& dado)
{
    const Variant guardado = r.apenasData.contains(nome) ? Variant(Data::semHora(dado.paraData())) : dado;
    esperado[nome] = guardado;
    for (const auto& [a, b] : r.mesmoValor) {
        if (nome == a)
            esperado[b] = guardado;
        else if (nome == b)
            esperado[a] = guardado;
    }
    for (const auto& [de, para] : r.escreveTambem)
        if (nome == de)
            esperado.erase(para);
}

// The stored fields of a record, as they read.
std::map<QString, Variant> campos(const Registro& r, const ObjetoValor& o)
{
    std::map<QString, Variant> valores;
    for (const DescritorPropriedade& p : o.tabela().itens())
        if (!calculado(r, nomeDe(p)))
            valores[nomeDe(p)] = o.obter(nomeDe(p));
    return valores;
}

// Counts every event of a record, in the order of its event list.
struct Contador {
    std::vector<int> disparos;

    Contador(const Registro& r, ObjetoValor& o) : disparos(r.eventos.size(), 0)
    {
        for (size_t e = 0; e < r.eventos.size(); ++e)
            r.eventos[e].evento(o).conectar([this, e] { ++disparos[e]; });
    }
    int total() const { return std::accumulate(disparos.begin(), disparos.end(), 0); }
};

}  // namespace

TEST_P(Contrato, PropriedadesNaOrdemENoTipoDaInterface)
{
    const Registro& f = GetParam();
    const auto r = f.criar();
    const TabelaPropriedades& t = r->tabela();
    EXPECT_STREQ(t.classe(), f.nome);
    ASSERT_EQ(t.itens().size(), f.colunas.size());
    for (size_t i = 0; i < f.colunas.size(); ++i) {
        const DescritorPropriedade& p = t.itens()[i];
        EXPECT_EQ(nomeDe(p).toStdString(), f.colunas[i].nome.toStdString()) << "posição " << i + 1;
        EXPECT_EQ(p.tipo, f.colunas[i].tipo) << p.nome;
        EXPECT_EQ(t.achar(nomeDe(p).toUpper()), &p) << p.nome;
    }
}

TEST_P(Contrato, DescricaoSoNomeiaPropriedadesDoRegistro)
{
    const Registro& f = GetParam();
    QSet<QString> citados = f.mantidos + f.apenasData;
    for (const auto& mapa : {f.padroes, f.cargas})
        for (const auto& [nome, valor] : mapa)
            citados.insert(nome);
    for (const auto& [nome, calculo] : f.calculados)
        citados.insert(nome);
    for (const auto& pares : {f.mesmoValor, f.escreveTambem})
        for (const auto& [a, b] : pares)
            citados << a << b;
    for (const EventoEsperado& e : f.eventos)
        citados.insert(QString::fromLatin1(e.propriedade));
    const auto r = f.criar();
    for (const QString& nome : citados)
        EXPECT_TRUE(r->temPropriedade(nome)) << nome.toStdString();
}

TEST_P(Contrato, NovoRegistroTemOsPadroes)
{
    const Registro& f = GetParam();
    const auto r = f.criar();
    for (const DescritorPropriedade& p : r->tabela().itens()) {
        if (!lido(f, nomeDe(p)))
            continue;
        const Variant valor = r->obter(nomeDe(p));
        EXPECT_EQ(valor.tipo(), p.tipo) << p.nome;
        EXPECT_TRUE(iguais(valor, padraoDe(f, p))) << p.nome;
    }
}

// Each field written alone on a new record: it reads what it was given and
// every other field still reads as new, but for the one it shares its value
// with and what its let also writes.
TEST_P(Contrato, CadaPropriedadeGuardaSoOSeuValor)
{
    const Registro& f = GetParam();
    const auto novo = f.criar();
    const std::map<QString, Variant> inicial = campos(f, *novo);
    const auto& itens = novo->tabela().itens();
    for (size_t i = 0; i < itens.size(); ++i) {
        const QString nome = nomeDe(itens[i]);
        if (calculado(f, nome))
            continue;
        const auto r = f.criar();
        const Variant dado = dadoPara(f, itens[i], inicial.at(nome), int(i));
        r->definir(nome, dado);
        std::map<QString, Variant> esperado = inicial;
        anotarEscrita(f, esperado, nome, dado);
        for (const auto& [outra, valor] : esperado)
            EXPECT_TRUE(iguais(r->obter(outra), valor))
                << itens[i].nome << " escrito, " << outra.toStdString() << " lido";
    }
}

// Loads every field by name, as a row copy does, and reads it all back; then
// Default() brings back a new record's values but for the kept fields, which
// keep theirs, and the computed ones read as on a new record given only the
// kept fields. Every event fires once in the load, and Default() fires only
// the ones its record resets through their setter.
TEST_P(Contrato, CargaPorNomeGuardaTudoEDefaultRestaura)
{
    const Registro& f = GetParam();
    const auto novo = f.criar();
    const auto r = f.criar();
    const Contador contador(f, *r);
    const auto& itens = r->tabela().itens();

    std::map<QString, Variant> esperado;
    for (size_t i = 0; i < itens.size(); ++i) {
        const QString nome = nomeDe(itens[i]);
        if (calculado(f, nome))
            continue;
        const Variant dado = dadoPara(f, itens[i], novo->obter(nome), int(i));
        ASSERT_FALSE(dado == novo->obter(nome)) << itens[i].nome << ": a carga seria o valor de um registro novo";
        r->definir(nome, dado);
        anotarEscrita(f, esperado, nome, dado);
    }
    for (const auto& [nome, valor] : esperado)
        EXPECT_TRUE(iguais(r->obter(nome), valor)) << nome.toStdString();
    for (size_t e = 0; e < f.eventos.size(); ++e)
        EXPECT_EQ(contador.disparos[e], 1) << f.eventos[e].propriedade;

    const std::map<QString, Variant> carregados = campos(f, *r);
    const auto referencia = f.criar();
    for (const auto& [nome, valor] : carregados)
        if (f.mantidos.contains(nome))
            referencia->definir(nome, valor);

    r->Default();
    // Counted before any computed property is read: a getter may announce.
    for (size_t e = 0; e < f.eventos.size(); ++e)
        EXPECT_EQ(contador.disparos[e], 1 + f.eventos[e].disparosNoDefault)
            << f.eventos[e].propriedade << " no Default";
    for (const DescritorPropriedade& p : itens) {
        const QString nome = nomeDe(p);
        if (!lido(f, nome))
            continue;
        const Variant depois = calculado(f, nome)        ? referencia->obter(nome)
                               : f.mantidos.contains(nome) ? carregados.at(nome)
                                                           : novo->obter(nome);
        EXPECT_TRUE(iguais(r->obter(nome), depois)) << p.nome;
    }
}

namespace {

struct ValorDeEvento {
    Variant dado;  // as a row or a screen hands it: 32-bit for every whole number
    Variant lido;  // as the property holds it
};

// A new record's zero and two other values; a code held in a byte takes 253
// where the others take -3.
std::array<ValorDeEvento, 3> valoresDeEvento(VarType tipo)
{
    switch (tipo) {
    case VarType::Byte: return {{{int32_t(0), uint8_t(0)}, {int32_t(12), uint8_t(12)}, {int32_t(253), uint8_t(253)}}};
    case VarType::Integer:
        return {{{int32_t(0), int16_t(0)}, {int32_t(12), int16_t(12)}, {int32_t(-3), int16_t(-3)}}};
    case VarType::Long: return {{{int32_t(0), int32_t(0)}, {int32_t(12), int32_t(12)}, {int32_t(-3), int32_t(-3)}}};
    case VarType::Currency: {
        const Currency a = Currency::deUnidades(125'000), b = Currency::deUnidades(-30'001);
        return {{{Currency(), Currency()}, {a, a}, {b, b}}};
    }
    case VarType::String: return {{{QString(), QString()}, {"12", "12"}, {"-3", "-3"}}};
    default: ADD_FAILURE() << "tipo sem valores de evento: " << int(tipo); return {};
    }
}

}  // namespace

// The announcing property raises its own event only, after storing, on every
// assignment or only on a new value as the record says; Default() raises it
// only where the record resets it through its setter, and leaves nothing
// behind that a change-only event would compare with.
TEST_P(ContratoEvento, DisparaQuandoORegistroDiz)
{
    const Registro& f = GetParam().registro;
    const EventoEsperado& ev = f.eventos[GetParam().indice];
    const QString prop = QString::fromLatin1(ev.propriedade);
    const auto r = f.criar();
    const Contador contador(f, *r);
    std::vector<Variant> vistos;  // what a listener reads when it is called
    ev.evento(*r).conectar([&] { vistos.push_back(r->obter(prop)); });

    const auto [zero, a, b] = valoresDeEvento(r->tabela().achar(prop)->tipo);
    ASSERT_TRUE(iguais(r->obter(prop), zero.lido));
    std::vector<Variant> esperado;
    const auto atribuir = [&](const ValorDeEvento& v, bool muda) {
        r->definir(prop, v.dado);
        if (muda || ev.sempre)
            esperado.push_back(v.lido);
        EXPECT_TRUE(iguais(vistos, esperado)) << "depois de " << descrever(v.dado);
    };
    atribuir(zero, false);
    atribuir(a, true);
    atribuir(a, false);
    atribuir(b, true);
    atribuir(zero, true);
    atribuir(a, true);
    EXPECT_EQ(contador.total(), int(esperado.size())) << "outro evento disparou";

    r->Default();
    EXPECT_TRUE(iguais(r->obter(prop), zero.lido));
    esperado.insert(esperado.end(), ev.disparosNoDefault, zero.lido);
    EXPECT_TRUE(iguais(vistos, esperado)) << "Default";
    atribuir(zero, false);
    EXPECT_EQ(contador.total(), int(esperado.size())) << "outro evento disparou";
}

// A computed property written by name: refused with 451, or taken without
// changing what it reads.
TEST_P(ContratoCalculado, EscritaPorNomeNaoMudaOValor)
{
    const Registro& f = GetParam().registro;
    const QString nome = calculadosVerificaveis(f)[GetParam().indice];
    const auto r = f.criar();
    const Variant antes = r->obter(nome);
    const Variant dado = valorNaoPadrao(r->tabela().achar(nome)->tipo, antes, 0);
    const int erro = f.calculados.at(nome) == SemEscrita ? ErroNumero::PropriedadeSemLet : 0;
    EXPECT_EQ(teste::numeroDoErro([&] { r->definir(nome, dado); }), erro);
    EXPECT_TRUE(iguais(r->obter(nome), antes));
}

// Writing the first of the pair is seen by the second and back; writing the
// second announces nothing; Default() clears both.
TEST_P(ContratoMesmoValor, EscreverUmMudaOsDois)
{
    const Registro& f = GetParam().registro;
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

}  // namespace contrato
