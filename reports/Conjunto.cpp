/*
 * Groups and relates rows in memory by the values of chosen columns. Both operations resolve the
 * column names first, so an unknown name raises 3265 before a row is moved or copied, then give
 * each row a text key and look it up in a hash.
 */
#include "Conjunto.h"

#include "Erro.h"

#include <QHash>
#include <utility>

namespace {

// Equal values give equal keys; Null differs from every text.
QString chave(const Registro& r, const QList<int>& colunas)
{
    QString k;
    for (const int i : colunas) {
        const Variant& v = r.valores[i];
        // Null and Empty share one marker, so unlike in an SQL join they match each other, while
        // an empty text has a key of its own. The closing zero keeps columns apart: "ab","c" and
        // "a","bc" give different keys.
        k += v.ehNull() || v.ehEmpty() ? QStringLiteral("\x01") : QStringLiteral("\x02") + v.paraString();
        k += QChar(0);
    }
    return k;
}

QList<int> indices(const Conjunto& c, const QStringList& colunas)
{
    QList<int> r;
    for (const QString& nome : colunas) {
        const int i = c.indice(nome);
        if (i < 0)
            throw Erro(3265, QStringLiteral("O item '%1' não foi encontrado na coleção.").arg(nome),
                       QStringLiteral("Tessaro"));
        r << i;
    }
    return r;
}

}  // namespace

int Conjunto::indice(const QString& coluna) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Conjunto Conjunto::agrupar(const QStringList& por, const QString& nomeDoNivel) &&
{
    const QList<int> cols = indices(*this, por);
    Conjunto pais{nomeDoNivel, {}, {}};
    for (const int i : cols)
        pais.colunas << colunas[i];
    QHash<QString, qsizetype> grupo;
    for (Registro& r : registros) {
        const QString k = chave(r, cols);
        auto achado = grupo.constFind(k);
        if (achado == grupo.constEnd()) {
            Registro pai;
            for (const int i : cols)
                pai.valores << r.valores[i];
            pai.capitulos << Conjunto{nivel, colunas, {}};
            achado = grupo.insert(k, pais.registros.size());
            pais.registros << pai;
        }
        // The key and the parent's values are read before this move empties the row. Rows keyed X,
        // Y, X give parent X with two rows, then parent Y with one.
        pais.registros[*achado].capitulos.front().registros << std::move(r);
    }
    return pais;
}

void Conjunto::relacionar(const Conjunto& filhos, const QList<std::pair<QString, QString>>& pares)
{
    QStringList meus, deles;
    for (const auto& [meu, dele] : pares) {
        meus << meu;
        deles << dele;
    }
    const QList<int> a = indices(*this, meus);
    const QList<int> b = indices(filhos, deles);
    QHash<QString, QList<qsizetype>> porChave;
    for (qsizetype i = 0; i < filhos.registros.size(); ++i)
        porChave[chave(filhos.registros[i], b)] << i;
    for (Registro& r : registros) {
        Conjunto capitulo{filhos.nivel, filhos.colunas, {}};
        for (const qsizetype i : porChave.value(chave(r, a)))
            capitulo.registros << filhos.registros[i];
        // A row without matches still gains an empty chapter with the child columns, so each call
        // adds exactly one chapter per row.
        r.capitulos << capitulo;
    }
}
