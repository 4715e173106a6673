#pragma once

#include <QString>
#include <cstdint>

class BOTEF;
class BOTecban;
class CupomFiscal;
class EventosDeRegistro;
class Erro;
class PagamentoDaVenda;

// Card payments of the sale screen through the TEF manager and the TecBan
// client, and the cheque the TecBan client guarantees: the receipt stored
// first, the request, the payment line once approved, then the sale
// concluded and the voucher printed and confirmed, or the operation undone.
// Such a payment pays everything still due.
class CartaoDaVenda {
public:
    CartaoDaVenda(CupomFiscal& tela, PagamentoDaVenda& pagamento);

    bool ReceberTefCRT();
    bool ReceberTecBanCRT();
    // A cheque guaranteed by the TecBan client, recorded with its
    // consultation.
    bool ReceberTecBanCHQ();

    // The card clients' messages reach the cashier or the customer display.
    void ouvir(BOTEF& tef, BOTecban& tecBan);

private:
    struct Cliente;
    struct Operacao;

    template <class C, class R>
    bool receber(const Cliente& c, C& cliente);
    template <class C, class R>
    bool IniciarOperacao(const Cliente& c, C& cliente, int32_t& No_Recebimento);
    template <class C, class R>
    bool pedir(const Cliente& c, C& cliente, Operacao& o, int32_t& No_Recebimento);
    template <class C, class R>
    bool solicitar(const Cliente& c, C& cliente, R& registro, int operacao);
    void completarCheque(const class registroTecBan& registro);
    template <class C>
    void fechar(const Cliente& c, C& cliente, Operacao& o);
    template <class C, class R>
    bool ConcluirOperacao(const Cliente& c, C& cliente);
    template <class F>
    auto repetir(Operacao& o, F&& passo) -> decltype(passo());
    bool valorAceito(const Cliente& c);
    void desistir(const Cliente& c, Operacao& o, const Erro& e);
    void registrar(const Erro& e, const QString& rotina, bool mostrar);
    void ouvir(EventosDeRegistro& cliente, const char* nome);
    void MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo);
    void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_SegundosTTL);

    CupomFiscal& m_tela;
    PagamentoDaVenda& m_pagamento;
};
