#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace teste {

class ClienteDoCanal;
class EstacaoDaEstrada;
class ImpressoraDeSoftware;
class ProgramaEmProcesso;

// A sale on ZAV as a road test drives and watches it: the cashier's steps
// on the sale screen through the control channel, and the printer and the
// database looked at together. Steps fail the running test with gtest's
// fatal assertions; callers that go on after one check HasFatalFailure().
class VendaNoZAV {
public:
    static constexpr int Prazo = 60000;  // ms: a start or a tick of a program under the sanitizers
    static const QString AcertadaSemNota;

    VendaNoZAV(ProgramaEmProcesso& zav, ClienteDoCanal& canal, EstacaoDaEstrada& estacao,
               ImpressoraDeSoftware& impressora);

    // ZAV started on the station, its channel connected.
    void iniciarZAV();
    // The demonstration's cashier logs in; the shift the login offers to
    // open is accepted the first time.
    void entrar(bool abrirCaixa);
    // "Vender" from the menu: the sale screen on its first step.
    void abrirVenda();
    // A settled sale without an invoice started: its coupon opened.
    void abrirCupom();
    // The item step sells the pump's pending dispensing of that total, the
    // one the list loads first.
    void venderAbastecimento(int bomba, const QString& total);
    // The payment step takes a receipt of that type and value; a card's
    // value is the one the screen proposes, all that is due.
    void receber(const QString& tipo, const QString& valor);
    // The screen turns its step buttons off and on while it loads what a
    // field changed: the click is taken once the button is on again.
    void clicarQuandoHabilitado(const QString& botao);

    // The opening done: the coupon open on the printer is the database's
    // open row. (The screen shows the coupon open a moment before it is saved.)
    bool cupomAbertoGravado();
    // The printer at rest with the database agreeing, or, given, with that
    // many items on its open coupon.
    bool impressoraEBancoConcordam(std::optional<size_t> itensAbertos = std::nullopt);
    std::string divergencias();

    // The dialogs ZAV showed that no queued answer closed.
    QStringList dialogosSemResposta();
    // What the programs wrote to the station's error logs, for a failure's message.
    std::string logDeErros() const;

    bool janelaVisivel(const QString& nome);
    bool controleVisivel(const QString& nome);

private:
    bool abastecimentoAntesDoCaixa();

    ProgramaEmProcesso& m_zav;
    ClienteDoCanal& m_canal;
    EstacaoDaEstrada& m_estacao;
    ImpressoraDeSoftware& m_impressora;
};

std::string texto(const QStringList& linhas);

}  // namespace teste
