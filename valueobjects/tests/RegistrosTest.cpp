#include "ColunaBusca.h"
#include "VOEmpresaUsuaria.h"
#include "VOFeriado.h"
#include "VOLayOutCamposNotaFiscalSaida.h"
#include "VOLayOutNotaFiscalSaida.h"
#include "VOLayoutCheque.h"
#include "VOLembrete.h"
#include "VOSequenciadorGeral.h"
#include "VOUsuario.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <memory>

namespace {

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

struct Familia {
    const char* nome;
    Criar criar;
    size_t propriedades;
    std::vector<std::pair<QString, Variant>> padroesNaoZero;
    bool temDefault = true;
    QSet<QString> mantidosPeloDefault = {};
    // Each fires exactly once while every property is loaded by name once.
    std::vector<AcharEvento> eventos = {};
};

void PrintTo(const Familia& f, std::ostream* os) { *os << f.nome; }

Variant zeroDe(VarType tipo)
{
    switch (tipo) {
    case VarType::Boolean: return false;
    case VarType::Byte: return uint8_t(0);
    case VarType::Integer: return int16_t(0);
    case VarType::Long: return int32_t(0);
    case VarType::Currency: return Currency();
    case VarType::Date: return Data::zero();
    case VarType::String: return QString();
    default: ADD_FAILURE() << "tipo sem zero: " << int(tipo); return {};
    }
}

// A value no property has by default, different for each position so that a
// property answering with another's field shows; at the edges of its type
// where that matters (full byte, 16-bit and 32-bit ranges, time of day,
// surrounding blanks).
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i % 50);
    case VarType::Integer: return int16_t(32767 - i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Currency: return Currency::deUnidades(-123'456'789 - i);
    case VarType::Date: return QDateTime(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral("  texto %1  ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

const std::vector<Familia> familias = {
    {"VOUsuario", criar<VOUsuario>(), 126, {}, true, {"Ds_CriptoSenha"},
     {evento<VOUsuario, &VOUsuario::mudouFuncionario>()}},
    {"VOEmpresaUsuaria", criar<VOEmpresaUsuaria>(), 95,
     {{"Ic_PermitirVisualizarRelRecebimentosNoCaixa", true},
      {"No_TipoTelaInicialDeVendas", TipoTelaInicialIdentificarTipo},
      {"No_TipoImpressaoBoleta", TipoImpressaoBoletaPreImpressa}},
     true, {},
     {evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouBairro>(),
      evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouLogradouro>()}},
    {"ColunaBusca", criar<ColunaBusca>(), 8, {}, false},
    {"VOLayOutNotaFiscalSaida", criar<VOLayOutNotaFiscalSaida>(), 7, {}},
    {"VOLayOutCamposNotaFiscalSaida", criar<VOLayOutCamposNotaFiscalSaida>(), 5, {}},
    {"VOLayoutCheque", criar<VOLayoutCheque>(), 18, {}},
    {"VOFeriado", criar<VOFeriado>(), 2, {}},
    {"VOLembrete", criar<VOLembrete>(), 9, {}},
    {"VOSequenciadorGeral", criar<VOSequenciadorGeral>(), 2, {}},
};

class Registros : public testing::TestWithParam<Familia> {};

TEST_P(Registros, NomesUnicosSemDistinguirMaiusculas)
{
    const auto r = GetParam().criar();
    const auto& itens = r->tabela().itens();
    EXPECT_EQ(itens.size(), GetParam().propriedades);
    for (const DescritorPropriedade& p : itens)
        EXPECT_EQ(r->tabela().achar(QString::fromLatin1(p.nome).toUpper()), &p) << p.nome;
}

TEST_P(Registros, NovoRegistroTemOsPadroes)
{
    const Familia& f = GetParam();
    const auto r = f.criar();
    for (const DescritorPropriedade& p : r->tabela().itens()) {
        Variant esperado = zeroDe(p.tipo);
        for (const auto& [nome, valor] : f.padroesNaoZero)
            if (nome == QLatin1String(p.nome))
                esperado = valor;
        const Variant lido = r->obter(QString::fromLatin1(p.nome));
        EXPECT_EQ(lido.tipo(), p.tipo) << p.nome;
        EXPECT_EQ(lido, esperado) << p.nome;
    }
}

TEST_P(Registros, CargaPorNomeGuardaTudoEDefaultRestaura)
{
    const Familia& f = GetParam();
    const auto novo = f.criar();
    const auto r = f.criar();
    const auto& itens = r->tabela().itens();

    std::vector<int> disparos(f.eventos.size(), 0);
    for (size_t e = 0; e < f.eventos.size(); ++e)
        f.eventos[e](*r).conectar([&disparos, e] { ++disparos[e]; });

    std::vector<Variant> gravados;
    for (int i = 0; i < int(itens.size()); ++i) {
        const QString nome = QString::fromLatin1(itens[i].nome);
        gravados.push_back(valorNaoPadrao(itens[i].tipo, novo->obter(nome), i));
        ASSERT_NE(gravados.back(), novo->obter(nome)) << itens[i].nome;
        r->definir(nome, gravados.back());
    }
    for (int i = 0; i < int(itens.size()); ++i)
        EXPECT_EQ(r->obter(QString::fromLatin1(itens[i].nome)), gravados[i]) << itens[i].nome;
    for (int d : disparos)
        EXPECT_EQ(d, 1);

    if (!f.temDefault)
        return;
    r->Default();
    for (int i = 0; i < int(itens.size()); ++i) {
        const QString nome = QString::fromLatin1(itens[i].nome);
        const bool mantido = f.mantidosPeloDefault.contains(nome);
        EXPECT_EQ(r->obter(nome), mantido ? gravados[i] : novo->obter(nome)) << itens[i].nome;
    }
    for (int d : disparos)
        EXPECT_EQ(d, 1) << "Default escreve os campos sem evento";
}

INSTANTIATE_TEST_SUITE_P(, Registros, testing::ValuesIn(familias),
                         [](const auto& info) { return std::string(info.param.nome); });

// Values arrive by name as a row or a screen gives them (32-bit); the
// narrow properties must still take the whole range of their own type.
TEST(RegistrosLimites, PropriedadesEstreitasAceitamOLimiteDoSeuTipo)
{
    const struct {
        Criar criar;
        const char* propriedade;
        int32_t valor;
    } casos[] = {
        {criar<VOLayoutCheque>(), "Cd_Banco", 32767},
        {criar<VOLayoutCheque>(), "Cd_Banco", -32768},
        {criar<VOLembrete>(), "No_TipoDocumento", 255},
        {criar<VOEmpresaUsuaria>(), "Qt_DiasConCobIns", -32768},
    };
    for (const auto& c : casos) {
        const auto r = c.criar();
        const QString nome = QString::fromLatin1(c.propriedade);
        r->definir(nome, c.valor);
        EXPECT_EQ(r->obter(nome).paraLong(), c.valor) << c.propriedade;
    }
}

struct CasoEvento {
    const char* nome;
    Criar criar;
    const char* propriedade;
    AcharEvento evento;
    bool disparaSemMudanca;
};

void PrintTo(const CasoEvento& c, std::ostream* os) { *os << c.nome; }

class EventoDeCodigo : public testing::TestWithParam<CasoEvento> {};

TEST_P(EventoDeCodigo, DisparaDepoisDeGuardarENuncaNoDefault)
{
    const CasoEvento& c = GetParam();
    const auto r = c.criar();
    const QString prop = QString::fromLatin1(c.propriedade);
    std::vector<int32_t> vistos;  // what a listener reads when it is called
    c.evento(*r).conectar([&] { vistos.push_back(r->obter(prop).paraLong()); });

    const auto semMudanca = [&](int32_t v) { return c.disparaSemMudanca ? std::vector<int32_t>{v} : std::vector<int32_t>{}; };
    std::vector<int32_t> esperado;

    r->definir(prop, int32_t(0));
    esperado = semMudanca(0);
    EXPECT_EQ(vistos, esperado);

    r->definir(prop, int32_t(12));
    esperado.push_back(12);
    EXPECT_EQ(vistos, esperado);

    r->definir(prop, int32_t(12));
    for (int32_t v : semMudanca(12))
        esperado.push_back(v);
    EXPECT_EQ(vistos, esperado);

    r->Default();
    EXPECT_EQ(r->obter(prop).paraLong(), 0);
    EXPECT_EQ(vistos, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    , EventoDeCodigo,
    testing::Values(
        CasoEvento{"Funcionario", criar<VOUsuario>(), "Cd_Funcionario",
                   evento<VOUsuario, &VOUsuario::mudouFuncionario>(), false},
        CasoEvento{"Bairro", criar<VOEmpresaUsuaria>(), "Cd_Bairro",
                   evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouBairro>(), false},
        CasoEvento{"Logradouro", criar<VOEmpresaUsuaria>(), "Cd_Logradouro",
                   evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouLogradouro>(), true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(VOEmpresaUsuaria, CodigoDaEmpresaTambemEhOCodigoDaPessoa)
{
    VOEmpresaUsuaria r;
    r.definir(u"Cd_PessoaUsuaria", int32_t(5));
    EXPECT_EQ(r.Cd_PessoaUsuaria(), 5);
    EXPECT_EQ(r.Cd_Pessoa, 5);
    r.Cd_Pessoa = 8;
    EXPECT_EQ(r.Cd_PessoaUsuaria(), 5);
}

}  // namespace
