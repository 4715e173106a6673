#pragma once

#include "ClienteDoCanal.h"
#include "DiaDaEstrada.h"
#include "EstacaoDaEstrada.h"
#include "EstadoECF.h"
#include "ImpressoraDeSoftware.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <gtest/gtest.h>

namespace teste {

class CaixaCBC04EmProcesso;

// A test of the sale road over the real programs, each a process of its own,
// on a station of the engine under test: ZAV offscreen driven through its
// control channel, the software printer in the station's folder, and, when
// a test starts them, the CBC04 box simulator and Hidrax. The cashier's
// steps are its members; every scenario ends with the printer and the
// database agreeing.
class TesteDaEstrada : public ::testing::Test {
protected:
    static constexpr int Prazo = prazo::Janela;  // ms: a start or a tick of a program
    static constexpr qint64 UmDia = 24 * 3600;  // s
    static const QString AcertadaSemNota;
    static const QString ValorRecebido;  // the payment step's value field

    TesteDaEstrada(const QString& executavelZAV, const QString& ecfsim);

    void SetUp() override;
    void TearDown() override;

    static std::string texto(const QStringList& linhas);

    // ZAV started and its channel connected; its clock, and its software
    // printer's with it, the road's, or that many seconds ahead of it.
    void iniciarZAV(qint64 aFrente = 0);
    // "Sair" from the menu: done when the program ended, with 0.
    void sairDoZAV();
    // The day as ZAV reads its clock.
    QDate hojeNoZAV() const;
    // Hidrax started (again) and the box dating its records, both on the road's clock.
    void iniciarHidrax(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax);

    bool janelaVisivel(const QString& nome);
    bool controleVisivel(const QString& nome);

    // The demonstration's cashier logs in; the shift the login offers to
    // open is accepted the first time.
    void entrar(bool abrirCaixa);
    // "Vender" from the menu: the sale screen on its first step.
    void abrirVenda();
    // A settled sale without an invoice started: its coupon opened.
    void abrirCupom();
    // The opening done: the coupon open on the printer is the database's
    // open row. (The screen shows the coupon open a moment before it is saved.)
    bool cupomAbertoGravado();
    // The item step sells the pump's pending dispensing of that total, the
    // one the list loads first.
    void venderAbastecimento(int bomba, const QString& total);
    // The same dispensing chosen on the item step, not yet sold.
    void escolherAbastecimento(int bomba, const QString& total);
    // The screen turns its step buttons off and on while it loads what a
    // field changed: the click is taken once the button is on again.
    void clicarQuandoHabilitado(const QString& botao);
    // The box keeps a dispensing's end to the minute: one of the shift's
    // first minute reads as older than the shift, which the cashier is asked
    // to confirm. The pump's pending dispensing is the one asked about.
    bool abastecimentoAntesDoCaixa(int bomba);
    // The payment step takes a receipt of that type and value; a card's
    // value is the one the screen proposes, all that is due.
    void receber(const QString& tipo, const QString& valor);
    void digitarValorEConcluir(const QString& valor);
    // A card's type: its value proposed by the screen, not typed.
    bool tipoDeCartao(const QString& tipo);
    // The printer at rest with the database agreeing, or, given, with that
    // many items on its open coupon.
    bool impressoraEBancoConcordam(std::optional<size_t> itensAbertos = std::nullopt);
    std::string divergencias();
    // Box, Hidrax and ZAV on the sale screen; the box's dispensing of
    // 59,99 at nozzle "05" (pump 2) stored, pending.
    void abastecerEAbrirVenda(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax);
    // The pending dispensing sold on a new coupon and paid with 100,00 in
    // cash; done when the printer closed it and the database agrees.
    void venderAbastecimentoEmDinheiro();
    // A product sold at the till by its code: the units typed, and the name
    // and the units' total the screen shows once the code is left.
    struct ProdutoNoCaixa {
        int32_t codigo;
        int unidades;
        QString nome;
        QString total;
    };
    // On the open coupon, that product as its next item, by keys alone at
    // the till: done when the printer and the database hold `itens` items.
    void venderProdutoPeloCodigo(const ProdutoNoCaixa& produto, size_t itens);
    // Keys into whatever holds the focus: text, or one key as QKeySequence writes it.
    void digitarNoFoco(ClienteDoCanal& canal, const QString& texto);
    void teclarNoFoco(ClienteDoCanal& canal, const QString& tecla);
    // One key into ZAV's focus, then done once the focus is on that field
    // and the form is done with the key.
    void teclarAteOFoco(const QString& tecla, const QString& campo);
    // Waits until ZAV's focus is on one of those fields with its form done
    // with the keys sent; `visto` is the focus last read.
    bool focoAssentadoEm(const QStringList& campos, QString& visto);
    // The focused list's entry of that text reached by the arrow keys from
    // the one shown, down then up.
    void escolherNoFoco(ClienteDoCanal& canal, const QString& texto);
    // The channel took the action (no refusal); else the dialogs left open and the error logs.
    void feito(ClienteDoCanal& canal, const QString& recusa);
    // "Redução Z" from the fiscal menu, confirmed: done when the printer
    // keeps the reduction, the database its row and the shared folder the
    // day's movement file.
    void reduzirPeloMenuFiscal();
    int64_t abastecimentoPendente();
    bool cancelarHabilitado();
    // What the programs wrote to the station's error logs, for a failure's message.
    std::string logDeErros() const;
    // The dialogs ZAV showed that no queued answer closed.
    QStringList dialogosSemResposta();

    // The station's rows the set-up makes it with (the run command's: the office's).
    EstacaoDemo::Movimento movimentoDaEstacao = EstacaoDemo::Movimento::Nenhum;
    // Made by the README's server command instead, the office's rows with
    // it: PostgreSQL's alone, the test skipped on SQLite.
    bool peloComandoDoServidor = false;
    // The test's day and the road's clock; first, so that the station is made on it.
    DiaDaEstrada diaDaEstrada;
    EstacaoDaEstrada estacao;
    ImpressoraDeSoftware impressora;
    ProgramaEmProcesso zav;
    ClienteDoCanal canal;

private:
    qint64 m_zavAFrente = 0;  // s: ZAV's clock ahead of the road's
};

}  // namespace teste
