#pragma once

#include <QDateTime>
#include <cstdint>

class Andamento;
class BOEmpresaUsuaria;
class BOProduto;
class BOProdutoTransferencia;
class BOSistema;
class Currency;
class DALEmpresaUsuaria;
class VOProdutoTransferencia;

// The automatic packaging transfers of a user company: a product short of
// stock receives whole packs of the product its automatic rule names, one
// pack of that product becoming Qt_FatorMultiplicacao units of this one.
class TransferenciaAutomaticaDeEmbalagem {
public:
    // Packs written off to cover the quantity about to leave: the rounded
    // shortfall (halves to even) plus one, so some stock is always left over.
    static double unidadesDeBaixa(float Qt_Estoque, double Qt_UnidadeVenda, const Currency& Qt_FatorMultiplicacao);

    // Packs that cover a stock short by whole packages: the rounded shortage
    // (halves to even) plus two. A stock that is not short is not looked at.
    static double pacotesParaCobrir(const Currency& Qt_Estoque, const Currency& Qt_FatorMultiplicacao);

    // The company's automatic rule into the product, read into `regra` (its
    // system object set); False when there is none.
    static bool lerRegraAutomatica(BOProdutoTransferencia& regra, int32_t Cd_PessoaUsuaria, int32_t Cd_ProdutoEntrada);
    // One transfer of packs by the rule, its two ledger entries posted.
    static void incluirTransferencia(BOSistema& sistema, const VOProdutoTransferencia& regra, double Qt_UnidadeBaixa,
                                     const QDateTime& Dt_Transferencia, bool Ic_BloquearVendaQuandoCardexForNegativo);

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
