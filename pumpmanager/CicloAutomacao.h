#pragma once

#include "Enumeracoes.h"
#include "GravadorDeLogDoGerenciador.h"
#include "PainelAutomacao.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AutomacaoDeBombas;
class BOAbastecimento;
class BOAutomacaoBomba;
class BOBomba;
class BOSistema;
class Currency;
class Erro;
class LinhaSerial;
class TransacaoAberta;
class VOAbastecimento;
class VOBomba;
namespace db {
class Recordset;
}

// The manager's automation engine, headless: the one-second tick, the
// recording of each dispensing the box hands over, the missed records, the
// idle work (clock guard, box clock, the pumps' command queue, status, the
// lost-dispensing schedule) and the responsibility control at load. The main
// window owns one, shows what it writes through PainelAutomacao and calls
// TimerAutomacao_Timer at each tick of its timer.
//
// The driver's signals are connected here by IniciarAutomacao; the window
// connects none of them.
class CicloAutomacao : public QObject {
    Q_OBJECT
public:
    // nomeDoPrograma names the log files and the per-user settings entry
    // ("Hidrax" in the program).
    CicloAutomacao(BOSistema& sistema, PainelAutomacao& painel, const QString& nomeDoPrograma,
                   const QString& tituloAplicacao);
    ~CicloAutomacao() override;

    // The driver of a box model: 1 CBC04, 2 IMS02, on `linha` or, without
    // one, on the serial port it is given; nullptr for any other model.
    static std::unique_ptr<AutomacaoDeBombas> CriarAutomacao(CdModeloAutomacaoBombasEnum modelo,
                                                             std::unique_ptr<LinhaSerial> linha = nullptr);
    // Binds the driver of the settings' model once per run: the system
    // object, the settings' port, its signals to this cycle. nullptr when
    // the settings name no model (the window then asks about the settings
    // and calls again). Errors reach the caller with " -> , .IniciarAutomacao, ".
    AutomacaoDeBombas* IniciarAutomacao(std::unique_ptr<LinhaSerial> linha = nullptr);
    AutomacaoDeBombas* mObAutomacao() const { return m_automacao.get(); }
    BOBomba& mObBOBomba();
    GravadorDeLogDoGerenciador& Log() { return m_log; }

    // One tick of the cycle. A tick that arrives while one runs (message
    // processing inside it) is refused: the driver is not re-entrant.
    void TimerAutomacao_Timer();
    // The idle work, when the box has no record.
    void mObBOAutomacaoCBC04_NaoTemAbastecimento();
    void mObBOAutomacaoIMS02_NaoTemAbastecimento();
    void mObBOAutomacaoCBC04_ChegouAbastecimento(BOAbastecimento& ObAbastecimento);
    void mObBOAutomacaoIMS02_ChegouAbastecimento(BOAbastecimento& ObAbastecimento);
    void mObBOAutomacaoCBC04_MudouAndamento(const QString& De_Andamento);
    void mObBOAutomacaoCBC04_MudouStatusBomba();

    // Clock guard: the last execution in the per-user settings.
    QDateTime GetUltimaExecucao();
    bool SetUltimaExecucao();
    // Errors reach the caller with " -> , .VerificarSeRelogioFoiAtrasado, ".
    void VerificarSeRelogioFoiAtrasado();

    void LerAbastecimentoPerdidos();
    void VerificarPerdaAbastecimento();
    // Errors reach the caller with " -> , .FazerTarefas, ".
    void FazerTarefas();
    // Errors reach the caller with " -> , .ControleDeResponsabilidade, ".
    void ControleDeResponsabilidade();

