#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class Variant;

// The arithmetic of the stock-ledger recalculation: the running stock,
// average cost and average ICMS credit are carried from row to row in
// single precision and computed within a row in double precision.
class CalculoDoCardex {
public:
    struct Saldo {
        float estoque, custo, credito;
    };
    struct Linha {
        double estoque, custo, credito;
    };

    // A row's number; none when the column is Null.
    using Numero = std::optional<double>;

    // The row's values from the ones carried into it, by its kind. A step
    // that meets a Null is skipped, its value staying as it was, and a
    // comparison with a Null is false.
    static Linha aplicar(const Saldo& s, int No_Tipo, Numero Qt_Unidade, Numero Vl_Unitario, Numero Tx_Icms);
    // Whether the row's stored stock or average cost differ from its values;
    // a Null stored value never does.
    static bool difere(const Variant& Qt_Estoque, const Variant& Vl_CustoMedio, const Linha& linha);
    // What the next row starts from: no negative average goes on.
    static Saldo levar(const Linha& linha);
    // The UPDATE that rewrites the row, and the one that gives the product
    // the final values.
    static QString sqlDaLinha(const Linha& linha, int32_t empresa, int32_t Cd_LancamentoCardex);
    static QString sqlDoProduto(const Saldo& saldo, int32_t empresa, int32_t Cd_Produto);
    // The same rewrite of many rows in one UPDATE, each row given by its
    // values: one statement for the set, the values stored as sqlDaLinha
    // stores them.
    static QString valoresDaLinha(const Linha& linha, int32_t empresa, int32_t Cd_LancamentoCardex);
    static QString sqlDasLinhas(const QStringList& valores);
};
