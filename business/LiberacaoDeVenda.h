#pragma once

class BOCupomFiscal;
class Currency;
class VOCliente;
class VOVeiculo;

// Whether the coupon under sale may go on under its sale condition: a credit
// sale needs the customer's release (by plate or requisition also the
// vehicle's) and an available limit that covers the net total. Refusals are
// raised (0x80040269 for the customer and the limit, 0x8004026A for the
// vehicle), never reported as false.
class LiberacaoDeVenda {
public:
    explicit LiberacaoDeVenda(BOCupomFiscal& cupom) : m_cupom(cupom) {}

    bool vendaEstaLiberada(Currency& Vl_LimiteDisponivel);

    // The limit the records allow (the smaller when both customer and vehicle
    // have one) into Vl_LimiteDisponivel, 0 and true when neither has; a limit
    // below the net total raises 0x80040269 with the reason and the limit.
    static bool limiteDisponivelSuficiente(const VOCliente& cliente, const VOVeiculo& veiculo,
                                           const Currency& Vl_TotalLiquido, Currency& Vl_LimiteDisponivel);

private:
    static constexpr const char* membro = "VendaEstaLiberada";

    void lerCliente();
    void lerVeiculo();
    bool liberadaPorCliente(Currency& Vl_LimiteDisponivel);
    bool liberadaPorClienteEVeiculo(Currency& Vl_LimiteDisponivel);

    BOCupomFiscal& m_cupom;
};
