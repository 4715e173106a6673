/*
 * Collects the texts placed on a page, in item order and without its lines, boxes and images,
 * optionally for one control matched ignoring case.
 */
#include "Documento.h"

QStringList Pagina::textos() const
{
    QStringList r;
    for (const ItemDePagina& i : itens)
        if (i.tipo == ItemDePagina::Tipo::Texto)
            r << i.texto;
    return r;
}

QStringList Pagina::textos(const QString& controle) const
{
    QStringList r;
    for (const ItemDePagina& i : itens)
        if (i.tipo == ItemDePagina::Tipo::Texto && i.controle.compare(controle, Qt::CaseInsensitive) == 0)
            r << i.texto;
    return r;
}
