#include "CatalogoAnterior.h"

#include "Catalogo.h"

#include <QSet>

#include <algorithm>

namespace teste {
namespace {

using Mudancas = MudancasDosPassos;

template <class Lista>
bool naLista(const Lista& lista, const QString& tabela, const QString& nome)
{
    return std::any_of(std::begin(lista), std::end(lista), [&](const auto& e) {
        return tabela.compare(QLatin1String(e.tabela), Qt::CaseInsensitive) == 0
               && nome.compare(QLatin1String(e.nome), Qt::CaseInsensitive) == 0;
    });
}

QString nomeAnterior(const Mudancas& m, const QString& tabela, const QString& coluna)
{
    for (const Mudancas::Renomeada& r : m.renomeadas)
        if (tabela == QLatin1String(r.tabela) && coluna == QLatin1String(r.nova))
            return QString::fromLatin1(r.antiga);
    return coluna;
}

TipoColuna tipoAnterior(const Mudancas& m, const QString& tabela, const Coluna& coluna)
{
    for (const Mudancas::Removida& r : m.tiposAnteriores)
        if (tabela.compare(QLatin1String(r.tabela), Qt::CaseInsensitive) == 0
            && coluna.nome.compare(QLatin1String(r.nome), Qt::CaseInsensitive) == 0)
            return r.tipo;
    return coluna.tipo;
}

QStringList chaveAnterior(const Mudancas& m, const Tabela& atual)
{
    for (const Mudancas::ChaveAnterior& c : m.chavesAnteriores)
        if (atual.nome().compare(QLatin1String(c.tabela), Qt::CaseInsensitive) == 0)
            return c.colunas;
    QStringList chave;
    for (const QString& coluna : atual.chavePrimaria()) chave << nomeAnterior(m, atual.nome(), coluna);
    return chave;
}

// One table of the catalogue as it stood before the steps.
void declararAnterior(Catalogo& c, const Mudancas& m, const Tabela& atual, const QSet<QString>& tabelasAntes)
{
    const QString nome = atual.nome();
    Tabela& t = c.tabela(nome);
    QSet<QString> colunas;
    for (const Coluna& coluna : atual.colunas()) {
        if (naLista(m.colunasAdicionadas, nome, coluna.nome))
            continue;
        const QString anterior = nomeAnterior(m, nome, coluna.nome);
        colunas.insert(anterior.toLower());
        t.coluna(anterior, tipoAnterior(m, nome, coluna), coluna.anulavel ? Nulidade::Anulavel : Nulidade::NaoNulo,
                 coluna.padrao);
    }
    for (const Mudancas::Removida& r : m.removidas)
        if (nome == QLatin1String(r.tabela) && !colunas.contains(QString::fromLatin1(r.nome).toLower())) {
            t.coluna(QLatin1String(r.nome), r.tipo);
            colunas.insert(QString::fromLatin1(r.nome).toLower());
        }
    const auto todas = [&](const QStringList& lista) {
        return std::all_of(lista.begin(), lista.end(), [&](const QString& c) { return colunas.contains(c.toLower()); });
    };
    const auto adicionada = [&](const QString& restricao) {
        return m.restricoesAdicionadas.contains(restricao, Qt::CaseInsensitive);
    };
    const QStringList chave = chaveAnterior(m, atual);
    if (!chave.isEmpty())
        t.chave(chave);
    for (const Tabela::Indice& i : atual.indices()) {
        if (adicionada(i.nome) || !todas(i.colunas))
            continue;
        i.unico ? t.indiceUnico(i.nome, i.colunas) : t.indice(i.nome, i.colunas);
    }
    for (const Tabela::Estrangeira& e : atual.estrangeiras()) {
        if (adicionada(e.nome) || !todas(e.colunas) || !tabelasAntes.contains(e.tabelaPai.toLower()))
            continue;
        if (m.estrangeiraSubstituida && m.estrangeiraSubstituida(nome, e))
            continue;
        t.estrangeira(e.nome, e.colunas, e.tabelaPai, e.colunasPai);
    }
    if (m.completar)
        m.completar(t);
}

}  // namespace

std::unique_ptr<Catalogo> catalogoAntesDosPassos(const MudancasDosPassos& m)
{
    auto c = std::make_unique<Catalogo>();
    const Catalogo& atual = Catalogo::padrao();
    if (m.declararFormasAntigas)
        m.declararFormasAntigas(*c);
    QSet<QString> tabelasAntes;
    for (const Tabela* t : atual.ordemDeCriacao())
        if (!m.tabelasCriadas.contains(t->nome(), Qt::CaseInsensitive))
            tabelasAntes.insert(t->nome().toLower());
    for (const QString& antiga : m.emFormaAntiga) tabelasAntes.insert(antiga.toLower());
    for (const Tabela* t : atual.ordemDeCriacao()) {
        if (!tabelasAntes.contains(t->nome().toLower()) || c->achar(t->nome()))
            continue;
        declararAnterior(*c, m, *t, tabelasAntes);
    }
    c->concluir();
    return c;
}

}  // namespace teste
