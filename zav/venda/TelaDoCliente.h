#pragma once

#include "Currency.h"

#include <QString>
#include <cstdint>

// The two large lines of the sale screen that face the customer, worked out
// from the screen's fields as the cashier leaves them: a greeting while the
// register is free, the customer being served, the item being keyed, the
// subtotal, what is still due and the payment being keyed, and at last the
// purchase total and the change. The situation is the index of the step on
// show (0 sale condition, 1 customer, 2 seller, 3 items, 4 payment); any
// other code keeps the lines but for the closing rule.
class TelaDoCliente {
public:
    // The texts of the fields as shown, and the coupon's totals.
    struct Campos {
        QString Nm_Pessoa;
        QString Cd_Veiculo;
        QString Nm_IdCliente;
        QString Nm_Produto;
        QString Qt_Unidade;
        QString Vl_UnitTabela;
        QString Vl_Total;  // the chosen dispensing's entry
        QString Vl_PagoCupom;
        QString Vl_TrocoCupom;
        QString Vl_Recebimento;
        QString Cd_TipoRecebimento;
        Currency Vl_TotalCupom;
        Currency Vl_TotalLiquidoCupom;
        QString Ds_MensagemZAV;
        int No_Tipo = 0;  // the item's kind: a service shows the whole units the printer charges
    };
    struct Linhas {
        QString primeira;
        QString segunda;
        bool operator==(const Linhas&) const = default;
    };

    // The lines for the situation, starting from those on show.
    static Linhas linhas(uint8_t situacao, const Campos& campos, const Linhas& atuais);

private:
    static QString identificacao(const Campos& campos);
    static Linhas doItem(const Campos& campos);
    static QString quantidadeCobrada(const Campos& campos);
    static Linhas doPagamento(const Campos& campos);
};
