#include "PropriedadesDoRegistro.h"

#include "Data.h"

ListaEsperada numeradas(const char* prefixo, VarType tipo, const std::vector<int>& indices, int digitos)
{
    ListaEsperada r;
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

ListaEsperada operator+(ListaEsperada a, const ListaEsperada& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace {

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

// A value no property has by default, different for each position so that a
// property answering with another's field shows, and at the edges of its type
// where that matters: full byte, 16-bit and 32-bit ranges, negative amounts
// and quantities, a time of day, surrounding blanks.
Variant valorNaoPadrao(VarType tipo, const Variant& atual, int i)
{
    switch (tipo) {
    case VarType::Boolean: return !atual.paraBoolean();
    case VarType::Byte: return uint8_t(255 - i % 50);
    case VarType::Integer: return int16_t(-32768 + i);
    case VarType::Long: return int32_t(2'000'000'000 + i);
    case VarType::Single: return -3.25f - float(i);
    case VarType::Double: return -1234.5678 - i;
    case VarType::Currency: return Currency::deUnidades(-123'456'789 - i);
    case VarType::Date: return QDateTime(QDate(2024, 2, 29).addDays(i), QTime(13, 45, 30));
    case VarType::String: return QStringLiteral("  texto %1  ").arg(i);
    default: ADD_FAILURE() << "tipo sem valor: " << int(tipo); return {};
    }
}

QString nomeDe(const DescritorPropriedade& p)
{
    return QString::fromLatin1(p.nome);
}

// What a property reads after it was given `dado`.
Variant lidoApos(const RegistroEsperado& r, const QString& nome, const Variant& dado)
{
    return r.apenasData.contains(nome) ? Variant(Data::semHora(dado.paraData())) : dado;
}

// The properties the generic walk reads and writes: every field.
std::vector<const DescritorPropriedade*> campos(const RegistroEsperado& r, const ObjetoValor& o)
{
    std::vector<const DescritorPropriedade*> c;
    for (const DescritorPropriedade& p : o.tabela().itens())
        if (!r.calculadas.contains(nomeDe(p)))
            c.push_back(&p);
    return c;
}

TEST_P(PropriedadesDoRegistro, TabelaSegueAInterfaceEmOrdemENoTipo)
{
    const RegistroEsperado& r = GetParam();
    const auto o = r.criar();
    const auto& itens = o->tabela().itens();
    ASSERT_EQ(itens.size(), r.propriedades.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_EQ(nomeDe(itens[i]), r.propriedades[i].nome) << "posição " << i + 1;
        EXPECT_EQ(itens[i].tipo, r.propriedades[i].tipo) << itens[i].nome;
        EXPECT_EQ(o->tabela().achar(nomeDe(itens[i]).toUpper()), &itens[i]) << itens[i].nome;
    }
    for (const QString& nome : r.calculadas + r.mantidosPeloDefault + r.apenasData)
        EXPECT_TRUE(o->temPropriedade(nome)) << nome.toStdString();
}

TEST_P(PropriedadesDoRegistro, NovoRegistroTemOsPadroes)
{
    const RegistroEsperado& r = GetParam();
    const auto o = r.criar();
    for (const DescritorPropriedade* p : campos(r, *o)) {
        Variant esperado = zeroDe(p->tipo);
        for (const auto& [nome, valor] : r.padroesNaoZero)
            if (nome == nomeDe(*p))
                esperado = valor;
        const Variant lido = o->obter(nomeDe(*p));
        EXPECT_EQ(lido.tipo(), p->tipo) << p->nome;
        EXPECT_EQ(lido, esperado) << p->nome;
    }
}

TEST_P(PropriedadesDoRegistro, CadaPropriedadeGuardaSoOSeuValor)
{
    const RegistroEsperado& r = GetParam();
    const auto novo = r.criar();
    const auto lista = campos(r, *novo);
    for (size_t i = 0; i < lista.size(); ++i) {
        const auto o = r.criar();
        const QString nome = nomeDe(*lista[i]);
        const Variant dado = valorNaoPadrao(lista[i]->tipo, novo->obter(nome), int(i));
        o->definir(nome, dado);
        EXPECT_EQ(o->obter(nome), lidoApos(r, nome, dado)) << lista[i]->nome;
        for (const DescritorPropriedade* outra : lista) {
            if (outra != lista[i]) {
                EXPECT_EQ(o->obter(nomeDe(*outra)), novo->obter(nomeDe(*outra)))
                    << lista[i]->nome << " mudou " << outra->nome;
            }
        }
    }
}

TEST_P(PropriedadesDoRegistro, CargaPorNomeGuardaTudoEDefaultRestaura)
{
    const RegistroEsperado& r = GetParam();
    const auto novo = r.criar();
    const auto o = r.criar();
    const auto lista = campos(r, *o);

    std::vector<int> disparos(r.eventos.size(), 0);
    for (size_t e = 0; e < r.eventos.size(); ++e)
        r.eventos[e](*o).conectar([&disparos, e] { ++disparos[e]; });

    std::vector<Variant> dados;
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString nome = nomeDe(*lista[i]);
        dados.push_back(valorNaoPadrao(lista[i]->tipo, novo->obter(nome), int(i)));
        o->definir(nome, dados.back());
    }
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString nome = nomeDe(*lista[i]);
        EXPECT_EQ(o->obter(nome), lidoApos(r, nome, dados[i])) << lista[i]->nome;
    }
    for (int d : disparos)
        EXPECT_EQ(d, 1);

    o->Default();
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString nome = nomeDe(*lista[i]);
        const bool mantido = r.mantidosPeloDefault.contains(nome);
        EXPECT_EQ(o->obter(nome), mantido ? lidoApos(r, nome, dados[i]) : novo->obter(nome)) << lista[i]->nome;
    }
    for (int d : disparos)
        EXPECT_EQ(d, 1) << "Default escreve os campos sem evento";
}

}  // namespace