    // The text of a read-state box, as last shown.
    QString Texto(CaixaDeLeitura caixa) const;

private:
    void ligar(AutomacaoDeBombas& automacao, CdModeloAutomacaoBombasEnum modelo);
    // The driver; error 91 while none is bound.
    AutomacaoDeBombas& automacao() const;
    BOAutomacaoBomba& configuracao() const;
    int32_t empresa() const;
    // An event handler's body: a failure goes to the general error log and
    // the log box with the handler's name, rolling back when `cancelar`.
    template <class F> bool registrando(const char* rotina, F&& corpo, const bool& cancelar);
    template <class F> bool registrando(const char* rotina, F&& corpo);
    template <class F> void gravandoChegada(const char* rotina, F&& corpo);
    bool bancoFora(const Erro& e) const;
    void anunciarQuedaDoBanco(const Erro& e, const char* rotina);
    void anunciarVoltaDoBanco();
    // A line of number 0 in that log, and in the log box when asked.
    void avisar(const QString& texto, const QString& sufixo, bool naCaixaDeLog);
    void conferirNoPrazo();

    int numero(CaixaDeLeitura caixa) const;
    void mostrarLeitura(CaixaDeLeitura caixa, const QString& texto);
    static int seguinte(int contador);
    // Stores the box counter with the settings.
    void guardarContador(int32_t contador);
    // Gives the sought record up at the tenth try.
    void Qt_TentativaLeituraEspecifico_Change();
    void darPorPerdido(int32_t contador, const QString& texto, const QString& rotina);
    void contarPerdido(int32_t contador);
    // The record given up becomes its nozzle's pending lost dispensing;
    // the words that tell it.
    QString lancarPerdido(int32_t contador, const QString& quadro);
    uint8_t gravarPerdido(BOAbastecimento& perdido, int32_t contador);

    void recarregarBomba(const std::function<void(VOBomba&)>& chave);
    bool pulouRegistros(const VOAbastecimento& registro);
    bool ilegivel(const VOAbastecimento& registro, int32_t contador, std::optional<TransacaoAberta>& transacao,
                  bool& emTransacao, const char* rotina);
    bool jaGravado(const VOAbastecimento& registro, double ultimoEncerrante) const;
    BOBomba& bicoDaChegada(const VOAbastecimento& registro);
    std::unique_ptr<BOAbastecimento> abastecimentoDaDiferenca(BOBomba& bico, double diferenca,
                                                              const QDateTime& ultimoTermino, double ultimoEncerrante);
    std::unique_ptr<BOAbastecimento> lacunaAntes(BOBomba& bomba, const VOAbastecimento& registro, double diferenca,
                                                 const QDateTime& ultimoTermino, double ultimoEncerrante,
                                                 QString& aviso);
    void acertarPerdido(BOBomba& bomba, db::Recordset& perdido, const VOAbastecimento& registro, QString& aviso);
    void concluirLeitura(const VOAbastecimento& registro, std::optional<TransacaoAberta>& transacao,
                         bool& emTransacao);
    db::Recordset bombasDaEmpresa();
    // Clears the nozzle's price request once the box took the price sent.
    void precoEnviado(uint8_t Cd_Bomba, const Currency& enviado);

    BOSistema& m_sistema;
    PainelAutomacao& m_painel;
    GravadorDeLogDoGerenciador m_log;
    std::unique_ptr<AutomacaoDeBombas> m_automacao;
    std::unique_ptr<BOBomba> m_bomba;
    std::array<QString, 5> m_leitura;
    QDateTime m_ultimoAcertoRelogio;
    QDateTime m_ultimaConferencia;
    std::array<QDateTime, 21> m_ultimoTerminoIMS02;
    bool m_emTick = false;
    // The counter as this cycle last stored it; none before the first tick.
    int32_t m_contadorGravado = -1;
    // The last execution as this cycle last stored it.
    QDateTime m_execucaoGravada;
    // Since when the database is out of reach, on the clock's elapsed count.
    std::optional<qint64> m_quedaDoBancoMs;
    // The unreadable reads in a row of the record at the box's pointer, and
    // the frame of the last one given up while no record has been read since.
    int m_leiturasIlegiveis = 0;
    QString m_quadroPerdido;
    // Records given up that named no nozzle: the next totaliser gap a clean
    // record shows is taken as one of them.
    int m_perdidosSemBico = 0;
    bool m_relogioRecusado = false;
};
