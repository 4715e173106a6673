#pragma once

#include <QDateTime>
#include <cstdint>

class Andamento;
class BOEmpresaUsuaria;
class BOProduto;
class BOSistema;
class Currency;
class DALEmpresaUsuaria;

// The automatic packaging transfers of a user company: a product short of
// stock receives whole packs of the product its automatic rule names, one
// pack of that product becoming Qt_FatorMultiplicacao units of this one.
class TransferenciaAutomaticaDeEmbalagem {
public:
    // Packs written off to cover the quantity about to leave: the rounded
    // shortfall (halves to even) plus one, so some stock is always left over.
    static double unidadesDeBaixa(float Qt_Estoque, double Qt_UnidadeVenda, const Currency& Qt_FatorMultiplicacao);

    explicit TransferenciaAutomaticaDeEmbalagem(BOEmpresaUsuaria& empresa);

    // One transfer into the product of the record given (its stock as the
    // record holds it), posted at once, its write-off allowed below zero.
    // False when the product has no automatic rule, or when its stock
    // already covers the quantity so that no pack is needed. A zero date
    // is now.
    bool transferir(BOProduto& ObBOProduto, double Qt_UnidadeVenda, QDateTime Dt_Transferencia);

    // TransferenciaAutomaticaEmbalagem of the company, for every product
    // whose stored stock is below zero, by name, when its stock read again
    // is still 1 or less; all under the same moment. False when a listed
    // product is missing by then (the run stops there).
    bool transferirTodos(DALEmpresaUsuaria& dal, Andamento& ObAndamento, QDateTime& Dt_Transferencia);

private:
    BOEmpresaUsuaria& m_empresa;
    BOSistema& m_sistema;
};
