/*
 * Chooses between an installed printer catalogue and a lazily created system one.
 */
#include "CatalogoDeImpressoras.h"

#include "CatalogoDeImpressorasQt.h"

namespace {
CatalogoDeImpressoras* instalado = nullptr;
}

CatalogoDeImpressoras& CatalogoDeImpressoras::atual()
{
    // One shared instance, so a default chosen through it persists between calls.
    static CatalogoDeImpressorasQt doSistema;
    return instalado ? *instalado : doSistema;
}

CatalogoDeImpressoras* CatalogoDeImpressoras::instalar(CatalogoDeImpressoras* catalogo)
{
    CatalogoDeImpressoras* anterior = instalado;
    instalado = catalogo;
    return anterior;
}
