#pragma once

class BOCupomFiscal;
class VOCupomFiscal;

// The coupon's record operations around its row: the outgoing invoice when
// the coupon asks for one at the sale, the agreement card's sale record of a
// concluded card sale, the items' consumption figures, and on delete the
// removal of the card sale, receipts, items and invoice before the row is
// marked deleted. They run on the caller's connection and transaction.
class RegistroDoCupom {
public:
    explicit RegistroDoCupom(BOCupomFiscal& cupom) : m_cupom(cupom) {}

    // An integrity violation of any step is retried, with the generated keys
    // moved on, up to BOBase::maxRetentativas times in the call.
    void incluir(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados);
    void alterar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_Salvando, bool Ic_FaturandoCupom,
                 bool Ic_ImportandoDados);
    bool excluir();
    void salvar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados);
    VOCupomFiscal& consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    bool consultarUltimo(const QDateTime& Dt_Movimento);

    // The held card-sale object given the system object and the coupon's key.
    static void prepararVendaCartao(BOCupomFiscal& cupom);

private:
    bool geraNota(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir) const;
    bool vendaCartaoConcluida() const;
    // The invoice and its items, its number into the coupon's row.
    void gerarNotaFiscal();
    void excluirVendaCartao();

    BOCupomFiscal& m_cupom;
};
