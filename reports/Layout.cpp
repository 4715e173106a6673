/*
 * Looks up sections and controls by a case-insensitive name, or a section by position, and returns
 * a reference into the layout's own lists, so callers change the layout in place. The first match
 * in list order wins, and a miss throws.
 */
#include "Layout.h"

#include "Erro.h"

namespace {

// ADO's "Item cannot be found in the collection", as the designer's
// collections answered an unknown name.
[[noreturn]] void naoEncontrado(const QString& oque)
{
    throw Erro(3265, QStringLiteral("O item '%1' não foi encontrado na coleção.").arg(oque),
               QStringLiteral("Tessaro"));
}

}  // namespace

// The reference points into controles, so adding or removing controls can leave it dangling.
Controle& Secao::controle(const QString& nomeControle)
{
    for (Controle& c : controles)
        if (c.nome.compare(nomeControle, Qt::CaseInsensitive) == 0)
            return c;
    naoEncontrado(nomeControle);
}

Secao& Layout::secao(const QString& nomeSecao)
{
    for (Secao& s : secoes)
        if (s.nome.compare(nomeSecao, Qt::CaseInsensitive) == 0)
            return s;
    naoEncontrado(nomeSecao);
}

Secao& Layout::secao(int posicao)
{
    // With 3 sections, 1 gives index 0 and 3 gives index 2, while 0 and 4 throw.
    if (posicao < 1 || posicao > secoes.size())
        naoEncontrado(QString::number(posicao));
    return secoes[posicao - 1];
}

Controle& Layout::controle(const QString& nomeControle)
{
    for (Secao& s : secoes)
        for (Controle& c : s.controles)
            if (c.nome.compare(nomeControle, Qt::CaseInsensitive) == 0)
                return c;
    naoEncontrado(nomeControle);
}
