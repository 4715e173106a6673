#pragma once

#include "Catalogo.h"
#include "Connection.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"

#include <QDateTime>

// Rows of the product tables written straight into a test database, and the
// pump and fuelling tables the product queries read when their own group
// does not declare them (yet).
namespace produtos {

inline QDateTime dia(int d, int m = 3, int a = 2024, QTime hora = QTime(0, 0))
{
    return Data::civil(QDate(a, m, d), hora);
}

// Group 1 "LUBRIFICANTES" and nature 1, which every product below uses.
inline void cadastrosBasicos(db::Connection& con)
{
    con.Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'LUBRIFICANTES')"));
    con.Execute(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (1, 'REVENDA')"));
}

inline void empresa(db::Connection& con, int32_t codigo)
{
    con.Execute(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (%1)").arg(codigo));
}

struct Produto {
    int32_t empresa = 1;
    int32_t codigo = 0;
    TipoProdutoServico tipo = TipoProdutos;
    double estoque = 0;
    Currency custoMedio;
    Currency credIcmsMedio;
    Currency preco;
    double estoqueInicial = 0;
    QString codBarras;
};

inline Produto produto(int32_t codigo, double estoque, TipoProdutoServico tipo = TipoProdutos)
{
    Produto p;
    p.codigo = codigo;
    p.estoque = estoque;
    p.tipo = tipo;
    return p;
}

inline void inserir(db::Connection& con, const Produto& p)
{
    con.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                               "Cd_GrupoProduto, Cd_Natureza, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio, Vl_Preco, "
                               "Qt_EstoqueInicial, Cd_CodBarras, Fl_VendBomba) "
                               "VALUES (%1, %2, 'PRODUTO %2', %3, 'UN', 1, 1, %4, %5, %6, %7, %8, %9, 0)")
                    .arg(p.empresa)
                    .arg(p.codigo)
                    .arg(static_cast<int>(p.tipo))
                    .arg(DialetoSql::number(p.estoque), DialetoSql::money(p.custoMedio),
                         DialetoSql::money(p.credIcmsMedio), DialetoSql::money(p.preco),
                         DialetoSql::number(p.estoqueInicial),
                         p.codBarras.isEmpty() ? QStringLiteral("Null") : DialetoSql::de(con.motor()).text(p.codBarras)));
}

struct Lancamento {
    int32_t empresa = 1;
    int32_t codigo = 0;
    int32_t produto = 0;
    QDateTime data;
    No_TipoEstoqueEnum tipo = EntradaCompras;
    double quantidade = 0;
    double unitario = 0;
    double estoque = 0;
    double custoMedio = 0;
    double credIcmsMedio = 0;
};

inline Lancamento lancamento(int32_t codigo, int32_t produto, const QDateTime& data, No_TipoEstoqueEnum tipo,
                             double quantidade)
{
    Lancamento l;
    l.codigo = codigo;
    l.produto = produto;
    l.data = data;
    l.tipo = tipo;
    l.quantidade = quantidade;
    return l;
}

inline void inserir(db::Connection& con, const Lancamento& l)
{
    con.Execute(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                               "Nm_Doc, No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, Qt_Estoque, Vl_CustoMedio, "
                               "Vl_CredIcmsMedio) VALUES (%1, %2, %3, %4, 'TESTE', %5, %6, %7, 0, %8, %9, %10)")
                    .arg(l.empresa)
                    .arg(l.codigo)
                    .arg(l.produto)
                    .arg(DialetoSql::date(l.data))
                    .arg(static_cast<int>(l.tipo))
                    .arg(DialetoSql::number(l.quantidade), DialetoSql::number(l.unitario),
                         DialetoSql::number(l.estoque), DialetoSql::number(l.custoMedio),
                         DialetoSql::number(l.credIcmsMedio)));
}

// A packaging-transfer rule: one unit of `baixa` yields `fator` of `entrada`.
inline void inserirRegra(db::Connection& con, int32_t empresa, int32_t baixa, int32_t entrada, int fator,
                         bool automatica)
{
    con.Execute(QStringLiteral("INSERT INTO ProdutoTransferencia (Cd_PessoaUsuaria, Cd_ProdutoBaixa, Cd_ProdutoEntrada, "
                               "Qt_FatorMultiplicacao, Ic_TransferenciaAutomatica) VALUES (%1, %2, %3, %4, %5)")
                    .arg(empresa)
                    .arg(baixa)
                    .arg(entrada)
                    .arg(fator)
                    .arg(automatica ? 1 : 0));
}

// Whether the rule from `baixa` into `entrada` is the automatic one.
inline QString sqlAutomatica(int32_t baixa, int32_t entrada)
{
    return QStringLiteral("SELECT Ic_TransferenciaAutomatica AS v FROM ProdutoTransferencia "
                          "WHERE Cd_ProdutoBaixa = %1 AND Cd_ProdutoEntrada = %2")
        .arg(baixa)
        .arg(entrada);
}

}  // namespace produtos
