/*
 * Turns the arguments of each call into one INSERT and hands the text to the caller's runner, so
 * the helpers keep no connection and no state of their own. A product carries the code of its
 * group and a movement the code of its product, so a schema that enforces those references needs
 * them inserted in that order.
 */
#pragma once

#include "Catalogo.h"

#include <QString>
#include <QStringList>
#include <functional>

// Rows of nozzles, deliveries, products and stock-card sales for the fuel
// queries, written as plain INSERTs through the given runner.
namespace vendas {

using Executar = std::function<void(const QString&)>;

inline void grupo(const Executar& executar, int32_t codigo, const char* nome)
{
    executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (%1, '%2')")
                 .arg(codigo)
                 .arg(QLatin1String(nome)));
}

inline void produto(const Executar& executar, int32_t codigo, const char* nome, int32_t grupo, bool bomba)
{
    // All four values go into a single arg call, which fills the placeholders in one pass: a "%1"
    // inside nome stays text.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, "
                            "Fl_VendBomba) VALUES (1, %1, '%2', %3, %4)")
                 .arg(QString::number(codigo), QLatin1String(nome), QString::number(grupo),
                      QString::number(bomba ? 1 : 0)));
}

// One stock-card movement of company 1; `quando` as 'YYYY-MM-DD HH:MM:SS'.
inline void movimento(const Executar& executar, int32_t lancamento, int32_t produto, const char* quando, int tipo,
                      double quantidade, double unitario, double custo)
{
    // Chained arg calls fill the lowest placeholder left, so their order must follow the column
    // list. The doubles are written with a decimal point and six significant digits: 1234.567 goes
    // in as 1234.57.
    executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                            "No_Tipo, Qt_Unidade, Vl_Unitario, Vl_CustoMedio) VALUES (1, %1, %2, '%3', %4, %5, %6, %7)")
                 .arg(lancamento)
                 .arg(produto)
                 .arg(QLatin1String(quando))
                 .arg(tipo)
                 .arg(quantidade)
                 .arg(unitario)
                 .arg(custo));
}

}  // namespace vendas
